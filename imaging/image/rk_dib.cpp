// TRKDib: making, loading and saving an image, and its single pixels.
#include "imaging/image/rk_dib.h"

#include <algorithm>

#include "foundation/byte_writer.h"
#include "foundation/file.h"
#include "foundation/global_memory.h"
#include "imaging/image/bit_row.h"
#include "imaging/image/stored_dib.h"

namespace {

constexpr RGBQUAD kWhiteEntry = {255, 255, 255, 0};

constexpr uint32_t kDuplicateSlack = 10;

}  // namespace

bool TRKDib::Create(int32_t width, int32_t height, int32_t bitCount) {
    Release();
    if (!IsPageSide(width) || !IsPageSide(height) || PaletteEntryCount(bitCount) <= 0) return false;
    // The size is asked for by inclusive corners, so an image of 100 by 50 is passed as (0, 0) to
    // (99, 49).
    block_ = TCountedBlock(PackedDibSize(0, 0, width - 1, height - 1, bitCount));
    if (!block_) return false;

    *InfoHeader() = OwnHeader(width, height, bitCount);
    // Palette() takes its length from the bit count in the header, so the header has to be written
    // first. Only this entry is set: index 0 in the pixels and black in the other entries rest on
    // the block starting out zeroed.
    Palette()[1] = kWhiteEntry;
    colorCount_ = InfoHeader()->biClrUsed;
    return true;
}

bool TRKDib::CreateWhite(int32_t width, int32_t height) {
    if (!Create(width, height, 1)) return false;
    std::memset(Bits(), kWhiteByte, Rows().size());
    return true;
}

bool TRKDib::LoadBmp(const std::string& path) {
    Release();
    const std::optional<Bytes> file = ReadWholeFile(path);
    // The parsed image refers to the bytes of `file`, which must therefore live until the copy is
    // made.
    return file && CopyFromStored(ParseBmpFile(*file));
}

bool TRKDib::CopyFromBytes(ByteView packedImage) {
    return CopyFromStored(ParsePackedDib(packedImage));
}

bool TRKDib::CopyFromHandle(HGLOBAL block) {
    // The temporary lock lasts until the end of this statement, and so through the whole copy.
    return CopyFromBytes(TLockedBlock(block).Span());
}

bool TRKDib::AttachBlock(TCountedBlock block, uint32_t offset) {
    const std::optional<TStoredDib> stored =
        ParsePackedDib(block.Span().subspan(std::min(offset, block.Size())));
    // The block itself is kept only when the image starts at its first byte and already has the
    // library's form. Otherwise the image is copied out, while `block` still holds the bytes that
    // `stored` refers to.
    if (!stored || offset != 0 || !HasOwnForm(*stored)) return CopyFromStored(stored);
    // Rows() runs to the end of the block, so bytes behind the image have to go. A 1-bit image of
    // 32 by 10 keeps 40 + 8 + 40 = 88 bytes.
    block.Shorten(static_cast<uint32_t>(kDibHeaderSize + stored->palette.size() + stored->rows.size()));
    block_ = std::move(block);
    colorCount_ = stored->header.biClrUsed;
    Normalize();
    return true;
}

bool TRKDib::CopyFrom(const TRKDib& source) {
    // Read before the copy, because `source` may be this object, and the copy sets the count anew
    // from the full palette in Packed().
    const uint32_t colors = source.colorCount_;
    if (!CopyFromBytes(source.Packed())) return false;
    colorCount_ = colors;
    return true;
}

bool TRKDib::CopyFromStored(const std::optional<TStoredDib>& stored) {
    // The bytes may be this object's own, so its block goes last.
    TRKDib copy;
    // When nothing was parsed or Create fails, `copy` stays empty, and moving it in below leaves
    // this object without an image.
    if (stored && copy.Create(stored->header.biWidth, stored->header.biHeight, stored->header.biBitCount)) {
        copy.FillFrom(*stored);
        copy.Normalize();
    }
    *this = std::move(copy);
    return !IsEmpty();
}

void TRKDib::FillFrom(const TStoredDib& stored) {
    BITMAPINFOHEADER& header = *InfoHeader();
    header.biXPelsPerMeter = stored.header.biXPelsPerMeter;
    header.biYPelsPerMeter = stored.header.biYPelsPerMeter;

    const size_t entries = std::min(stored.palette.size() / sizeof(RGBQUAD), Palette().size());
    FillPalette(stored, Palette());
    header.biClrImportant = stored.header.biClrImportant;

    if (!stored.topDown) {
        MemCopy(Bits(), stored.rows.data(), stored.rows.size());
    } else {
        // Row y from the top lies at y * Stride() in the source, while RowPtr finds its bottom-up
        // place: of 3 rows, the first goes to offset 2 * Stride().
        for (int32_t y = 0; y < Height(); ++y) MemCopy(RowPtr(y), &stored.rows[y * Stride()], Stride());
    }
    // A 1-bit image is written with both of its entries, whatever Normalize makes of them. A short palette
    // of a deeper one is kept, but reaches every pixel: the entries past it are held as FillPalette fills
    // them, and so written.
    colorCount_ = static_cast<uint32_t>(Palette().size());
    // With 16 stored entries and a highest pixel index of 20, the count becomes 21; with a highest
    // index of 9 it stays 16.
    if (!IsMono() && entries < colorCount_)
        colorCount_ = std::max(static_cast<uint32_t>(entries), IndexReach());
}

