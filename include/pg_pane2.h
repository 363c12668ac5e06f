/* pg_pane2: reads printed Polish and English text from scanned pages, and gives its host a window to view,
 * annotate, search, store and export them, and to fill and design forms.
 *
 * This header is the whole interface, for C and C++.
 *
 * - Every function is stdcall and must be called on the thread that owns the windows.
 * - Text is code page 1250, whatever the machine's code page. File names are in the machine's code page.
 * - Records are packed. Their handles and pointers have the width of the build; files and the contents of
 *   blocks are the same in the 32-bit and the 64-bit build.
 * - A "block" is Win32 global memory. A block that the library hands out belongs to the host, which frees it
 *   with GlobalFree; a block that the host hands in is copied and stays the host's, unless said otherwise.
 * - Unless said otherwise, a result is 1 for success and 0 for failure, no work or cancel.
 * - The recogniser's trained files are named from one data path, which is cut at its FIRST dot, also when
 *   that dot stands in the name of a folder: "C:\ab.cd\ocr" names "C:\ab.0lk".
 */
#ifndef PG_PANE2_H
#define PG_PANE2_H

#include <stdint.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* Watches long work. Positions only rise; an answer other than 0 cancels the work. */
typedef int32_t(WINAPI* TProgressCallback)(int32_t position, void* user);

/* ---- Memory ---- */

/* The bytes of all blocks that the library has made, less those that it has freed itself.
 * It is also exported as "@rk_GetMemStatus$qqsv". */
uint32_t WINAPI rk_GetMemStatus(void);

/* Copy `count` bytes from a block at `offset` to `memory`, and the other way round.
 * They do nothing for a null block or pointer, or for a range that does not lie inside the block. */
void WINAPI PG_MEM_COPY_GH_TO_PTR(HGLOBAL block, int32_t offset, int32_t count, void* memory);
void WINAPI PG_MEM_COPY_PTR_TO_GH(HGLOBAL block, int32_t offset, int32_t count, const void* memory);

/* ---- Block compressor ---- */

/* ---- Deskew ---- */

/* Straightens a packed 1-bit image in place, turning it about its top left corner. It finds slopes (rows per
 * column) from -0.1 to 0.1, and leaves the page alone when the slope is smaller in magnitude than
 * `minimumSlope`. The callback may be null; it gets positions from 0 to `range`. After a cancel, when memory
 * runs out, and for any other block, the page is unchanged. */
void WINAPI RotationProcess(HGLOBAL page, float minimumSlope, TProgressCallback callback, void* user,
                            int32_t range);

/* ---- Recognition ---- */

typedef struct TRecognitionParams {
    /* Unrecognised ink is kept as masks that sample every xStep-th column and yStep-th row; at least 1. */
    int32_t xStep, yStep;
    /* Unrecognised ink of no more black pixels than this is dropped as dirt. */
    int32_t pieceThreshold;
    /* Not read. Pass 20, 50, 20, 55. */
    int32_t reserved[4];
} TRecognitionParams;

/* Objects of the library: a recognised page, the layout of a page, and nested progress. A host that has none
 * of its own recognises through a window, with PG_RecogniteAll. */
#ifdef __cplusplus
struct TOCRContainer;
struct TPageContainer;
class TCascadeProgres;
#else
typedef struct TOCRContainer TOCRContainer;
typedef struct TPageContainer TPageContainer;
typedef struct TCascadeProgres TCascadeProgres;
#endif

/* Recognises a packed 1-bit page image and appends its characters, lines, fonts and unrecognised pieces to
 * `result`. What was recognised in a known font is erased from the image. Progress runs from 0 to 100; the
 * callback may be null.
 * 0: no result or data path, no text on the page, a damaged trained file, no memory, or cancelled. `result`
 * then keeps the text boxes that were finished. A trained file that is missing counts as empty. */
int32_t WINAPI MainRecognitionProcess(TRecognitionParams params, HGLOBAL image, const char* dataPath,
                                      TOCRContainer* result, TProgressCallback callback, void* user);

/* The steps of MainRecognitionProcess. PageAnalisis finds the text boxes and OCRProcess reads them. That ends
 * with RestOcrProcess, which moves the pictures and the ink that is left into `result`. */
int32_t WINAPI PageAnalisis(HGLOBAL image, const char* dataPath, TPageContainer* layout,
                            TCascadeProgres* progress);
int32_t WINAPI OCRProcess(TRecognitionParams params, HGLOBAL image, const char* dataPath,
                          TOCRContainer* result, TPageContainer* layout, TCascadeProgres* progress);
void WINAPI RestOcrProcess(TRecognitionParams params, TOCRContainer* result, TPageContainer* layout,
                           HGLOBAL image);

/* ---- Windows and their pages ---- */

/* Describes a recognised page; 76 bytes. Page coordinates are pixels of the image as it was recognised. */
typedef struct TPageHeader {
    uint32_t imageSize;                /* of the packed page, when it was last computed */
    uint32_t reserved;                 /* 0 */
    uint16_t width, height;            /* of the page's content, in page coordinates */
    uint16_t xResolution, yResolution; /* dots per inch of the recognised image */
    uint16_t resolutionFactor;         /* page coordinates per 1000 pixels of the image that is kept */
    uint16_t xReduction, yReduction;   /* the steps at which unrecognised pieces are sampled */
    uint32_t backgroundColour;         /* 0x00BBGGRR; 0 for none */
    uint16_t mark;                     /* 105 */
    uint8_t spare[48];                 /* carried unchanged */
} TPageHeader;

/* ---- Transfer records and document files ---- */

/* ---- Printing ---- */

/* ---- Search and text services ---- */

/* ---- Text export ---- */

enum {
    PG_EXPORT_TEXT_FILE = 0,
    PG_EXPORT_CLIPBOARD = 1,
    PG_EXPORT_WORD_PROCESSOR = 2, /* by DDE to "WINWORD" */
    PG_EXPORT_SPREADSHEET = 3,    /* by DDE to "EXCEL": a cell for each line, a column for each block */
    PG_EXPORT_RTF_FILE = 4,
    PG_EXPORT_MEMORY = 5 /* the form from which the search text is made */
};

/* Where the text goes, and how; 266 bytes. Any value but 0 turns a switch on. */
typedef struct TExportParams {
    uint16_t lineBreaks; /* off: the lines of a block are joined, and so are hyphenated words */
    uint16_t reserved;
    uint16_t tableMarks; /* a gap that holds something unrecognised, such as a rule, is written as '~' */
    uint16_t append;     /* keep what the text file, the clipboard or the word processor's document holds */
    uint16_t target;     /* a PG_EXPORT_ value */
    char name[256];      /* the file; the word processor saves under a name of 3 characters or more */
} TExportParams;

/* The procedure of the hidden window through which the export talks to the word processor and the
 * spreadsheet. A host has no need to call it. */
LRESULT CALLBACK WndProc_DDE(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* ---- Notes and forms ---- */

#pragma pack(pop)

#ifdef __cplusplus
}
#endif

#endif /* PG_PANE2_H */
