// The layers of a page, by their pixels, on the screen and on paper.
#include <gtest/gtest.h>

#include "docpane/view/drawing.h"
#include "docpane/view/printing.h"
#include "docpane/view/text_measure.h"
#include "tests/docpane/page_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/host_bitmaps.h"
#include "tests/support/page_painter.h"

namespace {

constexpr int kSide = 400;
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// An RGBQUAD starts with blue, so {0, 0, 255, 0} is red. The pixels are left as created and all
// show palette entry 0, which lets the tests count red pixels to measure the drawn area.
Bytes RedImage() {
    TRKDib image;
    image.Create(4, 4, 8);
    image.Palette()[0] = {0, 0, 255, 0};
    return Bytes(image.Packed().begin(), image.Packed().end());
}

// Counts whatever is not white, so grey and coloured pixels are ink too. The right and bottom
// edges of the area are not part of it, unlike those of the boxes on a page.
int InkIn(const TCanvas& canvas, const RECT& area) {
    return (area.right - area.left) * (area.bottom - area.top) - canvas.Count(kWhite, area);
}

// Each test fills `page` and `look` and then calls Draw, which makes a new canvas and a new map
// each time. Changes to the page or the look therefore carry over to the next drawing, but pixels
// do not.
struct Rendering : testing::Test {
    Rendering() { page.container.MarkFilled(); }

    /// With `shrink` page units to a pixel.
    TCanvas Draw(int shrink = 1) const {
        TCanvas canvas(kSide, kSide);
        TPG_ZoomMap map(page.container.Header());
        map.SetDC(canvas.DC());
        map.SetWindowRect({0, 0, kSide - 1, kSide - 1});
        map.SetPage({0, 0, kSide * shrink, kSide * shrink});
        map.SetCentre({kSide * shrink / 2, kSide * shrink / 2});
        // A shade less than the zoom of 1 that shows the whole page: 400 / 401 when `shrink` is 1.
        // The tests rely on the resulting scale, where a page unit is one pixel and page
        // coordinates can be compared with canvas coordinates directly.
        map.SetZoom(kSide * shrink / (kSide * shrink + 1.0f));
        TPageRenderer(page, map, look).DrawPage(map.Source());
        return canvas;
    }

    // The box includes its right and bottom edges, so {10, 10, 109, 19} covers 100 by 10 pixels.
    // The component starts as a note without text and is then turned into a picture; the frame is
    // switched off because its black line would spoil the counts of black pixels.
    void AddPicture(const RECT& box, Bytes image) {
        TPG_UserComponent& picture = AddNote(page.users, box, "");
        picture.kind = ComponentKind::Picture;
        picture.frame = 0;
        picture.picture.image = std::move(image);
    }

