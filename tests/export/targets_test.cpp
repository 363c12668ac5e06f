/*
 * Exports typed pages to files, the clipboard, a memory block, a word processor and a spreadsheet,
 * and compares the text or the commands that arrive. The fixture holds the page, the writer and a
 * folder; Export sets the parameters and then sends the page through the writer. The writer lives
 * as long as the test, so a rectangle set with SetExportRect holds for the exports after it. The
 * word processor and the spreadsheet need a running TTestServer, which collects their commands.
 */
#include <numeric>

#include "export/page_export.h"
#include "export/writer/line_end.h"
#include "export/writer/memory_text.h"
#include "foundation/byte_reader.h"
#include "foundation/global_memory.h"
#include "tests/export/test_server.h"
#include "tests/support/injected_fault.h"
#include "tests/support/typed_page.h"

namespace {

/// The first two lines of the left column, up to their fourth characters, in window pixels.
constexpr RECT kSelection = {0, 0, 35, 35};

struct TMemoryResult {
    std::string text;
    std::vector<int16_t> entries;
};

Bytes ClipboardBytes(UINT format) {
    OpenClipboard(nullptr);
    Bytes bytes;
    std::ranges::copy(TLockedBlock(GetClipboardData(format)).Span(), std::back_inserter(bytes));
    CloseClipboard();
    return bytes;
}

/// In UTF-8, after checking that programs which ask for Unicode get the same.
std::string ClipboardText() {
    const std::string text = reinterpret_cast<const char*>(ClipboardBytes(CF_TEXT).data());
    EXPECT_EQ(reinterpret_cast<const wchar_t*>(ClipboardBytes(CF_UNICODETEXT).data()), ToWide(text));
    return ToUtf8(text);
}

std::string Joined(const Lines& lines) {
    return std::accumulate(lines.begin(), lines.end(), std::string());
}

class ExportTargets : public testing::Test {
protected:
    ExportTargets() {
        page.window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }
    ~ExportTargets() override { DestroyWindow(page.window); }

    /// The lines are listed across both columns, as a reader would not meet them.
    void TypeTwoColumns() {
        const int32_t bold = page.AddFont("Arial CE", 40, FW_BOLD);
        // The face name has characters with a meaning of their own in RTF or in a quoted command:
        // a quotation mark, a brace, a semicolon and a backslash. The tests check how each target
        // writes them.
        const int32_t italic = page.AddFont("A\"{;\\", 40, FW_NORMAL, true);
        page.Type(0, 0, "Żółw"_cp, bold);
        page.Type(400, 0, "7   \"{\\}", italic);
        page.Type(0, 40, "je sa-");
        page.Type(0, 80, "łatę"_cp);
        // The "7" ends at 418 and the quotation mark starts at 480, so this piece lies in the gap
        // between them and the text gets a '~'.
        page.pieces = {{440, 5, 456, 35}};
    }

    bool Export(uint16_t target, bool lineBreaks = true, bool append = false) {
        const bool toFile = target == PG_EXPORT_TEXT_FILE || target == PG_EXPORT_RTF_FILE;
        TExportParams params = ExportTo(target, toFile ? folder.Path(kFile) : documentName);
        params.lineBreaks = lineBreaks;
        params.append = append;
        writer.SetParams(params);
        return ExportPageText(page, writer);
    }

    std::string FileText() const { return ToUtf8(TextOfBytes(folder.Read(kFile))); }

    TMemoryResult Memory() const {
        // The block holds a count, that many bytes of text and as many 16-bit entries, with
        // nothing after them. The entry at an index belongs to the character at the same index.
        TByteReader in(writer.MemoryText().Span());
        const auto count = in.Read<uint32_t>();
        TMemoryResult result = {ToUtf8(TextOfBytes(in.Take(count))), in.Array<int16_t>(count)};
        EXPECT_TRUE(in.Ok() && in.Remaining() == 0);
        return result;
    }

