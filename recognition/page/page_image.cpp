// The page memory image of TPG_WndContainer.
#include <algorithm>
#include <optional>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "recognition/page/log_font16.h"
#include "recognition/page/wnd_container.h"

namespace {

// The header is copied into the image byte for byte, so its size is part of the stored format.
static_assert(sizeof(TPageHeader) == 76);

#pragma pack(push, 1)
struct TStoredLine {
    uint16_t first, last, font;
    int16_t x, y;
};
static_assert(sizeof(TStoredLine) == 10);
static_assert(std::numeric_limits<decltype(TStoredLine::x)>::max() >= kMaxPageSide);

struct TStoredPhoto {
    uint16_t left, top, right, bottom;
};
static_assert(sizeof(TStoredPhoto) == 8);
#pragma pack(pop)

// Room that SaveImage asks for beyond the image and gives up again once the image is copied in.
constexpr uint32_t kSpareImageBytes = 20000;

/// One for each character that a stored line can name. The export compares every line with every other.
constexpr size_t kMostLines = 1 << 16;

struct TParsedImage {
    TPageHeader header;
    std::vector<TCharData> text;
    std::vector<TLogFont16> fonts;
    std::vector<TStoredLine> lines;
    std::vector<TStoredPhoto> photos;
};

TLineHandle Widen(const TStoredLine& line) {
    // A line that editing has emptied ends just before it begins, which at the head of the text is at -1.
    const bool emptyAtHead = line.first == 0 && line.last == UINT16_MAX;
    // A line over characters 0 to 65,535 would be stored with the same two numbers and is read
    // back as empty, which is why FitsImage refuses it.
    return {line.first, emptyAtHead ? -1 : line.last, line.font, line.x, line.y};
}

// Keeps the low 16 bits of each value without a check: a last character of 70,000 becomes 4,464,
// and -1 becomes 65,535, which Widen turns back when the line begins at 0.
TStoredLine Narrow(const TLineHandle& line) {
    return {uint16_t(line.first), uint16_t(line.last), uint16_t(line.font), int16_t(line.x), int16_t(line.y)};
}

LOGFONTA Widen(const TLogFont16& stored) {
    LOGFONTA font = LogFont16ToLogFont(stored);
    NormalisePageFont(font);
    return font;
}

// The first character may equal the text's length, because an emptied line at the end of 10
// characters is stored as 10 to 9. The font has no such exception, so an image without fonts can
// have no lines.
bool IsSound(const TLineHandle& line, const TParsedImage& image) {
    return line.first <= std::ssize(image.text) && line.last < std::ssize(image.text) &&
           line.font < std::ssize(image.fonts);
}

std::optional<TParsedImage> Parse(ByteView bytes) {
    TByteReader in(bytes);
    // The braces matter: a braced list is evaluated from left to right, which keeps the reads in
    // the order of the image.
    TParsedImage image = {in.Read<TPageHeader>(), in.CountedArray<TCharData>(), in.CountedArray<TLogFont16>(),
                          in.CountedArray<TStoredLine>(), in.CountedArray<TStoredPhoto>()};
    in.Require(image.lines.size() <= kMostLines);
    // Lines share no characters. Many over one text would take for ever to paint or export.
    int64_t inLines = 0;
    for (const TStoredLine& stored : image.lines) {
        const TLineHandle line = Widen(stored);
        // A line whose last lies far before its first counts as 0, since a negative length would
        // make room for overlapping lines in the sum.
        inLines += std::max(line.last - line.first + 1, 0);
        // The sum stands in for a search for overlaps: two lines that each cover all of 10
        // characters add up to 20 and are refused.
        in.Require(IsSound(line, image) && inLines <= std::ssize(image.text));
    }
    if (!in.Ok()) return std::nullopt;
    return image;
}

template <class Stored, class List>
uint32_t CountedSize(const List& list) {
    return static_cast<uint32_t>(sizeof(uint32_t) + sizeof(Stored) * list.Count());
}

// The type that the converter returns decides how many bytes a record takes, so it must agree with
// the type given to CountedSize and with the one that Parse reads.
template <class List, class Narrow>
void WriteCounted(TByteWriter& out, const List& list, Narrow narrow) {
    out.Write(static_cast<uint32_t>(list.Count()));
    for (const auto& record : list) out.Write(narrow(record));
}

}  // namespace

// Must add up the same parts that WriteImage writes. A page with four empty lists takes 76 + 4 * 4
// = 92 bytes.
uint32_t TPG_WndContainer::ImageSize() const {
    return sizeof(TPageHeader) + CountedSize<TCharData>(page_->text) + CountedSize<TLogFont16>(page_->fonts) +
           CountedSize<TStoredLine>(page_->lines) + CountedSize<TStoredPhoto>(page_->photos);
}

// Writes the image size that the header holds, so UpdateImageSize has to run first if the page has
// changed. Lines that do not fit 16 bits are cut silently; FitsImage has to be asked before.
Bytes TPG_WndContainer::WriteImage() const {
    TPageHeader header = header_;
    header.reserved = 0;

    TByteWriter out;
    out.Write(header);
    WriteCounted(out, page_->text, [](const TCharData& character) { return character; });
    WriteCounted(out, page_->fonts, LogFontToLogFont16);
    WriteCounted(out, page_->lines, Narrow);
    // The two reserved words of the box are not stored, so they are zero after loading.
    WriteCounted(out, page_->photos, [](const TFotoRect& box) {
        return TStoredPhoto{uint16_t(box.left), uint16_t(box.top), uint16_t(box.right), uint16_t(box.bottom)};
    });
    return out.Release();
}

