#pragma once
// Numbers of the library's own resources.

#define IDI_DIALOG 3785
#define IDI_CHECK_MARK 3524
