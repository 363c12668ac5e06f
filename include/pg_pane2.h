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
 * - Some calls show a message box, and return only once it is closed; a host that runs unattended must be
 *   ready for these:
 *   - any call that needs memory, when the system has none left: "Brak pamięci!!!";
 *   - PG_SetTransfer, PG_LoadCurrentFromFile, PG_GetFormField_Coded and PG_GetFormField_CodedStr, for a
 *     users block in which a component does not begin with the record length 26:
 *     "błędny rozmiar struktury uc"; the call then fails, or gives "";
 *   - PG_RecogniteAll, for a page image that is not recognised yet in a window without a data path:
 *     "Incorect data path";
 *   - PG_RecogniteAll, MainRecognitionProcess and OCRProcess, for a damaged file of the decision tree,
 *     ".t00" to ".t08" (a missing one is not damaged): "błąd podczas otwierania pliku";
 *   - RK_Code, for a length that it cannot code (2,147,202,625 bytes and more): "błąd";
 *   - PG_ReadMemFromFile, for an empty file, which gets no block: "Próba przydzielenia ujemnej pamięci",
 *     captioned "BŁĄD";
 *   - PG_Init, when the class is not registered, as on a second call.
 *   Beyond these, a window shows boxes and dialogs only in answer to its user, or to a WM_COMMAND of its
 *   notes' menu. Among them, a command that only a note or a field takes, given to a picture, and the
 *   writing of a form in design mode on a page that holds pictures, show "Zły typ danej".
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

/* Compress the first `length` bytes of a block into a new one, and restore them. A coded block is a 16-byte
 * header and a payload in one of the ZIP methods 0 to 6.
 *
 * The result is 0, with the outputs untouched, without a source or a length. Otherwise it is 1, and a failure
 * (no memory, a source shorter than `length`, a damaged coded block) shows as 0 in both outputs.
 * `release` other than 0 hands the source over to be freed; only a failed RK_Code leaves it with the host.
 * RK_Code takes at most 2,147,202,624 bytes, and a block that declares more plain bytes is damaged. So is one
 * that declares more than 16 MB and more than 256 plain bytes for each byte of its payload; RK_Code packs 142
 * to 1 at best. Beyond its first 16 MB, RK_Decode takes memory as the payload gives bytes, the block doubling
 * as it fills, so that 100 MB given by a block which declares 110 MB take blocks of 64 and 110 MB at once. */
int32_t WINAPI RK_Code(HGLOBAL source, uint32_t length, HGLOBAL* out, uint32_t* outLength, uint32_t release);
int32_t WINAPI RK_Decode(HGLOBAL source, uint32_t length, HGLOBAL* out, uint32_t* outLength,
                         uint32_t release);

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
 * 0: no result or data path, no text on the page, a damaged trained file, no memory, more ink than the
 * recogniser's lists take (as on a page of some 41,000 to 48,000 characters of body text; see the README), or
 * cancelled: a page of which a part was not read is not reported read. `result` may then hold some lines
 * without their fonts, and is best emptied. A trained file that is missing counts as empty. */
int32_t WINAPI MainRecognitionProcess(TRecognitionParams params, HGLOBAL image, const char* dataPath,
                                      TOCRContainer* result, TProgressCallback callback, void* user);

/* The steps of MainRecognitionProcess. PageAnalisis finds the text boxes and OCRProcess reads them. That ends
 * with RestOcrProcess, which moves the pictures and the ink that is left into `result`. The first two give 0
 * where MainRecognitionProcess would, for what they do. */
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

/* A viewer window shows one page; up to 150 can exist. Every function whose first argument is `window` does
 * nothing, and returns 0 unless said otherwise, when that is not a window of this class. */
#define PG_PANE_CLASS "PG_PANE2"

/* Registers the class, for the whole process. Call it once: a second call shows a message box. Returns the
 * class atom, or 0. */
uint32_t WINAPI PG_Init(uint32_t ignored);

