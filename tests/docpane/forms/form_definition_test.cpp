#include "docpane/forms/form_definition.h"

#include <gtest/gtest.h>

#include "docpane/forms/form_files.h"
#include "docpane/forms/settings_text.h"
#include "docpane/storage/page_content.h"
#include "foundation/code_page.h"
#include "tests/docpane/page_fixture.h"
#include "tests/support/injected_fault.h"
#include "tests/support/page_painter.h"
#include "tests/support/temp_folder.h"

namespace {

class FormDefinition : public testing::Test {
protected:
    ~FormDefinition() override { PG_SetFormFolder(nullptr); }

    TPG_SubUserData& Add(const std::string& name, uint32_t type = 0, uint32_t style = 0, LONG width = 0) {
        TPG_UserComponent& component = page.users.Add();
        component.SetBox({100, 0, 100 + width, 30});
        component.field.name = name;
        component.field.type = type;
        component.field.style = style;
        return component.field;
    }

    std::string& Settings() { return page.users.Item(0)->field.parameters; }
    TFormDefinition Define() { return DefineForm(page.users, TFormSettings::Complete(Settings()), 84); }

    TPageContent page;
};

/// With '|' at the end of each line.
std::string Lines(std::string_view profile) {
    return Joined(TextLines(profile), '|');
}

std::string Section(std::string_view profile, const std::string& name) {
    const std::string lines = Lines(profile), head = '[' + name + "]|";
    if (lines.find(head) == lines.npos) return "none";
    const std::string rest = lines.substr(lines.find(head) + head.size());
    return rest.substr(0, ('|' + rest).find("|["));
}

}  // namespace

TEST_F(FormDefinition, DescribesAFormWithoutSettings) {
    Add("", kDateField | kListViewField).text = "Data";
    const TFormDefinition form = Define();
    EXPECT_EQ(Lines(form.record),
              "[CONFIG]|Nazwa=bn|ID=1|FORMULARZ=fn.frm|Liczba pol=1|Opis={FIELD(Nazwa)}|Locate=destDir|"
              "logoBMP=bn.bmp|[POLE_1]|Nazwa=Data|Typ=DATA|def_val={DATA}|"
              "[Pola listowe]|ILOSC_POL=1|POLE_1=Data;5|");
    EXPECT_EQ(Lines(form.editView),
              "[CONFIG]|Opis=bn|editID=1|srcRecName=bn|formName=fn.frm|focusField=Nazwa|Liczba pol=1|"
              "Liczba stron=1|[POLE_1]|srcField=Data|FORM_FIELD=Data|");
    EXPECT_EQ(Lines(form.listView), "[CONFIG]|Opis=bn|srcRec=bn|editView=bn|Liczba lini=1|Pola=Data|");
    EXPECT_EQ(Settings(),
              "\r\nLocate=destDir\r\nBaseName=bn\r\nBaseID=1\r\nOpis={FIELD(Nazwa)}\r\nFName=fn\r\n"
              "Liczba Lini=1\r\nliczbaStron=1\r\nfocusField=Nazwa\r\nlistFields=Data");
    EXPECT_EQ(page.users.Item(0)->field.defaultValue, "{DATA}");
}

TEST_F(FormDefinition, EachTypeHasItsKeys) {
    const struct {
        uint32_t type, style;
        std::string parameters, initial, record, edit;
    } cases[] = {
        {0, 0, "", "a\r\n[CONFIG]\nID=7", "Typ=string|def_val=a [CONFIG] ID=7|", ""},
        {0, 0, "", std::string(300, 'v'), "Typ=string|def_val=" + std::string(255, 'v') + '|', ""},
        {kNumberField, 0, "", "", "Typ=INTEGER|def_val=0|", ""},
        {kCheckboxField, 0, "", "", "Typ=CHECKBOX|def_val=X|", ""},
        {kCheckboxField | kDateField, 0, "", "", "Typ=CHECKBOX|def_val={DATA}|", ""},
        {kListField | kNumberField, 0, "", "", "Link=1;Adresy;Nazwa|Typ=LISTA|def_val=|", "filtering=|"},
        {kEnumField, 0, "", "tak", "Enum=1;|Typ=Enum|def_val=|", ""},
        {kSubBaseField, 0, "", "", "Base=linkID;Baza;destDir;Opis|Typ=Base|def_val=|",
         "createMode=createMode|filtering=Filtering|"},
        {kSubBaseField | kListField, 0, "a;b;c;d;e;f", "", "Link=a;b;c|Base=a;b;c;d|Typ=Base|def_val=|",
         "createMode=e|filtering=d|"},
        {kUsersListField, 0, "", "", "Typ=USERS_LIST|def_val=|", ""},
        {kMacroField, kHiddenStyle, "x=1\r\ny", "", "CodeLines=2|Code1=x=1|Code2=y|Typ=Macro|def_val=|",
         "none"},
        {0, kHiddenStyle, "", "", "none", "none"},
    };
    for (const auto& c : cases) {
        page.users.Clear();
        Add("label", kStaticField);
        TPG_SubUserData& field = Add("N", c.type, c.style);
        field.parameters = c.parameters;
        field.defaultValue = c.initial;
        const TFormDefinition form = Define();
        EXPECT_EQ(Section(form.record, "POLE_1"), c.record == "none" ? c.record : "Nazwa=N|" + c.record);
        EXPECT_EQ(Section(form.editView, "POLE_1"),
                  c.edit == "none" ? c.edit : "srcField=N|FORM_FIELD=N|" + c.edit);
    }
}

