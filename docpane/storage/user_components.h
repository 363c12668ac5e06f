// The notes, form fields and pictures that lie on a page, and the users block in which they are stored.
//
// The block is its total length and then, for each component, its TComponentHead and its payload: a field
// record, or a picture behind its 32-bit size.
#pragma once

#include <vector>

#include "docpane/storage/block_kind.h"
#include "docpane/storage/field_record.h"

/// Other values are carried along and have no payload.
enum class ComponentKind : uint16_t { Text = 1, Picture = 2 };

#pragma pack(push, 1)
struct TComponentHead {
    uint32_t length = sizeof(TComponentHead);
    uint32_t reserved = 0;
    /// In page units.
    uint16_t left = 0, top = 0, right = 0, bottom = 0;
    ComponentKind kind = ComponentKind::Text;
    /// Other than 0: the box is outlined.
    uint32_t frame = 1;
    /// Other than 0: it is drawn behind the recognised page.
    uint32_t background = 0;
};
#pragma pack(pop)
static_assert(sizeof(TComponentHead) == 26);

struct TPG_UserBMP {
    /// A packed image, or nothing. It is checked when it is drawn.
    Bytes image;
};

struct TPG_UserComponent : TComponentHead {
    /// Only the payload that `kind` names counts.
    TPG_SubUserData field;
    TPG_UserBMP picture;

    bool IsText() const { return kind == ComponentKind::Text; }
    bool IsPicture() const { return kind == ComponentKind::Picture; }
    bool TakesInput() const { return IsText() && !field.HasType(kStaticField); }

    RECT Box() const { return {left, top, right, bottom}; }
    /// Edges that 16 unsigned bits cannot hold stop at the nearest value that they can.
    void SetBox(const RECT& box);
    /// Keeps the size: the box stops where any of its edges would have to.
    void MoveBoxTo(POINT topLeft);
};

/// Names a component across a call during which the host may act, and so change the list or replace it.
struct TComponentRef {
    int32_t index = -1;
    uint32_t generation = 0;
};

/// Adding or removing a component moves the others: hold a TComponentRef, not a pointer or a bare index,
/// while the host can act.
class TPG_WndUserInfo {
public:
    TPG_WndUserInfo() { Reshaped(); }

    bool IsEmpty() const { return components_.empty(); }
    int32_t Count() const { return static_cast<int32_t>(components_.size()); }

    /// Null outside 0..Count() - 1.
    TPG_UserComponent* Item(int32_t index) { return Holds(index) ? &components_[index] : nullptr; }
    const TPG_UserComponent* Item(int32_t index) const {
        return Holds(index) ? &components_[index] : nullptr;
    }

    TComponentRef Ref(int32_t index) const { return {index, generation_}; }
    /// What the reference names. Null when it names nothing, and once the list has changed its shape, or is
    /// another list: the list has a new generation, unlike that of any other list, after every change that
    /// can make an index name another component, or the same one as another kind: adding, removing,
    /// reordering, a change of kind.
    TPG_UserComponent* Item(const TComponentRef& ref) {
        return ref.generation == generation_ ? Item(ref.index) : nullptr;
    }

    /// A new last component: a framed note without box or text.
    TPG_UserComponent& Add();
    void RemoveAt(int32_t index);
    void Clear();
    /// The component, whatever it was, becomes a picture of this packed image.
    void MakePicture(int32_t index, Bytes image);
    /// Puts the components in this order of their present indices, each of which it holds once.
    void Reorder(const std::vector<int32_t>& order);

    auto begin() { return components_.begin(); }
    auto end() { return components_.end(); }
    auto begin() const { return components_.begin(); }
    auto end() const { return components_.end(); }

    size_t StoredSize() const;
    /// The users block; no bytes for an empty list.
    Bytes Save() const;
    /// Replaces the list by that of a block; no bytes empty it. False for a damaged block, with the list
    /// holding the components before the damage. A wrong record length is also shown to the user.
    [[nodiscard]] bool Load(ByteView block);

    /// That of all text components, one after the other.
    std::string SearchableText() const;

private:
    bool Holds(int32_t index) const { return index >= 0 && index < Count(); }
    void Reshaped();

    std::vector<TPG_UserComponent> components_;
    uint32_t generation_;
};

/// The users block begins with its length.
inline constexpr TBlockKind kUsersBlock = {UINT32_MAX, sizeof(uint32_t), LeadingLength};

/// The field record of a component. Null, after telling the user, when there is no such text component.
TPG_SubUserData* ut_GetSUT(TPG_WndUserInfo& components, int32_t index);

/// Replaces the text of a component, or tells the user why not. Nothing is repainted.
void ut_SetText(TPG_WndUserInfo& components, int32_t index, std::string_view text);