/* 1 makes captions, notices and the notes' menu English, any other value Polish. Returns the value. */
int32_t WINAPI RK_SetLang(int32_t language);

/* Dispatches the thread's waiting messages. A nested call returns at once; a WM_QUIT is posted again. */
void WINAPI SpoolMessages(void);

/* Empties the window and loads a ".bmp" file (1, 4 or 8 bits a pixel, uncompressed) or the first picture of
 * a bilevel ".tif" file, of at most 32,767 pixels a side. Any other name, ".tiff" too, leaves it empty: ask
 * PG_GetPageHeader. In a bilevel page the darker of its two colours, by luminance, is the ink, whichever
 * palette entry holds it, and a page more than half ink is inverted; a tie leaves it as it is. Two colours
 * equally bright, such as white twice, are kept as they are, and the pixels of the first entry are then the
 * ink. */
void WINAPI PG_LoadDIB(HWND window, const char* path);

/* Write the page image as a BMP file, or, if it is bilevel, as a CCITT Group 4 TIFF file. After a failure an
 * old file of that name is untouched. */
int32_t WINAPI PG_WriteDibToFile(HWND window, const char* path);
int32_t WINAPI PG_WriteDibToFile_Tiff(HWND window, const char* path);

/* Straighten, invert and trim a bilevel page image. They do not repaint the window; PG_SetFullPage does. */
void WINAPI PG_MakeStright(HWND window);
void WINAPI PG_InversBMP(HWND window);
void WINAPI PG_CutEmptyBorders(HWND window);

/* Turns a bilevel page image a quarter anticlockwise, and drops the page's text, notes and photos. A page
 * image of 4 or 8 bits a pixel is not turned, and its page is kept whole. */
void WINAPI PG_Rotate90(HWND window);

/* Makes page coordinates 1/400 inch for an image of this resolution, and multiplies the boxes and fonts of
 * notes and fields by 400 / dpi. 0 does nothing. */
void WINAPI PG_SetDibRes(HWND window, uint32_t dpi);

/* Fits the whole page into the window. */
void WINAPI PG_SetFullPage(HWND window);

/* In zoom mode, in which every page starts, the mouse zooms; in edit mode it works on notes. */
void WINAPI PG_Set_ZoomMode(HWND window);
void WINAPI PG_Set_EditMode(HWND window);

/* The folder and stem of the trained files, such as "data\\ocr". One of more than 255 bytes is refused and
 * leaves the window without a path, as an empty one does: PG_RecogniteAll then says so and recognises
 * nothing. */
void WINAPI PG_SetDataPath(HWND window, const char* path);

/* 20 bytes. */
typedef struct TRecognitionOptions {
    uint16_t straighten;        /* other than 0: deskew the page first */
    uint16_t reserved1;         /* 1 */
    uint16_t workingResolution; /* the dpi at which unrecognised pieces are kept */
    uint16_t assumedResolution; /* the dpi of an image that states none */
    uint16_t pieceThreshold;    /* unrecognised ink of no more pixels than this is dropped */
    int16_t thickenThreshold;   /* -1, or first blacken every pixel with more black neighbours than this */
    int16_t thickenFiveRows;    /* other than 0: count the neighbours in 5 rows instead of 3 */
    uint32_t resolutionFactor;  /* the image that is kept is shrunk to 1000 / this of its size; 1000 where
                                   it would grow beyond 32,767 pixels a side */
    uint16_t reserved2;         /* 1 */
} TRecognitionOptions;

#define PG_DEFAULT_RECOGNITION_OPTIONS \
    { 0, 1, 200, 400, 8, -1, 0, 2500, 1 }

/* Recognises the page image. The result replaces the page's text, notes and host block; a 4- or 8-bit image
 * is dropped in favour of it. A page that is recognised already gives 1 at once. After 0, which is also the
 * answer for a page without text, the page is as it was. A page is recognised whole or not at all: 0 also for
 * one that MainRecognitionProcess refuses as too much ink, and for one that reads as more than 65,536
 * characters besides spaces, which a stored page cannot hold.
 *
 * `status` and `cancel` may be null. With a status window, a progress bar is drawn into it and the thread's
 * messages are dispatched meanwhile. `*cancel` is set to 0, and any other value in it cancels. So does
 * changing the page or destroying the window; another recognition in the same window is refused. */