TEST_F(FormDefinition, ListsMemosFirstAndNoMoreFieldsThanTheFileHas) {
    Add("wide", kListViewField, 0, 923);
    Add("label", kListViewField | kStaticField);
    Add("narrow\r\nFName=x", kListViewField | kMacroField, 0, 300);
    page.users.Add().kind = ComponentKind::Picture;
    Add("hidden", kListViewField, kHiddenStyle);
    Add("memo", kListViewField, kMemoStyle);
    TFormDefinition form = Define();
    EXPECT_EQ(Section(form.record, "Pola listowe"),
              "ILOSC_POL=3|POLE_1=memo;15|POLE_2=wide;10|POLE_3=narrow FName=x;5|");
    EXPECT_TRUE(form.listView.ends_with("Pola=memo;wide\r\n"));
    EXPECT_EQ(form.skipped, std::vector<int32_t>(4, 3));

    for (int i = 0; i < 20; ++i) Add("more", kListViewField);
    form = Define();
    EXPECT_TRUE(Section(form.record, "Pola listowe").starts_with("ILOSC_POL=17|"));
    EXPECT_TRUE(form.listView.ends_with("Pola=memo;wide\r\n")) << "the setting, once made, stands";
}

TEST_F(FormDefinition, ANameCannotLeaveTheFolderOrReachADevice) {
    const TTempFolder folder;
    CreateDirectoryA(folder.Path("forms").c_str(), nullptr);
    PG_SetFormFolder(folder.Path("forms").c_str());
    for (const char* name :
         {"..\\up", "../up", "c:x", "a:stream", "nul", "Con .old", "COM1", "a\tb", "", ".", "..", "..."}) {
        EXPECT_FALSE(FormFileName(name) || WriteFormFiles(name, page, {})) << name;
    }
    EXPECT_TRUE(RemoveDirectoryA(folder.Path("forms").c_str())) << "it is empty";
    EXPECT_TRUE(folder.FileNames().empty());
    for (const char* name : {"console", "com10", "nul1", "PIT 37.v2", ".a", "COMą"_cp, "lptł"_cp, "LPT˛"_cp})
        EXPECT_TRUE(FormFileName(name)) << name;
    EXPECT_EQ(FormFileName("Łąka"_cp), L"Łąka");

    PG_SetFormFolder("");
    EXPECT_EQ(FormFolder(), "d:\\0\\");
}

TEST_F(FormDefinition, OnlyAPageThatADocumentTakesHasAFormFile) {
    const TTempFolder folder;
    PG_SetFormFolder(folder.Path().c_str());
    Add("N");
    const TFormDefinition form = Define();
    const struct {
        const char* page;
        std::function<void()> make;
        bool stored;
    } cases[] = {
        {"of fields alone", [] {}, false},
        {"with text",
         [&] {
             AddLine(page, "line", {0, 0}, 20, 10);
         },
         true},
        {"with an image", [&] { page.container.Reset(), page.image = PageFromArt({"#..."}); }, true},
    };
    for (const auto& c : cases) {
        c.make();
        folder.Write("fn.frm", Bytes{1});
        ASSERT_TRUE(WriteFormFiles("fn", page, form)) << c.page;
        EXPECT_EQ(folder.Read("fn.frm").size() > 1, c.stored) << c.page;
        EXPECT_EQ(folder.FileNames().size(), c.stored ? 4u : 3u) << c.page;
    }
}

TEST_F(FormDefinition, OldFilesStayUntilAllNewOnesAreWhole) {
    const TTempFolder folder;
    PG_SetFormFolder(folder.Path().c_str());
    const std::vector<std::string> names = {"fn.frm", "fn.ini", "fn_edit.ini", "fn_list.ini"};
    for (const std::string& name : names) folder.Write(name, Bytes{1});
    page.image = PageFromArt({"#..."});
    Add("N");
    const TFormDefinition form = Define();

    for (int successes = 0;; ++successes) {
        const TInjectedFault fault(FaultPoint::Write, successes);
        const bool written = WriteFormFiles("fn", page, form);
        ASSERT_NE(written, fault.Happened());
        ASSERT_EQ(folder.FileNames(), names);
        for (const std::string& name : names) EXPECT_NE(folder.Read(name) == Bytes{1}, written) << name;
        if (written) break;
    }
}
