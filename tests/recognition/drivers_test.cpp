/*
 * Runs painted pages through MainRecognitionProcess, and once through the separate steps
 * PageAnalisis and OCRProcess, against a tiny trained base in a temporary folder. The results are
 * compared as text, lines, fonts and leftover pieces. Recognition erases the text it reads from
 * the image itself, so each run needs a freshly painted page. TWatcher records the progress and
 * can cancel, while injected faults and shortened files check that a lack of memory or data is not
 * taken for success.
 */
#include <gtest/gtest.h>

#include "foundation/gdi_handles.h"
#include "foundation/progress.h"
#include "imaging/layout/page_container.h"
#include "pg_pane2.h"
#include "recognition/page/ocr_container.h"
#include "tests/support/heap_bytes.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tiny_base.h"

namespace {

constexpr TRecognitionParams kParams = {1, 2, 8, {20, 50, 20, 55}};

/// Uses every stage: a second font, an accent, marks, and two letters that touch.
const char* const kText = "one phone, no echo.\nhop on\nnóc ho_ep up\nTELL THE ELF"_cp;
// Blanks and the '_' give no character, and TextOf ends the last line with a newline too.
const char* const kRead = "onephone,noecho.\nhopon\nnóchoepup\nTELLTHEELF\n";

std::string TextOf(const TOCRContainer& page) {
    std::string text;
    // Both first and last are inclusive indexes into page.text. The codes are joined first and
    // converted to UTF-8 as a whole.
    for (const TLineHandle& line : page.lines) {
        for (int32_t i = line.first; i <= line.last; ++i) text += page.text.Get(i)->code;
        text += '\n';
    }
    return ToUtf8(text);
}

/// Notes the positions, and answers "cancel" to one of the reports.
struct TWatcher {
    size_t cancelAt = SIZE_MAX;
    std::vector<int32_t> positions = {};

    static int32_t WINAPI Report(int32_t position, void* user) {
        auto& watcher = *static_cast<TWatcher*>(user);
        watcher.positions.push_back(position);
        // The index of the report just noted decides, so the answer is 1 at most once, and the
        // code under test has to remember it.
        return watcher.positions.size() - 1 == watcher.cancelAt;
    }
};

// Writes the trained base under the name prefix dataPath before each test. The member folder must
// be declared before dataPath, whose initialiser asks it for the path; the constructor body then
// finds both ready.
class Recognition : public testing::Test {
protected:
    Recognition() { EXPECT_TRUE(SaveTinyBase(dataPath)); }

    int32_t Recognise(const TRKDib& image, TWatcher* watcher = nullptr) {
        page.Clear();
        return MainRecognitionProcess(kParams, image.Handle(), dataPath.c_str(), &page,
                                      watcher ? TWatcher::Report : nullptr, watcher);
    }

