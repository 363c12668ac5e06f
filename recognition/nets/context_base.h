// The context knowledge bases: how the glyphs of one text line stand to each other vertically.
//
// One graph holds many small nets, and two tables name their roots. A relation net is a root, below it a node
// for each top offset, below each of those a node for each bottom offset, and below those the accept node.
// The punctuation nets (punctuation_net.h) go on to a width and a density instead.
#pragma once

#include <array>

#include "imaging/layout/class_mask.h"
#include "recognition/nets/indexed_net.h"

enum ContextNodeKind : uint16_t {
    kContextRoot = 1,
    kContextAccept = 2,
    kContextTop = 100,
    kContextBottom = 101,
    kContextWidth = 102,
    kContextDensity = 103,
};

/// The relation records in use, named after the vertical classes of the first and the second glyph: A
/// x-height, P descender, B ascender, J both. XX serves every pair of equal classes.
enum Relation : uint8_t {
    kRelationXX,
    kRelationAB,
    kRelationBA,
    kRelationAP,
    kRelationPA,
    kRelationBP,
    kRelationPB,
    kRelationAJ,
    kRelationJA,
    kRelationCount,
};

/// The relation that judges a first glyph of the row's class before a second of the column's. The classes are
/// a, p, b, j and Ś (taller than the ascenders); the matrix is not its own mirror image.
inline constexpr Relation kClassPairRelation[kShapeClasses][kShapeClasses] = {
    {kRelationXX, kRelationAP, kRelationAB, kRelationAJ, kRelationAJ},
    {kRelationPA, kRelationXX, kRelationPB, kRelationAB, kRelationPB},
    {kRelationBA, kRelationBP, kRelationXX, kRelationAP, kRelationAB},
    {kRelationJA, kRelationBA, kRelationPA, kRelationXX, kRelationPB},
    {kRelationBA, kRelationBP, kRelationBA, kRelationBP, kRelationXX},
};

#pragma pack(push, 1)
struct TRelationRecord {
    int32_t root = kNoIndex, accept = kNoIndex;
    char name[18] = {};
};

struct TClassRootRecord {
    int32_t root = kNoIndex;
    char name[18] = {};
};
#pragma pack(pop)
static_assert(sizeof(TRelationRecord) == 26 && sizeof(TClassRootRecord) == 22);

/// What the two bases share.
class TKontekstDataBase {
public:
    std::array<TRelationRecord, 40> relations;  ///< ".0lk", by Relation.
    TStandardLongIndexedNet graph;              ///< ".1lk" and ".2lk".

    /// No relation has a net; those in use have their labels.
    void InitRelationNames();

protected:
    TKontekstDataBase() { InitRelationNames(); }

    ErrorWord LoadRelations(std::string_view dataPath);
    ErrorWord LoadGraph(std::string_view dataPath);
};

/// The relations alone, for the page layout.
class TPageKontekstDataBase : public TKontekstDataBase {
public:
    /// Stops at the first file that fails. A missing file is skipped.
    ErrorWord Load(std::string_view dataPath);
};

/// The relations and the punctuation nets, for the engine.
class TLineKontekstDataBase : public TKontekstDataBase {
public:
    /// ".3lk": the punctuation net of each vertical class. Only the first five are read.
    std::array<TClassRootRecord, 20> classRoots;

    TLineKontekstDataBase() { InitClassRoots(); }

    /// No class has a net; the five in use have their labels.
    void InitClassRoots();

    /// Stops at the first file that fails. A missing file is skipped.
    ErrorWord Load(std::string_view dataPath);
    /// Writes all four files, which serve the page base too.
    ErrorWord SaveAs(std::string_view dataPath);
};
