// Zooming, notes and the tracker, by mouse and keys.
#include "foundation/module.h"
#include "tests/docpane/editing/user_fixture.h"
#include "tests/support/canvas.h"

namespace {

using Zooming = TUserTest;
using AreaExport = TUserTest;
using Notes = TUserTest;
using Dragging = TUserTest;

TEST_F(Zooming, FollowsMouseAndKeys) {
    PG_Set_ZoomMode(window);
    const TPG_ZoomMap& map = pane->Map();
    Drag({199, 299}, {100, 200});
    EXPECT_NEAR(map.Zoom(), 0.275, 0.001);
    EXPECT_EQ(map.Centre().y, 249);
    Press(VK_DOWN);
    Press(VK_HOME);
    EXPECT_EQ(map.Centre().y, 269);
    EXPECT_EQ(map.Centre().x, 49);

    Mouse(WM_RBUTTONDOWN, {200, 200});
    EXPECT_NEAR(map.Zoom(), 0.495, 0.001);
    (THeldKey(VK_SHIFT), Click({200, 200}));
    EXPECT_NEAR(map.Zoom(), 0.275, 0.001);
    Press(VK_SUBTRACT);
    EXPECT_NEAR(map.Zoom(), 0.495, 0.001);
    DoubleClick({10, 10});
    EXPECT_FLOAT_EQ(map.Zoom(), 1.03f);
    EXPECT_TRUE(Users().IsEmpty());
}

TEST_F(Zooming, LeavesASelectionToBeMovedOrResized) {
    const struct {
        POINT from, to;
        Edges box;
        bool zooms;
    } cases[] = {
        {{150, 130}, {160, 150}, {110, 120, 210, 180}, false},
        {{199, 159}, {209, 179}, {100, 100, 210, 180}, false},
        {{300, 300}, {390, 390}, {100, 100, 200, 160}, true},
    };
    TPG_UserComponent& note = AddNote(Users(), {}, "");
    for (const auto& c : cases) {
        note.SetBox({100, 100, 200, 160});
        PG_Set_EditMode(window);
        pane->SetFixedZoom(16384);
        Click({150, 130});
        PG_Set_ZoomMode(window);
        Drag(c.from, c.to);
        EXPECT_EQ(EdgesOf(note.Box()), c.box) << "from " << c.from.x << ", " << c.from.y;
        EXPECT_EQ(pane->Map().Zoom() != 1.0f, c.zooms) << "from " << c.from.x << ", " << c.from.y;
    }
}

TEST_F(Zooming, ComesBackAfterTheExportOfAnArea) {
    AddLine(pane->Page(), "gora", {50, 50}, 20, 10);
    AddLine(pane->Page(), "dol", {50, 200}, 20, 10);
    AddField("under the start of the band").font.height = 10;
    const TTempFolder folder;
    TExportParams params = {};
    SetField(params.name, folder.Path("area.txt"));
    SetSelectionExport(window, nullptr, &params);
    Press(VK_ESCAPE);
    Drag({200, 30}, {20, 100});
    const std::string text(TextOfBytes(folder.Read("area.txt")));
    EXPECT_EQ(text.substr(0, text.find_first_of(" \r")), "gora");
    EXPECT_EQ(text.find("dol"), text.npos);
    EXPECT_TRUE(pane->Modes().zoom);
}

TEST_F(AreaExport, WritesItsPageWhateverTheHostDoesMeanwhile) {
    const TTempFolder folder;
    TTestStatus status;
    TExportParams params = {};
    params.target = PG_EXPORT_RTF_FILE;
    SetField(params.name, folder.Path("area.rtf"));
    const auto exportArea = [&] {
        pane->Page().container.Reset();
        AddLine(pane->Page(), "gora", {50, 50}, 20, 10);
        AddLine(pane->Page(), "dol", {50, 200}, 20, 10, "Liberation Serif");
        folder.Write("area.rtf", {});
        pane->ArmSelectionExport(status, params);
        pane->ExportSelection({0, 0, 399, 399});
        return std::string(TextOfBytes(folder.Read("area.rtf")));
    };
    const std::string undisturbed = exportArea();
    ASSERT_NE(undisturbed.find("dol"), undisturbed.npos);

    const struct {
        const char* what;
        int drawing;
        std::function<void()> action;
    } cases[] = {
        {"drops the text before the file is opened", 1, [&] { pane->Page().container.Reset(); }},
        {"drops the text between two blocks", 4, [&] { pane->Page().container.Reset(); }},
        {"arms the next export", 4, [&] { SetSelectionExport(window, nullptr, &params); }},
        {"destroys the window", 3, [&] { DestroyWindow(window); }},
    };
    for (const auto& c : cases) {
        status.WhenDrawn(c.drawing, c.action);
        EXPECT_EQ(exportArea(), undisturbed) << c.what;
        EXPECT_TRUE(status.HasActed()) << c.what;
    }
}

TEST_F(Notes, AreDrawnTypedAndStored) {
    PG_Set_ZoomMode(window);
    PG_AddNewUserNote(window);
    Drag({100, 100}, {106, 119});
    EXPECT_FALSE(Editor()) << "a band 7 pixels wide";
    Drag({100, 100}, {200, 140});
    Type("lost");
    Press(VK_ESCAPE);
    EXPECT_FALSE(Editor());
    EXPECT_TRUE(Users().IsEmpty());

    Drag({200, 140}, {100, 100});
    Type("Zażółć"_cp);
    Press(VK_RETURN);
    Type("gęślą"_cp);
    Click({300, 300});
    ASSERT_EQ(Users().Count(), 1);
    EXPECT_EQ(TakeHeard(), Texts{"11 0 Zażółć\r\ngęślą"});
    EXPECT_EQ(EdgesOf(Component(0).Box()), (Edges{100, 100, 201, 141}));
    EXPECT_EQ(Component(0).field.font.height, 26);
    EXPECT_EQ(Selection(), -1);
    EXPECT_EQ(GetFocus(), window);
}

TEST_F(Notes, StartAfreshInThePlaceOfADeletedOne) {
    AddField("old", kDateField).name = "name";
    Click(MiddleOf(0));
    PG_Set_ZoomMode(window);
    Press(VK_DELETE);
    EXPECT_EQ(Users().Count(), 1) << "nothing is deleted in zoom mode";
    PG_Set_EditMode(window);
    Press(VK_DELETE);
    EXPECT_TRUE(Users().IsEmpty());
    EXPECT_EQ(Selection(), -1);

    Drag({100, 100}, {200, 140});
    Type("new");
    Press(VK_F2);
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(Component(0).field.text + Component(0).field.name, "new");
}

TEST_F(Notes, KeepOrLoseWhatIsBeingTypedByHowTheEditorEnds) {
    const struct {
        const char* what;
        std::function<void()> end;
        const char* text;
    } cases[] = {
        {"the focus leaves", [&] { SetFocus(window); }, "new"},
        {"scrolling", [&] { SendMessageA(window, WM_VSCROLL, SB_LINEDOWN, 0); }, "new"},
        {"the note tool", [&] { PG_AddNewUserNote(window); }, "new"},
        {"Esc", [&] { Press(VK_ESCAPE); }, "old"},
        {"zoom mode", [&] { PG_Set_ZoomMode(window); }, "old"},
    };
    const int handles = gdiHandlesHeld;
    TPG_SubUserData& field = AddField("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        field.text = "old";
        DoubleClick(MiddleOf(0));
        Type("new");
        c.end();
        ASSERT_EQ(Users().Count(), 1);
        EXPECT_EQ(field.text, c.text);
        EXPECT_EQ(TakeHeard().size(), field.text == "new" ? 2u : 1u);
        EXPECT_FALSE(Editor());
        EXPECT_EQ(Selection(), -1);
    }
    EXPECT_EQ(gdiHandlesHeld, handles);
}

TEST_F(Dragging, MovesAndResizesAndStopsAtThePagesEdge) {
    const struct {
        POINT from, to;
        Edges box;
    } cases[] = {
        {{130, 120}, {140, 150}, {110, 130, 210, 190}}, {{130, 120}, {-50, -50}, {0, 0, 100, 60}},
        {{100, 100}, {90, 80}, {90, 80, 200, 160}},     {{104, 155}, {94, 165}, {90, 100, 200, 170}},
        {{195, 104}, {205, 94}, {100, 90, 210, 160}},   {{199, 159}, {209, 179}, {100, 100, 210, 180}},
        {{147, 100}, {157, 90}, {100, 90, 200, 160}},   {{151, 159}, {161, 169}, {100, 100, 200, 170}},
        {{100, 127}, {-30, 137}, {0, 100, 200, 160}},   {{199, 131}, {49, 141}, {50, 100, 100, 160}},
    };
    TPG_UserComponent& note = AddNote(Users(), {}, "");
    for (const auto& c : cases) {
        note.SetBox({100, 100, 200, 160});
        Press(VK_ESCAPE);
        Click({150, 130});
        Drag(c.from, c.to);
        EXPECT_EQ(EdgesOf(note.Box()), c.box) << "from " << c.from.x << ", " << c.from.y;
        EXPECT_EQ(EdgesOf(pane->Tracker().rectangle), c.box);
        EXPECT_FALSE(GetCapture());
    }
}

TEST_F(Dragging, LeavesNoTraces) {
    AddField("one");
    AddField("two");
    AddNote(Users(), {300, 300, 302, 302}, "");
    const TCanvas plain = TCanvas::Of(window);
    Click(MiddleOf(0));
    EXPECT_FALSE(TCanvas::Of(window) == plain) << "a selection shows";

    const std::function<void()> steps[] = {
        [&] { Click(MiddleOf(1)); },
        [&] {
            Mouse(WM_LBUTTONDOWN, {249, 73}), Mouse(WM_MOUSEMOVE, {280, 200});
        },
        [&] {
            pane->InvalidateBox({100, 40, 390, 150});
        },
        [&] {
            Mouse(WM_MOUSEMOVE, {20, 10});
        },
        [&] {
            Mouse(WM_LBUTTONUP, {260, 90});
        },
        [&] {
            Drag({100, 70}, {120, 390});
        },
        [&] { PG_Set_ZoomMode(window); },
        [&] {
            Mouse(WM_LBUTTONDOWN, {10, 200}), Mouse(WM_MOUSEMOVE, {390, 250});
        },
        [&] { PG_Set_EditMode(window); },
        [&] { Click(MiddleOf(2)); },
        [&] {
            Mouse(WM_LBUTTONDOWN, {10, 200}), Mouse(WM_MOUSEMOVE, {100, 250});
        },
        [&] { ReleaseCapture(); },
        [&] {
            Mouse(WM_LBUTTONDOWN, MiddleOf(0)), Mouse(WM_MOUSEMOVE, {200, 250}), Press(VK_ESCAPE);
        },
        [&] { PG_Set_FormMode(window, 0, 0, 0); },
        [&] { Click(MiddleOf(0)), Type("1"), Press(VK_F2); },
        [&] { Click(MiddleOf(0)), Press(VK_ESCAPE); },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        const TCanvas shown = TCanvas::Of(window);
        pane->InvalidateAll();
        EXPECT_TRUE(TCanvas::Of(window) == shown) << "step " << i;
    }
}

TEST_F(Dragging, IsAnnouncedByThePointer) {
    const auto pointerAt = [&](POINT at) { return Mouse(WM_MOUSEMOVE, at), GetCursor(); };
    const auto own = [](const char* name) {
        const HCURSOR cursor = LoadCursorA(LibraryInstance(), name);
        EXPECT_TRUE(cursor) << name;
        return cursor;
    };
    AddField("");
    AddLine(pane->Page(), "text", {50, 300}, 20, 10);
    EXPECT_EQ(pointerAt({10, 10}), LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_EQ(pointerAt(MiddleOf(0)), LoadCursorA(nullptr, IDC_ARROW));
    PG_AddNewUserNote(window);
    Click(MiddleOf(0));
    EXPECT_EQ(pointerAt({249, 20}), LoadCursorA(nullptr, IDC_SIZENESW));
    EXPECT_EQ(pointerAt({10, 10}), own("NOTE"));
    const TExportParams params = {};
    SetSelectionExport(window, nullptr, &params);
    EXPECT_EQ(pointerAt({10, 10}), own("SELECT_TEXT"));
    PG_Set_ZoomMode(window);
    EXPECT_EQ(pointerAt({10, 10}), own("ZOOM_MODE"));
    Mouse(WM_LBUTTONDOWN, {10, 10});
    EXPECT_EQ(pointerAt({50, 50}), own("ZOOM_RECT"));
}

}  // namespace
