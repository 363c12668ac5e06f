// Packed blocks, transfer records and document files, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "compress/coded_block.h"
#include "docpane/storage/document_file.h"
#include "docpane/storage/document_page.h"
#include "docpane/storage/packed_block.h"
#include "docpane/storage/page_transfer.h"
#include "docpane/storage/scrambler.h"
#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/file.h"
#include "imaging/filters/bilevel_filters.h"
#include "tests/docpane/page_fixture.h"
#include "tests/support/bmp_entries.h"
#include "tests/support/host_bitmaps.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"
#include "tests/support/temp_folder.h"

namespace {

// Three of its 24 pixels are marked and its inverse has 21, so a test can tell at once whether an
// image came back inverted.
const Art kPicture = {"#.......", ".##.....", "........"};

// Gives the bytes an owner. Views can then be compared by content, and a block taken from a
// temporary outlives the statement that made it.
Bytes Copy(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// It has all seven blocks.
TPageContent FullPage() {
    TPageContent page;
    // The image has to be set before the photos, as the photo added below is taken from its packed
    // bytes.
    page.image = PageFromArt(kPicture);
    AddLine(page, "word", {10, 20}, 30, 15);
    page.container.Header().xReduction = 3;
    AddNote(page.users, {1, 2, 30, 40}, "note");
    page.photos.Add(page.image.Packed());
    // One piece at 5, 6 that is one byte wide and two rows high, so it takes exactly the two mask
    // bytes given. The 3 is the step across and the 2 the step down.
    EXPECT_TRUE(page.pieces.Set(PiecesBlock({{5, 6, 1, 2}}, {0x0F, 0xF0}), 3, 2));
    page.searchText.Set(BytesOfText("search"));
    page.hostBlock.Set(BytesOfText("the host's secret"));
    page.recognised = true;
    return page;
}

// Packs a fresh full page, swaps a single block for the caller's and unpacks the rest as it was,
// so a refusal can be traced to that block. The transfer must live until UnpackPage returns,
// because the view points into it. No value means that the page was refused as a whole.
std::optional<TPageContent> UnpackWith(size_t index, ByteView block) {
    const TTransfer transfer = *PackPage(FullPage());
    TTransferView view = transfer.View();
    view.blocks[index] = block;
    return UnpackPage(view, {});
}

TEST(Transfer, CarriesEveryPartOfAPage) {
    const TPageContent original = FullPage();
    const TTransfer transfer = *PackPage(original);
    // Each read moves the reader on: the first word is the block's length with its prefix counted
    // in, the second is fixed.
    TByteReader prefix(transfer.blocks[PG_BLOCK_USERS].Span());
    EXPECT_EQ(prefix.Read<uint32_t>(), transfer.blocks[PG_BLOCK_USERS].Size());
    EXPECT_EQ(prefix.Read<uint32_t>(), 0xAA7FF733u);
    EXPECT_TRUE(IsTiffBlock(transfer.blocks[PG_BLOCK_IMAGE].Span()));

    const std::optional<TPageContent> page = UnpackPage(transfer.View(), {});
    ASSERT_TRUE(page);
    EXPECT_EQ(ArtOf(page->image), kPicture);
    EXPECT_EQ(page->container.CharacterCount(), 4);
    EXPECT_EQ(page->users.Save(), original.users.Save());
    EXPECT_EQ(page->photos.Get(), original.photos.Get());
    EXPECT_EQ(page->pieces.ToBlock(), original.pieces.ToBlock());
    EXPECT_EQ(page->pieces.XStep(), 3);
    EXPECT_EQ(TextOfBytes(page->searchText.View()), "search");
    EXPECT_EQ(TextOfBytes(page->hostBlock.View()), "the host's secret");
    EXPECT_TRUE(page->recognised);
    // What Save returns has no packing prefix, and unpacking takes a block in that form too.
    EXPECT_EQ(UnpackWith(PG_BLOCK_USERS, original.users.Save())->users.Count(), 1) << "a raw block";
}

TEST(Transfer, KeepsAPaletteImageAndInvertsANegativeUnlessPackedOrBesideItsRecognisedPage) {
    TPageContent grey;
    grey.image.Create(5, 4, 8);
    *grey.image.PixelPtr(2, 1) = 77;
    // The transfer is a temporary that lives to the end of this statement. Keeping its view for a
    // later line would leave the view dangling.
    EXPECT_EQ(Copy(UnpackPage(PackPage(grey)->View(), {})->image.Packed()), Copy(grey.image.Packed()));

    TRKDib negative = PageFromArt(kPicture);
    negative.Invert();
    // A negative comes back inverted when it is stored plain or as TIFF and the page is not
    // recognised. Packing the block or setting the recognised flag leaves the pixels as they were
    // stored.
    const struct {
        const char* what;
        Bytes block;
        uint32_t flags;
        Art shown;
    } cases[] = {
        {"plain", Copy(negative.Packed()), 0, kPicture},
        {"TIFF", Copy(MakeTiffBlock(negative).Span()), 0, kPicture},
        {"packed", Copy(PackBlock(negative.Packed()).Span()), 0, ArtOf(negative)},
        {"plain, recognised", Copy(negative.Packed()), PG_PAGE_RECOGNISED, ArtOf(negative)},
        {"TIFF, recognised", Copy(MakeTiffBlock(negative).Span()), PG_PAGE_RECOGNISED, ArtOf(negative)},
    };
    const TTransfer transfer = *PackPage(FullPage());
    for (const auto& c : cases) {
        TTransferView view = transfer.View();
        view.blocks[PG_BLOCK_IMAGE] = c.block;
        // FullPage is a recognised page and its transfer carries that flag, so the flags must be
        // replaced here. Otherwise the cases with flags of 0 would run as recognised pages and
        // nothing would be inverted.
        view.flags = c.flags;
        EXPECT_EQ(ArtOf(UnpackPage(view, {}).value().image), c.shown) << c.what;
    }
}

TEST(Transfer, RefusesAnImageLargerThanAPageCanBe) {
    for (const int32_t bits : {1, 8}) {
        for (const bool packed : {false, true}) {
            // The limit is 32,767 for either side. Each side is tried by itself with the other at
            // 8, which keeps the images small, so a refusal is due to the side and not to the
            // amount of data.
            const struct {
                int32_t width, height;
                bool taken;
            } cases[] = {
                {32767, 8, true},
                {8, 32767, true},
                {32768, 8, false},
                {8, 32768, false},
            };
            for (const auto& [width, height, taken] : cases) {
                const Bytes image = HostDib(width, height, bits, 0);
                const std::optional<TPageContent> page =
                    UnpackWith(PG_BLOCK_IMAGE, packed ? Copy(PackBlock(image).Span()) : image);
                // A missing page and a page without the image both count as a refusal, since an
                // absent image does not have the width asked for.
                EXPECT_EQ(page && page->image.Width() == width, taken)
                    << bits << " bits, " << width << " x " << height << (packed ? ", packed" : "");
            }
        }
    }
}

TEST(PageImage, KeepsTheLengthOfAShortPaletteOnEveryRoadThroughBytes) {
    const TTempFolder folder;
    // A short palette is kept as long as it reaches every pixel, else it is widened to reach them, and the
    // upper half of the palette is white.
    const struct {
        const char* what;
        Bytes row;
        Art binarised;
    } cases[] = {
        {"pixels inside the palette", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {"#####....."}},
        {"a pixel past it", {0, 1, 2, 3, 4, 5, 6, 7, 8, 40}, {"#########."}},
    };
    for (const auto& c : cases) {
        TPageContent page;
        // The palette has ten entries. Its upper half begins at index 5, so 0 to 4 come out dark.
        // Index 40 needs a longer palette, which moves the half up: 5 to 8 turn dark too, while 40
        // stays white. A palette filled up to 256 entries would have its half at 128 and turn 40
        // dark, so the cases also catch widening by too much.
        page.image = PaletteRow(8, 10, 0, c.row);
        const auto copied = [&] {
            TRKDib image;
            EXPECT_TRUE(image.CopyFrom(page.image));
            return image;
        };
        const auto transferred = [&] {
            const TTransfer transfer = PackPage(page).value();
            EXPECT_TRUE(
                EveryPixelHasAnEntry(BmpFileOf(PlainOf(transfer.blocks[PG_BLOCK_IMAGE].Span()).value())));
            return UnpackPage(transfer.View(), {}).value().image;
        };
        const auto stored = [&] {
            const std::string path = folder.Path("doc");
            TPGFileHeader header = {};
            // Without appending, the file is replaced, so index 0 is the page of this case and not
            // one left by the case before.
            EXPECT_TRUE(SaveDocumentPage(path, header, PackPage(page).value().View(), false));
            return UnpackPage(LoadDocumentPage(path, header, 0).value().View(), {}).value().image;
        };
        const auto saved = [&] {
            const std::string path = folder.Path("page.bmp");
            TRKDib image;
            // The order matters: the file is loaded only once it has been saved.
            EXPECT_TRUE(page.image.SaveBmp(path) && image.LoadBmp(path));
            EXPECT_TRUE(EveryPixelHasAnEntry(folder.Read("page.bmp")));
            return image;
        };
        std::pair<const char*, TRKDib> roads[] = {
            {"directly", copied()},
            {"after a transfer record", transferred()},
            {"after a document page", stored()},
            {"after a bitmap file", saved()},
        };
        for (auto& [road, image] : roads) {
            // The image is binarised in place. The palette's length shows in the result through
            // the place where dark turns to white.
            BinarizePalette(image, image);
            EXPECT_EQ(ArtOf(image), c.binarised) << c.what << ", " << road;
        }
    }
}

TEST(Transfer, RefusesAPageWithAnyDamagedBlock) {
    const TMessageLog messages;
    const TTransfer transfer = *PackPage(FullPage());
    for (const size_t index :
         {PG_BLOCK_PAGE, PG_BLOCK_USERS, PG_BLOCK_PHOTOS, PG_BLOCK_PIECES, PG_BLOCK_IMAGE}) {
        // The packed block and its plain content are damaged apart: the first three cases break
        // the packing, the last two pack the wrong content correctly. Those two can be noticed
        // only after unpacking, by whatever reads the content.
        const Bytes block = Copy(transfer.blocks[index].Span());
        const Bytes plain = *PlainOf(block);
        Bytes longer = plain;
        longer.push_back(0);
        const std::pair<const char*, Bytes> cases[] = {
            {"longer than its block", Patched(block, 0, block.size() + 1)},
            {"shorter than its prefix", Patched(block, 0, 8)},
            {"a broken body", Patched(block, 13, 0x7FFFFFF0)},
            {"well packed, but cut", Copy(PackBlock(ByteView(plain).first(plain.size() - 1)).Span())},
            {"well packed, with a byte more", Copy(PackBlock(longer).Span())},
        };
        for (const auto& [what, damaged] : cases) EXPECT_FALSE(UnpackWith(index, damaged)) << index << what;
    }
}

TEST(Transfer, UnpacksNoBlockPastWhatItsKindCanHold) {
    TPageContent page = FullPage();
    page.image.Create(13, 6, 8);
    const TTransfer transfer = *PackPage(page);
    // More than the page's lists can take in, and than the other blocks' heads say, from a payload long
    // enough to give it.
    const uint32_t claimed = 60'000'000;
    ASSERT_GT(claimed, page.container.MostImageSize());
    for (const size_t index :
         {PG_BLOCK_PAGE, PG_BLOCK_USERS, PG_BLOCK_PHOTOS, PG_BLOCK_PIECES, PG_BLOCK_IMAGE}) {
        // 240,000 bytes of payload times 256 give 61,440,000, more than the 60,000,000 claimed.
        // The ratio limit of the next test therefore does not apply, and the refusal has to come
        // from what the kind of block can hold.
        const Bytes forged = ClaimingBlock(*PlainOf(transfer.blocks[index].Span()), claimed, 240000);
        TTransferView view = transfer.View();
        view.blocks[index] = forged;
        // The watch starts after the forged block is built, so the block's own bytes do not count.
        // Staying under 1,000,000 shows that the claim was turned down before memory for it was
        // requested.
        const TAllocationWatch watch;
        EXPECT_FALSE(UnpackPage(view, {})) << index;
        EXPECT_LT(watch.Largest(), 1'000'000u) << index;
    }
}

TEST(Transfer, UnpacksNoBlockPast16MBToMoreThan256TimesItsPayload) {
    const TTransfer transfer = *PackPage(FullPage());
    // Each head tells the length claimed, within what the page's lists can take in; the payload is 13,500
    // bytes.
    const uint32_t claimed = 20'000'000;
    // 13,500 times 256 is 3,456,000, far below the 20,000,000 claimed, and the claim lies above 16
    // MB, so the ratio decides. The heads agree with the claim to keep another check from refusing
    // first: for the pieces, 8 bytes of head, claimed - 8 mask bytes and no entries add up to it
    // exactly.
    const struct {
        size_t index;
        Bytes head;
    } cases[] = {
        {PG_BLOCK_PAGE, {}},
        {PG_BLOCK_USERS, Copy(BytesOf(claimed))},
        {PG_BLOCK_PHOTOS, Copy(BytesOf(claimed))},
        {PG_BLOCK_PIECES, Copy(BytesOf(std::array<uint32_t, 2>{claimed - 8, 0}))},
    };
    TMessageLog messages;
    for (const auto& c : cases) {
        const Bytes forged = ClaimingBlock(c.head, claimed);
        TTransferView view = transfer.View();
        view.blocks[c.index] = forged;
        const TAllocationWatch watch;
        EXPECT_FALSE(UnpackPage(view, {})) << c.index;
        EXPECT_LT(watch.Largest(), 1'000'000u) << c.index;
    }
    // The refusal is silent. The caller learns of it from the empty result alone.
    EXPECT_TRUE(messages.Take().empty());
}

TEST(Transfer, KeepsAPackedImageInTheBlockThatItIsDecodedInto) {
    TPageContent page;
    page.image.Create(1500, 1000, 8);
    const TTransfer transfer = *PackPage(page);
    // The image exists before the watch starts, so what is counted is the work of unpacking. A
    // block of the image's size is the threshold for a large one.
    const TAllocationWatch watch(page.image.BlockSize());
    const std::optional<TPageContent> loaded = UnpackPage(transfer.View(), {});
    ASSERT_TRUE(loaded && loaded->HasImage());
    // Decoding into one buffer and then copying into the image would make two large allocations.
    EXPECT_EQ(watch.LargeOnes(), 1);
}

TEST(Scrambler, FollowsItsKeyStream) {
    // The masks are 05 (a period begins), 01, 02, 03, 09, 06, 08, 0A and 11 (another).
    Bytes bytes(9);
    // Key 0 leaves the bytes as they are, so they are still zeros for the next call.
    ScrambleBytes(bytes, 0);
    EXPECT_EQ(bytes, Bytes(9));
    // Over zeros the key stream itself becomes visible. The bytes at 0 and 8, where a period
    // begins, come out as 0 with this key, and the seven between them show their masks.
    ScrambleBytes(bytes, 5);
    EXPECT_EQ(bytes, (Bytes{0, 0x01, 0x02, 0x03, 0x09, 0x06, 0x08, 0x0A, 0}));
    bytes = Bytes(3);
    ScrambleBytes(bytes, 0xFF01);
    EXPECT_EQ(bytes, (Bytes{0, 0x81, 0x03})) << "a mask is never 0";
}

/// What follows the last whole page of a file, from memory.
TReadRest ReaderOf(ByteView rest) {
    // The lambda holds a view and not the bytes, so whatever the view points to must outlive the
    // reader.
    return [rest](int64_t offset, ByteSpan into) {
        // The sign is tested first, because a negative offset would turn into a huge number in the
        // cast. A request that goes past the end fails as a whole and writes nothing.
        if (offset < 0 || static_cast<uint64_t>(offset) + into.size() > rest.size()) return false;
        MemCopy(into.data(), rest.data() + offset, into.size());
        return true;
    };
}

struct Document : testing::Test {
    /// A page is known by its host block.
    bool Save(std::string_view name, bool append = true, TPGFileHeader header = {}) const {
        // Two of the seven blocks are filled. The page block has the same five bytes each time, so
        // the page size varies with the name alone. The header is the function's own copy, so
        // changes to it do not reach the test.
        TTransferView page = {PG_PAGE_RECOGNISED, {}};
        page.blocks[PG_BLOCK_PAGE] = BytesOfText("first");
        page.blocks[PG_BLOCK_HOST] = BytesOfText(name);
        return SaveDocumentPage(path, header, page, append);
    }

    std::string Load(int32_t index, uint32_t key = 0) {
        // The key is set anew for each call because loading leaves 0 in it. The rest of the header
        // stays in the member for tests to look at after a load, even a failed one.
        loaded.key = key;
        const std::optional<TTransfer> page = LoadDocumentPage(path, loaded, index);
        return page ? std::string(TextOfBytes(page->blocks[PG_BLOCK_HOST].Span())) : "-";
    }

    // The letters are joined in index order, but C++ does not fix the order in which the four
    // loads run. Do not rely on the loaded header after this call. A file with more than four
    // pages shows its first four.
    std::string Pages() { return Load(0) + Load(1) + Load(2) + Load(3); }
    Bytes File() const { return folder.Read("doc"); }

    /// Of a page with a name of one letter.
    static constexpr size_t kPageSize = 844 + 7 * 4 + 5 + 1 + 4 + 4;
    /// In a page header, behind the version, the host's data, the time, the protected word and the flags.
    static constexpr size_t kFirstHandle = 4 + 768 + 4 + 4 + 4;

    // Members are initialised in the order of their declaration, so the folder must stand before
    // the path made from it.
    const TTempFolder folder;
    const std::string path = folder.Path("doc");
    TPGFileHeader loaded = {};
};

TEST_F(Document, FindsItsPagesByIndex) {
    ASSERT_TRUE(Save("a") && Save("b") && Save("c"));
    // One page takes 844 + 28 + 5 + 1 + 4 + 4 = 886 bytes, so three take 2,658 with nothing
    // between or behind them.
    EXPECT_EQ(File().size(), 3 * kPageSize);
    EXPECT_EQ(Pages(), "abc-");
    // Indexes -1 and 101 give the first page, while 100 is looked up as it is and finds no page.
    EXPECT_EQ(Load(-1) + Load(100) + Load(101), "a-a");
    ASSERT_TRUE(Save("d", false));
    EXPECT_EQ(Pages(), "d---");

    Bytes newer = File();
    // This sets bit 15 of the version and so raises it by 32,768. The page is refused, yet its
    // version still reaches the caller's header.
    newer[1] ^= 0x80;
    folder.Write("doc", newer);
    EXPECT_EQ(Load(0), "-");
    EXPECT_GT(loaded.version, 96001u);
}

TEST_F(Document, OpensOnlyWithItsKey) {
    TPGFileHeader header = {};
    header.key = 1234;
    // The last of the host's 768 bytes, so a copy that stops short would show.
    header.hostData[767] = 9;
    ASSERT_TRUE(Save("a secret", true, header));
    header.isProtected = 1;
    ASSERT_TRUE(Save("a secret", true, header));
    EXPECT_EQ(Load(0, 1234) + Load(1, 1234), "a secreta secret");
    // The first page has a key but no protection, and it still does not open without that key.
    EXPECT_EQ(Load(0, 0), "-");
    EXPECT_EQ(Load(1, 1235), "-");
    // This is the header of the load with the wrong key just before: the page was refused, but its
    // header was filled in and the key cleared.
    EXPECT_TRUE(loaded.isProtected && loaded.hostData[767] == 9 && loaded.key == 0 && loaded.saveTime > 0);

    const std::string file(TextOfBytes(File()));
    EXPECT_EQ(file.find("secret"), std::string::npos);
    // Both pages have the same length, so half the file is the end of the first. The last four
    // bytes of a page are its flags, and the eight before them are the stored host block, "a
    // secret". Text and key are the same in both, so protection alone makes the difference.
    EXPECT_NE(file.substr(file.size() / 2 - 12, 8), file.substr(file.size() - 12, 8)) << "protection shows";
}

TEST_F(Document, KeepsItsPagesWhenAWriteFails) {
    ASSERT_TRUE(Save("a") && Save("b"));
    const Bytes before = File();
    // Appending and replacing must both leave the old file byte for byte as it was.
    for (const bool append : {true, false}) {
        const TInjectedFault fault(FaultPoint::Write);
        EXPECT_FALSE(Save("c", append));
        EXPECT_EQ(File(), before);
    }
    // A failed save must not leave a second file in the folder either.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"doc"});
}

TEST_F(Document, KeepsItsPagesWhereverAKilledAppendStopped) {
    ASSERT_TRUE(Save("a") && Save("b") && Save("c"));
    const Bytes whole = File();
    // The condition is tested before the count goes down, so the body sees 885 to 0. Going
    // downwards lets one file be shortened a byte at a time instead of being written anew.
    for (size_t written = kPageSize; written-- > 0;) {
        ASSERT_TRUE(TRK_File::OpenToUpdate(path).Truncate(2 * kPageSize + written));
        ASSERT_EQ(Pages(), "ab--") << written;
        const ByteView torn = ByteView(whole).subspan(2 * kPageSize, written);
        ASSERT_TRUE(IsTornPage(written, ReaderOf(torn))) << "an append may go over " << written;
    }
}

TEST_F(Document, AppendsOverWhatAKilledWriterLeft) {
    // The third page is 885 + 2,000 = 2,885 bytes long, so the last stump of 2,884 lacks a single
    // byte.
    ASSERT_TRUE(Save("a") && Save("b") && Save(std::string(2000, 'c')));
    const Bytes whole = File();
    for (const size_t written : {1, 500, 844, 846, 855, 2000, 2884}) {
        folder.Write("doc", ByteView(whole).first(2 * kPageSize + written));
        EXPECT_EQ(Pages(), "ab--") << written;
        EXPECT_TRUE(Save("d"));
        EXPECT_EQ(Pages(), "abd-") << written;
        // Writing over the start is not enough: a stump of 2,000 bytes is longer than the new page
        // of 886, so its tail has to be cut off too.
        EXPECT_EQ(File().size(), 3 * kPageSize);
    }
}

TEST_F(Document, KeepsAPageThatLiesAcrossTheEdgeOfWhatItSearchesAtATime) {
    ASSERT_TRUE(Save("a"));
    const Bytes page = File();
    const Bytes another = [&] {
        Bytes pages = page;
        // A changed bit in the first handle stands for a page of another writer. The page is still
        // whole and must be found all the same.
        pages[kFirstHandle] ^= 1;
        return pages;
    }();
    TTransferView large = {0, {}};
    const Bytes first(150'000, 'p');
    large.blocks[PG_BLOCK_PAGE] = first;
    TPGFileHeader header = {};
    Bytes stump = page;
    const Bytes whole = NewDocumentPage(header, large);
    // The large page has 150,880 bytes. With 140,000 of them it is a stump, yet long enough to
    // hold a page at the places tried below.
    stump.insert(stump.end(), whole.begin(), whole.begin() + 140'000);
    folder.Write("doc", stump);
    ASSERT_TRUE(Save("b")) << "a stump alone is cut";

    // The search reads the starts of 64 KiB at a time, 1 to 65,536 bytes behind the stump's start first, each
    // with what it looks at first: the fixed bytes of this library's start, and a page's first size field.
    for (const size_t at : {65'536 - 400, 65'536 - 20, 65'536, 65'537}) {
        for (const Bytes* held : {&page, &another}) {
            Bytes file = stump;
            std::ranges::copy(*held, file.begin() + static_cast<ptrdiff_t>(kPageSize + at));
            folder.Write("doc", file);
            EXPECT_FALSE(Save("b")) << at << (held == &page ? "" : ", of another writer");
            EXPECT_EQ(File(), file) << at;
        }
    }
}

TEST_F(Document, KeepsAPageBehindAStumpAndCutsAStumpAlonePast4GB) {
    ASSERT_TRUE(Save("a"));
    const Bytes page = File();
    // More than 4 GB behind the last whole page: a stump whose first block would hold almost 4 GB, that page
    // 2,000 bytes in, and zeros to 100 bytes past 4 GB. The search must see the bytes near its start as they
    // are, whatever the length of the rest. The scrambler lays a key stream over the header, so the stump's
    // size changes by the same bits.
    constexpr uint32_t kHuge = 0xFFFFFF00, kFirst = 5;
    constexpr size_t kHeaderFirstSize = kFirstHandle + 7 * 4, kAt = 2000;
    Bytes held(kAt + kPageSize);
    std::copy(page.begin(), page.begin() + kStoredHeaderSize, held.begin());
    // A stored byte is the value under its mask. Laying the difference of two values over it turns
    // one into the other without knowing the mask: (5 ^ m) ^ (huge ^ 5) is huge ^ m. The low byte
    // comes first.
    for (size_t i = 0; i < 4; ++i)
        held[kHeaderFirstSize + i] ^= static_cast<uint8_t>((kHuge ^ kFirst) >> 8 * i);
    // The size field behind the header is stored unmasked, so it is written directly. It has to
    // agree with the size in the header.
    MemCopy(&held[kStoredHeaderSize], &kHuge, sizeof kHuge);
    std::ranges::copy(page, held.begin() + kAt);
    // This is 4,294,967,396, which would become 100 in 32 bits. The stump's first block would end
    // at 844 + 4 + 4,294,967,040, which is 492 bytes beyond it, so the stump is cut inside that
    // block.
    const int64_t length = (int64_t{1} << 32) + 100;
    const TReadRest read = [&](int64_t offset, ByteSpan into) {
        if (offset < 0 || offset + static_cast<int64_t>(into.size()) > length) return false;
        // Zeros go in first and the held bytes over them, so a read across the end of the held
        // bytes gets both parts right.
        memset(into.data(), 0, into.size());
        if (offset < static_cast<int64_t>(held.size())) {
            const size_t count = std::min(into.size(), held.size() - static_cast<size_t>(offset));
            MemCopy(into.data(), held.data() + offset, count);
        }
        return true;
    };
    EXPECT_FALSE(IsTornPage(length, read));
    // With the page behind it wiped, the same stump may be cut. This shows that the page, and not
    // the length, caused the answer before.
    std::fill(held.begin() + kAt, held.end(), 0);
    EXPECT_TRUE(IsTornPage(length, read)) << "a stump alone is cut";
}

TEST_F(Document, CutsNothingOffAFileThatIsDamagedOrNoDocument) {
    ASSERT_TRUE(Save("a") && Save("b") && Save("c") && Save("d") && Save("e"));
    const Bytes five = File();
    // The page header ends with its seven sizes and the place of the key.
    constexpr size_t kHeaderSizes = kStoredHeaderSize - 4 - 7 * 4, kFirstSizeField = kStoredHeaderSize;
    const auto lost = [&](size_t at) {
        Bytes file = five;
        file.erase(file.begin() + static_cast<ptrdiff_t>(at));
        return file;
    };
    const auto added = [&](size_t at) {
        Bytes file = five;
        file.insert(file.begin() + static_cast<ptrdiff_t>(at), '\r');
        return file;
    };

    // Stumps of a large page with whole pages behind them. Cut in its image block, its next size field lies
    // past two of them; cut in its first block, the next one falls in the second of three.
    TTransferView large = {0, {}};
    const Bytes first(2000, 'p'), users(7, 'u'), image(3000, 'i');
    large.blocks[PG_BLOCK_PAGE] = first;
    large.blocks[PG_BLOCK_USERS] = users;
    large.blocks[PG_BLOCK_IMAGE] = image;
    TPGFileHeader header = {};
    const Bytes stump = NewDocumentPage(header, large);
    // The image block begins behind the first, the key check, the users block and four size fields.
    constexpr size_t kInFirstBlock = kFirstSizeField + 4 + 1000;
    constexpr size_t kInImageBlock = kFirstSizeField + 4 + 2000 + 4 + 4 + 7 + 4 * 4 + 100;
    // One whole page, then the given length of the stump, then whole pages from the start of the
    // followers. Page "a" stays readable and the stump hides the rest.
    const auto behindAStump = [&](size_t written, size_t pages, const Bytes& followers) {
        Bytes file = Copy(ByteView(five).first(kPageSize));
        file.insert(file.end(), stump.begin(), stump.begin() + static_cast<ptrdiff_t>(written));
        file.insert(file.end(), followers.begin(),
                    followers.begin() + static_cast<ptrdiff_t>(pages * kPageSize));
        return file;
    };
    // Pages of another writer, which stores the handles of the record as they were in memory, and of an
    // older version. The scrambler lays a key stream over the bytes, so a changed bit shows in the same
    // place.
    const auto everyPage = [&](size_t at) {
        Bytes pages = five;
        for (size_t page = 0; page < 5; ++page) pages[page * kPageSize + at] ^= 1;
        return pages;
    };
    const Bytes anotherWriters = everyPage(kFirstHandle), older = everyPage(0);
    for (const Bytes* pages : {&anotherWriters, &older}) {
        folder.Write("doc", *pages);
        // The changed pages must still load as pages, or the cases built from them would prove
        // nothing.
        ASSERT_EQ(Pages(), "abcd");
    }

    // A stump cut in its flags, whose host block is stored as the first page of the file. A block is stored
    // under a mask that hangs on its size alone, as zeros show.
    TTransferView holder = {0, {}};
    const Bytes blank(kPageSize);
    holder.blocks[PG_BLOCK_HOST] = blank;
    // Zeros stored under the mask are the mask itself. The last four bytes are the flags, so the
    // block is the kPageSize bytes before them.
    Bytes held = Copy(ByteView(NewDocumentPage(header, holder)).last(kPageSize + 4).first(kPageSize));
    // Mask over page: when this is stored, the mask is laid on a second time and cancels out,
    // which leaves the plain bytes of the page in the file. It works because both blocks have the
    // same size and so the same mask.
    for (size_t i = 0; i < kPageSize; ++i) held[i] ^= five[i];
    holder.blocks[PG_BLOCK_HOST] = held;
    const Bytes holding = NewDocumentPage(header, holder);
    ASSERT_TRUE(std::ranges::equal(ByteView(holding).last(kPageSize + 4).first(kPageSize),
                                   ByteView(five).first(kPageSize)));
    Bytes heldInAStump = five;
    // Two of the four bytes of flags are missing, so the host block that holds the page is
    // complete.
    heldInAStump.insert(heldInAStump.end(), holding.begin(), holding.end() - 2);

    const struct {
        const char* what;
        Bytes file;
        const char* pages;
    } cases[] = {
        {"no document", Copy(BytesOfText("a letter")), "----"},
        {"a size field beyond the file", Patched(five, kPageSize + kFirstSizeField, 0xFFFFFFF0), "a---"},
        {"a byte lost among a middle page's sizes", lost(2 * kPageSize + kHeaderSizes + 9), "ab--"},
        {"a byte added among a middle page's sizes", added(2 * kPageSize + kHeaderSizes + 9), "ab--"},
        {"a byte lost in a middle page's size field", lost(2 * kPageSize + kFirstSizeField + 1), "ab--"},
        {"a byte added in a middle page's size field", added(2 * kPageSize + kFirstSizeField + 1), "ab--"},
        {"a whole last page whose size field is damaged", Patched(five, 4 * kPageSize + kFirstSizeField, 6),
         "abcd"},
        {"a stump with three whole pages behind it", behindAStump(kInFirstBlock, 3, five), "a---"},
        {"a stump with one whole page behind it", behindAStump(kInImageBlock, 1, five), "a---"},
        {"a stump with two whole pages behind it", behindAStump(kInImageBlock, 2, five), "a---"},
        {"a stump with one page of another writer behind it", behindAStump(kInImageBlock, 1, anotherWriters),
         "a---"},
        {"a stump with two pages of another writer behind it", behindAStump(kInImageBlock, 2, anotherWriters),
         "a---"},
        {"a stump with one older page behind it", behindAStump(kInImageBlock, 1, older), "a---"},
        {"a stump with two older pages behind it", behindAStump(kInImageBlock, 2, older), "a---"},
        {"the first flags byte lost of the last page", lost(5 * kPageSize - 4), "abcd"},
        {"a stump whose own bytes hold a page", heldInAStump, "abcd"},
    };
    // Each append must be refused with the file unchanged. Pages reads four indexes, so "abcd"
    // says nothing about the fifth page.
    for (const auto& c : cases) {
        folder.Write("doc", c.file);
        EXPECT_FALSE(Save("f")) << c.what;
        EXPECT_EQ(File(), c.file) << c.what;
        EXPECT_EQ(Pages(), c.pages) << c.what;
    }
}

}  // namespace
