/*
 * Cuts a page's pictures out of the scan and keeps them as a list of packed images, which Get and
 * Set turn into one block and back. A photo is matched to its rectangle by its number alone, so
 * BuildFotoListBlock makes an entry for each rectangle, even an empty one.
 */
#include "docpane/storage/photo_list.h"

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "imaging/image/rk_dib.h"

namespace {

#pragma pack(push, 1)
struct TPhotoBlockHead {
    uint32_t length;
    uint16_t reserved;
    uint32_t count;
};
static_assert(sizeof(TPhotoBlockHead) == 10);

struct TEntryHead {
    uint32_t length;
    uint16_t type = 1;
};
static_assert(sizeof(TEntryHead) == 6);
#pragma pack(pop)

// Both edges are inclusive: in an image 100 wide, 90 to 120 overlaps as 90 <= 99, while 100 to 120
// does not.
bool Touches(const TFotoRect& rect, const TRKDib& image) {
    return std::max(rect.left, 0) <= std::min(rect.right, image.Width() - 1) &&
           std::max(rect.top, 0) <= std::min(rect.bottom, image.Height() - 1);
}

}  // namespace

void TPG_WndDBFotoList::Delete(int32_t index) {
    // Later photos move down one number, so the page's rectangles must lose the same one to stay
    // in step.
    if (index >= 0 && index < Count()) images_.erase(images_.begin() + index);
}

ByteView TPG_WndDBFotoList::Entry(int32_t index) const {
    return index >= 0 && index < Count() ? ByteView(images_[index]) : ByteView();
}

bool TPG_WndDBFotoList::Set(ByteView block) {
    Clear();
    if (block.empty()) return true;
    const auto head = TByteReader(block).Read<TPhotoBlockHead>();
    if (head.length > block.size()) return false;
    TByteReader in(block.first(head.length));
    in.Skip(sizeof head);
    // Without the Ok test, a damaged count could run billions of rounds past the end of the block.
    for (uint32_t i = 0; i < head.count && in.Ok(); ++i) {
        const auto entry = in.Read<TEntryHead>();
        in.Require(entry.length >= sizeof entry);
        Add(in.Take(entry.length - sizeof entry));
    }
    if (!in.Ok()) Clear();
    return in.Ok();
}

Bytes TPG_WndDBFotoList::Get() const {
    if (IsEmpty()) return {};
    // Photos of 100 and 50 bytes give 10 + 106 + 56 = 172.
    size_t length = sizeof(TPhotoBlockHead);
    for (const Bytes& image : images_) length += sizeof(TEntryHead) + image.size();
    TByteWriter out;
    out.Write(TPhotoBlockHead{static_cast<uint32_t>(length), 0, static_cast<uint32_t>(Count())});
    for (const Bytes& image : images_) {
        out.Write(TEntryHead{static_cast<uint32_t>(sizeof(TEntryHead) + image.size())});
        out.Put(image);
    }
    return out.Release();
}

std::optional<TPG_WndDBFotoList> BuildFotoListBlock(const TRKDib& source, const TFotoList& rectangles) {
    TPG_WndDBFotoList list;
    for (const TFotoRect& rect : rectangles) {
        // A rectangle that misses the image gets an empty entry, so that the later ones keep their numbers.
        TRKDib photo;
        if (Touches(rect, source) && !photo.CropFrom(source, rect.left, rect.top, rect.right, rect.bottom)) {
            return std::nullopt;
        }
        list.Add(photo.Packed());
    }
    return list;
}
