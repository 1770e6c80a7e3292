/*
 * Gives the test dialogs ids from 200 and the controls ids from 2001, two separate ranges.
 */
#pragma once
// The test program's dialogs.

#define IDD_FIELDS 200
#define IDD_PAGE_ONE 201
#define IDD_PAGE_TWO 202
#define IDC_TEXT 2001
#define IDC_NUMBER 2002
#define IDC_CHECK 2003
#define IDC_TRISTATE 2004
#define IDC_COMBO 2005
#define IDC_LIST 2006
#define IDC_WIDE 2007
#define IDC_LABEL 2008
#define IDC_ICONBUTTON 2009
