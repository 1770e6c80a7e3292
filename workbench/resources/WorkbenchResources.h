#pragma once
// The workbench's own dialogs, which stand in for the application's.

#define IDD_SECTION 300
#define IDD_SECTION_PAGE 301
#define IDD_MATERIAL_PAGE 302
#define IDC_SECTION_NAME 3001
#define IDC_SECTION_FAMILY 3002
#define IDC_SECTION_HEIGHT 3003
#define IDC_SECTION_WIDTH 3004
#define IDC_SECTION_LIST 3005
#define IDC_SECTION_MIRRORED 3006
#define IDC_SECTION_NOTE 3007
#define IDC_MATERIAL_LIST 3010
#define IDC_MATERIAL_STRENGTH 3011
