// The sample host's command line, run as a program of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sstream>

#include "foundation/code_page.h"
#include "host/sample_page.h"
#include "tests/support/page_painter.h"
#include "tests/support/test_pane.h"

namespace {

std::string WithSingleSpaces(const std::string& text) {
    std::istringstream words(text);
    std::string joined;
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// Each test gets a folder of its own. A run writes its output to the files stdout and stderr
// there, and the next run replaces them, so they have to be read in between.
struct Host : testing::Test {
    /// Runs in the temporary folder, and returns the exit code.
    int Run(const std::string& arguments) const {
        char self[MAX_PATH];
        // The call fills the buffer and returns the length before the string copies from it.
        const std::string program(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
        const std::string host = program.substr(0, program.rfind('\\')) + "\\pg_host.exe";
        // The host starts only if the change of folder works; /d lets it change the drive too.
        // Relative names in the arguments then mean files in the temporary folder.
        return std::system(
            ("cd /d \"" + folder.Path() + "\" && \"" + host + "\" " + arguments + " >stdout 2>stderr")
                .c_str());
    }

    std::string Read(const std::string& name) const { return std::string(TextOfBytes(folder.Read(name))); }

    const TTempFolder folder;
};

TEST_F(Host, PrintsItsOwnSamplePageWordForWord) {
    EXPECT_EQ(Run(""), 0) << Read("stderr");
    const std::string printed = Read("stdout");
    // Looks for the line break after the heading, which the comparison below cannot see.
    EXPECT_NE(printed.find("Strona przykładowa\n"), std::string::npos) << printed;
    EXPECT_EQ(WithSingleSpaces(printed), WithSingleSpaces(ToUtf8(FromWide(SamplePageText()))));
}

TEST_F(Host, NamesEachBadFileAndReadsTheOthers) {
    TPagePainter painter(1600, 500);
    // Saved before anything is painted, so one painter gives both the blank page and the good one.
    painter.Page().SaveBmp(folder.Path("blank.bmp"));
    painter.Column(100, 100, 1400, "Ona ma dom nad morzem, a on ma mały sad."_cp);
    painter.Page().SaveBmp(folder.Path("good.bmp"));
    folder.Write("empty.bmp", {});

    // One good file does not make up for the bad ones: the exit code is 1, though its text is
    // written.
    EXPECT_EQ(Run("ocr --out . missing.tif empty.bmp blank.bmp good.bmp"), 1);
    EXPECT_NE(Read("good.txt").find("ma mały sad"), std::string::npos) << Read("good.txt");
    const std::string errors = Read("stderr");
    // One line for each of the three bad files, and none for the good one.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 3) << errors;
    EXPECT_NE(errors.find("blank.bmp: nothing read: the page holds no text, or more than"), std::string::npos)
        << errors;

    EXPECT_EQ(Run("ocr --rtf --out . good.bmp"), 0);
    EXPECT_TRUE(Read("good.rtf").starts_with("{\\rtf1"));
    // A bad argument gives 2, to tell it from a file that failed.
    EXPECT_EQ(Run("ocr --dpi x good.bmp"), 2);
}

TEST_F(Host, StoresThePagesAsOneDocument) {
    for (const std::string word : {"dom", "sad"}) {
        TPagePainter painter(1600, 500);
        painter.Column(100, 100, 1400, "Ona ma stary " + word + " nad morzem, a on tam mieszka.");
        painter.Page().SaveBmp(folder.Path(word + ".bmp"));
    }
    // The name is already taken, so saving has to replace a file that is no document.
    const std::string document = folder.Write("pages", BytesOfText("an older file"));
    EXPECT_EQ(Run("ocr --save pages dom.bmp sad.bmp"), 0) << Read("stderr");
    const TTestPane pane;
    ASSERT_EQ(PG_LoadCurrentFromFile(pane, document.c_str(), nullptr, 1), 1);
    // "sad" is only on the second image, so this shows that the document holds more than the
    // first.
    EXPECT_NE(pane.Text().find("starysad"), std::string::npos) << pane.Text();

    EXPECT_EQ(Run("ocr --save no/folder dom.bmp"), 1);
    EXPECT_NE(Read("stdout").find("stary dom"), std::string::npos) << "the text is printed all the same";
}

}  // namespace
