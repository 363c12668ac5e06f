// Filling a form: the user's clicks and keys, the host's notifications, and the exports for fields.
#include <dlgs.h>

#include <cstring>

#include "docpane/resources/commands.h"
#include "foundation/message_box.h"
#include "tests/docpane/editing/user_fixture.h"
#include "tests/support/canvas.h"

namespace {

class Filling : public TUserTest {
protected:
    Filling() { PG_Set_FormMode(window, 0, 0, 0); }

    void AddPicture() { Users().Add().kind = ComponentKind::Picture; }

    /// What an export leaves in a buffer that was not empty.
    template <class Source, class Key>
    static std::string Got(void(WINAPI* get)(Source, Key, char*), std::type_identity_t<Source> source,
                           std::type_identity_t<Key> key) {
        char out[64] = "untouched";
        get(source, key, out);
        return out;
    }
};

TEST_F(Filling, TabAndEnterGoRoundTheFieldsThatAreTyped) {
    AddField("", kUpperCaseField);
    AddPicture();
    for (const uint32_t type : {kStaticField, kCheckboxField, kListField, kUsersListField, kMacroField}) {
        AddField("", type);
    }
    for (const uint32_t style : {kHiddenStyle, kDisabledStyle}) AddField("", 0, style);
    AddField("", kDateField);
    AddField("memo", 0, kMemoStyle);

    Click(MiddleOf(0));
    Type("łódź"_cp);
    Press(VK_TAB);
    Type("99-1-2");
    Press(VK_RETURN);
    Press(VK_RETURN);
    EXPECT_EQ(EditorText(), "memo") << "Enter over a selection only ends it";
    Press(VK_RETURN);
    Type("2");
    Press(VK_TAB);
    (THeldKey(VK_SHIFT), Press(VK_TAB));
    EXPECT_EQ(TakeHeard(), (Texts{"10 0 ", "11 0 ŁÓDŹ", "10 8 ", "11 8 1999-01-02", "10 9 memo",
                                  "11 9 memo\r\n2", "10 0 ŁÓDŹ", "11 0 ŁÓDŹ", "10 9 memo\r\n2"}));
    EXPECT_EQ(GetFocus(), Editor());
}

TEST_F(Filling, AClickActsByTheFieldsType) {
    const struct {
        uint32_t type, style;
        const char *before, *after;
        Texts heard;
    } cases[] = {
        {kCheckboxField | kListField, 0, "", "X", {}},
        {kCheckboxField, 0, "tak", "X", {}},
        {kCheckboxField, 0, "X", " ", {}},
        {kListField | kEnumField, 0, "a", "picked", {"12 0 a"}},
        {kEnumField | kSubBaseField, 0, "", "picked", {"13 0 "}},
        {kSubBaseField | kUsersListField, 0, "a", "picked", {"14 0 a"}},
        {kUsersListField, 0, "a", "picked", {"15 0 a"}},
        {kListField, kDisabledStyle, "a", "a", {}},
        {kListField, kHiddenStyle, "a", "a", {}},
        {kStaticField, 0, "a", "a", {}},
    };
    host = [](UINT, WPARAM, char* buffer) { std::strcpy(buffer, "picked"); };
    for (const auto& c : cases) {
        Users().Clear();
        const TPG_SubUserData& field = AddField(c.before, c.type, c.style);
        Click(MiddleOf(0));
        EXPECT_EQ(field.text, c.after) << c.type;
        EXPECT_EQ(TakeHeard(), c.heard) << c.type;
        EXPECT_TRUE(Selection() == -1 && !Editor()) << c.type;
    }
}

TEST_F(Filling, ATickTakenOffLeavesNoTrace) {
    // A form's image is drawn over what lies on its white, not in place of it.
    AddField("X", kCheckboxField).font.height = 20;
    UpdateWindow(window);
    Click(MiddleOf(0));
    ASSERT_EQ(Component(0).field.text, " ");
    const TCanvas shown = TCanvas::Of(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_TRUE(TCanvas::Of(window) == shown);
}

TEST_F(Filling, TheHostProposesATextOnlyForAnEmptyField) {
    AddField("");
    AddField("own");
    host = [](UINT message, WPARAM, char* buffer) {
        if (message == PG_WM_FIELD_OPENING) std::strcpy(buffer, std::string(8201, 'p').c_str());
    };
    PG_EditField(window, 0);
    EXPECT_EQ(EditorText(), std::string(8201, 'p'));
    PG_EditField(window, 1);
    EXPECT_EQ(EditorText(), "own");
}

TEST_F(Filling, LongTextsPassThroughTheBuffersWhole) {
    const std::string text(40000, 'x');
    AddField(text, kListField);
    AddField(text);
    PG_EditField(window, 0);
    PG_EditField(window, 1);
    Press(VK_F2);
    EXPECT_TRUE(TakeHeard() == (Texts{"12 0 " + text, "10 1 " + text, "11 1 " + text}));
    EXPECT_TRUE(Component(0).field.text == text && Component(1).field.text == text);
}

TEST_F(Filling, AFieldOutOfSightIsBroughtIntoView) {
    AddNote(Users(), {300, 360, 380, 380}, "far");
    pane->SetFixedZoom(4096);
    PG_EditField(window, 0);
    EXPECT_TRUE(pane->Map().IsPointVisible({300, 360}) && pane->Map().IsPointVisible({380, 380}));

    MoveWindow(window, 0, 0, 600, 300, TRUE);
    RECT editor;
    GetWindowRect(Editor(), &editor);
    EXPECT_EQ(editor.left, pane->Map().ToWindow({300, 360}).x) << "the editor stays over its field";
}

TEST_F(Filling, TheTextIsStoredOnceWhenTheHostMovesTheFocus) {
    const TTestStatus other;
    AddField("a");
    host = [&](UINT, WPARAM, char*) { SetFocus(other); };
    for (const bool byKey : {true, false}) {
        PG_EditField(window, 0);
        byKey ? Press(VK_F2) : void(SetFocus(other));
        EXPECT_EQ(TakeHeard(), (Texts{"10 0 a", "11 0 a"}));
        EXPECT_EQ(GetFocus(), byKey ? HWND(window) : HWND(other));
    }
}

TEST_F(Filling, TheHostCanRefuseATextByOpeningTheFieldAgain) {
    AddField("bad");
    AddField("next");
    host = [&](UINT message, WPARAM field, char*) {
        if (message == PG_WM_FIELD_STORED) PG_EditField(window, static_cast<uint16_t>(field));
    };
    PG_EditField(window, 0);
    Press(VK_TAB);
    Click(MiddleOf(1));
    EXPECT_EQ(EditorText(), "bad");
    EXPECT_EQ(GetFocus(), Editor());
    EXPECT_EQ(TakeHeard().size(), 5u);
}

struct TUpheaval {
    const char* name;
    UINT notification;
    bool destroys;
};

class HostUpheaval : public Filling, public testing::WithParamInterface<TUpheaval> {};

TEST_P(HostUpheaval, EndsWhatWasUnderWay) {
    AddField("a");
    AddField("b");
    AddField("c", kListField);
    host = [&](UINT message, WPARAM, char*) {
        if (message != GetParam().notification) return;
        if (GetParam().destroys) return void(DestroyWindow(window));
        TPageContent page;
        for (int i = 0; i < 3; ++i) AddNote(page.users, {0, 0, 9, 9}, "new");
        pane->ReplacePage(std::move(page));
    };
    PG_EditField(window, GetParam().notification == PG_WM_PICK_LIST ? 2 : 0);
    Press(VK_TAB);
    EXPECT_FALSE(IsWindow(window) && Editor());
    EXPECT_EQ(Selection(), -1);
    EXPECT_EQ(Users().SearchableText(), GetParam().destroys ? "" : "newnewnew");
}

INSTANTIATE_TEST_SUITE_P(, HostUpheaval,
                         testing::Values(TUpheaval{"NewPageOnOpening", PG_WM_FIELD_OPENING, false},
                                         TUpheaval{"NewPageOnStoring", PG_WM_FIELD_STORED, false},
                                         TUpheaval{"NewPageOnPicking", PG_WM_PICK_LIST, false},
                                         TUpheaval{"DestroyedOnOpening", PG_WM_FIELD_OPENING, true},
                                         TUpheaval{"DestroyedOnStoring", PG_WM_FIELD_STORED, true},
                                         TUpheaval{"DestroyedOnPicking", PG_WM_PICK_LIST, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Filling, AFieldThatTheHostTurnsIntoAPictureTakesNoText) {
    const TTempFolder folder;
    TRKDib image;
    image.CreateWhite(16, 8);
    image.SaveBmp(folder.Path("picture.bmp"));
    Texts boxes;
    // While a box is open the host can act, and here it takes the page away.
    const TMessageHook previous = SetMessageHook([&](std::string_view text, std::string_view, UINT) {
        boxes.push_back(ToUtf8(text));
        pane->ReplacePage({});
        return IDOK;
    });
    for (const uint32_t type : {uint32_t{0}, uint32_t{kListField}}) {
        Users().Clear();
        AddField("a", type);
        host = [&](UINT notification, WPARAM, char* buffer) {
            if (notification != PG_WM_FIELD_OPENING && notification != PG_WM_PICK_LIST) return;
            std::strcpy(buffer, "picked");
            const TWhenModal choose([&](HWND dialog) {
                for (const int name : {edt1, cmb13})
                    SetDlgItemTextA(dialog, name, folder.Path("picture.bmp").c_str());
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            });
            SendMessageA(window, WM_COMMAND, IDM_INSERT_PICTURE, 0);
        };
        PG_EditField(window, 0);
        host = nullptr;
        EXPECT_FALSE(Editor()) << type;
        EXPECT_EQ(boxes, Texts{}) << type;
        ASSERT_EQ(Users().Count(), 1) << type;
        EXPECT_TRUE(Component(0).IsPicture()) << type;
    }
    SetMessageHook(previous);
}

TEST_F(Filling, FieldsAreNumberedWithoutThePictures) {
    AddField("A");
    AddPicture();
    AddField("").name = "Imię"_cp;
    PG_SetFormField(window, 1, "B");
    PG_SetFormField(window, 1, nullptr);
    PG_SetFormField(window, 2, "C");
    EXPECT_EQ(PG_GetFormFieldCount(window), 2);
    EXPECT_EQ(PG_FindField(window, "IMIĘ"_cp), 1);
    EXPECT_EQ(PG_FindField(window, ""), -1);
    EXPECT_EQ(PG_FindField(GetDesktopWindow(), "Imię"_cp), -1);
    EXPECT_EQ(Got(PG_GetFormField, window, 1), "B");
    EXPECT_EQ(Got(PG_GetFormField, window, -1), "");
    EXPECT_EQ(Got(PG_GetFormFieldName, window, 1), "Imię"_cp);

    PG_Set_ZoomMode(window);
    PG_EditFieldStr(window, "imię"_cp);
    Type("typed");
    PG_EditFieldStr(window, "none");
    EXPECT_TRUE(pane->Modes().IsFormFillMode() && !Editor());
    EXPECT_EQ(Component(2).field.text, "typed");
}

TEST_F(Filling, FieldsAreReadFromAStoredBlock) {
    AddPicture();
    AddField("A");
    AddField("B").name = "name";
    PGT transfer = {};
    ASSERT_TRUE(PG_GetTransfer(window, &transfer));
    Bytes plain = Users().Save();
    for (const HGLOBAL block : {transfer.blocks[PG_BLOCK_USERS], TCountedBlock::CopyOf(plain).Release()}) {
        EXPECT_EQ(Got(PG_GetFormField_Coded, block, 1), "B");
        EXPECT_EQ(Got(PG_GetFormField_CodedStr, block, "NAME"), "B");
        EXPECT_EQ(Got(PG_GetFormField_Coded, block, 2), "");
        GlobalFree(block);
    }
    transfer.blocks[PG_BLOCK_USERS] = nullptr;
    FreePGT(&transfer);

    const TCountedBlock cutShort = TCountedBlock::CopyOf(Patched(plain, 0, plain.size() - 3));
    EXPECT_EQ(Got(PG_GetFormField_Coded, cutShort.Handle(), 0), "");
    EXPECT_EQ(Got(PG_GetFormField_Coded, nullptr, 0), "");
}

TEST_F(Filling, TheFieldsBlockHoldsWhatFits) {
    for (int i = 0; i < 130; ++i) AddField(std::string(600, 'x'));
    const auto fields = std::make_unique<TFormFields>();
    PG_GetFormFields(window, fields.get());
    EXPECT_EQ(fields->count, 125);
    EXPECT_EQ(fields->text[124], std::string(511, 'x'));

    std::memset(fields->text, 'y', sizeof fields->text);
    fields->count = 200;
    PG_SetFormFields(window, fields.get());
    EXPECT_EQ(Component(124).field.text, std::string(512, 'y'));
    EXPECT_EQ(Component(125).field.text, std::string(600, 'x'));
}

}  // namespace
