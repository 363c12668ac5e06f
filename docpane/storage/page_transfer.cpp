#include "docpane/storage/page_transfer.h"

#include "docpane/storage/packed_block.h"
#include "imaging/image/stored_dib.h"

namespace {

/// A TIFF block holds only 1-bit images. Any other keeps the length of its palette, which its binarisation
/// depends on.
TCountedBlock PackImage(const TRKDib& image) {
    return image.IsMono() ? MakeTiffBlock(image) : PackBlock(image.StoredBytes());
}

/// An image block is no larger than its header says, and no image larger than a page.
constexpr TBlockKind kImageBlock = {kMostPageDibSize, kDibHeaderSize, PackedDibLength};

/// A negative is inverted, unless it comes in a packed block or beside the recognised page that the library
/// kept it with. No image for a damaged block.
TRKDib UnpackImage(ByteView block, bool recognised) {
    TRKDib image;
    if (IsTiffBlock(block)) {
        image = ReadTiffBlock(block);
    } else if (std::optional<TUnpackedBlock> plain = UnpackBlock(block, kImageBlock)) {
        if (IsPackedBlock(block)) {
            image.AttachBlock(plain->TakePlain());
        } else {
            image.CopyFromBytes(plain->View());
        }
    }
    if (!recognised && !IsPackedBlock(block) && image.IsNegative()) image.Invert();
    return image;
}

TCountedBlock GetNBMPBlock(const TPageContent& page) {
    return PackBlock(page.pieces.ToBlock());
}

/// The pieces are scaled by the page's header, which must be in place.
bool SetNBMPBlock(TPageContent& page, ByteView block) {
    const TPageHeader& header = page.container.Header();
    return page.pieces.Set(block, header.xReduction, header.yReduction);
}

/// Loads the four blocks that may be packed.
bool SetDocument(TPageContent& page, const TTransferView& transfer) {
    const auto load = [&](size_t index, const TBlockKind& kind, auto&& loader) {
        const std::optional<TUnpackedBlock> plain = UnpackBlock(transfer.blocks[index], kind);
        return plain && loader(plain->View());
    };
    // The counts of a page memory image lie behind its arrays: the bound is what the lists can take in.
    const TBlockKind pageBlock = {page.container.MostImageSize(), 0, TPG_WndContainer::ImageLength};
    return load(PG_BLOCK_PAGE, pageBlock, [&](ByteView block) { return page.container.LoadImage(block); }) &&
           load(PG_BLOCK_PHOTOS, kPhotoBlock, [&](ByteView block) { return page.photos.Set(block); }) &&
           load(PG_BLOCK_USERS, kUsersBlock, [&](ByteView block) { return page.users.Load(block); }) &&
           load(PG_BLOCK_PIECES, kPieceBlock, [&](ByteView block) { return SetNBMPBlock(page, block); });
}

}  // namespace

std::optional<TTransfer> PackPage(const TPageContent& page) {
    TTransfer transfer;
    transfer.flags = page.recognised ? PG_PAGE_RECOGNISED : 0;

    const auto put = [&](size_t index, TCountedBlock block) {
        return static_cast<bool>(transfer.blocks[index] = std::move(block));
    };
    const auto pack = [&](size_t index, const Bytes& plain) {
        return plain.empty() || put(index, PackBlock(plain));
    };
    const bool whole = pack(PG_BLOCK_PAGE, page.container.WriteImage()) &&
                       pack(PG_BLOCK_USERS, page.users.Save()) && pack(PG_BLOCK_PHOTOS, page.photos.Get()) &&
                       (page.pieces.IsEmpty() || put(PG_BLOCK_PIECES, GetNBMPBlock(page))) &&
                       (page.searchText.IsEmpty() || put(PG_BLOCK_SEARCH_TEXT, page.searchText.Get())) &&
                       (!page.HasImage() || put(PG_BLOCK_IMAGE, PackImage(page.image))) &&
                       (page.hostBlock.IsEmpty() || put(PG_BLOCK_HOST, page.hostBlock.Get()));
    if (!whole) return std::nullopt;
    return transfer;
}

std::optional<TPageContent> UnpackPage(const TTransferView& transfer, const TPageHeader& header) {
    TPageContent page;
    page.container.Header() = header;
    if (!SetDocument(page, transfer)) return std::nullopt;
    page.recognised = transfer.flags & PG_PAGE_RECOGNISED;
    if (const ByteView image = transfer.blocks[PG_BLOCK_IMAGE]; !image.empty()) {
        page.image = UnpackImage(image, page.recognised);
        if (!page.HasImage()) return std::nullopt;
    }
    page.searchText.Set(transfer.blocks[PG_BLOCK_SEARCH_TEXT]);
    page.hostBlock.Set(transfer.blocks[PG_BLOCK_HOST]);
    return page;
}
