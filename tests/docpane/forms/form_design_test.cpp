#include <algorithm>
#include <filesystem>

#include "docpane/editing/window_text.h"
#include "docpane/forms/dialogs.h"
#include "docpane/resources/dialog_ids.h"
#include "foundation/file.h"
#include "tests/docpane/editing/user_fixture.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"

namespace {

class FormDesign : public TUserTest {
protected:
    FormDesign() {
        PG_SetFormFolder(folder.Path().c_str());
        PG_Set_FormMode(window, true, false, false);
    }
    ~FormDesign() override { PG_SetFormFolder(nullptr); }

    Edges BoxOf(int32_t index) { return EdgesOf(Component(index).Box()); }

    /// Where a pixel of the page image is in the window.
    POINT At(LONG x, LONG y) const { return pane->Map().ToWindow(pane->Map().PixelsToUnits({x, y})); }

    void ClickWith(int key, POINT at) {
        const THeldKey held(key);
        Click(at);
    }
    void PressWith(int key, WPARAM arrow, int times = 1) {
        const THeldKey held(key);
        while (times-- > 0) Press(arrow);
    }

    std::string Profile(const char* file, const char* section, const char* key) const {
        char value[256];
        GetPrivateProfileStringA(section, key, "none", value, sizeof value, folder.Path(file).c_str());
        return value;
    }

    const TTempFolder folder;
    TMessageLog messages;
};

void SetText(HWND dialog, int control, std::string_view text) {
    SetDlgItemTextW(dialog, control, ToWide(text).c_str());
}

void Close(HWND dialog, int button) {
    SendMessageW(dialog, WM_COMMAND, button, 0);
}

/// Fills in the parameters of a new field, in place of its stand-in text.
TWhenModal Parameters(const char* name, std::vector<int> ticked, const char* parameters = "") {
    return TWhenModal([=](HWND dialog) {
        SetText(dialog, IDC_FIELD_TEXT, "");
        SetText(dialog, IDC_FIELD_NAME, name);
        SetText(dialog, IDC_FIELD_PARAMETERS, parameters);
        for (const int control : ticked) CheckDlgButton(dialog, control, BST_CHECKED);
        Close(dialog, IDOK);
    });
}

}  // namespace

