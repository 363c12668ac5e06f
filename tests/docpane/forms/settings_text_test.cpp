#include "docpane/forms/settings_text.h"

#include <gtest/gtest.h>

#include "docpane/forms/form_settings.h"

TEST(SettingsText, KnowsEveryKindOfLineBreak) {
    const struct {
        const char* text;
        int count;
        const char *second, *ninth;
    } cases[] = {
        {"", 0, "", ""},        {"a", 1, "a", "a"},   {"a\rb\nc\r\nd\n\re", 5, "b", "e"},
        {"a\r\rb", 3, "", "b"}, {"a\r\n", 2, "", ""}, {"a\r\n\r\nb", 3, "", "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountTextLines(c.text), c.count) << c.text;
        EXPECT_EQ(GetTextLine(c.text, 2), c.second) << c.text;
        EXPECT_EQ(GetTextLine(c.text, 9), c.ninth) << c.text;
    }
}

TEST(SettingsText, SplitsAListAndKeepsTheRest) {
    std::string_view list = "a;;c;d;e";
    EXPECT_EQ(Joined(SplitFields(list, 3), '|'), "a||c");
    EXPECT_EQ(list, "d;e");
    EXPECT_EQ(Joined(SplitFields(list, 4), '|'), "d|e||");
}

TEST(FormSettings, TheFirstLineOfAKeyCountsInAnyCaseAndIsCutToItsRoom) {
    const std::string given = "fname=" + std::string(40, 'n') + "\nFName=second\rOpis=a=b\nBaseID\nLocate =x";
    std::string text = given;
    const TFormSettings settings = TFormSettings::Complete(text);
    EXPECT_EQ(settings.fileName, std::string(31, 'n'));
    EXPECT_EQ(settings.description, "a=b");
    EXPECT_EQ(settings.baseId, "");
    EXPECT_EQ(
        text,
        given + "\r\nLocate=destDir\r\nBaseName=bn\r\nLiczba Lini=1\r\nliczbaStron=1\r\nfocusField=Nazwa");
}
