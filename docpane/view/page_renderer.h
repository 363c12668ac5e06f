// TPageRenderer: draws the layers of a page through a zoom map, on the screen and on a printer alike.
#pragma once

#include <span>

#include "docpane/storage/page_content.h"
#include "docpane/view/search_mark.h"
#include "docpane/view/view_modes.h"
#include "docpane/view/zoom_map.h"

/// What a page is drawn with, beyond its own content.
struct TPageLook {
    TViewModes modes;
    std::span<const TSearchMark> searchMarks = {};
    bool components = true;
    /// Not-printable fields lose their frames.
    bool printing = false;
    /// The unrecognised pieces stand out in a colour of their own.
    bool markPieces = false;
};

class TPageRenderer {
public:
    /// Draws into the map's context. The page and the map must outlive the renderer.
    TPageRenderer(const TPageContent& page, const TPG_ZoomMap& map, const TPageLook& look)
        : page_(page), text_(page.container.Page()), map_(map), dc_(map.DC()), look_(look) {}

    /// The `source` part of the image when the page has one, else the recognised page; with all that lies on
    /// it. With a clip rectangle, in window pixels, only that part of the image is redrawn.
    void DrawPage(const RECT& source, const RECT* clip = nullptr) const;
    void DrawBorder() const;

private:
    enum class Layer { Background, Foreground };

    // page_renderer.cpp
    void DrawPageImage(RECT destination, const RECT& source, const RECT* clip) const;
    /// A page that is empty in every respect shows nothing.
    void DrawEmptyPage() const {}
    void DrawPhotos() const;
    void DrawPhoto(int32_t index) const;
    void DrawDibInRect(ByteView image, const RECT& onPage) const;

    // render_text.cpp
    void DrawRecognisedText() const;
    void DrawLineAsBar(const TLineHandle& line) const;
    void DrawLine(const TLineHandle& line, int32_t height) const;
    void DrawSearchHits() const;
    void DrawSearchMark(const TSearchMark& mark, const TLineHandle& line, const LOGFONTA& font) const;

    // render_pieces.cpp
    void DrawPieces() const;
    void DrawPiece(ByteView mask, const TPicturePiece& entry) const;
    void DrawPieceRow(ByteView row, int32_t left, int32_t y) const;

    // render_components.cpp
    void DrawUserComponents(Layer layer) const;
    bool ShowsFrame(const TPG_UserComponent& component) const;
    void DrawTextComponent(const TPG_UserComponent& component) const;
    void DrawPictureComponent(const TPG_UserComponent& component) const;
    LOGFONTA FittedFont(const TPG_UserComponent& component) const;

    const TPageContent& page_;
    const TOCRContainer& text_;
    const TPG_ZoomMap& map_;
    HDC dc_;
    TPageLook look_;
};

inline bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}
