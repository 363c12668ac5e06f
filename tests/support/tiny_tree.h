// Small decision trees and pictures, built by hand.
#pragma once

#include <memory>
#include <vector>

#include "recognition/tree/ocr_tree.h"
#include "recognition/tree/picture.h"

/// Black rectangles, each with its right and bottom edge exclusive.
inline std::unique_ptr<TBPicture> PictureOf(int32_t width, int32_t height,
                                            const std::vector<TFrameBox>& ink) {
    auto picture = std::make_unique<TBPicture>(0, 0, width, height);
    for (const TFrameBox& box : ink) {
        for (int32_t x = box.x1; x < box.x2; ++x) {
            for (int32_t y = box.y1; y < box.y2; ++y) picture->SetPixel(x, y, 1);
        }
    }
    return picture;
}

class TTinyTree {
public:
    /// Tests are given in this frame: x and y count from the cell's centre, in percent of its height.
    static constexpr TGlyphFrame kPercentFrame = {0, 0, 0, 0, 0, 0, 100, 100};

    explicit TTinyTree(TOCRTree& tree) : tree_(tree) {}

    /// A new sub-root, under a root that is made when the row has none.
    int32_t AddSubRoot(int32_t row, TreeNodeKind kind) {
        if (tree_.RootOf(row, kind) == kNoVertex)
            tree_.SetRoot(row, kind, tree_.AddNode(Node(TreeNodeKind::Root, -1, ' '))->vertex);
        return tree_.AddChild(tree_.RootOf(row, kind), Node(kind, -1, ' '));
    }

    int32_t AddPoints(int32_t parent, char character, const std::vector<TestPoint>& points) {
        return AddTest(parent, TreeNodeKind::Points, character, tree_.testPoints, points);
    }
    int32_t AddProfiles(int32_t parent, char character, const std::vector<TTopProfile>& profiles) {
        return AddTest(parent, TreeNodeKind::Profiles, character, tree_.profiles, profiles);
    }
    int32_t AddRects(int32_t parent, TreeNodeKind kind, char character, const std::vector<TestRect>& rects) {
        return AddTest(parent, kind, character, tree_.testRects, rects);
    }

private:
    static TOCRNode Node(TreeNodeKind kind, int32_t header, char character) {
        return {kind, kNoVertex, header, {character}};
    }

    template <class T>
    int32_t AddTest(int32_t parent, TreeNodeKind kind, char character, TDataSet<T>& list,
                    const std::vector<T>& records) {
        const int32_t first = list.Count();
        for (const T& record : records) list.Append(record);
        tree_.testHeaders.Append({first, list.Count() - 1, kPercentFrame});
        return tree_.AddChild(parent, Node(kind, tree_.testHeaders.Count() - 1, character));
    }

    TOCRTree& tree_;
};