// Sends each line through the stored form and back, which also covers its font and position.
// Pictures and fonts are not tested.
bool TPG_WndContainer::FitsImage() const {
    return std::ranges::all_of(page_->lines,
                               [](const TLineHandle& line) { return Widen(Narrow(line)) == line; });
}

TCountedBlock TPG_WndContainer::SaveImage() const {
    const Bytes image = WriteImage();
    TCountedBlock block(std::ssize(image) + kSpareImageBytes);
    if (!block) return block;
    MemCopy(block.Span().data(), image.data(), image.size());
    block.Shorten(static_cast<uint32_t>(image.size()));
    return block;
}

std::optional<uint64_t> TPG_WndContainer::ImageLength(ByteView bytes) {
    TByteReader in(bytes);
    in.Skip(sizeof(TPageHeader));
    // The record sizes stand in the order in which Parse reads the arrays. The product is taken in
    // 64 bits, as a 32-bit count times a record size can exceed 32 bits.
    for (const size_t record :
         {sizeof(TCharData), sizeof(TLogFont16), sizeof(TStoredLine), sizeof(TStoredPhoto)})
        in.Skip(uint64_t{in.Read<uint32_t>()} * record);
    if (!in.Ok()) return std::nullopt;
    return in.Position();
}

// Multiplies the blocks a list may have by the records in each. Lines have a lower limit, because
// Parse refuses more than 65,536: at most 4 + 65,536 * 10 = 655,364 bytes.
uint64_t TPG_WndContainer::MostImageSize() const {
    const auto most = [](const auto& list, size_t record, uint64_t limit = UINT64_MAX) {
        const uint64_t records = uint64_t{TDataSet<TCharData>::kMaxBlocks} * list.RecordsPerBlock();
        return sizeof(uint32_t) + std::min(records, limit) * record;
    };
    return sizeof(TPageHeader) + most(page_->text, sizeof(TCharData)) +
           most(page_->fonts, sizeof(TLogFont16)) + most(page_->lines, sizeof(TStoredLine), kMostLines) +
           most(page_->photos, sizeof(TStoredPhoto));
}

// Shares Parse with ReadImage, so the two cannot disagree about what is damaged. Loading can still
// fail for want of memory.
bool TPG_WndContainer::IsSoundImage(ByteView image) {
    return image.empty() || Parse(image).has_value();
}

bool TPG_WndContainer::LoadImage(ByteView image) {
    if (!image.empty()) return ReadImage(image);
    Reset();
    return true;
}

bool TPG_WndContainer::LoadImage(HGLOBAL block) {
    // The temporary lock lasts until the end of the return statement, and by then ReadImage has
    // copied the records out of the block.
    return block ? ReadImage(TLockedBlock(block).Span()) : LoadImage(ByteView());
}

bool TPG_WndContainer::ReadImage(ByteView bytes) {
    const std::optional<TParsedImage> image = Parse(bytes);
    if (!image) return false;

    // Nothing of the container is touched before this point, so a damaged image leaves the old
    // page in place.
    page_->Clear();
    for (const TCharData& character : image->text) page_->text.Append(character);
    for (const TLogFont16& font : image->fonts) page_->fonts.Append(Widen(font));
    for (const TStoredLine& line : image->lines) page_->lines.Append(Widen(line));
    for (const TStoredPhoto& box : image->photos)
        page_->photos.Append({box.left, box.top, box.right, box.bottom});

    // The appends above are not checked one by one; the page is asked once whether its lists are
    // in order. The header is replaced only after that, so a failure keeps the old one.
    empty_ = !page_->Ok();
    if (empty_) {
        page_->Clear();
        return false;
    }
    header_ = image->header;
    return true;
}

// Three characters take 25 bytes: the count at 0, codes at 4, origins at 7, lefts at 13 and rights
// at 19.
Bytes TPG_WndContainer::WriteCharsPlanar() const {
    const TTextData& text = page_->text;
    TByteWriter out;
    WriteCounted(out, text, [](const TCharData& character) { return character.code; });
    for (const TCharData& character : text) out.Write(int16_t{character.origin});
    for (const TCharData& character : text) out.Write(int16_t{character.left});
    for (const TCharData& character : text) out.Write(int16_t{character.right});
    return out.Release();
}

// Leaves the empty flag alone, so CharacterCount stays 0 until MarkFilled is called. A count of
// zero is valid and returns 4, the size of the count itself.
size_t TPG_WndContainer::ReadCharsPlanar(ByteView bytes) {
    TByteReader in(bytes);
    const auto count = in.Read<uint32_t>();
    const ByteView codes = in.Take(count);
    const auto origins = in.Array<int16_t>(count);
    const auto lefts = in.Array<int16_t>(count);
    const auto rights = in.Array<int16_t>(count);
    if (!in.Ok()) return 0;
    for (size_t i = 0; i < count; ++i) page_->text.Append({codes[i], origins[i], lefts[i], rights[i]});
    return in.Position();
}