    static constexpr char kFile[] = "page";
    TTempFolder folder;
    TTypedPage page;
    TExportTools writer;
    std::string documentName;
};

TEST_F(ExportTargets, TextFile) {
    TypeTwoColumns();
    const std::string whole = "Żółw\r\nje sa-\r\nłatę\r\n\r\n\n\n   7~  \"{\\}\r\n\r\n\n\n";
    // Without line breaks the lines of a block are joined by a space, but the hyphen after "je sa"
    // is dropped and no space put in, which gives "je sałatę".
    const std::string joined = "Żółw je sałatę  \n\n7~  \"{\\}  \n\n";
    EXPECT_TRUE(Export(PG_EXPORT_TEXT_FILE, true, true));
    EXPECT_EQ(FileText(), whole);
    EXPECT_TRUE(Export(PG_EXPORT_TEXT_FILE, false, true));
    EXPECT_EQ(FileText(), whole + joined);

    writer.SetExportRect(kSelection);
    for (int times = 0; times < 2; ++times) {
        EXPECT_TRUE(Export(PG_EXPORT_TEXT_FILE));
        EXPECT_EQ(FileText(), "Żółw\r\nje s\r\n\r\n\n\n");
    }
}

TEST_F(ExportTargets, AFailedWriteLeavesTheFileAsItWas) {
    TypeTwoColumns();
    folder.Write(kFile, BytesOfText("earlier"));
    for (const uint16_t target : {PG_EXPORT_TEXT_FILE, PG_EXPORT_RTF_FILE}) {
        for (const bool append : {false, true}) {
            const TInjectedFault fault(FaultPoint::Write);
            EXPECT_FALSE(Export(target, true, append));
            EXPECT_EQ(FileText(), "earlier");
        }
    }
    EXPECT_FALSE(writer.WriteText("closed") || writer.EndLine() || writer.EndBlock() || writer.Close());
}

TEST_F(ExportTargets, Clipboard) {
    TypeTwoColumns();
    const std::string whole = "Żółw\r\nje sa-\r\nłatę\r\n\r\n   7~  \"{\\}\r\n\r\n";
    EXPECT_TRUE(Export(PG_EXPORT_CLIPBOARD));
    EXPECT_EQ(ClipboardText(), whole);
    // CF_LOCALE tells Windows which code page to use when it converts CF_TEXT to Unicode. Without
    // it the Polish letters could depend on the current input language.
    EXPECT_EQ(TByteReader(ClipboardBytes(CF_LOCALE)).Read<LCID>(), 0x415u);
    EXPECT_TRUE(Export(PG_EXPORT_CLIPBOARD, false, true));
    EXPECT_EQ(ClipboardText(), whole + "Żółw je sałatę  \r\n\r\n7~  \"{\\}  \r\n\r\n");

    writer.SetExportRect(kSelection);
    EXPECT_TRUE(Export(PG_EXPORT_CLIPBOARD));
    EXPECT_EQ(ClipboardText(), "Żółw\r\nje s\r\n\r\n");
}

TEST_F(ExportTargets, RtfFile) {
    TypeTwoColumns();
    const auto document = [](std::string text) {
        // Puts \r before each \n. The \n then stands at i + 1, so the search goes on at i + 2;
        // from i + 1 it would find the same one again and never end.
        for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 2))
            text.insert(i, "\r");
        return text;
    };
    // A semicolon ends a font's entry in the table, so the one in the face name is written as its
    // code, \'3b. The brace and the backslash get a backslash before them.
    const std::string header = R"({\rtf1\ansi\ansicpg1250\deff0\deftab720{\fonttbl
{\f0\fnil\fcharset238 Times New Roman CE;}
{\f1\fnil\fcharset238 Arial CE;}
{\f2\fnil\fcharset238 A"\{\'3b\\;}
}
\pard
)";
    const std::string bold = "\\f1\\fs24\\b\\i0 \n", regular = "\\f0\\fs24\\b0\\i0 \n";
    const std::string italic = "\\f2\\fs24\\b0\\i \n", par = "\\par \n";

    EXPECT_TRUE(Export(PG_EXPORT_RTF_FILE, false));
    EXPECT_EQ(FileText(), document(header + bold + "Żółw " + regular + "je sa" + regular + "łatę  " + par +
                                   par + italic + R"(7~  "\{\\\}  )" + par + par + "}"));
    writer.SetExportRect(kSelection);
    // Append is asked for, yet the file is expected to hold only the new document: an RTF document
    // ends at its closing brace, so text cannot simply be put after it.
    EXPECT_TRUE(Export(PG_EXPORT_RTF_FILE, true, true));
    EXPECT_EQ(FileText(),
              document(header + bold + "Żółw" + par + regular + "je s" + par + par + par + par + "}"));
}

