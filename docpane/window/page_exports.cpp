// The exports that load, change, show and print a window's page.
#include "docpane/storage/image_file.h"
#include "docpane/view/printing.h"
#include "docpane/window/pane_class.h"
#include "foundation/global_memory.h"

// Callers pass these options by pointer, so their size is part of the interface; a changed layout
// stops the build here.
static_assert(sizeof(TRecognitionOptions) == 20);

void WINAPI PG_LoadDIB(HWND window, const char* path) {
    if (path) WithPane(window, [&](TPG_Window& pane) { pane.LoadImageFile(path); });
}

int32_t WINAPI PG_WriteDibToFile(HWND window, const char* path) {
    // The path is tested first, so a null one gives 0 without calling SaveBmp.
    return WithPane(window, 0, [&](TPG_Window& pane) { return path && pane.Page().image.SaveBmp(path); });
}

int32_t WINAPI PG_WriteDibToFile_Tiff(HWND window, const char* path) {
    return WithPane(window, 0,
                    [&](TPG_Window& pane) { return path && WriteTiffFile(pane.Page().image, path); });
}

void WINAPI PG_SetDibRes(HWND window, uint32_t dpi) {
    WithPane(window, [&](TPG_Window& pane) { pane.SetResolution(dpi); });
}

void WINAPI PG_MakeStright(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.MakeStraight(); });
}

void WINAPI PG_InversBMP(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.InvertImage(); });
}

void WINAPI PG_CutEmptyBorders(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.CutEmptyBorders(); });
}

void WINAPI PG_Rotate90(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.Rotate90(); });
}

void WINAPI PG_SetFullPage(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.FitFullPage(); });
}

void WINAPI PG_Set_ZoomMode(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.EnterZoomMode(); });
}

void WINAPI PG_Set_EditMode(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.LeaveZoomMode(); });
}

void WINAPI PG_SetDataPath(HWND window, const char* path) {
    if (path) WithPane(window, [&](TPG_Window& pane) { pane.SetDataPath(path); });
}

int32_t WINAPI PG_RecogniteAll(HWND window, HWND status, const TRecognitionOptions* options,
                               uint32_t* cancel) {
    // Options are dereferenced only after the null test, while cancel is handed on as it came.
    return WithPane(window, 0,
                    [&](TPG_Window& pane) { return options && pane.RecogniteAll(status, *options, cancel); });
}

int32_t WINAPI PG_GetPageHeader(HWND window, TPageHeader* header) {
    // The result is 1 for an empty page and 0 for one with content, the reverse of the success
    // values elsewhere. A caller that passes no header can still ask this.
    return WithPane(window, 1, [&](TPG_Window& pane) {
        if (header) *header = pane.IsPageEmpty() ? TPageHeader() : pane.Page().container.Header();
        return pane.IsPageEmpty();
    });
}

HGLOBAL WINAPI PG_GetAllSearchTexts(HWND window, HWND status, uint32_t* size) {
    // Cleared before the window is looked up, so the size is defined even when no text is
    // produced.
    if (size) *size = 0;
    return WithPane(window, HGLOBAL(), [&](TPG_Window& pane) {
        TCountedBlock text = pane.GetAllSearchTexts(status);
        // The size is read before Release gives the block away. From then on the caller owns the
        // handle.
        if (size) *size = text.Size();
        return text.Release();
    });
}

void WINAPI PG_PrintPage(HWND window, HDC printer, int32_t fit, int32_t components, int32_t centre,
                         int32_t marginX, int32_t marginY, const char* caption) {
    // The flags count as set for any value but 0, and a null caption becomes an empty one.
    const TPrintSetup setup = {fit != 0, centre != 0, marginX, marginY, caption ? caption : ""};
    if (printer) WithPane(window, [&](TPG_Window& pane) { pane.PrintPage(printer, components, setup); });
}

void WINAPI PrintDIB(HDC printer, uint32_t, HGLOBAL image, uint32_t dpi) {
    Guarded([&] {
        // The lock is a temporary that lasts to the end of this statement, so the image stays
        // locked while PrintImage reads it. No window is involved, hence Guarded in place of
        // WithPane.
        if (printer) PrintImage(printer, TLockedBlock(image).Span(), dpi);
    });
}

int32_t WINAPI ExportPG(HWND window, HWND status, const TExportParams* params) {
    return WithPane(window, 0, [&](TPG_Window& pane) { return params && pane.ExportPage(status, *params); });
}

int32_t WINAPI SetSelectionExport(HWND window, HWND status, const TExportParams* params) {
    // A conditional, not &&, so that the number from ArmSelectionExport reaches the caller; &&
    // would reduce it to 0 or 1.
    return WithPane(window, 0,
                    [&](TPG_Window& pane) { return params ? pane.ArmSelectionExport(status, *params) : 0; });
}

// The buffer must hold PG_TITLE_SIZE characters, terminator included.
void WINAPI PG_GetDocumentTitle(HWND window, char* title) {
    if (!title) return;
    WithPane(window, [&](TPG_Window& pane) {
        *title = '\0';
        // copy adds no terminator but returns how many characters it wrote, which is where the
        // terminator goes. A title that is too long is cut to PG_TITLE_SIZE - 1.
        title[pane.GetDocumentTitle().copy(title, PG_TITLE_SIZE - 1)] = '\0';
    });
}

void WINAPI PG_ImportFromFile(HWND window, TImportParams* params) {
    // The parameters are passed by reference, so a change that the import makes to them is seen by
    // the caller.
    if (params) WithPane(window, [&](TPG_Window& pane) { pane.ImportTextFile(*params); });
}
