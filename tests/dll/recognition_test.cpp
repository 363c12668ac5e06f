// From a loaded page to its text, and what the host may do on the way.
#include <gtest/gtest.h>

#include "tests/support/canvas.h"
#include "tests/support/page_painter.h"
#include "tests/support/page_roads.h"
#include "tests/support/test_pane.h"
#include "tests/support/tiny_base.h"

namespace {

// Drives PG_RecogniteAll through real windows and checks what it leaves in them: text, header and
// image. The fixture writes a small recognition base to a temporary folder, points the window at
// it and loads a painted page; Recognise then runs with options and a cancel flag that a test may
// change first. Callbacks given to a status window run while recognition pumps messages, and play
// a host that cancels, loads, destroys or nests in the middle of a run. The last two tests do
// without the fixture and use the trained files.
constexpr const char* kLines = "one phone\nhop on";
// Text() gives neither spaces nor line breaks, so the 13 letters of kLines stand together.
constexpr const char* kLetters = "onephonehopon";

/// The same page with 8 bits a pixel and a resolution of its own.
TRKDib InGrey(const TRKDib& page) {
    TRKDib grey;
    grey.Create(page.Width(), page.Height(), 8);
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) *grey.PixelPtr(x, y) = page.GetPixel(x, y);
    }
    return grey;
}

struct Recognition : testing::Test {
    Recognition() {
        // The members are built before this body runs, so folder and pane are ready. The base must
        // be on disk before a window is sent to read it.
        SaveTinyBase(folder.Path("ocr"));
        Prepare(pane);
    }

    void Prepare(const TTestPane& window) const {
        PG_SetDataPath(window, folder.Path("ocr").c_str());
        window.Load(scan);
    }

    // Returns 1 for a page that was read and 0 for a run that gave way. The flag goes in by
    // address, so a callback can set it during the call.
    int32_t Recognise(HWND status = nullptr) { return PG_RecogniteAll(pane, status, &options, &cancel); }

    const TTempFolder folder;
    TRKDib scan = TinyPage(kLines);
    const TTestPane pane;
    TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    // What the flag holds before a call does not cancel it: runs that start with this 7, or with
    // the 1 left by a cancelled run, still return 1.
    uint32_t cancel = 7;
};

TEST_F(Recognition, GivesTheTextAndKeepsASmallerImage) {
    ASSERT_EQ(Recognise(), 1);
    EXPECT_EQ(pane.Text(), kLetters);
    // The factor counts in thousandths: 2500 divides each side by 2.5, hence the width times 0.4.
    // The area falls to 0.4 x 0.4 = 0.16, so about a sixth of the black should remain, and a
    // seventh is the lower bound.
    EXPECT_EQ(pane.Header().resolutionFactor, 2500);
    EXPECT_EQ(pane.Header().backgroundColour, 0xFFFFFFu);
    EXPECT_NEAR(pane.Image().Width(), scan.Width() * 0.4, 1);
    EXPECT_GT(CountBlack(pane.Image()), CountBlack(scan) / 7) << "the letters are still on it";

    TExportParams params = {1, 0, 0, 0, PG_EXPORT_TEXT_FILE, {}};
    SetField(params.name, folder.Path("page.txt"));
    ASSERT_EQ(ExportPG(pane, nullptr, &params), 1);
    // The exported file has the line break that Text() leaves out.
    EXPECT_NE(TextOfBytes(folder.Read("page.txt")).find("phone\r\n"), std::string_view::npos);
    // Nothing has created this folder, so the file cannot be opened.
    SetField(params.name, folder.Path("no\\folder.txt"));
    EXPECT_EQ(ExportPG(pane, nullptr, &params), 0);
    params.target = PG_EXPORT_RTF_FILE;
    EXPECT_EQ(SetSelectionExport(pane, nullptr, &params), PG_EXPORT_RTF_FILE);

    PG_SetDataPath(pane, "");
    EXPECT_EQ(Recognise(), 1) << "it is not done twice";
}

TEST_F(Recognition, DerivesTheReductionFromTheResolution) {
    // Pixels per metre times 0.0254 are cut to whole dpi: 11811 gives 299.9994, hence 299. A
    // resolution of 0 counts as 400 dpi. The reduction is dpi over working resolution, rounded but
    // at least 1: 299 / 200 gives 1, 310 / 200 gives 2, 99 / 400 gives 1.
    const struct {
        LONG pixelsPerMetre;
        uint16_t working, dpi, reduction;
    } cases[] = {
        {0, 200, 400, 2}, {11811, 200, 299, 1}, {12205, 200, 310, 2}, {3937, 400, 99, 1}, {0, 0, 400, 2}};
    for (const auto& c : cases) {
        scan.InfoHeader()->biXPelsPerMeter = scan.InfoHeader()->biYPelsPerMeter = c.pixelsPerMetre;
        options.workingResolution = c.working;
        // The window has to take the page again: it carries the new resolution, and a page already
        // read is not read a second time.
        pane.Load(scan);
        ASSERT_EQ(Recognise(), 1);
        EXPECT_EQ(pane.Header().yResolution, c.dpi);
        EXPECT_EQ(pane.Header().xReduction, c.reduction) << c.dpi;
    }
}

