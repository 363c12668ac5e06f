// TPG_ZoomMap: which part of the page is visible (the source, in page units), where it is drawn (the
// destination, in window pixels) and at what scale. It keeps the page's aspect, and fills what the aspect
// leaves of the window with more of the page where there is more.
#pragma once

#include <windows.h>

#include <string_view>

#include "docpane/storage/coordinates.h"
#include "pg_pane2.h"

class TPG_ZoomMap {
public:
    /// The header, which supplies the resolution factor, must outlive the map.
    explicit TPG_ZoomMap(const TPageHeader& header) : header_(&header) {}

    /// The fraction of the page that spans the window: 1 shows all of it, less magnifies.
    float Zoom() const { return zoom_; }
    /// Window pixels per page unit.
    float Scale() const { return scale_; }
    POINT Centre() const { return centre_; }
    const RECT& WindowRect() const { return window_; }
    const RECT& PageRect() const { return page_; }
    const RECT& Source() const { return source_; }
    const RECT& Destination() const { return destination_; }

    // ---- Setting the view. Only SetWindowRect and SetCentre leave Recompute to the caller.

    void SetWindowRect(const RECT& window) { window_ = window; }
    /// Shows the whole page, with a thin margin.
    void SetPage(const RECT& page);
    void SetCentre(POINT centre);
    void SetZoom(float zoom);
    void Recompute();

    /// These take window pixels.
    void ZoomIn(POINT at);
    void ZoomOut(POINT at);
    void ZoomToRect(const RECT& area);

    // ---- Conversions

    POINT ToWindow(POINT point) const;
    POINT ToPage(POINT point) const;
    RECT ToWindowRect(const RECT& rect) const;
    RECT ToPageRect(const RECT& rect) const;
    SIZE ScaleSize(SIZE size) const;
    /// The font with its height and width in window pixels.
    LOGFONTA ScaleFont(LOGFONTA font) const;

    /// Between page units and the pixels of the page image.
    POINT UnitsToPixels(POINT point) const;
    POINT PixelsToUnits(POINT point) const;
    RECT PixelsToUnitsRect(const RECT& rect) const;

    bool IsRectVisible(const RECT& rect) const;
    bool IsPointVisible(POINT point) const;

    // ---- Drawing, in page units, with the pen, brush and font of the context

    void SetDC(HDC dc) { dc_ = dc; }
    HDC DC() const { return dc_; }

    void TextOut(POINT at, std::string_view text) const;
    void DrawText(std::string_view text, const RECT& rect, UINT format) const;
    void MoveTo(POINT point) const;
    void LineTo(POINT point) const;
    void DrawFrame(const RECT& rect, bool filled) const;
    void FillRect(const RECT& rect, HBRUSH brush) const;
    void FillBlack(const RECT& rect) const;
    void InvertRect(const RECT& rect) const;
    /// The columns x1 to x2 of page row y, and as many window rows below it as asked.
    void DrawRowLines(int32_t x1, int32_t x2, int32_t y, int32_t extraRows) const;

private:
    /// The window pixels that the page's aspect leaves on either side, and along which axis.
    struct TSlack {
        bool horizontal;
        float pixels;
    };

    void ComputeSourceRect();
    TSlack FitToWindow();
    void ExtendIntoSlack(TSlack slack);
    void ClipToPage();

    const TPageHeader* header_;
    float zoom_ = 1;
    float scale_ = 1;
    POINT centre_ = {};
    RECT window_ = {}, page_ = {}, destination_ = {}, source_ = {};
    HDC dc_ = nullptr;
};
