// The test programs' own guards, shown on faults that are planted in a second process.

#include "tests/support/Processes.h"

#include <gtest/gtest.h>

namespace {

bool isPlanted(int fault) {
    return environmentNumber(L"VY_PLANTED_FAULT", -1) == fault;
}

} // namespace

TEST(Guards, NameTheTestThatOverrunsOverflowsOrHangs) {
    volatile int size = 8;
    if (isPlanted(0))
        (new char[size])[size] = 'x';
    if (isPlanted(1))
        size = size + INT_MAX;
    if (isPlanted(2))
        Sleep(INFINITE);
    if (!isPlanted(-1))
        return;

    const char* const reports[] = {"damaged the heap", "Undefined behaviour", "hangs"};
    for (int fault = 0; fault < 3; ++fault) {
        SetEnvironmentVariableW(L"VY_PLANTED_FAULT", std::to_wstring(fault).c_str());
        SetEnvironmentVariableW(L"VY_TEST_SECONDS", fault == 2 ? L"1" : nullptr);
        ChildProcess child(L"--gtest_filter=Guards.*");
        EXPECT_NE(child.wait(), 0);
        EXPECT_NE(child.output().find(reports[fault]), std::string::npos) << reports[fault];
        EXPECT_NE(child.output().find("FAILED  ] Guards.NameTheTest"), std::string::npos);
    }
    SetEnvironmentVariableW(L"VY_PLANTED_FAULT", nullptr);
    SetEnvironmentVariableW(L"VY_TEST_SECONDS", nullptr);
}
