// What only the window's own object shows: its view, its components, and its ways when things fail.
#include <gtest/gtest.h>

#include "docpane/window/pane_class.h"
#include "foundation/file.h"
#include "foundation/gdi_handles.h"
#include "tests/docpane/page_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/page_roads.h"
#include "tests/support/test_pane.h"
#include "tests/support/tiny_base.h"

namespace {

// Returns only the upper end of the bar's range, which the tests read as 0 when there is nothing
// to scroll.
int ScrollRange(HWND window, int bar) {
    int least = 0, most = 0;
    GetScrollRange(window, bar, &least, &most);
    return most;
}

TEST(Scrolling, MovesTheCentreOverTheWholePage) {
    const TTestPane window(300, 300);
    TPG_Window& pane = *PaneOf(window);
    window.Load(TPagePainter(200, 400).Page());
    // At 160 dpi the page of 200 by 400 pixels measures 500 by 1000 units, which puts its centre
    // at 250 and 500.
    PG_SetDibRes(window, 160);
    EXPECT_EQ(ScrollRange(window, SB_VERT), 0);
    SendMessageA(window, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(pane.Map().Centre().y, 500) << "there is nothing to scroll";

    pane.SetFixedZoom(4096);
    EXPECT_EQ(ScrollRange(window, SB_HORZ), 500);
    // The steps build on each other from a centre of 500. A line is 50 units and a page 250, so
    // the second page down would reach 1050 and stops at 999. The thumb's position travels in the
    // high word of the request. The horizontal centre must not move with any of them.
    const std::pair<WPARAM, int> steps[] = {
        {SB_LINEDOWN, 550}, {SB_PAGEDOWN, 800}, {SB_PAGEDOWN, 999}, {SB_ENDSCROLL, 999},
        {SB_PAGEUP, 749},   {SB_TOP, 0},        {SB_LINEUP, 0},     {MAKEWPARAM(SB_THUMBTRACK, 123), 123},
        {SB_BOTTOM, 999},
    };
    for (const auto& [request, centre] : steps) {
        SendMessageA(window, WM_VSCROLL, request, 0);
        EXPECT_EQ(pane.Map().Centre().y, centre);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), centre);
        EXPECT_EQ(pane.Map().Centre().x, 250);
    }
    PG_SetFullPage(window);
    EXPECT_EQ(ScrollRange(window, SB_VERT), 0);
}

TEST(WindowPrinting, TakesTheWholePageWhereverTheViewIs) {
    const TTestPane window(300, 300);
    window.Load(TinyPage("one"));
    // Prints onto a sheet of its own, so that two prints can be compared as wholes.
    const auto print = [&] {
        TCanvas sheet(1600, 1200);
        PG_PrintPage(window, sheet.DC(), 1, 1, 0, 0, 0, nullptr);
        return sheet;
    };
    const TCanvas whole = print();
    EXPECT_GT(whole.Count(0), 0);
    PaneOf(window)->SetFixedZoom(4096);
    PaneOf(window)->Scroll(SB_VERT, SB_BOTTOM);
    // After zooming in and scrolling to the bottom the print has to equal the first one. The zoom
    // is checked afterwards, because printing must also leave the view as it was.
    EXPECT_TRUE(print() == whole);
    EXPECT_EQ(PaneOf(window)->Map().Zoom(), 0.25f);
}

TEST(ProgressBar, FillsTheShareOfItsStage) {
    const TTestStatus window;
    TStatusBar bar;
    bar.SetWindow(window);
    // The stage is not kept in the bar but behind these free functions, so it has to be reset
    // before the first drawing.
    StartStages();
    // Each value is the middle of its stage, as the bar is drawn at 50 percent. With stages that
    // adjoin, they fit 0 to 40, 40 to 340, 340 to 360 and 360 to 400 pixels. The fifth drawing
    // equals the fourth, because the last stage is not left.
    for (const int filled : {20, 190, 350, 380, 380}) {
        bar.DrawProgressBar(50);
        const TCanvas canvas = TCanvas::Of(window);
        EXPECT_NEAR(canvas.Count(GetSysColor(COLOR_WINDOWTEXT), {0, 0, 400, 1}), filled, 1);
        NextStage();
    }
}

TEST(SearchText, HasTheComponentsBetweenTheTextAndItsIndices) {
    const TTestPane window;
    TPG_Window& pane = *PaneOf(window);
    const auto block = [&] { return std::string(TextOfBytes(pane.GetAllSearchTexts(nullptr).Span())); };
    EXPECT_EQ(block(), "");
    AddNote(pane.Page().users, {}, "x y");
    // The strings are built with explicit lengths because they contain zero bytes, at which they
    // would otherwise end.
    EXPECT_EQ(block(), std::string("\0\0\0\0xy", 6));
    AddLine(pane.Page(), "ab", {0, 0}, 40, 20);
    // Four bytes give the number of characters on the page, here 2, without those of the
    // components. Then come the page's "ab", the note's "xy" without its space, and two bytes of
    // index for each page character: 4 + 2 + 2 + 4 = 12.
    EXPECT_EQ(block(), std::string("\2\0\0\0abxy\0\0\1\0", 12));
}