int32_t WINAPI PG_RecogniteAll(HWND window, HWND status, const TRecognitionOptions* options,
                               uint32_t* cancel);

/* 0 when the window holds a page, and 1 when it does not; `header`, which may be null, is then zeroed. */
int32_t WINAPI PG_GetPageHeader(HWND window, TPageHeader* header);

/* Replaces a file by the first `size` bytes of a block. 0 on success; negative, with an old file untouched,
 * on failure. */
int32_t WINAPI PG_SaveMemToFile(HGLOBAL block, int32_t size, const char* path);

/* Reads a file into a new block. Success shows in the outputs alone: both are 0 after any failure, such as a
 * file of more than 2,147,482,624 bytes, which no block holds. */
int32_t WINAPI PG_ReadMemFromFile(HGLOBAL* block, int32_t* size, const char* path);

/* These do nothing. */
void WINAPI pg_alt_SetHandle(uint32_t, uint32_t);
void WINAPI pg_alt_GetHandle(uint32_t, uint32_t);

/* ---- Transfer records and document files ---- */

/* The blocks of a page. The library hands out the first four packed, and takes them packed or plain. */
enum {
    PG_BLOCK_PAGE = 0,        /* the page header and the recognised text */
    PG_BLOCK_USERS = 1,       /* notes, form fields and pictures */
    PG_BLOCK_PHOTOS = 2,      /* the pictures that recognition set aside */
    PG_BLOCK_PIECES = 3,      /* the ink that recognition left over */
    PG_BLOCK_SEARCH_TEXT = 4, /* as PG_GetAllSearchTexts gives it */
    PG_BLOCK_IMAGE = 5,       /* the page image; the host may also put a plain packed bitmap here */
    PG_BLOCK_HOST = 6,        /* the host's own; kept with the page and never looked into */
    PG_BLOCK_COUNT = 7
};

enum { PG_PAGE_RECOGNISED = 1 };

/* The transfer record: a whole page, outside any window. 60 bytes in the 32-bit build. */
typedef struct PGT {
    uint32_t flags;                 /* PG_PAGE_RECOGNISED, or 0 */
    HGLOBAL blocks[PG_BLOCK_COUNT]; /* null for an absent block */
    uint32_t sizes[PG_BLOCK_COUNT]; /* in bytes */
} PGT;

/* Both zero the record; FreePGT frees its blocks first. */
void WINAPI SetToNULL_PGT(PGT* transfer);
void WINAPI FreePGT(PGT* transfer);

/* Fills the record with new blocks, which the host frees with FreePGT. After 0 it holds none. */
int32_t WINAPI PG_GetTransfer(HWND window, PGT* transfer);

/* Replaces the window's page by a copy of the record's. After 0, the answer to a damaged record or to an
 * image of more than 32,767 pixels a side, the window is as it was. A bilevel page image is inverted as by
 * PG_LoadDIB, unless the record is marked PG_PAGE_RECOGNISED or the image is packed: it is then taken as it
 * was stored. */
int32_t WINAPI PG_SetTransfer(HWND window, const PGT* transfer);

/* What a document file holds about each of its pages. 844 bytes in the 32-bit build, and in every file.
 *
 * A page can be read only with the key that it was saved with. A protected page is also scrambled with that
 * key. It is NOT encrypted: this keeps out a casual reader and nobody else. */
typedef struct TPGFileHeader {
    uint32_t version;      /* set on saving */
    uint8_t hostData[768]; /* stored and returned unchanged */
    uint32_t saveTime;     /* seconds since 1970; set on saving */
    uint32_t isProtected;  /* other than 0: scramble the blocks with the key */
    PGT transfer;
    uint32_t key; /* 0 again after PG_SavePGToFile, and after loading found the page */
} TPGFileHeader;

