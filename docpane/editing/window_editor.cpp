// The in-place editor: opening it over a note or field, its keys, and storing its text.
#include <algorithm>

#include "docpane/editing/keys.h"
#include "docpane/forms/field_rules.h"
#include "docpane/window/pane_class.h"

namespace {

constexpr size_t kOpeningBufferSize = 8202;
// Claims Tab, the arrows and Enter for the editor, so that a dialog around the window does not use
// them for its own navigation.
constexpr LRESULT kWantedKeys = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;

/// A new note is typed in a small font, and then shown in one that fills its box.
constexpr int32_t kLargestTypingFont = 15;
constexpr double kTypingFontShare = 0.75;
constexpr double kNoteFontShare = 0.65;

/// The view moves to the page's whole width at a field's height, less this share at the left and half of it
/// at the right; but not if that strip starts within kLeftInPlace of the window's width already.
constexpr double kPageMarginShare = 0.03;
constexpr double kLeftInPlace = 0.05;

LRESULT CALLBACK WndProc_FieldEdit(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
    // The shared pointer keeps the window's object alive until the message is done, even if
    // handling it destroys the window.
    const std::shared_ptr<TPG_Window> pane = PaneOf(GetParent(editor));
    if (!pane) return DefWindowProcW(editor, message, wParam, lParam);
    return Guarded(LRESULT{0}, [&] { return pane->HandleEditorMessage(message, wParam, lParam); });
}

TInPlaceEdit::TSetup NewNoteSetup(const RECT& box) {
    LOGFONTA font = {};
    // A band 12 pixels high gives 9, one of 40 gives 30 and is held to 15. The minus sign makes
    // Windows take the number as the height of the characters, without the leading above them.
    font.lfHeight = -std::min(kLargestTypingFont, Truncate(kTypingFontShare * (box.bottom - box.top)));
    SetField(font.lfFaceName, "ARIAL");
    return {box, font, ES_LEFT, {}};
}

TInPlaceEdit::TSetup FieldSetup(const TPG_UserComponent& component, const TPG_ZoomMap& map,
                                const std::string& proposal) {
    const TPG_SubUserData& field = component.field;
    LOGFONTA font = map.ScaleFont(LogFont16ToLogFont(field.font));
    font.lfHeight = -font.lfHeight;
    const DWORD alignment = field.HasStyle(kRightStyle)     ? ES_RIGHT
                            : field.HasStyle(kCentredStyle) ? ES_CENTER
                                                            : ES_LEFT;
    // The host's proposal counts only for an empty field; existing text wins.
    return {map.ToWindowRect(component.Box()), font, alignment, field.text.empty() ? proposal : field.text};
}

}  // namespace

// A finished rubber band leaves no component selected, which is how OpenInPlaceEdit knows that a
// new note is meant.
void TPG_Window::OpenNoteEdit(const RECT& band) {
    tracker_.rectangle = band;
    OpenInPlaceEdit();
}

void TPG_Window::OpenInPlaceEdit() {
    if (editor_.IsOpen()) return;
    CancelDrag();
    // Without a selection, tracker_.rectangle must already hold the box of the new note.
    if (!Selected()) return ShowEditor(NewNoteSetup(tracker_.rectangle));
    if (modes_.IsFormFillMode()) ScrollToField();
    // Selected() is asked again after scrolling, so no pointer is kept across the refresh.
    if (Selected() && Selected()->IsPicture()) return ReplaceByPicture();
    if (!Selected() || !Selected()->IsText()) return;

    const int32_t index = tracker_.index;
    const std::optional<std::string> proposal =
        Notify(PG_WM_FIELD_OPENING, page_.users.Ref(index), kOpeningBufferSize);
    // While being notified, the host may remove the field, select another or open an editor
    // itself. In each case this opening is given up.
    if (!proposal || tracker_.index != index || editor_.IsOpen()) return;
    ShowEditor(FieldSetup(*Selected(), map_, *proposal));
}

void TPG_Window::ScrollToField() {
    const RECT box = Selected()->Box();
    // Two opposite corners stand for the whole box.
    const bool visible =
        map_.IsPointVisible({box.left, box.top}) && map_.IsPointVisible({box.right, box.bottom});
    if (visible && !modes_.scrollToField) return;

    const int32_t width = WidthOf(map_.PageRect());
    const double margin = kPageMarginShare * width;
    // On a page 1000 wide the strip runs from 30 to 985.
    const RECT strip =
        map_.ToWindowRect({Truncate(margin), box.top, Truncate(width - margin / 2), box.bottom});
    // In a window 800 wide, a strip that starts anywhere from 0 to 40 stays put, so going from
    // field to field does not shift the view each time.
    if (visible && strip.left >= 0 && strip.left <= kLeftInPlace * WidthOf(map_.WindowRect())) return;
    map_.ZoomToRect(strip);
    Refresh();
}

