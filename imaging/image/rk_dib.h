// The owner of a packed page image.
//
// It is empty, or holds an uncompressed image of 1, 4 or 8 bits a pixel in the library's own form: a 40-byte
// header at the start of a counted block, the full palette of the depth, and the rows bottom-up. In a 1-bit
// image a clear bit is black. Rectangles, RECTs too, have inclusive corners.
#pragma once

#include <optional>
#include <string>

#include "foundation/counted_memory.h"
#include "imaging/image/row_drawing.h"
#include "imaging/image/stored_dib.h"

class TRKDib {
public:
    // ---- Making an image. Each replaces the image held, and on failure returns false and leaves none. No
    // image is wider or taller than kMaxPageSide.

    /// All pixels have index 0. Palette entry 1 is white and the others are black.
    bool Create(int32_t width, int32_t height, int32_t bitCount);
    /// A 1-bit image.
    bool CreateWhite(int32_t width, int32_t height);

    /// These take any uncompressed palette bitmap that is whole, also one with a longer header, a short
    /// palette or top-down rows. A 1-bit image whose entry 0 is the lighter of its two, by luminance, is
    /// held with its bits inverted and its entries exchanged, so that a clear bit has the darker colour. Two
    /// entries equally bright are kept as they are: the clear bits of {white, white} are then read and drawn
    /// as the ink, as those of {black, black} are.
    bool LoadBmp(const std::string& path);
    bool CopyFromBytes(ByteView packedImage);
    /// The block stays the caller's.
    bool CopyFromHandle(HGLOBAL block);
    /// Takes the block over, even on failure. Its image begins at `offset`.
    bool AttachBlock(TCountedBlock block, uint32_t offset = 0);