/* Pages beyond these can be appended, but not read back. */
enum { PG_MAX_DOCUMENT_PAGES = 101 };

/* Writes the page in `header->transfer`, in place of the file or, with `append`, as its last page. After a
 * failure, or if the process dies meanwhile, the file has the pages it had, and the next append cuts off
 * what the dead one left. An append walks the pages by their sizes to the last that the file holds whole, and
 * cuts what follows only if it is the start of one page: shorter than its header says, beginning with the
 * fixed bytes of a page header as this library writes it (its version and the handles, which it writes as 0),
 * with sizes and flags that agree with that header as far as they reach, and with no other page starting in
 * it: neither those fixed bytes nor a whole page that PG_LoadPGFromFile takes, of any version up to this one
 * and whatever its handles hold, whose sizes and flags agree with its header. Anything else, such as a file
 * that is no document, pages behind a stump, or a stump whose own bytes happen to hold such a start, stays as
 * it is: nothing is appended and the result is 0.
 *
 * A whole last page that lost a few bytes inside the last block that it holds looks like such a stump, and is
 * cut: at any count when it is not marked PG_PAGE_RECOGNISED, and a recognised one from 4 bytes on when that
 * block is its host block, from 5 when only an absent host block follows it, as in a page that the window
 * saves without one, and from 4 more for each further absent block. So is one that lost a byte of its flags,
 * unless it is the first of a recognised page's. Bytes lost in an earlier block shift the sizes behind it,
 * and the page is kept, unless what shifts into them happens to match them, as when the loss reaches nearly
 * to the page's end. Of the pages before, only the sizes are read: a middle page with a damaged version or
 * key check is not seen, and the page is appended behind it. */
int32_t WINAPI PG_SavePGToFile(const char* path, TPGFileHeader* header, int32_t append);

/* Reads page 0 to 100, with the key in `header`; any other index reads page 0. The host frees the blocks with
 * FreePGT. After 0 (no such page, a wrong key, a damaged or newer file) there are none. If the page was
 * found, `header` is that page's even then, so a host can see that it is protected. */
int32_t WINAPI PG_LoadPGFromFile(const char* path, TPGFileHeader* header, int32_t page);

/* The same two for the page of a window. `header` may be null, which means key 0; its `transfer` is not used.
 * A window with neither image nor text is not saved, and without `append` the file is then DELETED. After a
 * failed load the window is as it was. */
int32_t WINAPI PG_SaveCurrentToFile(HWND window, const char* path, const TPGFileHeader* header,
                                    int32_t append);
int32_t WINAPI PG_LoadCurrentFromFile(HWND window, const char* path, TPGFileHeader* header, int32_t page);

/* ---- Printing ---- */

/* Draws the page on the current sheet of a context; the host starts and ends the sheet. `fit` fills the
 * sheet; without it the page has its own size, and `centre` centres it across. `components` adds the notes,
 * fields and pictures. The margins, left and top, are in millimetres. The caption may be null. */
void WINAPI PG_PrintPage(HWND window, HDC printer, int32_t fit, int32_t components, int32_t centre,
                         int32_t marginX, int32_t marginY, const char* caption);

/* Draws a packed image (1, 4 or 8 bits a pixel, uncompressed, up to 1,048,576 pixels a side) at the size that
 * its resolution gives it; a resolution of 0 counts as 400. Any other block prints nothing. */
void WINAPI PrintDIB(HDC printer, uint32_t ignored, HGLOBAL image, uint32_t dpi);

/* ---- Search and text services ---- */

/* The page's search text in a new block, or null for a page without text: a 32-bit count n, the n recognised
 * characters in reading order, the text of the notes and fields, and n 16-bit character indices. It holds no
 * white space. `status` may be null. */
HGLOBAL WINAPI PG_GetAllSearchTexts(HWND window, HWND status, uint32_t* size);