TEST(ImageFiles, SurviveAFailedWrite) {
    const TTempFolder folder;
    const TTestPane window;
    window.Load(TinyPage("one"));
    const TCountedBlock block(100);
    const std::string path = folder.Write("old", BytesOfText("old"));
    // Each entry tells whether its write succeeded. The last function reports success as 0, so its
    // result is compared first.
    const std::function<bool()> writes[] = {
        [&] { return PG_WriteDibToFile(window, path.c_str()); },
        [&] { return PG_WriteDibToFile_Tiff(window, path.c_str()); },
        [&] { return PG_SaveMemToFile(block.Handle(), 100, path.c_str()) == 0; },
    };
    for (const auto& write : writes) {
        // Lives for one round, so each writer meets the failure itself. The file that was there
        // before must survive with its content.
        const TInjectedFault fault(FaultPoint::Write);
        EXPECT_FALSE(write());
        EXPECT_EQ(TextOfBytes(folder.Read("old")), "old");
    }
}

TEST(MemoryFiles, AnEmptyOneGetsNoBlockAndTheUserIsTold) {
    const TTempFolder folder;
    TMessageLog log;
    // Both results start with values that the call must overwrite, so leaving them alone would not
    // pass for an empty result.
    HGLOBAL block = INVALID_HANDLE_VALUE;
    int32_t size = -1;
    PG_ReadMemFromFile(&block, &size, folder.Write("empty", {}).c_str());
    EXPECT_EQ(std::pair(block, size), std::pair(HGLOBAL{}, 0));
    EXPECT_EQ(log.Take(), TMessageLog::Messages{"BŁĄD: Próba przydzielenia ujemnej pamięci"});
}

TEST(MemoryFiles, OneLongerThanABlockCanHoldGetsNoBlockAndNoBox) {
    const TTempFolder folder;
    TMessageLog log;
    // Sparse files: the library reads no byte of those that it refuses.
    for (const int64_t length : {kLargestCountedSize, kLargestCountedSize + 1, int64_t{INT32_MAX}}) {
        const std::string path = folder.Path("long");
        DeleteFileA(path.c_str());
        ASSERT_TRUE(TRK_File::CreateNew(path).Truncate(length));
        // Set up only after the file exists, so that the allocation which fails belongs to the
        // reading.
        const TInjectedFault fault(FaultPoint::Allocation);
        HGLOBAL block = INVALID_HANDLE_VALUE;
        int32_t size = -1;
        PG_ReadMemFromFile(&block, &size, path.c_str());
        EXPECT_EQ(std::pair(block, size), std::pair(HGLOBAL{}, 0)) << length;
        // Only a length that a block can hold is asked of the system, which then has no memory for it.
        EXPECT_EQ(fault.Happened(), length == kLargestCountedSize) << length;
        // A failed allocation is reported to the user, while a file too long for a block is turned
        // away silently.
        EXPECT_EQ(log.Take().size(), length == kLargestCountedSize ? 1u : 0u) << length;
    }
}

TEST(GdiBitmap, BecomesThePageImageAndIsDeleted) {
    const TTestPane window;
    std::array<uint16_t, 8> rows;
    rows.fill(0xFFFF);
    // The word is stored with its low byte first, so the row begins with 0xBF, binary 10111111.
    // Its second bit from the left is clear, which makes (1, 1) the one black pixel and also fixes
    // the order of rows and columns.
    rows[1] = 0xFFBF;
    const HBITMAP bitmap = CreateBitmap(16, rows.size(), 1, 1, rows.data());
    PaneOf(window)->LoadGdiBitmap(bitmap);
    const TRKDib image = window.Image();
    EXPECT_EQ(std::pair(image.Width(), image.Height()), std::pair(16, 8));
    EXPECT_EQ(std::pair(image.GetPixel(1, 1), image.GetPixel(2, 1)), std::pair(0, 1));
    // The call takes over the bitmap: a handle that has been deleted has no object type any more.
    EXPECT_EQ(GetObjectType(bitmap), 0u);
}

