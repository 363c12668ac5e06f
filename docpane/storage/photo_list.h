// TPG_WndDBFotoList: the pictures that recognition set aside, cut out at the scan's own resolution. They
// stand in the order of the recognised page's picture rectangles.
//
// The photo block is {u32 total length, u16 0, u32 count} and for each photo {u32 entry length, u16 1} and a
// packed image.
#pragma once

#include <optional>
#include <vector>

#include "docpane/storage/block_kind.h"
#include "foundation/bytes.h"
#include "recognition/page/page_records.h"

class TRKDib;

class TPG_WndDBFotoList {
public:
    bool IsEmpty() const { return images_.empty(); }
    int32_t Count() const { return static_cast<int32_t>(images_.size()); }
    void Clear() { images_.clear(); }

    void Add(ByteView packedImage) { images_.emplace_back(packedImage.begin(), packedImage.end()); }
    void Delete(int32_t index);

    /// The packed image of a photo, which is checked when it is drawn; no bytes outside 0..Count() - 1.
    ByteView Entry(int32_t index) const;

    /// Replaces the list by that of a photo block; no bytes empty it. A damaged block leaves it empty.
    [[nodiscard]] bool Set(ByteView block);
    /// The photo block; no bytes for an empty list.
    Bytes Get() const;

private:
    std::vector<Bytes> images_;
};

/// The photo block begins with its length.
inline constexpr TBlockKind kPhotoBlock = {UINT32_MAX, sizeof(uint32_t), LeadingLength};

/// Cuts the rectangles, clamped to the image, out of it. Nothing when memory runs out.
std::optional<TPG_WndDBFotoList> BuildFotoListBlock(const TRKDib& source, const TFotoList& rectangles);
