// Designing a form: making fields with a click, moving them by key, and writing the form out.
#include <algorithm>

#include "docpane/editing/keys.h"
#include "docpane/forms/dialogs.h"
#include "docpane/forms/form_files.h"
#include "docpane/window/pg_window.h"

namespace {

/// Keeps a new field clear of the lines of the printed box, in window pixels.
constexpr RECT kWhiteBoxInsets = {5, 4, 5, 2};

/// A character of a list view's column stands for this many font sizes of a field's width.
constexpr double kFontSizesPerColumn = 3;

/// A double-click that follows another within this time writes the form.
constexpr DWORD kWriteWithinMilliseconds = 2000;
DWORD lastLayoutTime = 0;

/// The far edge after a step, which may not take it past the near one.
LONG Stretched(LONG nearEdge, LONG farEdge, int32_t step) {
    return std::max(farEdge + step, std::min(nearEdge, farEdge));
}

}  // namespace

std::optional<POINT> TPG_Window::InnerPixelAt(POINT at) const {
    const POINT pixel = map_.UnitsToPixels(map_.ToPage(at));
    const RECT inner = {1, 1, page_.image.Width() - 1, page_.image.Height() - 1};
    if (PtInRect(&inner, pixel)) return pixel;
    MessageBeep(MB_OK);
    return std::nullopt;
}

bool TPG_Window::AddField(const RECT& box, bool framed) {
    Deselect();
    OpenNoteEdit(TPG_Tracker::Normalize(box));
    if (!CommitAndKeep() || !Selected() || !Selected()->IsText()) return false;
    Selected()->frame = framed;
    TLogFont16& font = Selected()->field.font;
    font.weight = FW_BOLD;
    font.height = Truncate(design_.FontUnits(ResolutionFactor(page_.container.Header())));
    ut_SetText(page_.users, tracker_.index, "Pole : " + std::to_string(page_.users.Count() - 1));
    InvalidateBox(tracker_.rectangle);
    return true;
}

bool TPG_Window::AddFieldAtPoint(POINT at) {
    const std::optional<POINT> pixel = InnerPixelAt(at);
    if (!pixel) return true;
    const RECT white =
        map_.ToWindowRect(map_.PixelsToUnitsRect(page_.image.FindWhiteBox(pixel->x, pixel->y)));
    return AddField({white.left + kWhiteBoxInsets.left, white.top + kWhiteBoxInsets.top,
                     white.right - kWhiteBoxInsets.right, white.bottom - kWhiteBoxInsets.bottom},
                    false);
}

void TPG_Window::AddFramedFieldAtPoint(POINT at) {
    const std::optional<POINT> pixel = InnerPixelAt(at);
    if (!pixel) return;
    const RECT box = design_.FramedFieldAround(*pixel, {page_.image.Width(), page_.image.Height()});
    if (AddField(map_.ToWindowRect(map_.PixelsToUnitsRect(box)), true)) EditSelectedFieldParams();
}

void TPG_Window::EditSelectedFieldParams() {
    const TComponentRef held = page_.users.Ref(tracker_.index);
    TPG_SubUserData field = Selected()->field;
    const bool confirmed = EditFieldParams(window_, field) == IDOK;
    if (TPG_UserComponent* component = page_.users.Item(held); component && confirmed) {
        component->field = std::move(field);
    }
    InvalidateAll();
}

void TPG_Window::DesignKeyDown(WPARAM key) {
    switch (key) {
        case VK_ESCAPE: return OnEscape();
        case VK_LEFT: return MoveOrResizeByKey(-1, 0);
        case VK_UP: return MoveOrResizeByKey(0, -1);
        case VK_RIGHT: return MoveOrResizeByKey(1, 0);
        case VK_DOWN: return MoveOrResizeByKey(0, 1);
        case VK_DELETE: return OnDelete();
    }
}

void TPG_Window::MoveOrResizeByKey(int32_t dx, int32_t dy) {
    TPG_UserComponent* component = Selected();
    if (!component || tracker_.mode != TrackerMode::Selected) return;
    const bool move = IsKeyHeld(VK_CONTROL), resize = IsKeyHeld(VK_SHIFT);
    if (!move && !resize) return SelectNeighbour(dx, dy);

    const POINT step = {dx * design_.grid, dy * design_.grid};
    if (move) component->MoveBoxTo({component->left + step.x, component->top + step.y});
    if (resize) {
        const RECT box = component->Box();
        component->SetBox({box.left, box.top, Stretched(box.left, box.right, step.x),
                           Stretched(box.top, box.bottom, step.y)});
    }
    SelectComponent(tracker_.index);
}

void TPG_Window::SelectNeighbour(int32_t dx, int32_t dy) {
    const int32_t index = tracker_.index;
    const int32_t next = dy != 0 ? NearestComponentVertically(page_.users, index, dy) : index + dx;
    if (page_.users.Item(next)) SelectComponent(next);
}

void TPG_Window::FinishFormLayout() {
    for (TPG_UserComponent& component : page_.users) {
        if (component.IsText()) component.SetBox(SnapRectToGrid(component.Box(), design_.grid));
    }
    SortComponentsByPosition(page_.users);
    if (GetTickCount() - lastLayoutTime < kWriteWithinMilliseconds) WriteFormDefinition();
    lastLayoutTime = GetTickCount();
    InvalidateAll();
}

void TPG_Window::WriteFormDefinition() {
    TPG_SubUserData* first = ut_GetSUT(page_.users, 0);
    if (!first) return;
    const TFormSettings settings = TFormSettings::Complete(first->parameters);
    const double fontUnits = design_.FontUnits(ResolutionFactor(page_.container.Header()));
    const TFormDefinition definition = DefineForm(page_.users, settings, kFontSizesPerColumn * fontUnits);
    WriteFormFiles(settings.fileName, page_, definition);

    // The boxes give the host control, so they wait until the files are written.
    std::vector<TComponentRef> pictures;
    for (const int32_t index : definition.skipped) pictures.push_back(page_.users.Ref(index));
    for (const TComponentRef& picture : pictures) {
        if (page_.users.Item(picture)) ut_GetSUT(page_.users, picture.index);
    }
}
