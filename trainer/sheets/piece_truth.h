// What the recogniser ought to make of each component of a practice sheet.
#pragma once

#include <optional>

#include "trainer/sheets/sheet.h"

enum VerticalClass : int32_t { kXHeight, kDescender, kAscender, kAscenderAndDescender, kAboveAscenders };

enum class PieceRole {
    /// All or nearly all of the body of one letter, digit or sign.
    Letter,
    /// The piece from which a punctuation mark is found: the lowest of : ; ! ? and either tick of ".
    Mark,
    /// A dot, an accent, or a further piece of a mark or of %.
    Accessory,
    /// Letters that touch, or a part of a broken one: work for the decision tree.
    Damaged,
    Dirt,
    /// Any answer will do, so nothing is learned from it.
    Unclear,
};

struct TPieceTruth {
    PieceRole role = PieceRole::Dirt;
    /// Null for dirt.
    const TPrintedGlyph* glyph = nullptr;
    /// For a letter, the character that this piece shows by itself: 's' for the body of 'ś'.
    char shape = ' ';
    /// For a letter, whether it is the stem of an i or j without its dot.
    bool bareStem = false;
    /// By where the piece stands on its line.
    VerticalClass verticalClass = kXHeight;
    /// The box round the glyph's accessories.
    std::optional<TPixelBox> accessories;
};

TPieceTruth TruthOf(const TSheet& sheet, const TPiece& piece);

/// Whether line building would look at the piece at all.
bool CanJoinLine(const TPiece& piece);

bool IsPunctuation(char character);