TEST_F(ExportTargets, MemoryText) {
    EXPECT_TRUE(Export(PG_EXPORT_MEMORY));
    // A page without text leaves no block at all, though the export succeeds.
    EXPECT_FALSE(writer.MemoryText());

    TypeTwoColumns();
    page.Type(0, 400, "a--");
    page.Type(0, 440, "b");
    for (const bool lineBreaks : {true, false}) {
        EXPECT_TRUE(Export(PG_EXPORT_MEMORY, lineBreaks));
        EXPECT_EQ(Memory().text, "Żółwjesa`łatę7~\"{\\}a`b");
        // Positions follow the order of typing, so the right column has 4 to 8 and is read after 9
        // to 17. A hyphen at a line's end becomes '`' and keeps its position, 13 or 19; the second
        // hyphen of "a--", at 20, is left out. The '~' is no character of the page and gets -5,
        // between 4 and 5.
        EXPECT_EQ(Memory().entries, (std::vector<int16_t>{0,  1,  2, 3,  9, 10, 11, 12, 13, 14, 15,
                                                          16, 17, 4, -5, 5, 6,  7,  8,  18, 19, 21}));
    }
    writer.SetExportRect(kSelection);
    EXPECT_TRUE(Export(PG_EXPORT_MEMORY));
    EXPECT_EQ(Memory().text, "Żółwjes");
}

TEST_F(ExportTargets, WordProcessor) {
    TypeTwoColumns();
    EXPECT_FALSE(Export(PG_EXPORT_WORD_PROCESSOR)) << "without a server";

    TTestServer server;
    const auto font = [](const std::string& face, const std::string& bold, const std::string& italic) {
        return R"([FormatFont .Points = "12", .Font = ")" + face + R"(", .Bold = )" + bold +
               ", .Italic = " + italic + R"(, .Position = "0 pt" ])";
    };
    const std::string bold = font("Arial CE", "1", "0"), regular = font("Times New Roman CE", "0", "0");
    const std::string par = "[InsertPara]", blank = R"([Insert " "])";

    // The quotation mark has to be doubled in the FileSaveAs command. If it ended the name there,
    // the server would read [Quit] as the next command.
    documentName = "a\"][Quit]";
    EXPECT_TRUE(Export(PG_EXPORT_WORD_PROCESSOR, false));
    EXPECT_EQ(server.TakeCommands(),
              (Lines{"[EditSelectAll][EditClear]", bold, R"([Insert "Żółw "])", regular,
                     R"([Insert "je sa"])", regular, R"([Insert "łatę "])", blank, par, par,
                     font(R"(A""{;\)", "0", "1"), R"([Insert "7~  ""{\} "])", blank, par, par,
                     R"([FileSaveAs .Name = "a""][Quit]", .Format = 0, .LockAnnot = 0, .Password = "", )"
                     R"(.AddToMru = 1, .WritePassword = "", .RecommendReadOnly = 0, .EmbedFonts = 0, )"
                     R"(.NativePictureFormat = 0, .FormsData = 0, .SaveAsAOCELetter = 0 ])"}));

    documentName = "ab";
    writer.SetExportRect(kSelection);
    // With append the text goes into the document at hand: nothing is cleared at the start, and no
    // FileSaveAs follows at the end.
    EXPECT_TRUE(Export(PG_EXPORT_WORD_PROCESSOR, true, true));
    EXPECT_EQ(server.TakeCommands(), (Lines{bold, R"([Insert "Żółw"])", par, regular, R"([Insert "je s"])",
                                            par, R"([Insert ""])", par, par, par}));
}