enum {
    PG_FIND_MATCH_CASE = 0x01,
    /* The pattern is terms joined by '&' (all must occur) or by '|' (one must); with both it is never found.
     */
    PG_FIND_TERMS = 0x02,
    /* A pattern of 3 characters or more is also found where the text holds what the recogniser confuses with
     * the pattern's characters (l, i and 1; o and 0; a Polish letter and its plain one, and others), and
     * where the text holds a '~', the export's mark for something unrecognised: a '~' in the TEXT stands for
     * any one character of the pattern. In the pattern a '~' is no wildcard; it is found only as a '~'. */
    PG_FIND_TOLERANT = 0x08,
    /* The block is a search text: its count and its indices are not searched, and offsets skip the count. */
    PG_FIND_IN_SEARCH_TEXT = 0x10
};

enum { PG_FOUND = 0, PG_NOT_FOUND = 1 };

/* 273 bytes. */
typedef struct TFindTextRecord {
    char pattern[255];    /* found character by character: it holds no wildcards */
    uint32_t flags;       /* PG_FIND_ values */
    int32_t start;        /* the offset at which the search begins */
    int32_t first, last;  /* out: the offsets of the hit's first and last character, or -1 */
    uint16_t approximate; /* out: 1 when the hit needed the tolerance */
} TFindTextRecord;

/* Search `length` bytes and return PG_FOUND, which is 0, or PG_NOT_FOUND. A '`' in the text, the mark of a
 * dropped hyphen, is skipped. Only with PG_FIND_TOLERANT does a '~' in the text match what the pattern holds
 * there. With no text or no pattern the outputs stay as they are. */
uint32_t WINAPI RK_FindText(HGLOBAL text, uint32_t length, TFindTextRecord* record);
uint32_t WINAPI RK_FindTextInString(const char* text, int32_t length, TFindTextRecord* record);

/* If RK_FindText finds the record in the search text that came with the page, highlights every hit of its
 * first 35 terms: exact ones blue, approximate ones green. That lasts until the next call or the next page.
 * The search text has no spaces, so leave them out of a phrase. */
void WINAPI PG_SetSearchedText(HWND window, const TFindTextRecord* record);

enum { PG_TITLE_SIZE = 8192 };

/* The first recognised line of 3 characters or more, or "". `title` must hold PG_TITLE_SIZE bytes. */
void WINAPI PG_GetDocumentTitle(HWND window, char* title);

enum { PG_MOST_IMPORTED_PAGES = 100 };

/* 1062 bytes in the 32-bit build. */
typedef struct TImportParams {
    char path[256];                         /* of 3 characters or more */
    uint16_t format;                        /* 0; with any other value nothing is imported */
    uint16_t linesPerPage;                  /* blank lines do not count; with 0 nothing is imported */
    uint16_t pageCount;                     /* out */
    HGLOBAL blocks[PG_MOST_IMPORTED_PAGES]; /* out: each page as the PG_BLOCK_PAGE of a transfer record */
    uint32_t sizes[PG_MOST_IMPORTED_PAGES]; /* out */
} TImportParams;

/* Lays a text file out as recognised pages, and shows the last of them. Text beyond the hundredth page is
 * ignored. The host frees the blocks. When no page is made, the window is as it was. */
void WINAPI PG_ImportFromFile(HWND window, TImportParams* params);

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

/* Exports the recognised text in reading order; 0 when the target did not take all of it. Progress is drawn
 * into `status`, which may be null. */
int32_t WINAPI ExportPG(HWND window, HWND status, const TExportParams* params);

/* Lets the user drag a rectangle, whose text is then exported. Returns the target; 1, with nothing armed, for
 * a page that is not recognised. */
int32_t WINAPI SetSelectionExport(HWND window, HWND status, const TExportParams* params);

/* The procedure of the hidden window through which the export talks to the word processor and the
 * spreadsheet. A host has no need to call it. */
