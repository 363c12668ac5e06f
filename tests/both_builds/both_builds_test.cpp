// The 32-bit and the 64-bit build against each other. They take turns in the current folder, in the order
// that CMakeLists.txt gives, and each names its files after itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/code_page.h"
#include "foundation/file.h"
#include "tests/support/page_painter.h"
#include "tests/support/test_pane.h"

namespace {

const std::string kThisBuild = sizeof(void*) == 4 ? "x86" : "x64";
const std::string kOtherBuild = sizeof(void*) == 4 ? "x64" : "x86";

const std::string kNote = "Pilne: do rąk własnych"_cp;
// Both builds must use the same key, as each opens what the other protected.
constexpr uint32_t kKey = 0x9E3779B9;

std::string Contents(const std::string& name) {
    // value() throws on an empty result, which fails the test.
    return std::string(TextOfBytes(ReadWholeFile(name).value()));
}

std::string Export(HWND pane, uint16_t target, const std::string& name) {
    TExportParams params = {1, 0, 0, 0, target, {}};
    SetField(params.name, name);
    EXPECT_EQ(ExportPG(pane, nullptr, &params), 1) << name;
    return Contents(name);
}

void AddNote(HWND pane) {
    PG_SetFullPage(pane);
    PG_AddNewUserNote(pane);
    // The drag from (100, 100) to (300, 160) spans the note, and the pane's child window is then
    // taken for its editor. The text goes in through that window, so the drag has to come first.
    SendMessageW(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageW(pane, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 160));
    SendMessageW(pane, WM_LBUTTONUP, 0, MAKELPARAM(300, 160));
    SetWindowTextW(GetWindow(pane, GW_CHILD), ToWide(kNote).c_str());
    // A click beside the editor stores its text.
    SendMessageW(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(400, 400));
}

/// Hard enough for every stage to have a say: askew, with letters that touch, and ink that is no text.
TEST(Start, PaintsThePage) {
    // Left over from an earlier run, these would let the comparisons pass without either build
    // having written anything.
    for (const char* build : {"x86", "x64"}) {
        for (const char* type : {".txt", ".rtf", ".pg"}) std::filesystem::remove(std::string(build) + type);
    }
    TPagePainter painter(kA4Width, 2200);
    painter.Text(200, 150, "Zażółć gęślą jaźń"_cp, {"Liberation Sans", 18, true});
    painter.Column(200, 350, 1000, PolishProse(), {"Liberation Serif", 9});
    painter.Column(1300, 350, 1000, EnglishProse(), {"Liberation Serif", 8, true, true});
    painter.Rect(1300, 1600, 600, 400);
    painter.Frame(2000, 1700, 150, 60, 3);
    const TTestPane pane;
    pane.Load(TurnedPage(painter.Page(), 1.5));
    ASSERT_EQ(PG_WriteDibToFile_Tiff(pane, "page.tif"), 1);
}

TEST(ThisBuild, SavesWhatItReads) {
    const TTestPane pane(500, 500);
    PG_LoadDIB(pane, "page.tif");
    TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    options.straighten = 1;
    // The names below have no folder, so the current one is noted before the trained files are
    // taken up, and put back before the first assertion can leave the test.
    const std::filesystem::path folder = std::filesystem::current_path();
    pane.UseTrainedFiles();
    const int32_t recognised = PG_RecogniteAll(pane, nullptr, &options, nullptr);
    std::filesystem::current_path(folder);
    ASSERT_EQ(recognised, 1);
    // Without a lower limit, two builds that read nothing would agree.
    EXPECT_GT(Export(pane, PG_EXPORT_TEXT_FILE, kThisBuild + ".txt").size(), 2500u);
    Export(pane, PG_EXPORT_RTF_FILE, kThisBuild + ".rtf");

    const std::string document = kThisBuild + ".pg";
    // The plain document goes in with 0 and the protected one with 1, into the same file. The
    // tests below read both back, so the second save must keep the first.
    ASSERT_EQ(PG_SaveCurrentToFile(pane, document.c_str(), nullptr, 0), 1);
    AddNote(pane);
    TPGFileHeader header = {};
    // The rest of hostData is zero, which ends the string that is compared after loading.
    std::ranges::copy(kThisBuild, header.hostData);
    header.isProtected = 1;
    header.key = kKey;
    ASSERT_EQ(PG_SaveCurrentToFile(pane, document.c_str(), &header, 1), 1);
}

// Needs the files of both builds, so each has to run ThisBuild before either comes here.
TEST(OtherBuild, ReadTheSameTextInTheSameFonts) {
    for (const char* type : {".txt", ".rtf"})
        EXPECT_EQ(Contents(kOtherBuild + type), Contents(kThisBuild + type));
}

TEST(OtherBuild, StoredTheSameBlocks) {
    TPGFileHeader ours = {}, theirs = {};
    ours.key = theirs.key = kKey;
    ASSERT_EQ(PG_LoadPGFromFile((kThisBuild + ".pg").c_str(), &ours, 1), 1);
    ASSERT_EQ(PG_LoadPGFromFile((kOtherBuild + ".pg").c_str(), &theirs, 1), 1);
    for (int i = 0; i < PG_BLOCK_HOST; ++i) {
        // Copies the bytes while the block is locked; the temporary that locks it ends with the
        // statement.
        const auto block = [i](const PGT& record) {
            return std::string(TextOfBytes(TLockedBlock(record.blocks[i]).First(record.sizes[i])));
        };
        // A page that keeps its image has no use for photos.
        EXPECT_TRUE(i == PG_BLOCK_PHOTOS || ours.transfer.sizes[i] > 0) << "block " << i;
        // EXPECT_TRUE keeps a failure from printing whole binary blocks.
        EXPECT_TRUE(block(theirs.transfer) == block(ours.transfer)) << "block " << i;
    }
    FreePGT(&ours.transfer);
    FreePGT(&theirs.transfer);
}

TEST(OtherBuild, SavedADocumentThatOpensHere) {
    const std::string document = kOtherBuild + ".pg";
    const TTestPane pane;
    ASSERT_EQ(PG_LoadCurrentFromFile(pane, document.c_str(), nullptr, 0), 1);
    // Compared with this build's own text, since ReadTheSameTextInTheSameFonts already sets the
    // two builds' texts side by side.
    EXPECT_EQ(Export(pane, PG_EXPORT_TEXT_FILE, kThisBuild + "_opened.txt"), Contents(kThisBuild + ".txt"));

    TPGFileHeader header = {};
    header.key = kKey;
    ASSERT_EQ(PG_LoadCurrentFromFile(pane, document.c_str(), &header, 1), 1);
    EXPECT_EQ(reinterpret_cast<const char*>(header.hostData), kOtherBuild);
    char note[256];
    PG_GetFormField(pane, 0, note);
    // The note was added between the two saves, so finding it shows that the second one was
    // opened.
    EXPECT_EQ(note, kNote);
}

}  // namespace
