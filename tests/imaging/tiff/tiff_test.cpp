/*
 * Checks the TIFF reader and writer by round trips and refusals, and the buffer TFileMapper by
 * itself. TTiffFile builds small files byte by byte, with strips from WhiteRows where Group 4
 * coding is wanted, and Decoded turns them into text art. Larger pages are noise that goes through
 * DibToTiff and back.
 */
#include "imaging/tiff/tiff.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/byte_writer.h"
#include "imaging/tiff/file_mapper.h"
#include "tests/imaging/noise_page.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"

namespace {

struct TTiffFile {
    uint32_t width = 8, height = 2, bits = 1, samples = 1, compression = 1;
    Bytes strip = {0xC1, 0x18};

    // Lays out an 8-byte header, the strip, then the directory, whose offset is therefore 8 +
    // length: 10 for the default strip. Field 273 points back at the strip. The tags must stay in
    // ascending order, as TIFF requires.
    Bytes Build() const {
        const auto length = static_cast<uint32_t>(strip.size());
        const std::pair<uint16_t, uint32_t> fields[] = {{256, width},       {257, height}, {258, bits},
                                                        {259, compression}, {273, 8},      {277, samples},
                                                        {279, length}};
        constexpr uint16_t kLong = 4;
        TByteWriter out;
        out.Put(Bytes{'I', 'I', 42, 0});
        out.Write(8 + length);
        out.Put(strip);
        out.Write<uint16_t>(std::size(fields));
        for (const auto& [tag, value] : fields) {
            out.Array(std::array{tag, kLong});
            out.Array(std::array{1u, value});
        }
        out.Write(0u);
        return out.Release();
    }
};

Art Decoded(ByteView tiff) {
    TRKDib image;
    image.AttachBlock(TiffToDib(tiff));
    return ArtOf(image);
}

/// Rows that each repeat the one above, which begins white, in Group 4; then the end mark.
Bytes WhiteRows(uint32_t rows) {
    std::string bits(rows, '1');
    bits += "000000000001000000000001";
    // Rounds up to whole bytes and fills each from its highest bit: 8 rows and the 24-bit end mark
    // make 32 bits, or 4 bytes.
    Bytes strip((bits.size() + 7) / 8);
    for (size_t i = 0; i < bits.size(); ++i) strip[i / 8] |= (bits[i] - '0') << (7 - i % 8);
    return strip;
}

const Bytes kEightWhiteRows = WhiteRows(8);

const Bytes kMinIsWhiteField = {0x06, 0x01, 3, 0, 1, 0, 0, 0, 0, 0};

TEST(Tiff, ReadsSetBitsAsBlackFromTheTop) {
    EXPECT_EQ(Decoded(TTiffFile().Build()), (Art{"##.....#", "...##..."}));
    EXPECT_EQ(Decoded(TTiffFile{.height = 8, .compression = 4, .strip = kEightWhiteRows}.Build()),
              Art(8, "........"));
}

TEST(Tiff, WritesAGroup4FileThatGivesThePixelsBack) {
    // The large one outgrows the first block of the file.
    for (const TRKDib& page : {NoisePage(1, 1), NoisePage(13, 7), NoisePage(2400, 2000)}) {
        const Bytes before = BytesOfPage(page);
        const TCountedBlock tiff = DibToTiff(page.Packed());
        ASSERT_TRUE(tiff);
        EXPECT_TRUE(TextOfBytes(tiff.Span()).starts_with("II*"));
        EXPECT_FALSE(std::ranges::search(tiff.Span(), kMinIsWhiteField).empty());
        // The source must stay as it was, its random padding included.
        EXPECT_TRUE(BytesOfPage(page) == before);
        EXPECT_TRUE(Decoded(tiff.Span()) == ArtOf(page)) << page.Width();
    }
}

TEST(Tiff, GivesNoImageOfWhatItCannotDecodeWhole) {
    TMessageLog log;
    const uint32_t bytesBefore = CountedBytes();
    // Width 1 lets the default two bytes hold both rows of the grey and two-sample images, so only
    // their format can refuse them. In the bad-code case 0xFF gives eight good rows, and the
    // height of 9 forces the decoder into the bits after it.
    const std::pair<const char*, Bytes> cases[] = {
        {"no bytes", {}},
        {"not a TIFF", Bytes(100, 'x')},
        {"directory beyond the file", {'I', 'I', 42, 0, 0, 0, 0, 0x70}},
        {"grey", TTiffFile{.width = 1, .bits = 8}.Build()},
        {"two samples", TTiffFile{.width = 1, .samples = 2}.Build()},
        {"too large for a block", TTiffFile{.width = 1 << 20, .height = 1 << 20, .compression = 4}.Build()},
        {"rows missing", TTiffFile{.height = 500}.Build()},
        {"coded rows end early", TTiffFile{.height = 20, .compression = 4, .strip = kEightWhiteRows}.Build()},
        {"bad code", TTiffFile{.height = 9, .compression = 4, .strip = {0xFF, 0x02, 0xFF, 0xFF}}.Build()},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(TiffToDib(file)) << what;
    EXPECT_EQ(CountedBytes(), bytesBefore);
    EXPECT_EQ(log.Take(), TMessageLog::Messages());
}

TEST(Tiff, RefusesAPageLargerThanItsCoordinatesReachBeforeTakingMemory) {
    const struct {
        uint32_t width, height;
        bool loads;
    } cases[] = {{kMaxPageSide, 8, true},
                 {8, kMaxPageSide, true},
                 {kMaxPageSide + 1, 8, false},
                 {8, kMaxPageSide + 1, false},
                 {100'000, 100'000, false}};
    for (const auto& c : cases) {
        // The cap keeps the 100,000-row strip short. It must not fall below kMaxPageSide, or the
        // tall page that should load would lack rows.
        const Bytes file =
            TTiffFile{c.width, c.height, 1, 1, 4, WhiteRows(std::min(c.height, 40'000u))}.Build();
        if (c.loads) {
            TRKDib image;
            EXPECT_TRUE(image.AttachBlock(TiffToDib(file))) << c.width << " x " << c.height;
            EXPECT_EQ(image.Width() * int64_t{image.Height()}, int64_t{c.width} * c.height);
        } else {
            TCountedBlock image;
            // No allocation may succeed here, so a false result means that none was even tried.
            EXPECT_FALSE(RunWithFault(FaultPoint::Allocation, 0, [&] { image = TiffToDib(file); }))
                << c.width << " x " << c.height;
            EXPECT_FALSE(image);
        }
    }
}

TEST(Tiff, GivesNoFileOfAnythingButAWhole1BitImage) {
    EXPECT_FALSE(DibToTiff(NoisePage(8, 8, 4).Packed()));
    const TRKDib page = NoisePage(2400, 2000);
    EXPECT_FALSE(DibToTiff(page.Packed().first(page.BlockSize() - 1)));
    TMessageLog log;
    // Compressing this page takes at least three allocations, and the failure of any of these
    // three must give no file.
    for (const int successes : {0, 1, 2}) {
        const TInjectedFault fault(FaultPoint::Allocation, successes);
        EXPECT_FALSE(DibToTiff(page.Packed())) << successes;
    }
}

TEST(FileMapper, GrowsOnSeekingOnlyWhenItCanBeWritten) {
    using enum TFileMapper::Origin;
    const Bytes content = {1, 2, 3};
    Bytes read(8);
    TFileMapper file;
    EXPECT_EQ(file.Write(content), 3u);
    // Seeking 10 past the end of 3 bytes lengthens a writable file to 13 at once; a seek before
    // the start stops at 0.
    EXPECT_EQ(file.Seek(10, End), 13);
    EXPECT_EQ(file.Length(), 13);
    EXPECT_EQ(file.Seek(-5, Start), 0);

    // Attached content cannot be written. A read of 8 bytes from position 1 gives the 2 that are
    // left, and seeking to 100 leaves the length at 3.
    file.Attach(content);
    EXPECT_EQ(file.Write(content), 0u);
    EXPECT_EQ(file.Seek(1, Current), 1);
    EXPECT_EQ(file.Read(read), 2u);
    file.Seek(100, Start);
    EXPECT_EQ(file.Read(read), 0u);
    EXPECT_EQ(file.Length(), 3);
}

}  // namespace
