/*
 * Keeps the ordered list of components on a page and turns it into the stored users block and
 * back. Each change of the list's shape passes through Reshaped, which draws a fresh generation
 * from a counter common to all lists, so that older references stop matching. Save and StoredSize
 * walk the components in the same way and must stay in step, as must ReadComponent, which Load
 * calls until the stated length is used up. The ut_ functions reach the field of a text component
 * by index and report failures to the user.
 */
#include "docpane/storage/user_components.h"

#include <algorithm>

#include "docpane/storage/coordinates.h"
#include "docpane/storage/error_box.h"
#include "foundation/code_page.h"
#include "foundation/message_box.h"

namespace {

constexpr const char* kWrongKind = "Zły typ danej"_cp;

/// Shared by all lists, so that a list that takes the place of another never has its generation. The library
/// runs on its host's thread alone.
uint32_t lastGeneration = 0;

bool ReadComponent(TByteReader& in, TPG_UserComponent& component) {
    // The length is checked on a copy of the reader, so that the head can then be read whole from
    // its start, length included.
    TByteReader ahead = in;
    if (ahead.Read<uint32_t>() != sizeof(TComponentHead)) {
        ShowMessage("błędny rozmiar struktury uc"_cp, "DEBUG");
        return false;
    }
    static_cast<TComponentHead&>(component) = in.Read<TComponentHead>();
    if (component.IsText()) component.field.Read(in);
    if (component.IsPicture()) component.picture.image = in.CountedArray<uint8_t>();
    return in.Ok();
}

}  // namespace

void TPG_UserComponent::SetBox(const RECT& box) {
    left = StoredWord(box.left);
    top = StoredWord(box.top);
    right = StoredWord(box.right);
    bottom = StoredWord(box.bottom);
}

void TPG_UserComponent::MoveBoxTo(POINT topLeft) {
    const auto step = [](LONG wanted, LONG first, LONG last) {
        // The step is limited so that both edges stay within 0..65535; min and max allow for edges
        // stored in reverse. With edges 100 and 300, a wish for -50 gives a step of -100 and the
        // box 0..200, not a narrower one.
        return std::clamp(wanted - first, -std::min(first, last), UINT16_MAX - std::max(first, last));
    };
    const LONG across = step(topLeft.x, left, right), down = step(topLeft.y, top, bottom);
    SetBox({left + across, top + down, right + across, bottom + down});
}

void TPG_WndUserInfo::Reshaped() {
    // Raised before use, so the first list gets 1 and the 0 of a default TComponentRef is not
    // handed out at the start.
    generation_ = ++lastGeneration;
}

TPG_UserComponent& TPG_WndUserInfo::Add() {
    Reshaped();
    return components_.emplace_back();
}

void TPG_WndUserInfo::RemoveAt(int32_t index) {
    if (!Holds(index)) return;
    Reshaped();
    components_.erase(components_.begin() + index);
}

void TPG_WndUserInfo::Clear() {
    Reshaped();
    components_.clear();
}

void TPG_WndUserInfo::MakePicture(int32_t index, Bytes image) {
    if (!Holds(index)) return;
    Reshaped();
    TPG_UserComponent& component = components_[index];
    // The rest of the head, such as box and frame, is kept; the old field is emptied, since only
    // the picture counts from here on.
    component.kind = ComponentKind::Picture;
    component.field = {};
    component.picture.image = std::move(image);
}

void TPG_WndUserInfo::Reorder(const std::vector<int32_t>& order) {
    Reshaped();
    std::vector<TPG_UserComponent> arranged;
    arranged.reserve(components_.size());
    // The indices are not checked. One that is left out loses its component, and one that comes
    // twice gets what the first move left behind.
    for (const int32_t index : order) arranged.push_back(std::move(components_[index]));
    components_ = std::move(arranged);
}

// Must count exactly what Save writes, because Save puts this number at the front of the block. A
// single picture of 100 bytes gives 4 + 26 + 4 + 100 = 134; a component of another kind adds its
// 26 bytes of head alone.
size_t TPG_WndUserInfo::StoredSize() const {
    if (IsEmpty()) return 0;
    size_t size = sizeof(uint32_t);
    for (const TPG_UserComponent& component : components_) {
        size += sizeof(TComponentHead);
        if (component.IsText()) size += sizeof(TFieldHead) + component.field.TailSize();
        if (component.IsPicture()) size += sizeof(uint32_t) + component.picture.image.size();
    }
    return size;
}

Bytes TPG_WndUserInfo::Save() const {
    if (IsEmpty()) return {};
    TByteWriter out;
    out.Write(static_cast<uint32_t>(StoredSize()));
    for (const TPG_UserComponent& component : components_) {
        out.Write<TComponentHead>(component);
        if (component.IsText()) component.field.Write(out);
        if (component.IsPicture()) {
            out.Write(static_cast<uint32_t>(component.picture.image.size()));
            out.Put(component.picture.image);
        }
    }
    return out.Release();
}

bool TPG_WndUserInfo::Load(ByteView block) {
    Clear();
    if (block.empty()) return true;
    const auto total = TByteReader(block).Read<uint32_t>();
    // The block may be longer than its stated total; the bytes behind it are ignored.
    if (total > block.size()) return false;
    TByteReader in(block.first(total));
    in.Skip(sizeof total);
    // The new generation from Clear covers all the components appended here.
    while (in.Remaining() > 0) {
        TPG_UserComponent component;
        if (!ReadComponent(in, component)) return false;
        components_.push_back(std::move(component));
    }
    return in.Ok();
}

std::string TPG_WndUserInfo::SearchableText() const {
    std::string text;
    for (const TPG_UserComponent& component : components_) {
        if (component.IsText()) text += component.field.SearchableText();
    }
    return text;
}

// The pointer leads into the list's own storage, so it must not be kept across a change of the
// list.
TPG_SubUserData* ut_GetSUT(TPG_WndUserInfo& components, int32_t index) {
    TPG_UserComponent* component = components.Item(index);
    if (component && component->IsText()) return &component->field;
    ShowErrorBox(component ? kWrongKind : "Brak danych w ut_GetSUT( ", index);
    return nullptr;
}

void ut_SetText(TPG_WndUserInfo& components, int32_t index, std::string_view text) {
    // Tested here first, so that a missing component is reported under this function's name and
    // not under that of ut_GetSUT.
    if (!components.Item(index)) return ShowErrorBox("Brak danych w ut_SetText ", index);
    TPG_SubUserData* field = ut_GetSUT(components, index);
    if (!field) return ShowErrorBox(kWrongKind, index);
    field->text = text;
}
