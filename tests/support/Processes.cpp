#include "tests/support/Processes.h"

#include "platform/files/CFile.h"
#include "platform/files/Paths.h"

#include <gtest/gtest.h>

namespace {

constexpr const wchar_t* RoutineVariable = L"VY_CHILD_ROUTINE";
constexpr const wchar_t* ArgumentVariable = L"VY_CHILD_ARGUMENT";

std::map<CString, ChildRoutine::Body>& routines() {
    static std::map<CString, ChildRoutine::Body> all;
    return all;
}

CString environmentText(const wchar_t* variable) {
    CString text;
    const auto size = static_cast<int>(GetEnvironmentVariableW(variable, nullptr, 0));
    text.ReleaseBuffer(static_cast<int>(GetEnvironmentVariableW(variable, text.GetBuffer(size), size)));
    return text;
}

} // namespace

ChildRoutine::ChildRoutine(const wchar_t* name, Body body) : name(name), body(body) {
    routines()[name] = body;
}

ChildProcess::ChildProcess(const ChildRoutine& routine, const CString& argument) {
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
    m_outputFile = joinPath(temporaryFolder(), CString::formatted(L"Child-%lu-%d", GetCurrentProcessId(), ++serial));
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError =
        CreateFileW(m_outputFile, GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);

    CString commandLine = L'"' + modulePath(nullptr) + L"\" " + commandLineArguments;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(CreateProcessW(nullptr, commandLine.GetBuffer(0), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &process));
    CloseHandle(startup.hStdOutput);
    CloseHandle(process.hThread);
    m_process = process.hProcess;
}

ChildProcess::~ChildProcess() {
    kill();
    CloseHandle(m_process);
    CFile::Remove(m_outputFile);
}

int ChildProcess::wait() {
    DWORD status = STILL_ACTIVE;
    WaitForSingleObject(m_process, INFINITE);
    GetExitCodeProcess(m_process, &status);
    return static_cast<int>(status);
}

std::optional<int> ChildProcess::waitAtMost(DWORD milliseconds) {
    if (WaitForSingleObject(m_process, milliseconds) != WAIT_OBJECT_0) {
        kill();
        return std::nullopt;
    }
    return wait();
}

void ChildProcess::kill() {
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
    const int status = routines().at(name)(environmentText(ArgumentVariable));
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : status;
}

int environmentNumber(const wchar_t* variable, int fallback) {
    const CString text = environmentText(variable);
    return text.IsEmpty() ? fallback : _wtoi(text);
}