    TTempFolder folder;
    std::string dataPath = folder.Path("tiny");
    TOCRContainer page;
};

TEST_F(Recognition, ReadsCharactersLinesAndFonts) {
    ASSERT_EQ(Recognise(TinyPage(kText)), 1);
    ASSERT_EQ(TextOf(page), kRead);

    ASSERT_EQ(page.fonts.Count(), 2);
    EXPECT_STREQ(page.fonts.Get(0)->lfFaceName, "Times New Roman CE");
    EXPECT_STREQ(page.fonts.Get(1)->lfFaceName, "Arial CE");
    for (const LOGFONTA& font : page.fonts)
        EXPECT_EQ(std::pair(font.lfHeight, font.lfWidth), std::pair(60L, 24L));
    for (int32_t i = 0; const TLineHandle& line : page.lines) {
        EXPECT_EQ(line.font, i == 3 ? 1 : 0) << i;
        EXPECT_NEAR(line.x, 102, 1) << i;
        EXPECT_NEAR(line.y, 100 + i * kTinyLinePitch, 1) << i;
        ++i;
    }
    EXPECT_EQ(*page.text.Get(0), (TCharData{'o', 100, 102, 127}));
    EXPECT_EQ(page.pieces.Count(), 0) << "the accent and the marks leave the image with their text";
}

TEST_F(Recognition, ReadsBoxAfterBoxAndKeepsWhatItCannotReadAsPieces) {
    TPagePainter painter(1800, 1000);
    // The right-hand boxes are painted first, so the left-to-right order of the output has to come
    // from the layout.
    PaintTinyText(painter, 1100, 100, "cup nope\nonce upon");
    PaintTinyText(painter, 100, 100, "hen chop\npunch one");
    PaintTinyText(painter, 100, 500, "ounce\nepoch", 2);
    painter.Frame(1400, 800, 16, 10);
    painter.Rect(1600, 800, 4, 2);
    ASSERT_EQ(Recognise(painter.Page()), 1);

    EXPECT_EQ(TextOf(page), "henchop\npunchone\nounce\nepoch\ncupnope\nonceupon\n");
    ASSERT_EQ(page.fonts.Count(), 2) << "boxes share their fonts";
    EXPECT_EQ(page.fonts.Get(page.lines.Get(2)->font)->lfHeight, 120);
    ASSERT_EQ(page.pieces.Count(), 1);
    EXPECT_EQ(*page.pieces.Get(0), (TPicturePiece{1400, 800, 3, 5}));
    // The text is gone from the painter's own image. What stays is the one-pixel frame, 2 * 16 + 2
    // * 10 - 4 = 48 pixels, and the 4 by 2 speck, which is too little to be reported as a piece.
    EXPECT_EQ(CountBlack(painter.Page()), 48 + 8);
}

TEST_F(Recognition, LeavesALineOfNoKnownFontInTheImage) {
    ASSERT_EQ(Recognise(TinyPage("one phone\nhen aaa")), 1);
    ASSERT_EQ(TextOf(page), "onephone\nhen\n");
    EXPECT_STREQ(page.fonts.Get(page.lines.Get(1)->font)->lfFaceName, "");
    // As many pieces as the second line has letters: "hen" is reported as text and stays in the
    // image as well.
    EXPECT_EQ(page.pieces.Count(), 6);
}

TEST_F(Recognition, ProgressRisesTo100AndAnyCancelEndsTheWorkCleanly) {
    TWatcher whole;
    ASSERT_EQ(Recognise(TinyPage(kText), &whole), 1);
    // Finding no neighbours of which the first is greater or equal means that the positions
    // strictly rise.
    EXPECT_EQ(std::ranges::adjacent_find(whole.positions, std::greater_equal()), whole.positions.end());
    EXPECT_EQ(whole.positions.front(), 0);
    EXPECT_EQ(whole.positions.back(), 100);

    // Measured after a full run, so memory that is taken once and kept does not count as lost.
    const int64_t bytesHeld = HeapBytesInUse();
    for (size_t report = 0; report < whole.positions.size(); ++report) {
        const int32_t position = whole.positions[report];
        TWatcher watcher = {report};
        // From 91 on, all boxes are read and the page may be finished all the same.
        if (Recognise(TinyPage(kText), &watcher) != 0) {
            EXPECT_GE(position, 91);
            EXPECT_EQ(TextOf(page), kRead);
        }
        // The cancelled report is the one at index report, so at most two more may follow while
        // the work winds up.
        EXPECT_LE(watcher.positions.size(), report + 3) << position;
    }
    EXPECT_EQ(gdiHandlesHeld, 0);
    constexpr int64_t kHalfAListBlock = 32'000;
    EXPECT_LT(HeapBytesInUse() - bytesHeld, kHalfAListBlock);
}

/// What a recognition left in the page that can be compared with another.
struct TPageRead {
    std::string text;
    std::vector<TPicturePiece> pieces;
    Bytes masks;

