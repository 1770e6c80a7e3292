#pragma once

#include "tests/support/DialogDriver.h"
#include "tests/support/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/sandbox/Sandbox.h"

#include <gtest/gtest.h>

/// The fixture of most tests: a fresh host in temporary folders, and a user who answers its questions.
class HostTest : public testing::Test {
public:
    Sandbox sandbox;
    DialogDriver user;
};