TEST_F(ExportTargets, WordProcessorRaisesAndLowersSmallRuns) {
    TTestServer server;
    page.Type(0, 0, "aaaa");
    // Both small runs have half the height of "aaaa". The first starts at the same top and is
    // raised; the second starts 22 units further down and is lowered.
    page.Type(80, 0, "b", page.AddFont("up", 20));
    page.Type(100, 22, "c", page.AddFont("down", 20));
    EXPECT_TRUE(Export(PG_EXPORT_WORD_PROCESSOR));
    const std::string commands = Joined(server.TakeCommands());
    for (const char* run :
         {R"("7", .Font = "up", .Bold = 0, .Italic = 0, .Position = "4 pt" ][Insert "b"])",
          R"("7", .Font = "down", .Bold = 0, .Italic = 0, .Position = "-4 pt" ][Insert "c"])"}) {
        EXPECT_NE(commands.find(run), std::string::npos) << commands;
    }
}

TEST_F(ExportTargets, Spreadsheet) {
    TTestServer server;
    TypeTwoColumns();
    // After each cell the selection moves down one row. As many moves up bring it back to the
    // first row before it goes one column to the right.
    const auto column = [](const Lines& cells) {
        std::string commands;
        for (const std::string& cell : cells)
            commands += "[FORMULA(\"" + cell + R"x(")][SELECT(, "R[1]C")])x";
        commands += R"x([COLUMN.WIDTH(,"c",,3)])x";
        for (size_t row = 0; row < cells.size(); ++row) commands += R"x([SELECT(, "R[-1]C")])x";
        return commands + R"x([SELECT(, "RC[1]")])x";
    };
    // The lines stay apart although line breaks are off, since each has a cell of its own, and "je
    // sa-" keeps its hyphen. An empty cell follows each block, and an empty column comes last.
    EXPECT_TRUE(Export(PG_EXPORT_SPREADSHEET, false));
    EXPECT_EQ(Joined(server.TakeCommands()), "[New(1)]" + column({"Żółw", "je sa-", "łatę", ""}) +
                                                 column({R"(7~  ""{\})", ""}) + column({}));
    writer.SetExportRect(kSelection);
    EXPECT_TRUE(Export(PG_EXPORT_SPREADSHEET));
    EXPECT_EQ(Joined(server.TakeCommands()), "[New(1)]" + column({"Żółw", "je s", ""}) + column({}));
}

TEST_F(ExportTargets, SpreadsheetGetsNoFormulas) {
    TTestServer server;
    writer.SetParams(ExportTo(PG_EXPORT_SPREADSHEET));
    ASSERT_TRUE(writer.Open(page.window, {}));
    server.TakeCommands();
    // An apostrophe in front makes the spreadsheet take the cell as text. It is expected where the
    // first character after any spaces is one of = @ + - ' and the line is not a plain number: "
    // +3,5 " goes as it is, "+1.2.3" does not.
    const struct {
        std::string line;
        bool asText;
    } cases[] = {{"=1", true}, {"  =A1", true}, {"@SUM", true}, {"-1+A1", true},   {"+1.2.3", true},
                 {"-", true},  {"'tis", true},  {"-12", false}, {" +3,5 ", false}, {"a=b", false}};
    for (const auto& c : cases) {
        EXPECT_TRUE(writer.WriteText(c.line) && writer.EndLine());
        EXPECT_EQ(server.TakeCommands().at(0), (c.asText ? "[FORMULA(\"'" : "[FORMULA(\"") + c.line + "\")]");
    }

    writer.WriteText(dde_server::kRefuse);
    EXPECT_FALSE(writer.EndLine());
    EXPECT_EQ(server.TakeCommands().size(), 1u) << "no move to the next row";
    writer.Close();
}

