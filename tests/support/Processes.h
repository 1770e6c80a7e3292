#pragma once
// Running part of a test in a second process.

#include "platform/core/CString.h"

#include <optional>
#include <string>

/// A routine that a test can run in a fresh copy of its own program. Define one as a constant at namespace scope.
/// Its result is the exit status, unless one of its expectations failed.
class ChildRoutine {
public:
    using Body = int (*)(const CString& argument);
    ChildRoutine(const wchar_t* name, Body body);

    const wchar_t* const name;
    const Body body;
};

/// Killed on destruction if it still runs.
class ChildProcess {
public:
    ChildProcess(const ChildRoutine& routine, const CString& argument);
    /// Starts the test program itself with these arguments.
    explicit ChildProcess(const CString& commandLineArguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Answers the exit status.
    int wait();
    /// The exit status, or nothing when the process still runs after that long: it is killed then.
    std::optional<int> waitAtMost(DWORD milliseconds);
    void kill();
    /// What it has printed.
    std::string output() const;

private:
    void start(const CString& commandLineArguments);

    HANDLE m_process = nullptr;
    CString m_outputFile;
};

/// For main: runs the routine that the parent process asked for, if there is one.
std::optional<int> runRequestedChildRoutine();

int environmentNumber(const wchar_t* variable, int fallback);

/// Gives the running test its whole time again. A test that makes many small steps calls it before each, so that
/// only one step that takes too long counts as a hang.
void restartTestClock();