TEST(PageImage, ReadsTheSameWhateverItsTwoColoursAndIsTurnedOnlyWhenMostlyInk) {
    constexpr RGBQUAD kBlack = {0, 0, 0, 0}, kGrey = {128, 128, 128, 0}, kWhite = {255, 255, 255, 0};
    constexpr RGBQUAD kLight = {230, 230, 230, 0}, kDark = {40, 20, 20, 0}, kBlue = {255, 0, 0, 0};
    // The darker entry is the ink, wherever it stands, and a page more than half ink is turned. A BMP file
    // keeps the palette; on the other roads the page arrives in black and white, so only two colours equally
    // bright, which keep their bits as they are, read differently there.
    const struct {
        const char* what;
        std::array<RGBQUAD, 2> palette;
        // In `page` a '#' is the first palette entry, whatever its colour. With white first,
        // "########.." has its ink in the last two columns and is shown as "........##". With
        // black first, "######...." is six tenths ink, so it is turned and the ink becomes the
        // other four. Exactly half is not turned.
        Art page, byFile, byOthers;
    } pages[] = {
        {"white, narrower than a byte", {kBlack, kWhite}, {"......."}, {"......."}, {"......."}},
        {"half black in whole bytes",
         {kBlack, kWhite},
         {"####....", "....####"},
         {"####....", "....####"},
         {"####....", "....####"}},
        {"half black with its last partial byte",
         {kBlack, kWhite},
         {"#####....."},
         {"#####....."},
         {"#####....."}},
        {"mostly black", {kBlack, kWhite}, {"######...."}, {"......####"}, {"......####"}},
        {"white first, white text on black",
         {kWhite, kBlack},
         {"##........"},
         {"##........"},
         {"##........"}},
        {"white first, black text", {kWhite, kBlack}, {"########.."}, {"........##"}, {"........##"}},
        {"light first, light text on dark", {kLight, kDark}, {"##........"}, {"##........"}, {"##........"}},
        {"light first, dark text", {kLight, kDark}, {"########.."}, {"........##"}, {"........##"}},
        {"dark first, dark text", {kDark, kLight}, {"##........"}, {"##........"}, {"##........"}},
        {"dark first, light text on dark", {kDark, kLight}, {"########.."}, {"........##"}, {"........##"}},
        {"pure blue and white, a tie", {kBlue, kWhite}, {"#####....."}, {"#####....."}, {"#####....."}},
        {"grey and black, a tie", {kGrey, kBlack}, {"#####....."}, {".....#####"}, {".....#####"}},
        {"grey and black, mostly black", {kGrey, kBlack}, {"####......"}, {"####......"}, {"####......"}},
        {"black and grey, a tie", {kBlack, kGrey}, {"#####....."}, {"#####....."}, {"#####....."}},
        {"black and grey, mostly black", {kBlack, kGrey}, {"######...."}, {"......####"}, {"......####"}},
        {"black twice, a tie", {kBlack, kBlack}, {"#####....."}, {"#####....."}, {"#####....."}},
        {"black twice, mostly the first", {kBlack, kBlack}, {"######...."}, {"######...."}, {"......####"}},
        {"white twice, a tie", {kWhite, kWhite}, {"#####....."}, {"#####....."}, {"#####....."}},
        {"white twice, mostly the first", {kWhite, kWhite}, {"######...."}, {"######...."}, {"......####"}},
    };
    const TTempFolder folder;
    const TTestPane source, target;
    for (const auto& [what, palette, page, byFile, byOthers] : pages) {
        for (const TPageRoad& road : PageRoads(folder)) {
            TPageContent content;
            content.image = PageFromArt(page);
            // Replaces the palette after the pixels are set, so the same art can stand for
            // different colours.
            std::ranges::copy(palette, content.image.Palette().begin());
            PaneOf(source)->ReplacePage(std::move(content));
            road.Carry(source, target);
            const Art shown = ArtOf(PaneOf(target)->Page().image);
            EXPECT_EQ(shown, road.keepsPalette ? byFile : byOthers) << what << ", through " << road.name;
            // The page that arrived is sent back over the same road and must not change again. A
            // rule that turned its own result would swap ink and paper on each trip.
            road.Carry(target, source);
            EXPECT_EQ(ArtOf(PaneOf(source)->Page().image), shown) << what << ", again through " << road.name;
        }
    }
}

TEST(UnpagedText, ReplacesTheTextAndKeepsTheNotes) {
    const TTempFolder folder;
    const TTestPane window;
    TPG_Window& pane = *PaneOf(window);
    AddLine(pane.Page(), "old", {0, 0}, 40, 20);
    AddNote(pane.Page().users, {}, "note");
    // A file that cannot be read leaves the old text in place.
    pane.LoadTextFileIntoPage(folder.Path("missing.txt"));
    EXPECT_EQ(window.Text(), "old");
    pane.LoadTextFileIntoPage(folder.Write("new.txt", BytesOfText("new text\r\nunended")));
    // Loading replaces the old line. The last line of the file has no line end and does not become
    // part of the text, and the space does not appear in what the window returns.
    EXPECT_EQ(window.Text(), "newtext");
    EXPECT_EQ(PG_GetFormFieldCount(window), 1);
}

