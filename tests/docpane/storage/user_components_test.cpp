/*
 * Checks the list of components on a page: how it is saved as one block of bytes and loaded again,
 * how it meets damaged blocks, and how long references into it hold. The tests that need a varied
 * list build the same four components anew, so none sees what another changed. Several expected
 * offsets are sums of the lengths of that list's parts, so a change to its first note moves them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/docpane/page_fixture.h"
#include "tests/support/message_log.h"

namespace {

/// A note, a picture, a date field and a component of an unknown kind.
TPG_WndUserInfo MixedComponents() {
    TPG_WndUserInfo users;
    // The text is eight characters long, tab and line end included, and RefuseDamagedBlocks counts
    // on that length to find the second record.
    AddNote(users, {1, 2, 3, 4}, "a\tnote\r\n").background = 1;
    TPG_UserComponent& picture = users.Add();
    picture.kind = ComponentKind::Picture;
    picture.picture.image = {9, 8, 7};
    TPG_SubUserData& field = AddNote(users, {10, 20, 30, 40}, "2001 - 02").field;
    field.type = kDateField;
    field.style = kMemoStyle;
    field.name = "Data";
    field.parameters = "p";
    field.defaultValue = "d";
    field.fifthString = "f";
    field.reserved[15] = 77;
    users.Add().kind = ComponentKind{5};
    return users;
}

TEST(UserComponents, ComeBackFromTheirBlock) {
    const Bytes block = MixedComponents().Save();
    // The block states its own length, so the 100 bytes behind it must neither stop the load nor
    // come back in the second save.
    Bytes withSpareBytes = block;
    withSpareBytes.resize(block.size() + 100, 0xEE);
    TPG_WndUserInfo users;
    ASSERT_TRUE(users.Load(withSpareBytes));
    ASSERT_EQ(users.Count(), 4);
    EXPECT_EQ(users.Item(1)->picture.image, (Bytes{9, 8, 7}));
    EXPECT_EQ(EdgesOf(users.Item(2)->Box()), (Edges{10, 20, 30, 40}));
    EXPECT_EQ(users.Item(2)->field.name, "Data");
    EXPECT_EQ(users.Item(2)->field.fifthString, "f");
    EXPECT_EQ(users.Item(2)->field.reserved[15], 77);
    EXPECT_EQ(users.Save(), block);
}

TEST(UserComponents, HaveTheStoredLayout) {
    TPG_WndUserInfo users;
    EXPECT_TRUE(users.Save().empty());
    users.Add();
    const Bytes block = users.Save();
    ASSERT_EQ(block.size(), 4u + 112);
    // The first word is the length of the whole block, itself included: 4 + 112 = 116. The second
    // is the length of the record's head, 26, so the field's own bytes begin at 4 + 26 = 30, where
    // the next check starts.
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 8), (Bytes{116, 0, 0, 0, 26, 0, 0, 0}));
    EXPECT_EQ(Bytes(block.begin() + 30, block.begin() + 46),
              (Bytes{0xEF, 0xA6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 8, 0}));
}

TEST(UserComponents, ReadALegacyRecordAsACurrentOne) {
    TFieldHead head = {.marker = 5, .type = 3, .style = 3, .format = 0};
    head.font.height = 33;
    TByteWriter out;
    out.Write(head);
    out.Put(BytesOfText("hello?next"));
    TByteReader in(out.View());
    TPG_SubUserData field;
    field.Read(in);
    // The question mark ends the text and is consumed with it, so the reader stops in front of
    // "next". The old type and style are cleared and the format is raised to the current one,
    // while the font is kept.
    EXPECT_EQ(in.Position(), 70u);
    EXPECT_EQ(field.text, "hello");
    EXPECT_EQ(field.type | field.style, 0u);
    EXPECT_EQ(field.format, TFieldHead::kCurrentFormat);
    EXPECT_EQ(field.font.height, 33);
}

TEST(UserComponents, RefuseDamagedBlocks) {
    const Bytes block = MixedComponents().Save();
    // The length word, the 112 bytes of a component without text and the 8 characters of the first
    // note: the picture's record starts at byte 124.
    const size_t pictureAt = 4 + 112 + 8;
    const struct {
        const char* what;
        Bytes block;
        // Records read in full before the damage stay in the list although the load fails; the
        // record that holds the damage is dropped.
        int kept;
        size_t messages;
    } cases[] = {
        {"shorter than its length word", {1, 0}, 0, 0},
        {"longer than the block", Patched(block, 0, block.size() + 1), 0, 0},
        {"ends inside a string", Patched(block, 0, 4 + 26 + 81 + 3), 0, 0},
        {"a picture beyond the end", Patched(block, pictureAt + 26, 0xFFFFFFF0), 1, 0},
        {"a wrong record length", Patched(block, pictureAt, 27), 1, 1},
    };
    for (const auto& c : cases) {
        TMessageLog log;
        TPG_WndUserInfo users;
        EXPECT_FALSE(users.Load(c.block)) << c.what;
        EXPECT_EQ(users.Count(), c.kept) << c.what;
        EXPECT_EQ(log.Take().size(), c.messages) << c.what;
    }
}

TEST(UserComponents, AReferenceLastsUntilTheListChangesItsShape) {
    const Bytes block = MixedComponents().Save();
    const struct {
        const char* change;
        std::function<void(TPG_WndUserInfo&)> make;
        bool lasts;
    } cases[] = {
        {"a text", [](TPG_WndUserInfo& users) { users.Item(0)->field.text = "x"; }, true},
        {"a box", [](TPG_WndUserInfo& users) { users.Item(0)->SetBox({}); }, true},
        {"an addition", [](TPG_WndUserInfo& users) { users.Add(); }, false},
        {"a removal", [](TPG_WndUserInfo& users) { users.RemoveAt(3); }, false},
        {"a change of kind", [](TPG_WndUserInfo& users) { users.MakePicture(2, {}); }, false},
        {"a new order",
         [](TPG_WndUserInfo& users) {
             users.Reorder({0, 1, 3, 2});
         },
         false},
        {"a load", [&](TPG_WndUserInfo& users) { ASSERT_TRUE(users.Load(block)); }, false},
        {"another list", [](TPG_WndUserInfo& users) { users = MixedComponents(); }, false},
    };
    for (const auto& c : cases) {
        TPG_WndUserInfo users = MixedComponents();
        // Taken before the change, the reference must afterwards find the same item or fail to.
        // Removing item 3 leaves item 2 in its place and ends the reference all the same.
        const TComponentRef field = users.Ref(2);
        c.make(users);
        EXPECT_EQ(users.Item(field) == users.Item(2), c.lasts) << c.change;
    }
    TPG_WndUserInfo users = MixedComponents();
    users.Reorder({3, 2, 1, 0});
    EXPECT_EQ(users.Item(2)->picture.image, (Bytes{9, 8, 7}));
    EXPECT_EQ(users.Item(1)->field.name, "Data");
    // Four components have the places 0 to 3. A reference to place 4 may be asked for, but it
    // leads to no item.
    EXPECT_FALSE(users.Item(users.Ref(4)));
}

TEST(UserComponents, AreSearchedWithoutWhiteSpaceLabelsAndMacros) {
    TPG_WndUserInfo users = MixedComponents();
    AddNote(users, {}, "label").field.type = kStaticField;
    AddNote(users, {}, "macro").field.type = kMacroField;
    // The texts are joined without a separator: "a\tnote\r\n" gives "anote" and "2001 - 02" gives
    // "2001-02". The picture and the unknown kind add nothing.
    EXPECT_EQ(users.SearchableText(), "anote2001-02");
}

TEST(UserComponents, ReportAWrongIndexOrKind) {
    TPG_WndUserInfo users = MixedComponents();
    TMessageLog log;
    ut_SetText(users, 0, "new");
    EXPECT_EQ(ut_GetSUT(users, 0)->text, "new");
    EXPECT_EQ(ut_GetSUT(users, 4), nullptr);
    ut_SetText(users, -1, "x");
    ut_SetText(users, 1, "x");
    // The two calls on item 0 report nothing. A wrong index gives one message that ends with the
    // index, while setting a text on the picture at 1 gives the same message twice.
    EXPECT_EQ(log.Take(),
              (TMessageLog::Messages{": Brak danych w ut_GetSUT( \r\n4", ": Brak danych w ut_SetText \r\n-1",
                                     ": Zły typ danej\r\n1", ": Zły typ danej\r\n1"}));
}

}  // namespace
