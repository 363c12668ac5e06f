/*
 * Checks the conversions between the program's one-byte code page, wide text and UTF-8, and the
 * cutting of data file paths. Windows' own conversion and case functions serve as the measure for
 * each single byte, while literals show what happens to text as a whole.
 */
#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "foundation/data_path.h"

TEST(CodePage, AgreesWithWindowsOnEveryLetterAndItsCase) {
    for (int code = 1; code < 256; ++code) {
        const std::string letter(1, static_cast<char>(code));
        wchar_t wide = 0;
        MultiByteToWideChar(kCodePage, 0, letter.data(), 1, &wide, 1);
        EXPECT_EQ(ToWide(letter), std::wstring(1, wide)) << code;
        EXPECT_EQ(FromWide(ToWide(letter)), letter) << code;
        EXPECT_EQ(FromUtf8(ToUtf8(letter)), letter) << code;

        wchar_t upper = wide, lower = wide;
        CharUpperBuffW(&upper, 1);
        CharLowerBuffW(&lower, 1);
        // The other case may have no place in the code page; LetterOf() then gives '?', and there
        // is nothing to compare.
        if (LetterOf(upper) == '?') continue;
        EXPECT_EQ(ToUpper(letter[0]), LetterOf(upper)) << code;
        EXPECT_EQ(ToLower(letter[0]), LetterOf(lower)) << code;
    }
}

TEST(CodePage, ConvertsLiteralsWhileCompiling) {
    EXPECT_STREQ("Żółć „x”"_cp, "\xAF\xF3\xB3\xE6 \x84x\x94");
    EXPECT_EQ(ToUtf8("Żółć „x”"_cp), "Żółć „x”");
    // The arrow and the emoji become one '?' each, however many bytes they take in UTF-8.
    EXPECT_EQ(FromUtf8("a→😀b"), "a??b");
    EXPECT_TRUE(EqualIgnoringCase("ŹRÓDŁO"_cp, "źródło"_cp));
    // Only case is ignored: ź and ż remain different letters.
    EXPECT_FALSE(EqualIgnoringCase("źródło"_cp, "żródło"_cp));
}

TEST(DataPath, IsCutAtItsFirstDot) {
    // The first dot of the whole path counts, even one in a folder's name.
    const struct {
        const char *path, *name, *file;
    } cases[] = {
        {R"(C:\data\base.dat)", "base", R"(C:\data\base.0lk)"},
        {R"(C:\data\a_name_of_many_letters)", "a_name_of_many_letters",
         R"(C:\data\a_name_of_many_letters.0lk)"},
        {R"(C:\ab.cd\base.dat)", "ab", R"(C:\ab.0lk)"},
        {"base.tar.gz", "base", "base.0lk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitPath(c.path).name, c.name);
        EXPECT_EQ(ChangeExtension(c.path, ".0lk"), c.file);
    }
}
