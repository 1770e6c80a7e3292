#pragma once
// Numbers of the test program's dialog resources and their controls.

#define IDD_SAMPLE 100
#define IDD_FIRST_PAGE 101
#define IDD_SECOND_PAGE 102
#define IDC_NAME 1001
#define IDC_CHECKED 1002
#define IDC_CHOICES 1003
#define IDC_ITEMS 1004
#define IDC_COUNT 1005
