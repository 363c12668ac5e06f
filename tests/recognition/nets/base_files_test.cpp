/*
 * Saves three small bases to a temporary folder, checks the files by name and length, and loads
 * them back. The page and line context bases read the same set of files, so four objects are
 * loaded from three saved ones. Two probes, a relation and a pattern reading, then tell whether
 * the loaded graphs still work.
 */
#include <gtest/gtest.h>

#include "recognition/nets/compact_net.h"
#include "recognition/nets/context_net.h"
#include "recognition/nets/corrector_base.h"
#include "tests/support/temp_folder.h"

namespace {

/// Every file of the three bases, each with something in it.
void SaveBases(const std::string& dataPath) {
    TLineKontekstDataBase context;
    const int32_t root = context.graph.AddNode(kNoIndex, MakeNode(kContextRoot));
    // The relation and class 4 share one root, which is node 0 as the first one added.
    context.relations[kRelationXX].root = context.classRoots[4].root = root;
    context.relations[kRelationXX].accept = context.graph.AddNode(root, MakeNode(kContextAccept));
    ASSERT_EQ(context.SaveAs(dataPath), ErrorWord::None);

    TCompactAssocDataBase patterns;
    patterns.roots[2] = patterns.graph.AddNode(kNoIndex, MakeNode(kCompactRoot));
    patterns.AddLeaf(patterns.roots[2], TShortEngram(TCompactSample{.head = {'x'}}));
    ASSERT_EQ(patterns.SaveAs(dataPath), ErrorWord::None);

    TCharCorectorDataBase corrector;
    // Three points here and two rectangles below give the corrector's files their lengths of 3 * 6
    // and 2 * 10 after the 8 leading bytes.
    const int32_t entry = corrector.AddPointNode(kNoIndex, ' ', {}, std::vector<TestPoint>(3));
    corrector.AddRectNode(entry, 'i', {}, std::vector<TestRect>(2));
    corrector.SetEntry(3, '~', entry);
    ASSERT_EQ(corrector.SaveAs(dataPath), ErrorWord::None);
}

struct TBases {
    TPageKontekstDataBase page;
    TLineKontekstDataBase context;
    TCompactAssocDataBase patterns;
    TCharCorectorDataBase corrector;

    ErrorWord Load(const std::string& path) {
        return FirstError([&] { return page.Load(path); }, [&] { return context.Load(path); },
                          [&] { return patterns.Load(path); }, [&] { return corrector.Load(path); });
    }
    // Needs the graph and the relation's root and accept node, so it fails when a file holding one
    // of them is absent.
    bool RelationHolds() const { return TPageKontekstAssocNet(page).Holds(kRelationXX, {}); }
    char Reading() const { return TCompactAssocNet(patterns).WalkAnyVariant({}).character; }
};

}  // namespace

TEST(BaseFiles, HaveTheirNamesAndLengthsAndLoadAgain) {
    TTempFolder folder;
    SaveBases(folder.Path("ocr.dat"));
    const struct {
        const char* name;
        size_t length;
    } files[] = {
        {"ocr.0lk", 1040},       {"ocr.1lk", 8 + 2 * 20}, {"ocr.2lk", 8 + 8}, {"ocr.3lk", 440},
        {"ocr.0cp", 16},         {"ocr.1cp", 8 + 2 * 20}, {"ocr.2cp", 8 + 8}, {"ocr.3cp", 8 + 70},
        {"ocr.0cc", 1520},       {"ocr.1cc", 8 + 2 * 19}, {"ocr.2cc", 8 + 8}, {"ocr.3cc", 8 + 3 * 6},
        {"ocr.4cc", 8 + 2 * 10}, {"ocr.5cc", 8 + 2 * 24},
    };
    for (const auto& file : files) EXPECT_EQ(folder.Read(file.name).size(), file.length) << file.name;

    TBases bases;
    ASSERT_EQ(bases.Load(folder.Path("ocr")), ErrorWord::None);
    EXPECT_TRUE(bases.RelationHolds());
    EXPECT_EQ(bases.context.classRoots[4].root, 0);
    EXPECT_STREQ(bases.context.classRoots[4].name, "relation : \x8C ...");
    EXPECT_EQ(bases.Reading(), 'x');
    // Columns start at the blank: '~' is 126, and 126 - 32 = 94.
    EXPECT_EQ(bases.corrector.entries[3][94], 0);
    // The second node owns both rectangles, numbered 0 and 1.
    EXPECT_EQ(bases.corrector.handles.Get(1)->last, 1);
}

TEST(BaseFiles, AMissingOneLoadsAsEmptyAndAShortOneFails) {
    TTempFolder folder;
    const std::string path = folder.Path("ocr");
    SaveBases(path);
    for (const std::string& name : folder.FileNames()) {
        const Bytes whole = folder.Read(name);
        // Position 4 is the digit after "ocr."; these files have a fixed length and report a
        // different error when cut short.
        const bool isTable = name[4] == '0' || name == "ocr.3lk";

        folder.Write(name, ByteView(whole).first(whole.size() - 1));
        EXPECT_EQ(TBases().Load(path), isTable ? kWrongTableLength : ErrorWord::WrongFileLength) << name;

        RemoveFile(folder.Path(name));
        TBases bases;
        EXPECT_EQ(bases.Load(path), ErrorWord::None) << name;
        // Without "ocr.3lk" the relation still holds; without any other context file it does not.
        EXPECT_EQ(bases.RelationHolds(), !name.ends_with("lk") || name == "ocr.3lk") << name;
        EXPECT_EQ(bases.Reading(), name.ends_with("cp") ? ' ' : 'x') << name;
        // Put back so that the next round has just one damaged or absent file.
        folder.Write(name, whole);
    }
}