TEST_F(Recognition, ShowsThePageAsItWasGiven) {
    // A factor of 0 leaves the size alone and is reported as 1000, one to one.
    options.resolutionFactor = 0;
    options.thickenThreshold = 8;
    ASSERT_EQ(Recognise(), 1);
    EXPECT_EQ(ArtOf(pane.Image()), ArtOf(scan)) << "not thickened";
    EXPECT_EQ(pane.Header().resolutionFactor, 1000);

    pane.Load(scan);
    // Inverted after loading, so the window really holds a negative when recognition starts. The
    // letters are still found, and the image comes back as negative as it was.
    PG_InversBMP(pane);
    const Art negative = ArtOf(pane.Image());
    ASSERT_EQ(Recognise(), 1);
    EXPECT_EQ(pane.Text(), kLetters);
    EXPECT_EQ(ArtOf(pane.Image()), negative);
}

TEST_F(Recognition, KeepsThePageAsItWasWhereEnlargingWouldMakeItLargerThanAPageCanBe) {
    // A factor of 30 would enlarge each side 1000 / 30 = 33.3 times.
    options.resolutionFactor = 30;
    ASSERT_EQ(Recognise(), 1);
    EXPECT_EQ(pane.Header().resolutionFactor, 1000) << "33,333 pixels wide";
    const TRKDib kept = pane.Image();
    EXPECT_EQ(std::pair(kept.Width(), kept.Height()), std::pair(scan.Width(), scan.Height()));
    EXPECT_EQ(CountBlack(kept), CountBlack(scan));

    const std::string document = folder.Path("doc");
    const TTestPane copy;
    // The page that was kept must also fit through a document file, whose loader has to accept its
    // size.
    ASSERT_EQ(PG_SaveCurrentToFile(pane, document.c_str(), nullptr, 0), 1);
    ASSERT_EQ(PG_LoadCurrentFromFile(copy, document.c_str(), nullptr, 0), 1);
    EXPECT_EQ(copy.Text(), kLetters);
}

TEST_F(Recognition, ShowsAPalettePageByItsText) {
    const TTestPane shown(500, 300);
    PG_SetDataPath(shown, folder.Path("ocr").c_str());
    shown.Load(InGrey(scan));
    ASSERT_EQ(PG_RecogniteAll(shown, nullptr, &options, nullptr), 1);
    EXPECT_EQ(shown.Text(), kLetters);
    // No image is kept for the 8-bit page, so whatever the canvas shows below is drawn from the
    // recognised text.
    EXPECT_TRUE(shown.Image().IsEmpty());
    const TCanvas screen = TCanvas::Of(shown);
    EXPECT_GT(screen.Count(0, {30, 30, 470, 270}), 500);
    EXPECT_GT(screen.Count(0xFFFFFF), 500 * 300 * 3 / 4);
}

TEST_F(Recognition, ThatIsCancelledChangesNothing) {
    TTestStatus status;
    // Set from inside the run, when the call has already begun to watch the flag.
    status.WhenPumped([&] { cancel = 1; });
    EXPECT_EQ(Recognise(status), 0);
    EXPECT_EQ(ArtOf(pane.Image()), ArtOf(scan));
    EXPECT_EQ(pane.Text(), "");
    EXPECT_EQ(pane.Header().resolutionFactor, 1000);
    // The flag still holds 1 here, and the page is as it was, so a second run can read it.
    EXPECT_EQ(Recognise(status), 1);
}

TEST_F(Recognition, GivesWayToAPageThatIsLoadedMeanwhile) {
    const TRKDib other = TinyPage("open");
    TTestStatus status;
    // The page is replaced under the running recognition, which must drop its result instead of
    // writing it over the new page.
    status.WhenPumped([&] { pane.Load(other); });
    EXPECT_EQ(Recognise(status), 0);
    EXPECT_EQ(ArtOf(pane.Image()), ArtOf(other));
    ASSERT_EQ(Recognise(status), 1);
    EXPECT_EQ(pane.Text(), "open");
}