    explicit TPageRead(const TOCRContainer& page)
        : text(TextOf(page)),
          pieces(page.pieces.begin(), page.pieces.end()),
          masks(page.bytes.begin(), page.bytes.end()) {}
};

TEST_F(Recognition, WantOfMemoryNeverPassesForSuccess) {
    const TMessageLog messagesOfTheTree;
    const auto paint = [] {
        // The frame's mask alone needs a second block of mask bytes.
        TPagePainter painter(1000, 1700);
        PaintTinyText(painter, 100, 100, "nóc, ho_ep up\nhop on ."_cp);
        painter.Frame(20, 300, 960, 1380);
        return painter.Take();
    };
    const auto recognise = [&](const TRKDib& image, TOCRContainer& result) {
        return MainRecognitionProcess(kParams, image.Handle(), dataPath.c_str(), &result, nullptr, nullptr);
    };
    const auto whole = std::make_unique<TOCRContainer>();
    ASSERT_EQ(recognise(paint(), *whole), 1);
    const TPageRead wholeRead(*whole);
    ASSERT_EQ(wholeRead.text, "nóc,hoepup\nhopon.\n");
    ASSERT_GT(wholeRead.masks.size(), size_t{65535});

    // Fails the first allocation, then the second and so on, until a run ends without meeting the
    // fault. A run may get over a failed allocation, but then its result must equal the
    // undisturbed one.
    for (const FaultPoint point : kAllocationFaults) {
        int failures = 0;
        for (int successes = 0;; ++successes) {
            // Made outside RunWithFault, so that the faults strike recognition alone.
            const TRKDib image = paint();
            const auto result = std::make_unique<TOCRContainer>();
            bool recognised = false;
            const bool faulted =
                RunWithFault(point, successes, [&] { recognised = recognise(image, *result) != 0; });
            const TPageRead read(*result);
            if (recognised) {
                EXPECT_EQ(read.text, wholeRead.text) << "allocation " << successes;
                EXPECT_TRUE(read.pieces == wholeRead.pieces && read.masks == wholeRead.masks)
                    << "allocation " << successes << ": " << read.pieces.size() << " pieces";
            } else {
                ++failures;
            }
            int64_t maskBytes = 0;
            // This holds after failures too: a piece without its mask, or mask bytes without their
            // piece, would upset the sum.
            for (const TPicturePiece& piece : read.pieces) maskBytes += piece.MaskSize();
            EXPECT_EQ(std::ssize(read.masks), maskBytes) << "allocation " << successes;
            if (!faulted) break;
        }
        EXPECT_GT(failures, 10);
    }
}

TEST_F(Recognition, FailsOnAnyDamagedTrainedFile) {
    const TMessageLog messagesOfTheTree;
    const std::vector<std::string> names = folder.FileNames();
    EXPECT_EQ(names.size(), 23u);
    for (const std::string& name : names) {
        const Bytes sound = folder.Read(name);
        // One missing byte must be enough to fail. The files must not be empty, or size() - 1
        // would wrap around. The sound bytes go back at the end of the turn, so one file at a time
        // is damaged.
        folder.Write(name, ByteView(sound).first(sound.size() - 1));
        EXPECT_EQ(Recognise(TinyPage(kText)), 0) << name;
        EXPECT_EQ(page.text.Count(), 0) << name;
        folder.Write(name, sound);
    }
}

TEST_F(Recognition, AMissingFileCountsAsEmpty) {
    ASSERT_TRUE(DeleteFileA(folder.Path("tiny.0cp").c_str()));
    EXPECT_EQ(Recognise(TinyPage("hen chop\npunch one")), 1);
    EXPECT_EQ(page.text.Count(), 0);
    // Each letter ends up as a piece: 3 + 4 + 5 + 3 = 15.
    EXPECT_EQ(page.pieces.Count(), 15);
}

TEST_F(Recognition, RefusesWhatItCannotWorkOn) {
    const TRKDib image = TinyPage(kText);
    EXPECT_EQ(MainRecognitionProcess(kParams, image.Handle(), dataPath.c_str(), nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(MainRecognitionProcess(kParams, image.Handle(), nullptr, &page, nullptr, nullptr), 0);
    EXPECT_EQ(MainRecognitionProcess(kParams, image.Handle(), "", &page, nullptr, nullptr), 0);
    EXPECT_EQ(page.xStep, 2);

    // An image without pixels fails as well, but the page then holds the caller's xStep.
    EXPECT_EQ(Recognise(TRKDib()), 0);
    EXPECT_EQ(page.xStep, kParams.xStep);

    TWatcher watcher;
    EXPECT_EQ(Recognise(TinyPage(""), &watcher), 0);
    // A blank page ends the work at position 10.
    EXPECT_EQ(watcher.positions.back(), 10);
}

TEST_F(Recognition, TheStepsRunOnTheirOwnAndMovePicturesOutOfTheImage) {
    TPagePainter painter(1000, 700);
    PaintTinyText(painter, 100, 100, kText);
    TPageContainer layout;
    TWatcher watcher;
    TCascadeProgres progress(TWatcher::Report, &watcher);
    ASSERT_EQ(PageAnalisis(painter.Handle(), dataPath.c_str(), &layout, &progress), 1);

    // Painted after the layout was made, so its box is added by hand. Boxes include their last
    // pixel: 101 pixels from 800 reach 900.
    painter.Rect(800, 500, 101, 101);
    layout.pictureBoxes.Append({{800, 500, 900, 600}});
    ASSERT_EQ(OCRProcess(kParams, painter.Handle(), dataPath.c_str(), &page, &layout, &progress), 1);
    EXPECT_EQ(TextOf(page), kRead);
    ASSERT_EQ(page.photos.Count(), 1);
    EXPECT_EQ(*page.photos.Get(0), (TFotoRect{800, 500, 900, 600}));
    EXPECT_EQ(page.pieces.Count(), 0);
    // Run on their own, the steps report up to 1000 instead of 100, and must close each level of
    // progress they open.
    EXPECT_EQ(watcher.positions.back(), 1000);
    EXPECT_EQ(progress.Depth(), 0);
}

TEST_F(Recognition, TheLayoutFailsWhereItsListsCannotHoldThePage) {
    // The layout's run store takes 1,638,000 runs, and its object list 511,500 objects.
    const auto hatched = [](int rows) {
        TPagePainter painter(4000, rows);
        painter.Hatch(0, 0, 4000, rows);
        return painter.Take();
    };
    const auto specked = [](int rows) {
        TPagePainter painter(2000, rows);
        for (int y = 0; y < rows; y += 2) {
            // Steps of 2 leave white around each speck, diagonally too, so each is an object of
            // its own.
            for (int x = 0; x < 2000; x += 2) painter.Rect(x, y, 1, 1);
        }
        return painter.Take();
    };
    // Both sides of each limit: 2,000 * 800 = 1,600,000 runs fit and 2,000 * 830 = 1,660,000 do
    // not; 1,000 * 500 = 500,000 specks fit and 1,000 * 520 = 520,000 do not.
    const struct {
        const char* what;
        TRKDib page;
        int32_t found;
    } cases[] = {
        {"2,000 runs a row on 800 rows", hatched(800), 1},
        {"the same on 830 rows", hatched(830), 0},
        {"1,000 specks a row on 500 rows of them", specked(1000), 1},
        {"the same on 520 rows", specked(1040), 0},
    };
    for (const auto& c : cases) {
        TPageContainer layout;
        TWatcher watcher;
        TCascadeProgres progress(TWatcher::Report, &watcher);
        EXPECT_EQ(PageAnalisis(c.page.Handle(), dataPath.c_str(), &layout, &progress), c.found) << c.what;
    }
}

}  // namespace