TEST_F(FormDesign, AFormIsDesignedOnAScanWrittenReloadedAndFilled) {
    TPagePainter scan(1200, 1200);
    scan.Text(60, 120, "Nazwisko");
    scan.Frame(400, 90, 700, 120, 4);
    scan.Text(60, 330, "Data");
    scan.Frame(400, 300, 500, 120, 4);
    scan.Text(60, 540, "Miasto");
    scan.Text(60, 740, "Zgoda");
    window.Load(scan.Page());
    PG_SetDibRes(window, 300);
    PG_Set_FormMode(window, true, false, false);

    // From the bottom up, and in each of the three ways.
    Drag(At(400, 950), At(1000, 1080));
    Type("Uwagi");
    Press(VK_F2);
    {
        const TWhenModal user = Parameters("Zgoda", {IDC_FIELD_CHECKBOX});
        ClickWith(VK_CONTROL, At(500, 770));
    }
    {
        const TWhenModal user = Parameters("Miasto", {IDC_FIELD_LIST}, "7;Miasta;Nazwa;PL");
        ClickWith(VK_CONTROL, At(500, 570));
    }
    ClickWith(VK_SHIFT, At(450, 320));
    ClickWith(VK_SHIFT, At(1000, 180));
    ASSERT_EQ(Users().Count(), 5);
    EXPECT_EQ(Component(4).field.text, "Pole : 4");
    EXPECT_EQ(Component(4).field.font.height, 37);
    EXPECT_EQ(Component(4).field.font.weight, FW_BOLD);
    EXPECT_FALSE(Component(4).frame);
    EXPECT_TRUE(Component(2).frame);
    const Edges printed = {533, 120, 1466, 280};
    for (size_t i = 0; i < printed.size(); ++i)
        EXPECT_NEAR(BoxOf(4)[i], printed[i] + (i < 2 ? 20 : -20), 20) << i;
    {
        const TWhenModal user = Parameters("Data", {IDC_FIELD_DATE, IDC_FIELD_LIST_VIEW});
        DoubleClick(MiddleOf(3));
    }
    {
        const TWhenModal user =
            Parameters("Nazwisko", {IDC_FIELD_LIST_VIEW}, "FName=wniosek\r\nOpis=Zgłoszenie"_cp);
        DoubleClick(MiddleOf(4));
    }

    DoubleClick(At(200, 1100));
    EXPECT_EQ(PG_FindField(window, "Nazwisko"), 0);
    EXPECT_EQ(BoxOf(0)[0] % 30 + BoxOf(0)[1] % 30, 0);
    for (const std::string& name : folder.FileNames()) RemoveFile(folder.Path(name));
    Sleep(2100);
    DoubleClick(At(200, 1100));
    EXPECT_EQ(folder.FileNames(), Texts{});
    DoubleClick(At(200, 1100));
    ASSERT_EQ(folder.FileNames(),
              (Texts{"wniosek.frm", "wniosek.ini", "wniosek_edit.ini", "wniosek_list.ini"}));
    EXPECT_EQ(Profile("wniosek.ini", "CONFIG", "Opis"), "Zgłoszenie"_cp);
    EXPECT_EQ(Profile("wniosek.ini", "POLE_3", "Link"), "7;Miasta;Nazwa");
    EXPECT_EQ(Profile("wniosek_edit.ini", "POLE_5", "FORM_FIELD"), "Uwagi");
    EXPECT_EQ(Profile("wniosek_list.ini", "CONFIG", "Pola"), "Nazwisko;Data");

    PG_LoadDIB(window, "");
    ASSERT_TRUE(PG_LoadCurrentFromFile(window, folder.Path("wniosek.frm").c_str(), nullptr, 0));
    TakeHeard();
    host = [](UINT notification, WPARAM, char* buffer) {
        if (notification == PG_WM_PICK_LIST) strcpy(buffer, "Łódź"_cp);
    };
    PG_EditFieldStr(window, "nazwisko");
    Type("Żółkiewski"_cp);
    Press(VK_TAB);
    Type("99-12-31");
    Press(VK_RETURN);
    Type("brak");
    Click(MiddleOf(2));
    Click(MiddleOf(3));
    EXPECT_EQ(TakeHeard(), (Texts{"10 0 ", "11 0 Żółkiewski", "10 1 ", "11 1 1999-12-31", "10 4 Uwagi",
                                  "11 4 brak", "12 2 "}));

    PGT stored;
    ASSERT_TRUE(PG_GetTransfer(window, &stored));
    const std::pair<const char*, const char*> answers[] = {{"Nazwisko", "Żółkiewski"},
                                                           {"Data", "1999-12-31"},
                                                           {"Miasto", "Łódź"},
                                                           {"Zgoda", "X"},
                                                           {"Uwagi", "brak"}};
    for (const auto& [name, answer] : answers) {
        char text[64];
        PG_GetFormField(window, PG_FindField(window, name), text);
        EXPECT_EQ(ToUtf8(text), answer);
        PG_GetFormField_CodedStr(stored.blocks[PG_BLOCK_USERS], name, text);
        EXPECT_EQ(ToUtf8(text), answer);
    }
    FreePGT(&stored);
    EXPECT_EQ(messages.Take(), Texts{});
}

TEST_F(FormDesign, ArrowsSelectMoveAndResizeAndStopAtTheEdges) {
    AddField("a");
    AddField("b");
    Click(MiddleOf(0));
    const std::pair<WPARAM, int32_t> walk[] = {{VK_LEFT, 0},  {VK_DOWN, 1}, {VK_DOWN, 1},
                                               {VK_RIGHT, 1}, {VK_UP, 0},   {VK_RIGHT, 1}};
    for (const auto& [key, selection] : walk) {
        Press(key);
        EXPECT_EQ(Selection(), selection) << key;
    }
    PressWith(VK_CONTROL, VK_RIGHT);
    PressWith(VK_SHIFT, VK_DOWN);
    EXPECT_EQ(BoxOf(1), (Edges{80, 50, 280, 104}));
    PressWith(VK_CONTROL, VK_LEFT, 4);
    PressWith(VK_SHIFT, VK_UP, 5);
    EXPECT_EQ(BoxOf(1), (Edges{0, 50, 200, 50}));
    Press(VK_DELETE);
    EXPECT_EQ(Users().Count(), 1);
}

TEST_F(FormDesign, AClickOffTheImageMakesNoField) {
    pane->SetFixedZoom(2 * 16384);
    ClickWith(VK_SHIFT, {20, 200});
    ClickWith(VK_CONTROL, {200, 380});
    EXPECT_TRUE(Users().IsEmpty());
}