TEST_F(Recognition, IsCancelledWithItsWindow) {
    TTestStatus status;
    std::optional<TTestPane> successor;
    status.WhenPumped([&] {
        DestroyWindow(pane);
        // A successor made at once may be given whatever the destroyed window freed. The run must
        // not take it for its own window.
        Prepare(successor.emplace());
    });
    EXPECT_EQ(Recognise(status), 0);
    EXPECT_EQ(successor->Text(), "");
}

TEST_F(Recognition, CanNestOnlyInAnotherWindow) {
    const TTestPane other;
    Prepare(other);
    TTestStatus status;
    status.WhenPumped([&] {
        // This window is busy with the outer run and refuses a second one; the other window has
        // its own page and can be read to the end meanwhile.
        EXPECT_EQ(PG_RecogniteAll(pane, status, &options, nullptr), 0);
        EXPECT_EQ(PG_RecogniteAll(other, status, &options, nullptr), 1);
    });
    EXPECT_EQ(Recognise(status), 1);
    EXPECT_EQ(pane.Text(), kLetters);
    EXPECT_EQ(other.Text(), kLetters);
}

TEST(RecognisedPage, ComesBackAsItWasKeptThoughMostOfItIsBlack) {
    // A third of the page is black, but the dots run together where black wins as the kept image shrinks.
    TPagePainter painter(1200, 1500);
    const int pictureTop = painter.Column(60, 40, 1080, EnglishProse().substr(0, 240)) + 20;
    for (int y = pictureTop; y < pictureTop + 1000; ++y) {
        for (int x = 60; x < 1140; ++x) {
            // Black squares of 2 x 2 pixels in a chequerboard fill half of 1080 x 1000, which is
            // 540,000 pixels. A third of the page is 600,000, which leaves 60,000 for the text
            // above.
            if ((x / 2 + y / 2) % 2 == 0) painter.Page().SetPixel(x, y, 0);
        }
    }
    ASSERT_LT(CountBlack(painter.Page()) * 3, 1200 * 1500);
    const TTempFolder folder;
    const TTestPane pane, copy;
    pane.UseTrainedFiles();
    pane.Load(painter.Page());
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    ASSERT_EQ(PG_RecogniteAll(pane, nullptr, &options, nullptr), 1);
    const TRKDib kept = pane.Image();
    // The sides are multiplied in 64 bits, to match the doubled count.
    ASSERT_GT(CountBlack(kept) * 2, int64_t{kept.Width()} * kept.Height());
    TRKDib turned;
    ASSERT_TRUE(turned.CopyFrom(kept));
    turned.Invert();

    // A file holds only the image, which is taken for a negative as any other would be.
    for (const TPageRoad& road : PageRoads(folder)) {
        road.Carry(pane, copy);
        // EXPECT_TRUE keeps two whole pages of art out of the failure message.
        EXPECT_TRUE(ArtOf(copy.Image()) == ArtOf(road.keepsPage ? kept : turned)) << road.name;
        EXPECT_EQ(copy.Text(), road.keepsPage ? pane.Text() : "") << road.name;
    }
}

/// One that was not all read is left as it was.
TEST(OverfullPage, IsNotReportedRead) {
    // Both pages carry the same two lines of text, so the hatching alone decides between read and
    // not read.
    const auto pictured = [](bool hatched) {
        TPagePainter painter(4000, 1400);
        painter.Text(100, 60, "Above the picture");
        if (hatched) painter.Hatch(0, 200, 4000, 830);
        painter.Text(100, 1150, "Below the picture");
        return painter.Take();
    };
    const struct {
        const char* what;
        TRKDib page;
        const char* read;
    } cases[] = {
        {"the text alone", pictured(false), "AbovethepictureBelowthepicture"},
        {"the text around a picture of more runs than a list holds", pictured(true), ""},
    };
    const TTestPane pane;
    pane.UseTrainedFiles();
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    for (const auto& c : cases) {
        pane.Load(c.page);
        // The expected answer follows from the expected text: 1 where there is some, 0 where there
        // is none.
        EXPECT_EQ(PG_RecogniteAll(pane, nullptr, &options, nullptr), *c.read != '\0') << c.what;
        const std::string read = pane.Text();
        EXPECT_TRUE(read == c.read) << c.what << ": " << read.size() << " characters, from "
                                    << read.substr(0, 40);
        if (*c.read == '\0') {
            // An image that had been shrunk for keeping would have lost most of its black.
            EXPECT_EQ(CountBlack(pane.Image()), CountBlack(c.page)) << c.what;
        }
    }
}

}  // namespace
