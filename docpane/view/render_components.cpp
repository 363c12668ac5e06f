// Notes, form fields and pictures.
#include <algorithm>

#include "docpane/view/drawing.h"
#include "docpane/view/page_renderer.h"
#include "docpane/view/text_measure.h"

namespace {

constexpr COLORREF kInputField = RGB(232, 232, 232);
constexpr int32_t kTextInset = 5;
/// The share of its box that a single line may fill.
constexpr double kWidestLine = 0.95;

UINT FormatOf(const TPG_SubUserData& field) {
    // The alignment bits of the style are passed to GDI as they are, so their values must agree
    // with its flags.
    static_assert(DT_CENTER == kCentredStyle && DT_RIGHT == kRightStyle);
    const UINT format = (field.style & kAlignmentStyles) | DT_WORDBREAK | DT_NOPREFIX;
    const bool severalLines = HasLineBreak(field.text) || field.HasStyle(kMemoStyle);
    // GDI centres text vertically only when it is a single line, so the two flags go together.
    return severalLines ? format : format | DT_SINGLELINE | DT_VCENTER;
}

}  // namespace

// Runs once per layer. Only the contents of texts and pictures are tied to their layer; the box of
// any other kind is drawn on each run.
void TPageRenderer::DrawUserComponents(Layer layer) const {
    if (!look_.components) return;
    for (const TPG_UserComponent& component : page_.users) {
        const bool inLayer = (component.background != 0) == (layer == Layer::Background);
        if (component.IsText()) {
            if (inLayer) DrawTextComponent(component);
        } else if (component.IsPicture()) {
            if (inLayer) DrawPictureComponent(component);
        } else {
            map_.DrawFrame(component.Box(), true);
        }
        // Frames do not depend on the layer: on a recognised page the foreground run draws that of
        // a background component again, above the text.
        if (ShowsFrame(component)) map_.DrawFrame(component.Box(), false);
    }
}

bool TPageRenderer::ShowsFrame(const TPG_UserComponent& component) const {
    if (!component.frame) return false;
    // The styles below belong to the field, which counts only for a text component.
    if (!component.IsText()) return true;
    if (component.field.HasStyle(kHiddenStyle) && !look_.modes.IsDesignMode()) return false;
    if (component.field.HasStyle(kNotPrintableStyle) && look_.printing) return false;
    // In the grey look no text component has a plain frame; those that take input get a raised one
    // from DrawTextComponent.
    return !look_.modes.IsGreyLook();
}

void TPageRenderer::DrawPictureComponent(const TPG_UserComponent& component) const {
    DrawDibInRect(component.picture.image, component.Box());
}

void TPageRenderer::DrawTextComponent(const TPG_UserComponent& component) const {
    const TPG_SubUserData& field = component.field;
    // Hidden and macro fields can be seen only in design mode, where they have to be found and
    // edited.
    if (!look_.modes.IsDesignMode() && (field.HasStyle(kHiddenStyle) || field.HasType(kMacroField))) return;
    const RECT box = component.Box();
    const bool raised = look_.modes.IsGreyLook() && component.TakesInput();
    // Filled before the text, which it would otherwise cover; the raised frame follows last, on
    // top of both.
    if (raised) map_.FillRect(box, TOwnedBrush(CreateSolidBrush(kInputField)).Get());
    if (!field.text.empty()) {
        const TSavedContext saved(dc_);
        SetBkMode(dc_, TRANSPARENT);
        const TFontInUse inUse(dc_, FittedFont(component));
        map_.DrawText(field.text, Inflated(box, -Truncate(kTextInset * map_.Scale())), FormatOf(field));
    }
    if (raised) DrawRaisedFrame(dc_, map_.ToWindowRect(box));
}

LOGFONTA TPageRenderer::FittedFont(const TPG_UserComponent& component) const {
    // A negative height is that of the characters. It stays below 0, which would ask for a default size.
    const auto characterHeight = [](int32_t height) { return -std::max(height, 1); };
    LOGFONTA font = map_.ScaleFont(LogFont16ToLogFont(component.field.font));
    if (component.field.font.height != 0) font.lfHeight = characterHeight(font.lfHeight);
    // Text of several lines can wrap, so its size is kept.
    if (HasLineBreak(component.field.text) || component.field.HasStyle(kMemoStyle)) return font;

    // The width has to be measured with the scaled font selected, as the shrinking starts from it.
    const TFontInUse inUse(dc_, font);
    const int32_t width = TextWidth(dc_, component.field.text);
    RECT box = map_.ToWindowRect(component.Box());
    // The part of the box left of the window does not count as room: a box from -50 to 150 is
    // measured from 0.
    box.left = std::max<LONG>(box.left, 0);
    const double room = kWidestLine * WidthOf(box);
    if (width > room && width > 0) font.lfHeight = characterHeight(Truncate(room / width * -font.lfHeight));
    return font;
}
