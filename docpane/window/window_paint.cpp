// Painting the window and printing its page.
#include "docpane/view/drawing.h"
#include "docpane/view/printing.h"
#include "docpane/window/language.h"
#include "docpane/window/pg_window.h"
#include "foundation/code_page.h"
#include "foundation/gdi_handles.h"

namespace {

/// A run of ink can reach this many pixels beyond the place that it is drawn for.
constexpr int32_t kRepaintMargin = 5;

// BeginPaint validates the update area, so this is made even when Paint then draws nothing for a
// disabled window; otherwise Windows would keep sending WM_PAINT. The destructor pairs it with
// EndPaint on every return.
class TPaintContext {
public:
    explicit TPaintContext(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    ~TPaintContext() { EndPaint(window_, &paint_); }
    TPaintContext(const TPaintContext&) = delete;
    TPaintContext& operator=(const TPaintContext&) = delete;

    HDC Get() const { return paint_.hdc; }
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
};

RECT ClientRect(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    return client;
}

// True says that the background is erased, so that callers can return it as their own answer.
bool FillClient(HWND window, HDC dc, HGDIOBJ brush) {
    const RECT client = ClientRect(window);
    FillRect(dc, &client, static_cast<HBRUSH>(brush));
    return true;
}

}  // namespace

bool TPG_Window::EraseGrey(HDC dc) const {
    return !page_.container.IsEmpty() && FillClient(window_, dc, GetStockObject(LTGRAY_BRUSH));
}

// The grey look comes first, then the page's own colour, then white. A colour of 0, which is
// black, counts as none. False leaves the erasing to the brush of the window class.
bool TPG_Window::EraseBackground(HDC dc) const {
    if (modes_.IsGreyLook() && EraseGrey(dc)) return true;
    const COLORREF colour = page_.container.Header().backgroundColour;
    if (!page_.container.IsEmpty() && colour != 0) {
        return FillClient(window_, dc, TOwnedBrush(CreateSolidBrush(colour)).Get());
    }
    // Unless the host has given the class a brush, nobody else would wipe off the previous view.
    return !GetClassLongPtrA(window_, GCLP_HBRBACKGROUND) &&
           FillClient(window_, dc, GetStockObject(WHITE_BRUSH));
}

TPageLook TPG_Window::Look() const {
    return {.modes = modes_, .markPieces = !modes_.zoom && tracker_.tool == Tool::None};
}

void TPG_Window::Paint() {
    const TPaintContext paint(window_);
    if (!IsWindowEnabled(window_) || !IsWindowVisible(window_)) return;
    map_.SetDC(paint.Get());
    const RECT clip = Inflated(paint.Area(), kRepaintMargin);
    TPageLook look = Look();
    look.searchMarks = searchTerms_.Marks();
    const TPageRenderer renderer(page_, map_, look);
    // An update of the entire client area needs no clip, so null is passed. The tracker comes
    // last, or the page would cover it.
    renderer.DrawPage(map_.Source(), RectEqual(paint.Area(), ClientRect(window_)) ? nullptr : &clip);
    renderer.DrawBorder();
    RefreshTracker(paint.Get());
    // The context ends with `paint`, so the map must not keep it.
    map_.SetDC(nullptr);
}

// Search marks stay off the paper, since Paint alone adds them to the look.
void TPG_Window::PrintPage(HDC printer, bool components, const TPrintSetup& setup) {
    TPageLook look = Look();
    look.components = components;
    look.printing = page_.HasImage();
    ::PrintPage(printer, page_, map_.PageRect(), look, setup);
}

// Drawn at once rather than on WM_PAINT, since the caller's work holds up the message loop.
// Nothing here wipes it off again: that is left to the caller's later repaint.
void TPG_Window::DrawDecompressionNotice() const {
    if (!IsWindowVisible(window_)) return;
    const std::wstring notice = ToWide(LangText("dekompresja...", "decompression..."));
    const TClientDC dc(window_);
    const TSavedContext saved(dc.Get());
    SetTextColor(dc.Get(), kGrey);
    TextOutW(dc.Get(), 1, 1, notice.data(), static_cast<int>(notice.size()));
}