LRESULT CALLBACK WndProc_DDE(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* ---- Notes and forms ---- */

/* Leaves zoom mode and lets the user drag the box of a new note on the page image. */
void WINAPI PG_AddNewUserNote(HWND window);

/* Lets the user fill the page's fields or, with `design`, lay them out; PG_Set_ZoomMode ends either. With
 * `scrollToField` the view moves to every field that is opened, without it only to one that is out of sight.
 * `grey` gives a form that is being filled the look of a dialog. */
void WINAPI PG_Set_FormMode(HWND window, int16_t design, int16_t scrollToField, int16_t grey);

/* In design mode a double-click beside the fields aligns and renumbers them, and a second one within two
 * seconds writes the form: NAME.frm, NAME.ini, NAME_edit.ini and NAME_list.ini, where NAME is the line
 * "FName=NAME" in the parameters of its first field. This sets their folder, which must exist, for the whole
 * process. It is "d:\\0\\" at first, and again after a null or empty path. The files bear NAME's own letters
 * on any machine; a NAME that is empty or all dots, or could lead out of the folder or to a device, gets
 * none, and a page with neither image nor recognised text gets no NAME.frm. */
void WINAPI PG_SetFormFolder(const char* folder);

/* Every note is a field, whatever its type. Fields are numbered from 0; pictures do not count. */
int32_t WINAPI PG_GetFormFieldCount(HWND window);

/* The number of the first field of that name, in either case of letters. -1 for none, and for a bad window.
 */
int32_t WINAPI PG_FindField(HWND window, const char* name);

/* The text and the name of a field; "" when there is no such field. `out` must have room for all of it. */
void WINAPI PG_GetFormField(HWND window, int16_t field, char* out);
void WINAPI PG_GetFormFieldName(HWND window, int16_t field, char* out);

/* The window is not repainted. */
void WINAPI PG_SetFormField(HWND window, int16_t field, const char* text);

/* The texts of the first fields; 64,002 bytes. */
typedef struct TFormFields {
    int16_t count;
    char text[125][512];
} TFormFields;

/* Get cuts a text that its slot cannot hold. Set leaves the fields from `count` on alone, and does not
 * repaint. */
void WINAPI PG_GetFormFields(HWND window, TFormFields* fields);
void WINAPI PG_SetFormFields(HWND window, const TFormFields* fields);

/* Enter fill mode, store what is being typed, and act on a field as a click would. */
void WINAPI PG_EditField(HWND window, uint16_t field);
void WINAPI PG_EditFieldStr(HWND window, const char* name);

/* The text of a field, by number and by name, from the users block of a transfer record, packed or not. ""
 * when there is no such field or the block is damaged. `out` must have room for all of it. */
void WINAPI PG_GetFormField_Coded(HGLOBAL users, int16_t field, char* out);
void WINAPI PG_GetFormField_CodedStr(HGLOBAL users, const char* name, char* out);

/* A window sends these to itself, so a host subclasses it to hear them. wParam is the field's number; lParam
 * points to the field's text, in a buffer that lasts for the call. The host may do anything meanwhile, even
 * replace the page or destroy the window. */
enum {
    /* An editor is about to open. For a field without text it starts with what the host writes into the
     * buffer, which has at least 8,202 bytes. */
    PG_WM_FIELD_OPENING = WM_USER + 10,
    /* The editor's text has been stored. To refuse it, call PG_EditField: that editor stays open. */
    PG_WM_FIELD_STORED = WM_USER + 11,
    /* A field of type LISTA, Enum, SUB BASE or UsersList is activated. What the host leaves in the buffer,
     * which has at least 1,000 bytes, becomes its text. */
    PG_WM_PICK_LIST = WM_USER + 12,
    PG_WM_PICK_ENUM = WM_USER + 13,
    PG_WM_PICK_SUB_BASE = WM_USER + 14,
    PG_WM_PICK_USER = WM_USER + 15
};

#pragma pack(pop)

#ifdef __cplusplus
}
#endif

#endif /* PG_PANE2_H */
