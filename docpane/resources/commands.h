// The commands of the context menus. A host may send them as WM_COMMAND too, so their numbers are fixed.
// They are macros because the resource compiler reads them.
#pragma once

#define IDM_EDIT 301
#define IDM_FONT 302
#define IDM_FRAME 303
#define IDM_BACKGROUND_COLOUR 304
#define IDM_DELETE 305
#define IDM_ALIGN_LEFT 306
#define IDM_ALIGN_RIGHT 307
#define IDM_ALIGN_CENTRE 308
#define IDM_SEND_TO_BACK 309
#define IDM_INSERT_PICTURE 310

// The bits of a field's style.
#define IDM_HIDDEN 1
#define IDM_MEMO 390
#define IDM_DISABLED 393
#define IDM_NOT_PRINTABLE 396

// The bits of a field's type.
#define IDM_STATIC 101
#define IDM_DATE 102
#define IDM_NUMBER 103
#define IDM_CHECKBOX 104
#define IDM_LIST 105
#define IDM_ENUM 391
#define IDM_SUB_BASE 392
#define IDM_USERS_LIST 394
#define IDM_MACRO 395
#define IDM_UPPER_CASE 397

// For a recognised line, which nothing selects; they have no effect.
#define IDM_EDIT_LINE 201
#define IDM_DELETE_LINE 202
#define IDM_LINE_FONT 203

// Diagnostics, which are in no menu.
#define IDM_SHOW_LINE 208
#define IDM_EXPORT_TO_WORD_FILE 209
#define IDM_SHOW_BLOCKS 210
#define IDM_BLOCKS_DEBUG 211