    TPageContent page;
    TPageLook look;
};

TEST_F(Rendering, PutsEachCharacterIntoItsCell) {
    AddLine(page, "H&H", {50, 100}, 40, 100);
    AddLine(page, "HHH", {50, 200}, 40, 100, "");
    const TCanvas canvas = Draw();
    int inCells = 0;
    // With a step of 100 from x = 50 the three cells have their middles at 100, 200 and 300. Ink
    // in the second strip shows that the ampersand is drawn as a character of its own and not
    // taken as a prefix for underlining.
    for (const int middle : {100, 200, 300}) {
        const int ink = InkIn(canvas, {middle - 20, 100, middle + 20, 145});
        EXPECT_GT(ink, 100) << middle;
        inCells += ink;
    }
    // A stray pixel anywhere outside the three strips would make the two sums differ.
    EXPECT_EQ(InkIn(canvas, canvas.Whole()), inCells);
}

TEST_F(Rendering, ShowsTinyTextAsABar) {
    AddLine(page, "abc", {1000, 2000}, 30, 500);
    const TCanvas canvas = Draw(10);
    // At 10 units to a pixel the line of 30 units is 3 pixels high. The area is 100 pixels wide
    // and 3 high, so a count of 300 means that it is grey without a gap, and no black means that
    // no glyph was drawn.
    EXPECT_EQ(canvas.Count(kGrey, {100, 199, 200, 202}), 300);
    EXPECT_EQ(canvas.Count(kBlack), 0);
}

TEST_F(Rendering, MarksSearchHitsUpToTheNextCharacterOrWordGap) {
    // Characters are numbered through the page: 0 to 2 are in the first line, 3 and 4 in the
    // second. A mark on 5 finds no character and paints nothing.
    AddLine(page, "aMb", {100, 100}, 40, 50);
    AddLine(page, "ab", {100, 200}, 40, 25);
    const struct {
        TSearchMark mark;
        Edges cell;
    } cases[] = {
        {{0, false}, {100, 100, 131, 141}},
        {{1, false}, {150, 100, 201, 141}},
        {{2, true}, {200, 100, 221, 141}},
        {{3, true}, {100, 200, 126, 241}},
        {{5, false}, {}},
    };
    for (const auto& c : cases) {
        look.searchMarks = {&c.mark, 1};
        EXPECT_EQ(EdgesOf(Draw().Bounds(c.mark.approximate ? kGreen : kBlue)), c.cell) << c.mark.character;
    }
    // The marked character itself is drawn in white, so that it stays readable on the blue.
    look.searchMarks = {&cases[1].mark, 1};
    EXPECT_GT(Draw().Count(kWhite, {150, 100, 201, 141}), 100);
}

// A clear bit is ink and the lowest bit of a byte lies leftmost, two pixels to a bit. In 0x7F only
// bit 7 is clear, which puts the ink at 10 + 7 * 2 = 24. The row 0x7F, 0x00 has nine clear bits
// that form one run across the byte border, from 24 to 24 + 9 * 2 = 42.
TEST_F(Rendering, DrawsPiecesAsRunsOfInk) {
    const struct {
        Bytes row;
        Edges ink;
    } cases[] = {
        {{0xFE, 0xFF}, {10, 20, 12, 24}},
        {{0x7F, 0xFF}, {24, 20, 26, 24}},
        {{0xFF, 0x00}, {26, 20, 44, 24}},
        {{0x7F, 0x00}, {24, 20, 42, 24}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(page.pieces.Set(PiecesBlock({{10, 20, 2, 1}}, c.row), 2, 2));
        EXPECT_EQ(EdgesOf(Draw().Bounds(kBlack)), c.ink) << testing::PrintToString(c.row);
    }
    // The pieces of the last case are still on the page, which is why the marked drawing is
    // compared with cases[3].
    look.markPieces = true;
    EXPECT_EQ(EdgesOf(Draw().Bounds(RGB(128, 0, 128))), cases[3].ink);
}

TEST_F(Rendering, ShowsPhotosOrTheirPlaceholders) {
    page.container.Page().photos.Append({10, 20, 109, 79});
    page.container.Page().photos.Append({200, 200, 299, 299});
    // Without images both places show a black placeholder, and the bounds are the smallest
    // rectangle around the two.
    EXPECT_EQ(EdgesOf(Draw().Bounds(kBlack)), (Edges{10, 20, 300, 300}));

    Bytes cutShort = RedImage();
    cutShort.pop_back();
    // The header size of 40 with its highest bit set must not keep the first photo from being
    // drawn. The second lacks its last byte and is refused; its place then stays empty, without a
    // placeholder, so all ink on the canvas is the 100 by 60 pixels of the first.
    page.photos.Add(Patched(RedImage(), offsetof(BITMAPINFOHEADER, biSize), 0x80000028));
    page.photos.Add(cutShort);
    const TCanvas canvas = Draw();
    EXPECT_EQ(EdgesOf(canvas.Bounds(kRed)), (Edges{10, 20, 110, 80}));
    EXPECT_EQ(InkIn(canvas, canvas.Whole()), 100 * 60);
}

TEST_F(Rendering, DrawsAPictureWhoseHeaderGivesNoPlanes) {
    Bytes image = RedImage();
    image[offsetof(BITMAPINFOHEADER, biPlanes)] = 0;
    AddPicture({10, 10, 109, 19}, std::move(image));
    EXPECT_EQ(Draw().Count(kRed), 100 * 10);
}

TEST_F(Rendering, DrawsA1BitPictureUpToTheColumnThatStartsOnItsBoxsEdge) {
    const Art art = {"##.#..##", ".#....#.", "..####..", "#......#"};
    const TRKDib image = PageFromArt(art);
    const Bytes packed(image.Packed().begin(), image.Packed().end());
    // Reads the canvas back as art, with both edges of the box included as on the page. Whatever
    // is not black becomes a dot.
    const auto drawnIn = [&](const RECT& box) {
        const TCanvas canvas = Draw();
        Art drawn;
        for (LONG y = box.top; y <= box.bottom; ++y) {
            drawn.emplace_back();
            for (LONG x = box.left; x <= box.right; ++x)
                drawn.back() += canvas.At(x, y) == kBlack ? '#' : '.';
        }
        return drawn;
    };
    const struct {
        const char* what;
        RECT box;
        Art expected;
    } cases[] = {
        {"at its own size", {10, 10, 17, 13}, art},
        {"halved: column 6 starts on the last one", {10, 10, 13, 11}, {"###.", ".##."}},
    };
    for (const auto& c : cases) {
        page.users.Clear();
        AddPicture(c.box, packed);
        EXPECT_EQ(drawnIn(c.box), c.expected) << c.what;
    }
    // The components are cleared so that the art can only come from the photo, which has to give
    // the same pixels as a picture at its own size.
    page.users.Clear();
    page.container.Page().photos.Append({30, 30, 37, 33});
    page.photos.Add(packed);
    EXPECT_EQ(drawnIn({30, 30, 37, 33}), art) << "a photo at its own size";
}

/// Black images as a host may lend them: each a picture to draw or a bare image to print, never a page.
/// Printed at the device's own resolution, a pixel larger, a side from 46,341 on is too long for GDI to
/// stretch whole.
const struct TLentSize {
    int32_t width, height, bits;
    // False in the rows whose side passes kMaxImageSide. Such an image must leave no pixel at all,
    // neither on the screen nor on paper.
    bool drawn;
} kLentSizes[] = {
    {kMaxPageSide, 8, 1, true},
    {kMaxPageSide + 1, 8, 1, true},
    {8, kMaxPageSide + 1, 1, true},
    {1, kMaxImageSide, 1, true},
    {1, kMaxImageSide + 1, 1, false},
    {kMaxPageSide + 1, 8, 4, true},
    {kMaxPageSide + 1, 8, 8, true},
    {8, kMaxPageSide + 1, 8, true},
    {1, kMaxImageSide + 1, 8, false},
    {46340, 8, 1, true},
    {46341, 8, 1, true},
    {8, 46341, 1, true},
    {46340, 8, 4, true},
    {46341, 8, 4, true},
    {8, 46341, 4, true},
    {kMaxImageSide, 8, 4, true},
    {8, kMaxImageSide, 4, true},
    {46340, 8, 8, true},
    {46341, 8, 8, true},
    {8, 46341, 8, true},
    {kMaxImageSide, 8, 8, true},
    {8, kMaxImageSide, 8, true},
};

std::string SizeOf(const TLentSize& c) {
    return std::to_string(c.width) + " x " + std::to_string(c.height) + ", " + std::to_string(c.bits) +
           " bits";
}

TEST_F(Rendering, DrawsAPictureLargerThanAPage) {
    for (const auto& c : kLentSizes) {
        page.users.Clear();
        AddPicture({10, 10, 109, 19}, HostDib(c.width, c.height, c.bits, 0x00));
        const TCanvas canvas = Draw();
        // Counts 88 of the box's 100 columns, which leaves the outermost ones free to differ by
        // rounding. The next check takes the whole canvas, so a refused picture cannot leave a
        // trace elsewhere.
        EXPECT_EQ(canvas.Count(kBlack, {12, 10, 100, 20}), c.drawn ? 88 * 10 : 0) << SizeOf(c);
        EXPECT_EQ(canvas.Count(kBlack) > 0, c.drawn) << SizeOf(c);
    }
}

// The picture covers the character completely. Lying over the text it hides every black pixel; as
// background it lies beneath, and both colours show.
TEST_F(Rendering, LaysComponentsOverOrUnderTheText) {
    AddLine(page, "H", {100, 100}, 80, 80);
    AddPicture({50, 50, 249, 249}, RedImage());
    EXPECT_EQ(Draw().Count(kBlack), 0);
    page.users.Item(0)->background = 1;
    EXPECT_GT(Draw().Count(kBlack), 100);
    EXPECT_GT(Draw().Count(kRed), 100);
}

TEST_F(Rendering, ShowsAFieldAndItsFrameByItsStyleAndTheMode) {
    constexpr TViewModes kDesign = {.zoom = false, .form = true, .design = true};
    constexpr TViewModes kGreyLook = {.zoom = false, .form = true, .grey = true};
    const struct {
        const char* what;
        uint32_t type, style;
        TPageLook look;
        bool text, frame;
    } cases[] = {
        {"a note", 0, 0, {}, true, true},
        {"hidden", 0, kHiddenStyle, {}, false, false},
        {"hidden, in design mode", 0, kHiddenStyle, {kDesign}, true, true},
        {"a macro", kMacroField, 0, {}, false, true},
        {"not printable", 0, kNotPrintableStyle, {.modes = {}, .printing = true}, true, false},
        {"a label in the grey look", kStaticField, 0, {kGreyLook}, true, false},
        {"without components", 0, 0, {.modes = {}, .components = false}, false, false},
    };
    TPG_SubUserData& field = AddNote(page.users, {100, 100, 300, 160}, "HH").field;
    field.font.height = 30;
    for (const auto& c : cases) {
        field.type = c.type;
        field.style = c.style;
        look = c.look;
        const TCanvas canvas = Draw();
        // The area starts one pixel inside the box and ends before its right and bottom edges, so
        // the frame does not count as text. The frame itself is judged by one pixel in the middle
        // of its top edge.
        EXPECT_EQ(InkIn(canvas, {101, 101, 300, 160}) > 0, c.text) << c.what;
        EXPECT_EQ(canvas.At(200, 100) == kBlack, c.frame) << c.what;
    }
    // The style is still 0 from the last case, so this is an ordinary note in the grey look. Its
    // face is light grey, with a lighter pixel left of the box and a grey and a black one right of
    // it.
    field.type = 0;
    look = {kGreyLook};
    const TCanvas raised = Draw();
    EXPECT_EQ(raised.At(290, 130), RGB(232, 232, 232));
    EXPECT_EQ((std::array{raised.At(99, 130), raised.At(301, 130), raised.At(302, 130)}),
              (std::array{RGB(202, 202, 202), kGrey, kBlack}));
}

TEST_F(Rendering, ShrinksALongLineButWrapsAMemo) {
    TPG_UserComponent& note = AddNote(page.users, {0, 0, 200, 300}, "HHHH HHHH HHHH HHHH");
    note.frame = 0;
    note.field.font.height = 40;
    const RECT line = Draw().Bounds(kBlack);
    // The text does not fit the width of the box at a font height of 40, so the single line is
    // drawn smaller and stays near the vertical middle, 150. As a memo the same text keeps more of
    // its size, breaks into lines and ends near the right edge.
    EXPECT_LT(line.bottom - line.top, 16);
    EXPECT_NEAR(line.top, 150, 10);

    note.field.style = kMemoStyle | kRightStyle;
    const RECT memo = Draw().Bounds(kBlack);
    EXPECT_GT(memo.bottom - memo.top, 150);
    EXPECT_NEAR(memo.right, 195, 6);
}

TEST_F(Rendering, SurvivesTheLargestValuesThatAPageCanStore) {
    constexpr int32_t kMost = UINT16_MAX;
    AddLine(page, "ab", {-30000, -100}, kMost, 60000);
    page.container.Page().photos.Append({0, 0, kMost, kMost});
    page.photos.Add(PageFromArt({"#.", ".#"}).Packed());
    ASSERT_TRUE(
        page.pieces.Set(PiecesBlock({{-5, -5, INT16_MAX, 2}}, Bytes(2 * INT16_MAX, 0x55)), kMost, kMost));
    TLogFont16& font = AddNote(page.users, {kMost, kMost, 0, 0}, "note").field.font;
    font.height = font.width = kMost;
    AddPicture({0, 0, kMost, kMost}, RedImage());
    const TSearchMark mark = {0, false};
    look.searchMarks = {&mark, 1};
    // The picture lies over everything else and fills the page from its origin. A wholly red
    // canvas therefore shows that drawing got past the huge text, photo, pieces and note and
    // reached the last component.
    EXPECT_EQ(Draw().Count(kRed), kSide * kSide);
}

/// A black page of 2 by 1 inches at 400 dpi, and a sheet with the measures of the screen.
struct Printing : testing::Test {
    // The header gets no resolution here, so the 400 dpi are what printing falls back on. The
    // image is left as created, entirely black, and its bounds on the sheet are the printed area.
    Printing() { page.image.Create(800, 400, 1); }

    // Starts from an empty sheet each time and leaves it in the member, so that a test can look at
    // more than the bounds returned.
    RECT PrintedArea(const TPrintSetup& setup) {
        sheet = TCanvas(width, height);
        PrintPage(sheet.DC(), page, {0, 0, 799, 399}, {}, setup);
        return sheet.Bounds(kBlack);
    }

    TPageContent page;
    // Has to be declared before the measures below, whose initialisers ask its device context. One
    // pixel is enough for that; PrintedArea replaces it by a canvas of full size.
    TCanvas sheet{1, 1};
    const int width = GetDeviceCaps(sheet.DC(), HORZRES), height = GetDeviceCaps(sheet.DC(), VERTRES);
    const int dpi = GetDeviceCaps(sheet.DC(), LOGPIXELSX);
};

void ExpectNear(const RECT& actual, const Edges& expected) {
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(EdgesOf(actual)[i], expected[i], 3) << "edge " << i;
}

TEST_F(Printing, KeepsTheMarginsAndThePagesOwnSize) {
    // Margins are given in millimetres, 25.4 to the inch: at 96 dpi, 50 become 96 * 500 / 254 =
    // 188 pixels.
    const int margin = dpi * 50 * 10 / 254;
    ExpectNear(PrintedArea({false, false, 50, 50, ""}), {margin, margin, margin + 2 * dpi, margin + dpi});
    ExpectNear(PrintedArea({false, true, 0, 0, ""}), {width / 2 - dpi, 0, width / 2 + dpi, dpi});
    // Fitted, the page takes all the width right of the margin. It is twice as wide as high, so
    // its height is half of that width, and it is centred between the top and bottom of the sheet.
    const RECT fitted = PrintedArea({true, false, 50, 0, ""});
    ExpectNear(fitted,
               {margin, (height - (width - margin) / 2) / 2, width, (height + (width - margin) / 2) / 2});
}

TEST_F(Printing, FillsInMissingResolutionsForGood) {
    TPageHeader& header = page.container.Header();
    // A value of 99 is replaced by the other direction's 200, while 100 is accepted and passed on
    // to the direction that has 0. With neither, both become 400. The header keeps the result
    // after printing.
    for (const auto [across, down, used] : {std::array{0, 0, 400}, {99, 200, 200}, {100, 0, 100}}) {
        header.xResolution = across;
        header.yResolution = down;
        EXPECT_NEAR(PrintedArea({false, false, 0, 0, ""}).right, 800 * dpi / used, 3);
        EXPECT_EQ(header.xResolution, used);
        EXPECT_EQ(header.yResolution, used);
    }
}

TEST_F(Printing, KeepsTheCaptionOnTheSheet) {
    PrintedArea({false, false, 0, 30, "Caption"});
    // Looks at the last half inch of the sheet, two inches wide around its middle, where the page
    // itself does not reach.
    EXPECT_GT(InkIn(sheet, {width / 2 - dpi, height - dpi / 2, width / 2 + dpi, height}), 50);
}

TEST_F(Printing, GivesABareImageItsOwnSize) {
    for (const auto [stated, used] : {std::array{200, 200}, {0, 400}}) {
        sheet = TCanvas(width, height);
        PrintDIB(sheet.DC(), 0, page.image.Handle(), stated);
        ExpectNear(sheet.Bounds(kBlack), {0, 0, 800 * dpi / used, 400 * dpi / used});
    }
}

TEST_F(Printing, PrintsABareImageLargerThanAPage) {
    for (const auto& c : kLentSizes) {
        sheet = TCanvas(width, height);
        const TCountedBlock image = TCountedBlock::CopyOf(HostDib(c.width, c.height, c.bits, 0x00));
        // At the device's own resolution one image pixel takes about one sheet pixel, so the print
        // ends at the image's side or the sheet's, whichever comes first. The count of black
        // pixels then has to fill the bounds, which a gap between parts of the image would
        // prevent.
        PrintDIB(sheet.DC(), 0, image.Handle(), dpi);
        const RECT printed = sheet.Bounds(kBlack);
        SCOPED_TRACE(SizeOf(c));
        if (c.drawn) {
            ExpectNear(printed, {0, 0, std::min(c.width, width), std::min(c.height, height)});
            EXPECT_EQ(sheet.Count(kBlack), (printed.right - printed.left) * (printed.bottom - printed.top));
        } else {
            EXPECT_TRUE(IsRectEmpty(&printed));
        }
    }
}

TEST(LineText, HasASpaceForEverySpaceWidthInAGap) {
    TPageContent page;
    // This line comes first to put a font on the page, whose character widths the steps of the
    // next two lines are computed from.
    AddLine(page, "x", {0, 0}, 40, 0);
    const LOGFONTA& font = *page.container.Page().fonts.Get(0);
    const int space = CharWidthInFont(' ', font) * 8 / 10;
    // The gap after the "A" is one unit short of four space widths and holds three whole ones:
    // with a width of 8 it is 31, and 31 / 8 = 3. The line after it stays one unit short of a
    // single space and gets none.
    AddLine(page, "AB", {500, 0}, 40, CharWidthInFont('A', font) + 4 * space - 1);
    AddLine(page, "AB", {0, 0}, 40, CharWidthInFont('A', font) + space - 1);
    AddLine(page, "AB", {0, 0}, 2, 1000);

    const TOCRContainer& text = page.container.Page();
    EXPECT_EQ(GetLineText(text, 0, false), "x");
    EXPECT_EQ(GetLineText(text, 1, false), "A   B");
    // With the last argument true, the three spaces of the same line become one.
    EXPECT_EQ(GetLineText(text, 1, true), "A B");
    EXPECT_EQ(GetLineText(text, 2, true), "AB");
    EXPECT_EQ(GetLineText(text, 3, false), "A B") << "a font whose space has no width";
    EXPECT_EQ(GetLineText(text, 4, false), "");
}

}  // namespace