void TPG_Window::ShowEditor(const TInPlaceEdit::TSetup& setup) {
    // Comes before the change of mode, because in Editing TrackerGetRect no longer gives the frame
    // that is on the screen.
    InvalidateTracker();
    tracker_.rectangle = setup.box;
    // Set before Open, so that the check after it can tell whether something ended the editing
    // meanwhile.
    tracker_.mode = TrackerMode::Editing;
    editor_.Open(window_, setup, WndProc_FieldEdit);
    // The host hears of a new child window, and may have put an end to the editing before it began.
    if (tracker_.mode != TrackerMode::Editing) return editor_.Close();
    if (!editor_.IsOpen()) DropTracker();
}

void TPG_Window::FollowViewWithEditor() {
    // A new note has no component yet, so there is no page box to follow.
    if (!editor_.IsOpen() || !Selected()) return;
    tracker_.rectangle = map_.ToWindowRect(Selected()->Box());
    editor_.MoveTo(tracker_.rectangle);
}

int32_t TPG_Window::StoreEditedText() {
    std::string text = editor_.Text();
    if (!Selected()) {
        const RECT& band = tracker_.rectangle;
        // The band is in window pixels and the font in page units: a band 100 high at scale 2
        // gives 100 * 0.65 / 2, cut to 32.
        const int32_t height = Truncate((band.bottom - band.top) * kNoteFontShare / map_.Scale());
        TPG_UserComponent& note = page_.users.Add();
        note.SetBox(map_.ToPageRect(editor_.Bounds()));
        // Clamped before the cast, as a value out of range would wrap round: -1 would become
        // 65535.
        note.field.font.height = static_cast<uint16_t>(std::clamp<int32_t>(height, 0, UINT16_MAX));
        // Relies on Add having put the note last. From here on Selected() finds it, as the lines
        // below need.
        tracker_.index = page_.users.Count() - 1;
    }
    Selected()->field.text = ApplyFieldRules(Selected()->field, std::move(text));
    return tracker_.index;
}

std::optional<TComponentRef> TPG_Window::FinishEditing(bool drop) {
    // The text is stored while the control still exists and the tracker still knows the index or
    // band. The reference then tells whether the component outlives the steps that follow.
    const TComponentRef stored = page_.users.Ref(StoreEditedText());
    DropTracker();
    editor_.Close();
    if (!page_.users.Item(stored)) return std::nullopt;
    SelectComponent(stored.index);
    if (drop && !editor_.IsOpen()) tracker_.Reset();
    // The host hears of the stored text and may open the next editor at once. An empty result thus
    // means that the field is gone or another editor is open, not that the text was lost.
    if (!Notify(PG_WM_FIELD_STORED, stored, 0) || editor_.IsOpen()) return std::nullopt;
    return stored;
}

bool TPG_Window::CommitInPlaceEdit(bool drop) {
    if (!editor_.IsOpen()) return true;
    const std::optional<TComponentRef> stored = FinishEditing(drop);
    if (!editor_.IsOpen()) SetFocus(window_);
    // Tested again, because the change of focus may also have let the host act.
    return stored && page_.users.Item(*stored) && !editor_.IsOpen();
}

bool TPG_Window::CommitAndDeselect() {
    if (!editor_.IsOpen()) return true;
    if (!CommitAndKeep()) return false;
    Deselect();
    return true;
}

void TPG_Window::CloseInPlaceEdit() {
    if (!editor_.IsOpen()) return;
    // What was typed is dropped. Close detaches the procedure before the control loses the focus,
    // so OnEditorLosingFocus does not store it after all.
    DropTracker();
    editor_.Close();
    SetFocus(window_);
}

void TPG_Window::ClickWhileEditing(POINT at) {
    // A click on the box or its handles leaves the editor open.
    if (TPG_Tracker::HitTest(tracker_.rectangle, at) == Hit::Outside) CommitInPlaceEdit(true);
}

LRESULT TPG_Window::HandleEditorMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) return kWantedKeys;
    if (message == WM_KEYDOWN && OnEditorKey(wParam, lParam)) return 0;
    const LRESULT result = editor_.PassOn(message, wParam, lParam);
    // The control deals with the loss first; then IsOpen is asked, as the editor may have been
    // closed by then.
    if (message == WM_KILLFOCUS && editor_.IsOpen()) OnEditorLosingFocus();
    return result;
}

void TPG_Window::OnEditorLosingFocus() {
    // Read before the editing ends, since closing the editor and notifying the host can both move
    // the focus.
    const HWND successor = GetFocus();
    // With the field gone or a new editor open, selection and focus are left as they are.
    if (!FinishEditing(false)) return;
    Deselect();
    if (successor && successor != GetFocus()) SetFocus(successor);
}

bool TPG_Window::OnEditorKey(WPARAM key, LPARAM keyData) {
    switch (key) {
        case VK_TAB: FocusNextField(IsKeyHeld(VK_SHIFT), false); return true;
        case VK_ESCAPE: CloseInPlaceEdit(); return true;
        case VK_F2: CommitAndKeep(); return true;
        case VK_RETURN:
            // In a new note or a memo, Enter is a line break. Right after opening, all text is
            // selected and Enter would overwrite it, so the first one just moves the caret. With
            // nothing selected, false lets the key through to the control.
            if (!Selected() || Selected()->field.HasStyle(kMemoStyle))
                return editor_.CollapseSelection(keyData);
            FocusNextField(false, false);
            return true;
        default: return false;
    }
}
