/*
 * Prints a page or a bare image on a printer context. PrintPage works out each axis of the sheet
 * by itself, in device pixels, then builds a zoom map of that size and lets TPageRenderer draw
 * through it, as on the screen. Margins and centring are applied by moving the viewport origin,
 * not by the map. The caption comes last, in a band that was kept free at the foot.
 */
#include "docpane/view/printing.h"

#include "docpane/view/drawing.h"
#include "docpane/view/text_measure.h"
#include "foundation/code_page.h"
#include "imaging/image/lent_dib.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
// A resolution below this counts as missing.
constexpr uint16_t kLowestResolution = 100;
constexpr uint16_t kAssumedResolution = 400;

/// In inches: 10, 4, 3 and 11 millimetres.
constexpr double kCaptionBand = 0.3937;
constexpr double kCaptionFontHeight = 0.15748;
constexpr double kCaptionFontWidth = 0.11811;
constexpr double kCaptionAboveFoot = 0.43307;
constexpr double kCaptionBottomShare = 0.99;

/// The sheet along one axis, in device pixels unless said otherwise.
struct TSheetAxis {
    int32_t resolution;
    // Declared ahead of printable and length because members are initialised in this order, and
    // each of those is computed from the one before.
    double margin;
    int32_t printable;
    int32_t printableMillimetres;
    /// What the page is given.
    double length;

    // The margin is taken off once, at the near side. 4800 pixels at 600 dpi with a margin of 10
    // mm lose 236.2 and leave 4563 printable.
    TSheetAxis(int32_t pixels, int32_t dpi, int32_t millimetres, int32_t marginMillimetres, double bandInches)
        : resolution(dpi),
          margin(marginMillimetres / kMillimetresPerInch * dpi),
          printable(Truncate(pixels - (margin + bandInches * dpi))),
          printableMillimetres(Truncate(static_cast<double>(millimetres) - marginMillimetres -
                                        kMillimetresPerInch * bandInches)),
          length(printable) {}

    /// A page that is too large for the sheet gives up the margin.
    void UseActualSize(int32_t units, uint16_t dpi) {
        // The dpi must not be 0, so NormaliseResolutions has to run first. 1600 units at 200 dpi
        // are 203.2 mm, which makes 4800 pixels on a 600 dpi printer.
        const double millimetres = units * kMillimetresPerInch / dpi;
        length = millimetres * resolution / kMillimetresPerInch;
        if (millimetres > printableMillimetres) margin = 0;
    }
};

void NormaliseResolutions(TPageHeader& header) {
    const auto stated = [](uint16_t dpi, uint16_t otherwise) {
        return dpi >= kLowestResolution ? dpi : otherwise;
    };
    // Each axis borrows from the other before the assumed value is used: 0 and 200 become 200 and
    // 200, 0 and 0 become 400 and 400. The second step relies on the first having already settled
    // the horizontal value.
    header.xResolution = stated(header.xResolution, stated(header.yResolution, kAssumedResolution));
    header.yResolution = stated(header.yResolution, header.xResolution);
}

void PrintCaption(HDC printer, std::string_view caption) {
    const int32_t dpi = GetDeviceCaps(printer, LOGPIXELSY);
    const int32_t height = GetDeviceCaps(printer, VERTRES);
    LOGFONTA font = {};
    font.lfHeight = Truncate(kCaptionFontHeight * dpi);
    font.lfWidth = Truncate(kCaptionFontWidth * dpi);
    font.lfCharSet = DEFAULT_CHARSET;
    SetField(font.lfFaceName, "Courier");
    const TFontInUse inUse(printer, font);
    // At 600 dpi on a sheet 6600 pixels high the band runs from 6340 to 6534, and the characters
    // are 94 high.
    RECT band = {0, Truncate(height - kCaptionAboveFoot * dpi), GetDeviceCaps(printer, HORZRES),
                 Truncate(height * kCaptionBottomShare)};
    DrawTextW(printer, ToWide(caption).c_str(), -1, &band,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void PrintPage(HDC printer, TPageContent& page, const RECT& extent, const TPageLook& look,
               const TPrintSetup& setup) {
    const auto caps = [printer](int what) { return GetDeviceCaps(printer, what); };
    TSheetAxis across(caps(HORZRES), caps(LOGPIXELSX), caps(HORZSIZE), setup.marginX, 0);
    TSheetAxis down(caps(VERTRES), caps(LOGPIXELSY), caps(VERTSIZE), setup.marginY,
                    setup.caption.empty() ? 0 : kCaptionBand);
    TPageHeader& header = page.container.Header();
    double offset = 0;
    if (!setup.fit) {
        NormaliseResolutions(header);
        across.UseActualSize(WidthOf(extent), header.xResolution);
        down.UseActualSize(HeightOf(extent), header.yResolution);
        // printable already lacks the near margin; taking off a second one centres the page on the
        // whole width. With 4800 pixels, a margin of 200 and a length of 3000, the offset is 700,
        // which leaves 900 on either side.
        if (setup.centre) offset = (across.printable - across.margin - across.length) * 0.5;
    }

    // Built only now, because the header's resolutions may just have been filled in.
    TPG_ZoomMap map(header);
    map.SetDC(printer);
    map.SetWindowRect({0, 0, Truncate(across.length), Truncate(down.length)});
    map.SetPage(extent);
    map.SetZoom(1);

    // Puts back the mapping mode and origin on both ways out, with or without a caption.
    const TSavedContext saved(printer);
    // One logical unit must be one device pixel, since all lengths here are counted in pixels.
    SetMapMode(printer, MM_TEXT);
    SetViewportOrgEx(printer, Truncate(across.margin + offset), Truncate(down.margin), nullptr);
    TPageRenderer(page, map, look).DrawPage(extent);
    if (setup.caption.empty()) return;
    // The band is measured from the foot of the sheet: moved down by the margin, it would fall off it.
    SetViewportOrgEx(printer, Truncate(across.margin + offset), 0, nullptr);
    PrintCaption(printer, setup.caption);
}

void PrintImage(HDC printer, ByteView packedImage, uint32_t dpi) {
    const TLentDib image(packedImage);
    // A dpi of 0 means unknown. An image 1600 pixels wide at 400 dpi covers 2400 on a 600 dpi
    // printer; each axis has its own factor because printers may differ across and down.
    const double resolution = dpi != 0 ? dpi : kAssumedResolution;
    const double across = GetDeviceCaps(printer, LOGPIXELSX) / resolution;
    const double down = GetDeviceCaps(printer, LOGPIXELSY) / resolution;
    image.Draw(printer, {0, 0, Truncate(image.Width() * across), Truncate(image.Height() * down)}, {}, true);
}