TEST_F(ExportTargets, ARefusedCommandDoesNotStopTheExport) {
    TTestServer server;
    page.Type(0, 0, dde_server::kRefuse);
    page.Type(0, 40, "ok");
    documentName = "saved";
    const struct {
        uint16_t target;
        const char* text;
        Lines end;
    } cases[] = {
        {PG_EXPORT_WORD_PROCESSOR,
         R"([Insert "ok"])",
         {R"([FileSaveAs .Name = "saved", .Format = 0, .LockAnnot = 0, .Password = "", .AddToMru = 1, )"
          R"(.WritePassword = "", .RecommendReadOnly = 0, .EmbedFonts = 0, .NativePictureFormat = 0, )"
          R"(.FormsData = 0, .SaveAsAOCELetter = 0 ])"}},
        {PG_EXPORT_SPREADSHEET,
         R"x([FORMULA("ok")])x",
         {R"x([COLUMN.WIDTH(,"c",,3)])x", R"x([SELECT(, "RC[1]")])x"}},
    };
    // A refused line makes the export return false, but the lines after it are still sent and the
    // closing commands still come last.
    for (const auto& c : cases) {
        EXPECT_FALSE(Export(c.target, true, true)) << "not all of the text was taken";
        const Lines commands = server.TakeCommands();
        EXPECT_NE(std::ranges::find(commands, c.text), commands.end()) << c.text;
        ASSERT_GE(commands.size(), c.end.size());
        EXPECT_EQ(Lines(commands.end() - std::ssize(c.end), commands.end()), c.end) << "closed as usual";
    }
}

TEST_F(ExportTargets, TakeAVeryLongPageWhole) {
    // 180 lines of 1500 characters are 270,000, far more than a 16-bit entry can number.
    constexpr int32_t kLines = 180, kLineLength = 1500, kCharacters = kLines * kLineLength;
    for (int32_t line = 0; line < kLines; ++line) page.Type(0, line * 40, std::string(kLineLength, 'q'));
    const auto letters = [](const std::string& text) { return std::ranges::count(text, 'q'); };

    for (const uint16_t target : {PG_EXPORT_TEXT_FILE, PG_EXPORT_RTF_FILE}) {
        EXPECT_TRUE(Export(target));
        EXPECT_EQ(letters(FileText()), kCharacters);
    }
    EXPECT_TRUE(Export(PG_EXPORT_CLIPBOARD));
    EXPECT_EQ(letters(ClipboardText()), kCharacters);
    TTestServer server;
    for (const uint16_t target : {PG_EXPORT_WORD_PROCESSOR, PG_EXPORT_SPREADSHEET}) {
        EXPECT_TRUE(Export(target));
        EXPECT_EQ(letters(Joined(server.TakeCommands())), kCharacters);
    }

    EXPECT_TRUE(Export(PG_EXPORT_MEMORY));
    const TMemoryResult memory = Memory();
    ASSERT_EQ(letters(memory.text), kCharacters);
    for (int32_t i = 0; i < kCharacters; ++i) {
        // Entries up to 32,767 give the position of their character; those beyond give none,
        // though the text itself is complete.
        ASSERT_EQ(CharIndexOfEntry(memory.entries[i]).value_or(-1), i <= INT16_MAX ? i : -1);
    }
}

TEST(LineEnd, IsTrimmedForJoining) {
    // Spaces at the end become one, while a single last hyphen goes and leaves no space. At most
    // two hyphens are taken, so "a---" keeps one.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "a "}, {"a  ", "a "}, {"", " "}, {"a- ", "a"}, {"a -", "a"}, {"a --", "a "}, {"a---", "a-"},
    };
    for (const auto& [run, trimmed] : cases) EXPECT_EQ(TrimLineEnd(run, false), trimmed);
}

}  // namespace
