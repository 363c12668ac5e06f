// The commands of the context menus.
#include "docpane/editing/common_dialogs.h"
#include "docpane/editing/context_menu.h"
#include "docpane/view/text_measure.h"
#include "docpane/window/page_export_view.h"
#include "docpane/window/pg_window.h"
#include "export/blocks_debug.h"
#include "foundation/message_box.h"

namespace {

/// If any of the bits is set, all are cleared.
uint32_t Toggled(uint32_t word, uint32_t bits) {
    // With bits 0011, a word of 0110 becomes 0100, because one of them was set; a second call then
    // gives 0111.
    return word & bits ? word & ~bits : word | bits;
}

void SetAlignment(TPG_SubUserData& field, uint32_t alignment) {
    // The old alignment is cleared first, so that right and centred never stand together. An
    // alignment of 0 leaves the field aligned left.
    field.style = (field.style & ~kAlignmentStyles) | alignment;
}

/// A label stands to the left of the field that it names.
void DressAsLabel(TPG_UserComponent& component) {
    component.frame = 0;
    SetAlignment(component.field, kRightStyle);
    component.field.font.weight = FW_THIN;
    component.field.font.italic = 1;
}

}  // namespace

void TPG_Window::OnCommand(UINT command) {
    // The tables are searched before the switch, so a new style or type command needs only an
    // entry there, and the menu ticks it from the same entry.
    for (const TBitCommand& entry : kStyleCommands) {
        if (entry.command == command) return SetFieldStyle(entry.bit);
    }
    for (const TBitCommand& entry : kTypeCommands) {
        if (entry.command == command) return ToggleFieldType(entry.bit);
    }
    const TPageExportView view(window_, page_, map_, status_);
    switch (command) {
        case IDM_EDIT: return EditSelected();
        case IDM_FONT: return ChooseComponentFont();
        case IDM_FRAME: return ToggleFrame();
        case IDM_BACKGROUND_COLOUR: return ChooseBackgroundColour();
        case IDM_DELETE: return DeleteComponent();
        case IDM_ALIGN_LEFT: return SetFieldStyle(0);
        case IDM_ALIGN_RIGHT: return SetFieldStyle(kRightStyle);
        case IDM_ALIGN_CENTRE: return SetFieldStyle(kCentredStyle);
        case IDM_SEND_TO_BACK: return ToggleBackground();
        case IDM_INSERT_PICTURE: return ReplaceByPicture();
        case IDM_SHOW_LINE: return ShowLineText();
        case IDM_SHOW_BLOCKS: return ShowBlocks();
        case IDM_EXPORT_TO_WORD_FILE: return ExportToWordFileStub(view, {}, false);
        case IDM_BLOCKS_DEBUG: return BlocksDebugStub(view);
    }
}

TPG_SubUserData* TPG_Window::SelectedField() {
    // Null without a selection, so callers must test the result.
    return tracker_.HasSelection() ? ut_GetSUT(page_.users, tracker_.index) : nullptr;
}

void TPG_Window::EditSelected() {
    if (tracker_.HasSelection()) OpenInPlaceEdit();
}

void TPG_Window::ToggleFrame() {
    // Any value but 0 counts as a frame and turns to 0; 0 turns to 1.
    if (TPG_UserComponent* component = Selected()) component->frame = !component->frame;
    InvalidateAll();
}

void TPG_Window::ToggleBackground() {
    if (TPG_UserComponent* component = Selected()) component->background = !component->background;
    InvalidateAll();
}

void TPG_Window::SetFieldStyle(uint32_t style) {
    TPG_SubUserData* field = SelectedField();
    if (!field) return;
    // Alignments are alternatives and replace one another, while higher values are switches. Left
    // is 0, which Toggled would leave without effect. A new switch must therefore have a value
    // above kRightStyle.
    if (style <= kRightStyle) {
        SetAlignment(*field, style);
    } else {
        field->style = Toggled(field->style, style);
    }
    InvalidateAll();
}

void TPG_Window::ToggleFieldType(uint32_t bits) {
    TPG_SubUserData* field = SelectedField();
    if (!field) return;
    field->type = Toggled(field->type, bits);
    // Runs only when the bit has just been switched on. Switching it off leaves the label's frame,
    // alignment and font as they are.
    if (bits == kStaticField && field->HasType(kStaticField)) DressAsLabel(*Selected());
    InvalidateAll();
}

void TPG_Window::ChooseComponentFont() {
    const TPG_SubUserData* field = SelectedField();
    if (!field) return;
    // The dialog handles messages while it is open, so the component can vanish meanwhile. It is
    // looked up again through this reference, and the old field pointer is not used after the
    // dialog.
    const TComponentRef held = page_.users.Ref(tracker_.index);
    const std::optional<TLogFont16> font = AskFont(window_, field->font);
    TPG_UserComponent* component = page_.users.Item(held);
    // The font is empty if the user cancelled, and the component null if it is gone.
    if (font && component) component->field.font = *font;
    InvalidateAll();
}

void TPG_Window::ChooseBackgroundColour() {
    // No record has a place for the colour.
    if (tracker_.HasSelection() && AskColour(window_)) InvalidateAll();
}

void TPG_Window::DeleteComponent() {
    if (!tracker_.HasSelection()) return;
    // The index is needed here, so the removal comes before the tracker is dropped.
    page_.users.RemoveAt(tracker_.index);
    DropTracker();
    // Text still being typed is discarded. Close takes out the editor's procedure first, so the
    // loss of focus cannot store the text in a component that no longer exists.
    editor_.Close();
    InvalidateAll();
}

void TPG_Window::ReplaceByPicture() {
    // Without a selection nothing could take the picture, so the user is not asked for one.
    if (!tracker_.HasSelection()) return;
    const TComponentRef held = page_.users.Ref(tracker_.index);
    const std::optional<std::string> path = AskPictureFileName(window_);
    TRKDib image;
    // The tests run from left to right: no path, no loading. The component is looked up last,
    // after the dialog, and held.index is used only once it has been found.
    if (path && image.LoadBmp(*path) && page_.users.Item(held)) {
        page_.users.MakePicture(held.index, Bytes(image.Packed().begin(), image.Packed().end()));
    }
    InvalidateAll();
}

void TPG_Window::ShowLineText() const {
    if (tracker_.HasSelection()) ShowMessage(GetLineText(page_.container.Page(), tracker_.index, false), "");
}