uint32_t TRKDib::IndexReach() const {
    const int32_t bits = BitCount();
    uint32_t highest = 0;
    for (int32_t y = 0; y < Height(); ++y) {
        const uint8_t* row = RowPtr(y);
        if (bits == 8) {
            // The search ends at Width(), since the padding behind the last pixel may hold higher
            // values that are no index.
            highest = std::max<uint32_t>(highest, *std::max_element(row, row + Width()));
        } else {
            for (int32_t x = 0; x < Width(); ++x)
                highest = std::max<uint32_t>(highest, IndexInRow(row, x, bits));
        }
    }
    return highest + 1;
}

void TRKDib::Normalize() {
    if (!IsMono() || !IsLighterFirst(Palette()[0], Palette()[1])) return;
    // Doing both keeps the colour of each pixel: under {white, black} a set bit is black, and
    // afterwards it is a clear bit under {black, white}.
    Invert();
    std::swap(Palette()[0], Palette()[1]);
}

TCountedBlock TRKDib::Duplicate() const {
    if (IsEmpty()) return {};
    // The sum is made in 64 bits so that the slack cannot wrap a 32-bit size. Shorten then brings
    // Size() back to BlockSize(), which the copy below uses as its length.
    TCountedBlock copy(int64_t{BlockSize()} + kDuplicateSlack);
    copy.Shorten(BlockSize());
    MemCopy(copy.Span().data(), Packed().data(), copy.Size());
    return copy;
}

Bytes TRKDib::StoredBytes() const {
    if (IsEmpty()) return {};
    BITMAPINFOHEADER header = *InfoHeader();
    header.biClrUsed = colorCount_;
    TByteWriter out;
    out.Write(header);
    // The block always has the full palette, so a short count leaves a gap to skip: a 4-bit image
    // with 5 entries gives 20 bytes from offset 40, then the rows from offset 104.
    out.Put(Packed().subspan(kDibHeaderSize, sizeof(RGBQUAD) * colorCount_));
    out.Put(Rows());
    return out.Release();
}

bool TRKDib::SaveBmp(const std::string& path) const {
    if (IsEmpty()) return false;
    const Bytes image = StoredBytes();
    constexpr uint32_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
    // This must follow the count that StoredBytes wrote, not the full palette in the block. For a
    // 1-bit image it is 14 + 40 + 8 = 62.
    const uint32_t rowsOffset = kFileHeaderSize + kDibHeaderSize + sizeof(RGBQUAD) * colorCount_;
    const BITMAPFILEHEADER fileHeader = {kBmpSignature, static_cast<DWORD>(kFileHeaderSize + image.size()), 0,
                                         0, rowsOffset};
    TFileReplacement file(path);
    file.Write(BytesOf(fileHeader));
    file.Write(image);
    return file.Commit();
}

std::span<RGBQUAD> TRKDib::Palette() const {
    if (IsEmpty()) return {};
    return {reinterpret_cast<RGBQUAD*>(InfoHeader() + 1), static_cast<size_t>(PaletteEntryCount(BitCount()))};
}

int32_t TRKDib::GetPixel(int32_t x, int32_t y) const {
    return Contains(x, y) ? IndexInRow(RowPtr(y), x, BitCount()) : 0;
}

void TRKDib::SetPixel(int32_t x, int32_t y, int32_t value) {
    if (!IsMono() || !Contains(x, y)) return;
    uint8_t& byte = *PixelPtr(x, y);
    byte = value != 0 ? byte | PixelMask(x) : byte & ~PixelMask(x);
}

void TRKDib::Invert() {
    if (!IsMono()) return;
    // Whole bytes are flipped, so the padding of the rows turns over too. The palette is left
    // alone.
    for (uint8_t& byte : Rows()) byte = ~byte;
}

void TRKDib::WhitenPadding() {
    // At a multiple of 8 there are no such bits, and PixelPtr(Width(), y) would point at a byte
    // behind the pixels, for a width of 32 even into the next stored row or past the block. At a
    // width of 10, the lower six bits of byte 1 are set.
    if (!IsMono() || Width() % 8 == 0) return;
    for (int32_t y = 0; y < Height(); ++y) *PixelPtr(Width(), y) |= MaskFrom(Width());
}
