// The entry point of every test program, with the guards that turn a crash, a hang or a damaged heap into a failure
// that names its test.

#include "base/Library.h"
#include "tests/support/Processes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <malloc.h>
#include <thread>

namespace {

constexpr int DefaultSecondsPerTest = 120;

[[noreturn]] void abortTest(const char* reason) {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("\n%s\n[  FAILED  ] %s.%s (aborted)\n", reason, test ? test->test_suite_name() : "outside",
                test ? test->name() : "anyTest");
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    _exit(3);
}

// Prints the addresses as they stand in each module's file, which is what addr2line takes.
void printStack() {
    void* frames[40];
    for (void* frame : std::span(frames, CaptureStackBackTrace(0, std::size(frames), frames, nullptr))) {
        MEMORY_BASIC_INFORMATION memory{};
        char module[MAX_PATH] = "?";
        VirtualQuery(frame, &memory, sizeof memory);
        GetModuleFileNameA(static_cast<HMODULE>(memory.AllocationBase), module, MAX_PATH);
        std::printf("  at %s %p\n", module, frame);
    }
}

// A vectored handler, because the system swallows some faults that happen inside a window procedure.
LONG WINAPI reportCrash(EXCEPTION_POINTERS* exception) {
    switch (exception->ExceptionRecord->ExceptionCode) {
    case EXCEPTION_ILLEGAL_INSTRUCTION: printStack(); abortTest("Undefined behaviour was trapped.");
    case EXCEPTION_ACCESS_VIOLATION: printStack(); abortTest("The test crashed: access violation.");
    case EXCEPTION_INT_DIVIDE_BY_ZERO: printStack(); abortTest("The test crashed: division by zero.");
    case EXCEPTION_STACK_OVERFLOW: abortTest("The test crashed: stack overflow.");
    default: return EXCEPTION_CONTINUE_SEARCH;
    }
}

std::atomic<ULONGLONG> deadline = ~0ULL;

class Guards : public testing::EmptyTestEventListener {
public:
    Guards() {
        AddVectoredExceptionHandler(TRUE, reportCrash);
        std::signal(SIGABRT, [](int) {
            printStack();
            abortTest("The test aborted.");
        });
        std::thread([] {
            while (GetTickCount64() < deadline)
                Sleep(100);
            abortTest("The test hangs.");
        }).detach();
    }

    void OnTestStart(const testing::TestInfo&) override { restartTestClock(); }

    void OnTestEnd(const testing::TestInfo&) override {
        if (!HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr))
            abortTest("The test damaged the heap.");
    }
};

} // namespace

void restartTestClock() {
    deadline = GetTickCount64() + 1000ULL * environmentNumber(L"VY_TEST_SECONDS", DefaultSecondsPerTest);
}

int main(int count, char** arguments) {
    InitVyCommonBaseDLL();
    if (const std::optional<int> status = runRequestedChildRoutine())
        return *status;

    testing::InitGoogleTest(&count, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new Guards);
    return RUN_ALL_TESTS();
}