// A window with a scanned page that carries a note and a block from the host, and a small
// recognition base in a temporary folder. The tests run recognition on it, and it must either take
// place completely or leave all of this as it was.
struct AnnotatedScan : testing::Test {
    AnnotatedScan() {
        SaveTinyBase(folder.Path("ocr"));
        LoadAndAnnotate();
    }

    void LoadAndAnnotate() {
        window.Load(scan);
        AddNote(page.users, {}, "note");
        page.hostBlock.Set(BytesOfText("host"));
    }

    // Covers the image, the note, the host's block, the text and the recognised flag together, so
    // that a half finished recognition shows in at least one of them.
    bool IsUntouched() const {
        return std::ranges::equal(page.image.Packed(), scan.Packed()) && page.users.Count() == 1 &&
               !page.hostBlock.IsEmpty() && page.container.Page().text.Count() == 0 && !page.recognised;
    }

    const TTempFolder folder;
    const TRKDib scan = TinyPage("one phone");
    const TTestPane window;
    // Refers to the page inside the window, so the window has to be declared first.
    TPageContent& page = PaneOf(window)->Page();
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    TMessageLog log;
};

TEST_F(AnnotatedScan, IsKeptWhenTheDataPathIsMissingOrTooLong) {
    const std::string good = folder.Path("ocr"), tooLong(256, 'x');
    // The paths of a case are set one after the other. Where a good one comes first, recognition
    // still fails, so a later unusable path takes its place and is not simply ignored.
    const std::vector<std::string> cases[] = {{tooLong}, {good, tooLong}, {good, ""}};
    for (const std::vector<std::string>& paths : cases) {
        for (const std::string& path : paths) PG_SetDataPath(window, path.c_str());
        EXPECT_EQ(PG_RecogniteAll(window, nullptr, &options, nullptr), 0) << paths.size();
        EXPECT_EQ(log.Take(), TMessageLog::Messages{": Incorect data path"}) << paths.size();
        EXPECT_TRUE(IsUntouched());
    }
}

TEST_F(AnnotatedScan, IsKeptOrWhollyRecognisedWhicheverAllocationFails) {
    PG_SetDataPath(window, folder.Path("ocr").c_str());
    for (const FaultPoint point : kAllocationFaults) {
        // Each round lets one more allocation succeed before one fails, so the failure moves
        // through the whole recognition. The loop ends with the first run that is recognised
        // without meeting the fault.
        for (int successes = 0;; ++successes) {
            bool recognised = false;
            const bool faulted = RunWithFault(
                point, successes, [&] { recognised = PG_RecogniteAll(window, nullptr, &options, nullptr); });
            // Also keeps the loop from running on for ever, should recognition fail without a
            // fault.
            ASSERT_TRUE(recognised || (faulted && IsUntouched())) << successes;
            // A failed run has left the page untouched, as just asserted, so the next round can
            // start without loading it again.
            if (!recognised) continue;
            // The text follows the four bytes of its length, hence position 4.
            EXPECT_EQ(TextOfBytes(page.searchText.View()).find("onephone"), 4u) << successes;
            EXPECT_NEAR(page.Extent().cx, scan.Width(), 3) << successes;
            EXPECT_TRUE(page.users.IsEmpty() && page.hostBlock.IsEmpty());
            // Recognition has removed the note and the host's block, which the next round needs in
            // order to show that a failure keeps them.
            LoadAndAnnotate();
            if (!faulted) break;
        }
    }
}

TEST_F(AnnotatedScan, LeavesNothingBehindItsWindow) {
    // Measured before the window of this test exists. The fixture's own window is already
    // included, so only what the inner block leaves behind can change the pair.
    const auto before = std::pair(CountedBytes(), gdiHandlesHeld);
    std::weak_ptr<TPG_Window> object;
    {
        const TTestPane shown(300, 300);
        const TTestStatus status;
        object = PaneOf(shown);
        shown.Load(scan);
        PG_SetDataPath(shown, folder.Path("ocr").c_str());
        ASSERT_EQ(PG_RecogniteAll(shown, status, &options, nullptr), 1);
        // Has the window paint at once, so that the drawing objects it makes are part of the
        // comparison as well.
        UpdateWindow(shown);
    }
    // The weak pointer does not keep the object alive, so it shows whether destroying the window
    // released the last owner.
    EXPECT_TRUE(object.expired());
    EXPECT_EQ(std::pair(CountedBytes(), gdiHandlesHeld), before);
}

}  // namespace
