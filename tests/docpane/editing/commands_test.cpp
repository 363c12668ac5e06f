// The context menus and their commands.
#include <dlgs.h>

#include "docpane/resources/commands.h"
#include "tests/docpane/editing/user_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/message_log.h"

namespace {

class Commands : public TUserTest {
protected:
    Commands() {
        AddField("note");
        Click(MiddleOf(0));
    }

    /// The items of the context menu that are checked, then its first item, in UTF-8.
    Texts CheckedAndFirst() {
        Texts texts;
        const TWhenModal read([&](HWND popup) {
            const auto menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
            CollectChecked(menu, texts);
            texts.push_back(TextOf(menu, 0));
            EndMenu();
        });
        Mouse(WM_RBUTTONDOWN, MiddleOf(0));
        return texts;
    }

    void ChoosePicture(
        UINT command, const std::string& path, const std::function<void()>& meanwhile = [] {}) {
        const TWhenModal choose([&](HWND dialog) {
            meanwhile();
            for (const int name : {edt1, cmb13}) SetDlgItemTextA(dialog, name, path.c_str());
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        Command(command);
    }

private:
    static std::string TextOf(HMENU menu, int position) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);
        return ToUtf8(FromWide(text));
    }
    static void CollectChecked(HMENU menu, Texts& texts) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (GetSubMenu(menu, i)) CollectChecked(GetSubMenu(menu, i), texts);
            if (GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) texts.push_back(TextOf(menu, i));
        }
    }
};

TEST_F(Commands, MenusSuitTheSelectionAndShowItsSettings) {
    Component(0).field.style = kCentredStyle | kRightStyle;
    EXPECT_EQ(CheckedAndFirst(), (Texts{"Rysuj ramkę", "Wyrównywanie do prawej", "Edycja tekstu"}));
    Command(IDM_FRAME);
    Command(IDM_SEND_TO_BACK);
    Command(IDM_ALIGN_LEFT);
    RK_SetLang(1);
    EXPECT_EQ(CheckedAndFirst(), (Texts{"Send to back", "Left", "Edit"}));
    RK_SetLang(0);

    PG_Set_FormMode(window, 1, 0, 0);
    for (const UINT command : {IDM_ALIGN_CENTRE, IDM_UPPER_CASE, IDM_HIDDEN}) Command(command);
    EXPECT_EQ(CheckedAndFirst(), (Texts{"Centrowanie", "Centrowanie tekstu", "Tylko duże litery",
                                        "Pole ukryte", "Centrowanie"}));
    Component(0).kind = ComponentKind::Picture;
    EXPECT_EQ(CheckedAndFirst(), (Texts{"Rysowanie w tle strony", "Zmiana rysunku"}));
}

TEST_F(Commands, ToggleTheirBits) {
    const struct {
        UINT command;
        uint32_t type, style;
    } cases[] = {
        {1, 0, 0x10},   {390, 0, 0x08},  {393, 0, 0x20},  {396, 0, 0x40}, {102, 0x02, 0},
        {103, 0x04, 0}, {104, 0x08, 0},  {105, 0x10, 0},  {391, 0x20, 0}, {392, 0x40, 0},
        {394, 0x80, 0}, {395, 0x100, 0}, {397, 0x400, 0},
    };
    const TPG_SubUserData& field = Component(0).field;
    for (const auto& c : cases) {
        Command(c.command);
        EXPECT_TRUE(field.type == c.type && field.style == c.style) << c.command;
        Command(c.command);
        EXPECT_EQ(field.type | field.style, 0u) << c.command;
    }
    Command(IDM_ALIGN_CENTRE);
    Command(IDM_STATIC);
    EXPECT_TRUE(field.style == kRightStyle && field.font.weight == 100 && field.font.italic);
    EXPECT_FALSE(Component(0).frame);
}

TEST_F(Commands, DoNothingWithoutASelection) {
    Press(VK_ESCAPE);
    const Bytes before = Users().Save();
    for (UINT command = 0; command < 400; ++command) Command(command);
    EXPECT_EQ(Users().Save(), before);
    EXPECT_FALSE(Editor());
}

TEST_F(Commands, DiagnosticsShowALineAndTheBlocks) {
    TMessageLog messages;
    const std::string line(300, 'm');
    AddLine(pane->Page(), line, {50, 200}, 20, 10);
    Command(IDM_SHOW_LINE);
    EXPECT_EQ(messages.Take(), Texts{": " + line});
    const TCanvas before = TCanvas::Of(window);
    Command(IDM_SHOW_BLOCKS);
    EXPECT_NE(TCanvas::Of(window).At(60, 210), before.At(60, 210));
}

TEST_F(Commands, DeletingTakesAnOpenEditorAlong) {
    AddField("second");
    Command(IDM_EDIT);
    Type("typed");
    Command(IDM_DELETE);
    EXPECT_FALSE(Editor());
    ASSERT_EQ(Users().Count(), 1);
    EXPECT_EQ(Component(0).field.text, "second");
}

TEST_F(Commands, OnlyAPictureThatCanBeReadReplacesAnything) {
    const TMessageLog messages;
    const TTempFolder folder;
    TRKDib image;
    image.CreateWhite(16, 8);
    image.SaveBmp(folder.Path("good.bmp"));
    const Bytes picture(image.Packed().begin(), image.Packed().end());
    const std::string bad = folder.Write("bad.bmp", Bytes(99));

    ChoosePicture(IDM_INSERT_PICTURE, bad);
    EXPECT_TRUE(Component(0).IsText() && Component(0).field.text == "note");
    ChoosePicture(IDM_INSERT_PICTURE, folder.Path("good.bmp"));
    ChoosePicture(IDM_EDIT, bad);
    EXPECT_TRUE(Component(0).IsPicture());
    EXPECT_EQ(Component(0).picture.image, picture);

    ChoosePicture(IDM_EDIT, folder.Path("good.bmp"), [&] {
        Show(image);
        AddField("of another page");
    });
    EXPECT_TRUE(Component(0).IsText());
}

TEST_F(Commands, TheFontDialogSetsTheFontUnlessTheWindowHasGone) {
    {
        const TWhenModal underline([](HWND dialog) {
            SendDlgItemMessageA(dialog, chx2, BM_CLICK, 0, 0);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        Command(IDM_FONT);
    }
    EXPECT_TRUE(Component(0).field.font.underline);

    const TWhenModal destroy([&](HWND dialog) {
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        DestroyWindow(window);
    });
    Command(IDM_FONT);
    EXPECT_TRUE(Users().IsEmpty());
}

}  // namespace
