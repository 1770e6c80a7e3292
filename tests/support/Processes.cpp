/*
 * Starts the running test program again as a child process and gives back its exit status and
 * printed text. A routine registers itself by name during static initialisation, in the parent and
 * in the child alike. The parent hands over that name and one argument in environment variables,
 * and runRequestedChildRoutine looks the routine up in the child and runs it. What the child
 * prints goes to a temporary file, which output() reads and the destructor removes once the
 * process has ended.
 */
#include "tests/support/Processes.h"

#include "platform/core/Encoding.h"
#include "platform/files/CFile.h"
#include "platform/files/Paths.h"

#include <gtest/gtest.h>

namespace {

constexpr const wchar_t* RoutineVariable = L"VY_CHILD_ROUTINE";
constexpr const wchar_t* ArgumentVariable = L"VY_CHILD_ARGUMENT";

constexpr int StartAttempts = 5;
/// Before the second try to start a child, in milliseconds; it doubles for each further one.
constexpr DWORD StartRetryPause = 100;

// The map is local to the function so that it exists as soon as the first ChildRoutine registers,
// whatever order the source files are initialised in.
std::map<CString, ChildRoutine::Body>& routines() {
    static std::map<CString, ChildRoutine::Body> all;
    return all;
}

CString environmentText(const wchar_t* variable) {
    CString text;
    const auto size = static_cast<int>(GetEnvironmentVariableW(variable, nullptr, 0));
    // The size from the first call counts the terminating zero, the result of this one does not.
    // An unset variable gives 0 both times, hence an empty string.
    text.ReleaseBuffer(static_cast<int>(GetEnvironmentVariableW(variable, text.GetBuffer(size), size)));
    return text;
}

/// Failures after which trying again cannot help: the program or its folder is not there, or is no program.
bool startCannotSucceed(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_BAD_EXE_FORMAT ||
           error == ERROR_EXE_MACHINE_TYPE_MISMATCH || error == ERROR_INVALID_PARAMETER;
}

CString reasonOf(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    CString reason = text ? CString(text).Trim() : CString(L"no text for it");
    LocalFree(text);
    return CString::formatted(L"%s (error %lu)", reason.GetString(), error);
}

} // namespace

ChildRoutine::ChildRoutine(const wchar_t* name, Body body) : name(name), body(body) {
    routines()[name] = body;
}

ChildProcess::ChildProcess(const ChildRoutine& routine, const CString& argument) {
    // A child gets a copy of the environment as it is when it starts, so both variables must be
    // set before start(). The name is cleared afterwards, or a later child started with plain
    // arguments would run this routine too.
    SetEnvironmentVariableW(RoutineVariable, routine.name);
    SetEnvironmentVariableW(ArgumentVariable, argument);
    start(L"");
    SetEnvironmentVariableW(RoutineVariable, nullptr);
}

ChildProcess::ChildProcess(const CString& commandLineArguments) {
    start(commandLineArguments);
}

void ChildProcess::start(const CString& commandLineArguments) {
    static int serial = 0;
    // The process id keeps test programs that run side by side apart, the serial number the
    // children of one program.
    m_outputFile = joinPath(temporaryFolder(), CString::formatted(L"Child-%lu-%d", GetCurrentProcessId(), ++serial));
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError =
        CreateFileW(m_outputFile, GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    if (startup.hStdOutput == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot make the file for a child's output, " << encodeText(m_outputFile, CP_UTF8) << ": "
                      << encodeText(reasonOf(GetLastError()), CP_UTF8);
        return;
    }

    // The quotes hold a program path with blanks together. CreateProcessW may write into the
    // command line, so it gets the string's own buffer below.
    CString commandLine = L'"' + modulePath(nullptr) + L"\" " + commandLineArguments;
    PROCESS_INFORMATION process{};
    // On a loaded machine the system now and then fails to start a process at all; a few more tries get it started.
    DWORD pause = StartRetryPause;
    // The pauses are 100, 200, 400 and 800 ms, so a start that fails five times gives up after
    // about 1.5 seconds.
    for (int attempt = 1;; ++attempt, pause *= 2) {
        if (CreateProcessW(nullptr, commandLine.GetBuffer(0), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &process))
            break;
        const DWORD error = GetLastError();
        if (startCannotSucceed(error) || attempt == StartAttempts) {
            ADD_FAILURE() << "cannot start a child process (" << attempt
                          << " tries): " << encodeText(reasonOf(error), CP_UTF8) << "\n  "
                          << encodeText(commandLine, CP_UTF8);
            break;
        }
        std::printf("Starting a child process failed, trying again: %s\n",
                    encodeText(reasonOf(error), CP_UTF8).c_str());
        Sleep(pause);
    }
    CloseHandle(startup.hStdOutput);
    if (process.hThread)
        CloseHandle(process.hThread);
    // Stays null when the start failed; kill() and wait() test for that.
    m_process = process.hProcess;
}

ChildProcess::~ChildProcess() {
    // The process must be gone before its output file is removed, because its open handle would
    // block the deletion.
    kill();
    if (m_process)
        CloseHandle(m_process);
    CFile::Remove(m_outputFile);
}

int ChildProcess::wait() {
    if (!m_process) {
        ADD_FAILURE() << "waiting for a child process that did not start";
        return -1;
    }
    DWORD status = STILL_ACTIVE;
    if (WaitForSingleObject(m_process, INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(m_process, &status)) {
        ADD_FAILURE() << "cannot wait for a child process: " << encodeText(reasonOf(GetLastError()), CP_UTF8);
        return -1;
    }
    return static_cast<int>(status);
}

std::optional<int> ChildProcess::waitAtMost(DWORD milliseconds) {
    if (m_process && WaitForSingleObject(m_process, milliseconds) != WAIT_OBJECT_0) {
        kill();
        return std::nullopt;
    }
    return wait();
}

void ChildProcess::kill() {
    if (!m_process)
        return;
    // TerminateProcess only begins the end, so wait() follows. On a process that has already ended
    // it changes nothing, and the exit status stays as it was.
    TerminateProcess(m_process, ERROR_PROCESS_ABORTED);
    wait();
}

std::string ChildProcess::output() const {
    return readWholeFile(m_outputFile).value_or("");
}

std::optional<int> runRequestedChildRoutine() {
    const CString name = environmentText(RoutineVariable);
    if (name.IsEmpty())
        return std::nullopt;
    // An unregistered name makes at() throw. Expectations that fail outside a test land in
    // GoogleTest's ad hoc result, which turns even a status of 0 into a failure.
    const int status = routines().at(name)(environmentText(ArgumentVariable));
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : status;
}

int environmentNumber(const wchar_t* variable, int fallback) {
    const CString text = environmentText(variable);
    // Text that does not begin with a number gives 0, not the fallback.
    return text.IsEmpty() ? fallback : _wtoi(text);
}
