// The cells that the library's own cutting finds on practice sheets, each with what it should be read as.
#pragma once

#include <vector>

#include "recognition/tree/ocr_tree.h"
#include "trainer/tree/ink_tests.h"

/// The three ways of cutting, in the order in which the spector uses them.
enum class CuttingPass { MultiRun, Solid, Stem };

/// A character's left, right, top and bottom pixel, from the cell's centre and in heights of the cell.
using TWindow = std::array<float, 4>;

/// The character, and in the low byte the part of it that the cell is. Cells with one label look alike.
using TLabel = uint16_t;

constexpr char CharacterOf(TLabel label) {
    return static_cast<char>(label >> 8);
}

struct TCellSample {
    TDensities densities;
    /// TTreeReading::kReject is the character of a cell that should not be read.
    TLabel label;
    TreeNodeKind kind;
    TWindow window;
    /// The height of the cell, in heights of an x.
    float size;
};

/// Characters that differ only in size are one to the tree: the engine tells them apart by their neighbours.
char TreeCharacter(char character);

/// The cells of this pass on one sheet, in what the passes that the tree already has leave unread.
std::vector<TCellSample> SampleSheet(CuttingPass pass, const TOCRTree& tree, const TRectPool& pool,
                                     uint64_t seed);
