// The test programs' own guards, shown on faults that are planted in a second process.

#include "tests/support/ImportPatch.h"
#include "tests/support/Processes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

bool isPlanted(int fault) {
    // -1 stands for no planted fault, which is how the parent process recognises itself.
    return environmentNumber(L"VY_PLANTED_FAULT", -1) == fault;
}

} // namespace

TEST(Guards, NameTheTestThatOverrunsOverflowsOrHangs) {
    // volatile keeps the compiler from working out the values and warning about or removing the
    // planted faults.
    volatile int size = 8;
    if (isPlanted(0))
        (new char[size])[size] = 'x';
    if (isPlanted(1))
        size = size + INT_MAX;
    if (isPlanted(2))
        Sleep(INFINITE);
    // A child ends the test here. Going on would make it start children of its own.
    if (!isPlanted(-1))
        return;

    const char* const reports[] = {"damaged the heap", "Undefined behaviour", "hangs"};
    for (int fault = 0; fault < 3; ++fault) {
        SetEnvironmentVariableW(L"VY_PLANTED_FAULT", std::to_wstring(fault).c_str());
        // Children inherit these variables. The hanging child gets a limit of one second; for the
        // others the variable is removed, so they keep the usual limit.
        SetEnvironmentVariableW(L"VY_TEST_SECONDS", fault == 2 ? L"1" : nullptr);
        ChildProcess child(L"--gtest_filter=Guards.*");
        EXPECT_NE(child.wait(), 0);
        EXPECT_NE(child.output().find(reports[fault]), std::string::npos) << reports[fault];
        EXPECT_NE(child.output().find("FAILED  ] Guards.NameTheTest"), std::string::npos);
    }
    // Removed again so that later tests and their children run without a fault.
    SetEnvironmentVariableW(L"VY_PLANTED_FAULT", nullptr);
    SetEnvironmentVariableW(L"VY_TEST_SECONDS", nullptr);
}

namespace {

const ChildRoutine answerSeven(L"answerSeven", [](const CString&) { return 7; });

/// Stands in for the system's call that starts a process: the first `failures` calls fail with `error`.
struct FailingStarts {
    // Shared static state, because the replacement must be a plain function with the signature of
    // CreateProcessW and has nowhere else to carry it.
    static inline int failures = 0;
    static inline DWORD error = 0;
    static inline int calls = 0;

    static BOOL WINAPI createProcess(LPCWSTR application, LPWSTR commandLine, LPSECURITY_ATTRIBUTES process,
                                     LPSECURITY_ATTRIBUTES thread, BOOL inherit, DWORD flags, LPVOID environment,
                                     LPCWSTR folder, LPSTARTUPINFOW startup, LPPROCESS_INFORMATION created) {
        // Counts before comparing: with failures set to 2, calls 1 and 2 fail and call 3 goes
        // through.
        if (++calls <= failures) {
            SetLastError(error);
            return FALSE;
        }
        // Looked up by name at run time, since a direct call would use the patched import and come
        // straight back here.
        static const auto real = reinterpret_cast<decltype(&CreateProcessW)>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CreateProcessW")));
        return real(application, commandLine, process, thread, inherit, flags, environment, folder, startup, created);
    }
};

} // namespace

// A child that the system fails to start now and then is tried again; one that cannot start fails the test, saying
// the system's reason.
TEST(Guards, ChildProcessesStartThroughPassingFailuresAndSayWhyNot) {
    const ImportPatch patch(L"kernel32.dll", "CreateProcessW",
                            reinterpret_cast<const void*>(&FailingStarts::createProcess));
    // If nothing was patched, the real function would run and the call counts below would mean
    // nothing.
    ASSERT_GT(patch.patchedPlaces(), 0u);
    const auto startWith = [](int failures, DWORD error) {
        FailingStarts::failures = failures;
        FailingStarts::error = error;
        FailingStarts::calls = 0;
    };

    startWith(2, ERROR_NOT_ENOUGH_MEMORY);
    {
        ChildProcess child(answerSeven, L"");
        EXPECT_EQ(child.wait(), 7);
    }
    EXPECT_EQ(FailingStarts::calls, 3);

    // Far more failures than any sensible number of attempts, so the start can end only by giving
    // up.
    startWith(1000, ERROR_NOT_ENOUGH_MEMORY);
    // The failure reported by ChildProcess is expected here and does not fail this test, provided
    // its text names error 8, the value of ERROR_NOT_ENOUGH_MEMORY.
    EXPECT_NONFATAL_FAILURE(ChildProcess(answerSeven, L""), "error 8");
    // The bounds allow 3 to 9 attempts, so the exact number can change without touching the test.
    EXPECT_GT(FailingStarts::calls, 2) << "tried a few times";
    EXPECT_LT(FailingStarts::calls, 10) << "and then gave up";

    // Error 193 means the program file itself is unusable, which waiting cannot change, so a
    // single call is expected.
    startWith(1000, ERROR_BAD_EXE_FORMAT);
    EXPECT_NONFATAL_FAILURE(ChildProcess(answerSeven, L""), "error 193");
    EXPECT_EQ(FailingStarts::calls, 1) << "what cannot succeed is not tried again";
}