    bool FromBitmap(HBITMAP bitmap);
    /// A copy that also keeps what ColorCount says of the source.
    bool CopyFrom(const TRKDib& source);
    /// The part of the rectangle that lies inside the source, which may be this image itself.
    bool CropFrom(const TRKDib& source, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    void Release() { block_ = {}; }

    // ---- Handing it out

    /// A copy for the caller; empty without an image. Its Size() is BlockSize().
    TCountedBlock Duplicate() const;
    /// The image's own block; this object is empty afterwards.
    TCountedBlock Detach() { return std::move(block_); }
    /// The packed image as it is to be read back: its biClrUsed is ColorCount() and just so many palette
    /// entries come before the rows. For an image with the full palette these are the bytes of Packed().
    /// Empty without an image.
    Bytes StoredBytes() const;
    /// Writes StoredBytes() behind a file header. False without an image or when writing fails; the old
    /// file is then untouched.
    bool SaveBmp(const std::string& path) const;

    // ---- Access. Without an image every number is 0 and every pointer null.

    bool IsEmpty() const { return !block_; }
    HGLOBAL Handle() const { return block_.Handle(); }
    /// Header, full palette and rows, as the image is held.
    ByteView Packed() const { return block_.Span(); }
    uint32_t BlockSize() const { return block_.Size(); }

    /// Only the resolution may be changed through it.
    BITMAPINFOHEADER* InfoHeader() const { return static_cast<BITMAPINFOHEADER*>(Handle()); }
    BITMAPINFO* BitmapInfo() const { return static_cast<BITMAPINFO*>(Handle()); }
    std::span<RGBQUAD> Palette() const;
    /// The number of palette entries of the bitmap that the image was read from, as its biClrUsed or the
    /// place of its rows tell, up to the full palette; once the palette is filled up, it no longer shows it.
    /// It is never less than one past the highest index that a pixel holds, and a 1-bit image has always
    /// both entries. An image made here has the full count, and so has one copied from Packed() alone;
    /// StoredBytes() carry the count.
    uint32_t ColorCount() const { return IsEmpty() ? 0 : colorCount_; }

    int32_t Width() const { return block_ ? InfoHeader()->biWidth : 0; }
    int32_t Height() const { return block_ ? InfoHeader()->biHeight : 0; }
    int32_t BitCount() const { return block_ ? InfoHeader()->biBitCount : 0; }
    int32_t Stride() const { return RowBytes(Width(), BitCount()); }
    bool IsMono() const { return BitCount() == 1; }

    /// The first stored row, which is the bottom one.
    uint8_t* Bits() const { return block_ ? block_.Span().data() + BitsOffset() : nullptr; }

    /// These three are for points inside the image only. ByteOffset counts from Bits().
    uint8_t* RowPtr(int32_t y) const { return Bits() + ByteOffset(0, y); }
    uint8_t* PixelPtr(int32_t x, int32_t y) const { return Bits() + ByteOffset(x, y); }
    int32_t ByteOffset(int32_t x, int32_t y) const {
        return (Height() - 1 - y) * Stride() + x * BitCount() / 8;
    }

    /// The palette index, so 1 for white in a 1-bit image; 0 outside the image.
    int32_t GetPixel(int32_t x, int32_t y) const;

    // ---- Changing a 1-bit image. They do nothing to any other.

    /// 0 is black, anything else white. Nothing happens outside the image.
    void SetPixel(int32_t x, int32_t y, int32_t value);
    void Invert();
    /// Whitens the bits behind the last pixel in its byte.
    void WhitenPadding();
    /// Cuts off margins of these widths. Margins that would leave nothing are refused.
    void Trim(int32_t left, int32_t top, int32_t right, int32_t bottom);
    /// Cuts off the white around the content. An all-white image stays as it is.
    void CutEmptyBorders();
    /// A quarter turn anticlockwise. The destination may be this image itself.
    void Rotate90(TRKDib& destination) const;

    /// Divides both sides by the factor; one of 0 or less keeps the size. The result has 1 bit a pixel.
    /// When the result cannot be made, or would be larger than a page, the image stays as it is.
    void Scale(double factor);

    // ---- Drawing. An empty source rectangle means the whole image.

    /// The black runs of a 1-bit image are drawn with the context's pen, after clearing if `whiten` is set.
    void Draw(HDC dc, const RECT& destination, const RECT& source, bool whiten,
              TMonoReach reach = TMonoReach::BeforeLastColumn) const;
    /// The same, but of a 1-bit image only the rows of `clear` are drawn, and only `clear` is whitened.
    void DrawClearRect(HDC dc, const RECT& destination, const RECT& source, bool whiten,
                       const RECT& clear) const;

    // ---- Questions about the page. Pixels outside the image count as black.

    /// Whether more than half of the pixels of a 1-bit image have the darker of its two colours, by
    /// luminance. A page whose two entries are equally bright, as one colour twice is, is never a negative,
    /// and neither is any image of another depth.
    bool IsNegative() const;
    /// The colour of the paper: for a 1-bit image that of its darker entry when it is a negative, else that
    /// of its brighter one (either when they are equally bright); white for any other image.
    COLORREF BackgroundColor() const { return PaperColor(IsNegative()); }
    /// The same for a caller that has asked IsNegative already, so that the pixels are counted once.
    COLORREF PaperColor(bool negative) const;
    /// The white box around a point, 3 pixels short of the black on its left and right.
    RECT FindWhiteBox(int32_t x, int32_t y) const;
    /// The middle of the white stretches through a point; a black point stays where it is.
    POINT CentreInWhite(int32_t x, int32_t y) const;
    RECT WhiteBoxAround(int32_t x, int32_t y) const;
    bool IsRowWhite(int32_t x1, int32_t x2, int32_t y) const;

private:
    uint32_t BitsOffset() const { return kDibHeaderSize + sizeof(RGBQUAD) * PaletteEntryCount(BitCount()); }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    bool IsWhite(int32_t x, int32_t y) const { return GetPixel(x, y) == 1; }
    ByteSpan Rows() const { return block_.Span().subspan(BitsOffset()); }

    bool CopyFromStored(const std::optional<TStoredDib>& stored);
    void FillFrom(const TStoredDib& stored);
    void Normalize();
    /// One past the highest palette index of any pixel.
    uint32_t IndexReach() const;

    /// Fill this image from the source, whose pixel (x1, y1) becomes the top left one.
    void CopyMonoRect(const TRKDib& source, int32_t x1, int32_t y1);
    void CopyRect(const TRKDib& source, int32_t x1, int32_t y1);
    void CopyPixels(const TRKDib& source, int32_t x1, int32_t y1);
    /// Puts the 8 by 8 pixels from (x, y) on into their place in a white image of the turned size.
    void TurnTile(int32_t x, int32_t y, TRKDib& turned) const;
    /// Black wins where pixels merge, as in StretchBlt, which takes far longer over a page.
    void ReduceMono(int32_t width, int32_t height);

    TDibRows DrawnRows() const;
    void DrawColor(HDC dc, const RECT& destination, const RECT& source) const;
    void DrawMonoRows(HDC dc, const RECT& destination, const RECT& source, bool whiten, const RECT& clear,
                      TMonoReach reach) const;

    TCountedBlock block_;
    uint32_t colorCount_ = 0;
};

class TRKDib_WithSharp : public TRKDib {};
class TRKDib_Full : public TRKDib_WithSharp {};