TEST_F(FormDesign, AFormMustBeginWithAFieldAndReportsItsPictures) {
    AddField("a");
    AddField("b");
    Component(0).kind = ComponentKind::Picture;
    DoubleClick({300, 300});
    messages.Take();
    DoubleClick({300, 300});
    EXPECT_EQ(messages.Take(), Texts{": Zły typ danej\r\n0"});
    EXPECT_EQ(folder.FileNames(), Texts{});

    std::swap(Component(0).kind, Component(1).kind);
    DoubleClick({300, 300});
    EXPECT_EQ(messages.Take(), Texts(4, ": Zły typ danej\r\n1"));
    EXPECT_EQ(Profile("fn.ini", "CONFIG", "Liczba pol"), "1");
}

TEST_F(FormDesign, TheFilesBearTheFormsNameOrNoneAtAll) {
    const auto files = [](std::wstring name) {
        return std::vector<std::wstring>{name + L".frm", name + L".ini", name + L"_edit.ini",
                                         name + L"_list.ini"};
    };
    const struct {
        const char* name;
        std::vector<std::wstring> files;
    } cases[] = {
        {"", {}},
        {"..", {}},
        {"COMą"_cp, files(L"COMą")},
        {"LPTł"_cp, files(L"LPTł")},
        {"Żółw"_cp, files(L"Żółw")},
    };
    AddField("a");
    for (const auto& c : cases) {
        Component(0).field.parameters = std::string("FName=") + c.name;
        DoubleClick({300, 300});
        DoubleClick({300, 300});
        std::vector<std::wstring> written;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            written.push_back(entry.path().filename().wstring());
            std::filesystem::remove(entry.path());
        }
        std::ranges::sort(written);
        EXPECT_TRUE(written == c.files) << ToUtf8(c.name);
    }
    EXPECT_EQ(messages.Take(), Texts{});
}

TEST_F(FormDesign, TheDialogKeepsLongStringsAndTheBitsThatItDoesNotShow) {
    TPG_SubUserData& field =
        AddField("źdźbło"_cp, kNumberField | kDateField | kMacroField, kRightStyle | kMemoStyle);
    field.parameters = std::string(9'000, U'ę'_cp) + "\r\na\nb";
    field.name = field.defaultValue = field.fifthString = std::string(600, 'n') + "\r\nm";
    const TPG_SubUserData before = field;
    for (const int button : {IDCANCEL, IDOK}) {
        const TWhenModal user([&](HWND dialog) {
            EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_FIELD_TEXT)), before.text);
            EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_FIELD_DATE));
            CheckDlgButton(dialog, IDC_FIELD_DATE, BST_UNCHECKED);
            CheckDlgButton(dialog, IDC_FIELD_HIDDEN, BST_CHECKED);
            Close(dialog, button);
        });
        DoubleClick(MiddleOf(0));
    }
    EXPECT_EQ(field.type, kNumberField | kMacroField);
    EXPECT_EQ(field.style, kRightStyle | kMemoStyle | kHiddenStyle);
    EXPECT_TRUE(field.parameters == before.parameters);
    EXPECT_EQ((Texts{field.name, field.defaultValue, field.fifthString}), Texts(3, before.name));
}

TEST_F(FormDesign, TheHostMayTakeThePageAwayUnderTheDialog) {
    {
        const TWhenModal user([&](HWND dialog) {
            Show(window.Image());
            AddField("of another page");
            Close(dialog, IDOK);
        });
        ClickWith(VK_CONTROL, {200, 200});
    }
    EXPECT_EQ(Component(0).field.text, "of another page");

    const TWhenModal user([&](HWND) { DestroyWindow(window); });
    ClickWith(VK_CONTROL, {200, 200});
    EXPECT_TRUE(Users().IsEmpty());
}

TEST(RecognisedTextDialog, GivesTheNewTextBackOnlyAfterOk) {
    for (const int button : {IDCANCEL, IDOK}) {
        const TWhenModal user([&](HWND dialog) {
            EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_OLD_TEXT)), "gęs"_cp);
            EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_NEW_TEXT)), "gęś"_cp);
            SetText(dialog, IDC_NEW_TEXT, std::string(300, U'ż'_cp));
            Close(dialog, button);
        });
        std::string text = "gęś"_cp;
        EXPECT_EQ(EditRecognisedText(nullptr, "gęs"_cp, text), button == IDOK);
        EXPECT_EQ(text, button == IDOK ? std::string(255, U'ż'_cp) : "gęś"_cp);
    }
}
