// The punctuation net: which marks a small glyph can be, by its shape and its place beside a letter.
//
// It lives in the line-context base, one tree for each vertical class of the letter, with a level each for
// the top, the bottom, the width and the density. A leaf's data are the flags of the marks that it was
// taught.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "recognition/nets/assoc_net.h"
#include "recognition/nets/context_base.h"

enum PunctFlag : uint32_t {
    kPunctPeriod = 1,
    kPunctComma = 2,
    kPunctQuote = 4,
    kPunctHyphen = 8,
    kPunctPlus = 16,
};

/// 0 for a character that is none of the five marks.
uint32_t PunctFlagOf(char mark);
bool HasPunctFlag(uint32_t flags, char mark);
/// The marks in the order of their bits, each but '+' followed by a blank.
std::string PunctFlagsText(uint32_t flags);

/// In percent: the first three of the letter's height, the density of the glyph's box.
struct TRestFeatures {
    int32_t top = 0;     ///< Positive when the glyph starts above the letter.
    int32_t bottom = 0;  ///< Negative when it ends below it.
    int32_t width = 0;
    int32_t density = 0;
    uint32_t flags = 0;  ///< What a sample teaches; 0 in a query.

    bool operator==(const TRestFeatures&) const = default;
};

/// All 0 when the letter has no height.
TRestFeatures MakeRestFeatures(int32_t referenceTop, int32_t referenceBottom, int32_t left, int32_t top,
                               int32_t right, int32_t bottom, int32_t pixels);

class TRestKontekstAssocNet : public TStandardAssocNet<TRestKontekstAssocNet> {
public:
    explicit TRestKontekstAssocNet(const TLineKontekstDataBase& base)
        : TABSAssocNet(base.graph), base_(base) {}

    /// The flags of the leaf that the features reach beside a letter of this vertical class (0 to 4). Nothing
    /// when the class has no net or the walk ends above the leaves.
    std::optional<uint32_t> MatchClass(int32_t verticalClass, const TRestFeatures& features) const;

    static int32_t NodeDistance(const TStandardNode& node, const TRestFeatures& features);
    static constexpr int32_t MaxDistance(const TStandardNode&) { return 15; }

private:
    const TLineKontekstDataBase& base_;
};

/// Gives the node its next level's child for the sample and makes `node` that child. False once the leaf is
/// added, and for a node that can have no such child.
bool GrowPath(TStandardLongIndexedNet& graph, TStandardNode& node, const TRestFeatures& sample);

/// Adds the sample's flags to the leaf that it reaches from this root, growing the path where the walk ends
/// early.
void TeachSample(TLineKontekstDataBase& base, int32_t root, const TRestFeatures& sample);

struct TPunctuationSample {
    int32_t verticalClass;
    TRestFeatures features;
    char mark;  ///< A blank teaches a leaf that is reached but names no mark.
};

/// The 52 samples that a new base starts from.
std::span<const TPunctuationSample> BuiltInPunctuationSamples();

/// Gives every class-root record without a net its root, then teaches the samples class by class, each class
/// in the order given. Class k is taught only when more than k roots were new: a taught base stays as it is.
void TeachBuiltInPunctuation(TLineKontekstDataBase& base,
                             std::span<const TPunctuationSample> samples = BuiltInPunctuationSamples());
