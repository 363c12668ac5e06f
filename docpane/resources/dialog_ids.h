// The controls of the two dialogs, for the resource script and for the code.
#pragma once

// fldsParams
#define IDC_FIELD_TEXT 101
#define IDC_FIELD_DEFAULT 102
#define IDC_FIELD_NAME 103
#define IDC_FIELD_FIFTH 104
#define IDC_FIELD_PARAMETERS 105
#define IDC_FIELD_DISABLED 106
#define IDC_FIELD_MEMO 107
#define IDC_FIELD_STATIC 108
#define IDC_FIELD_DATE 109
#define IDC_FIELD_CHECKBOX 110
#define IDC_FIELD_LIST 111
#define IDC_FIELD_ENUM 112
#define IDC_FIELD_SUB_BASE 113
#define IDC_FIELD_USERS_LIST 114
#define IDC_FIELD_MACRO 115
#define IDC_FIELD_HIDDEN 116
#define IDC_FIELD_LIST_VIEW 117
#define IDC_FIELD_NOT_PRINTABLE 118

// REC_EDIT_DIALOG
#define IDC_OLD_TEXT 101
#define IDC_NEW_TEXT 102
