#pragma once
// Numbers of the library's own resources.

#define IDI_DIALOG 3785
#define IDI_CHECK_MARK 3524

// The input dialogs and the about box, with their controls.
#define IDD_LINE_INPUT 3502
#define IDD_THREE_OPTION_INPUT 3503
#define IDD_TWO_OPTION_INPUT 3600
#define IDD_ABOUT 3772
#define IDD_LIST_INPUT 3775
#define IDD_SELECTION_INPUT 3776
#define IDC_LINE_TEXT 3537
#define IDC_LINE_PROMPT 3538
#define IDC_INPUT_PROMPT 3579
#define IDC_FIRST_OPTION 3580
#define IDC_FIRST_DESCRIPTION 3581
#define IDC_SECOND_OPTION 3582
#define IDC_SECOND_DESCRIPTION 3583
#define IDC_THIRD_OPTION 3584
#define IDC_THIRD_DESCRIPTION 3585
#define IDC_ABOUT_PICTURE 3769
#define IDC_ABOUT_PICTURE_WINDOW 3770
#define IDC_ABOUT_TEXT 3771
#define IDC_LIST_ENTRIES 3773
#define IDC_LIST_PROMPT 3774
#define IDC_SELECTION_DESCRIPTION 3778
#define IDC_SELECTION_CHOICES 3779
// The about box's buttons: the licence agreement and the trademark notice.
#define IDI_ABOUT_LICENCE 3769
#define IDI_ABOUT_TRADEMARK 3770
