// Learns a decision tree whose questions are of the one kind that a corrector node can ask exactly: are these
// few points all black, or all white? (Of ten points or more, a node would forgive one.)
#pragma once

#include <memory>
#include <span>

#include "trainer/corrector/surroundings.h"

struct TCase {
    TSurroundings surroundings;
    /// The right answer.
    char answer;
    /// In the unit frame, the box of the pieces that this answer has to take in; all 0 for none.
    TFrameBox accessories;
};

/// A block of lattice points.
struct TQuestion {
    struct TShape {
        int32_t columns, rows, stride;
    };

    TShape shape{};
    int32_t column = 0, row = 0;
    bool black = false;

    bool Holds(const TSurroundings& surroundings) const;
    std::vector<TestPoint> Points(const TLattice& lattice) const;
};

struct TPixelTree {
    /// The commonest answer of the cases that come here, and how many of them the whole subtree gets wrong.
    char answer = ' ';
    int32_t mistakes = 0;
    int32_t questions = 0;
    std::span<const TCase*> cases;

    /// Both are null in a leaf.
    TQuestion question;
    std::unique_ptr<TPixelTree> yes, no;
};

/// Reorders the cases, and points into them.
TPixelTree LearnPixelTree(std::span<const TCase*> cases, const TLattice& lattice);
