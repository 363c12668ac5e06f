/*
 * Keeps characters sorted by the centre of their span and settles overlaps as each one arrives:
 * Insert finds the two neighbours, lets the node contest each, and changes the set only after both
 * contests are known.
 */
#include "recognition/tree/recognize_buffer.h"

namespace {

enum class Loser { Neither, Left, Right };

int32_t Width(const RecognizeNode& node) {
    return node.box.right - node.box.left;
}

Loser Contest(const RecognizeNode& left, const RecognizeNode& right) {
    const int32_t overlap = RangeOverlap(left.box.left, left.box.right, right.box.left, right.box.right);
    // Widths 10 and 7 allow an overlap of 3, so 4 starts a contest.
    if (overlap <= std::min(Width(left), Width(right)) / 2) return Loser::Neither;
    return Width(right) >= Width(left) ? Loser::Left : Loser::Right;
}

}  // namespace

TRecognizeBufor::TRecognizeBufor(int32_t recordsPerBlock) : TPtrIndexedDataSet(recordsPerBlock) {
    SetIndexed(true);
}

bool TRecognizeBufor::Insert(const RecognizeNode& node) {
    const RecognizeItem item{node};
    int32_t leftPosition = 0, rightPosition = 0;
    const RecognizeItem* left = FindLastAtMost(0, item, leftPosition);
    const RecognizeItem* right = FindFirstAtLeast(0, item, rightPosition);
    const Loser onTheLeft = left ? Contest(*left, item) : Loser::Neither;
    // An item with the same centre is found from both sides; it is contested once, as the left
    // one.
    const Loser onTheRight = right && right != left ? Contest(item, *right) : Loser::Neither;
    // Decided before any deletion, so that a refused node leaves both neighbours in place.
    if (onTheLeft == Loser::Right || onTheRight == Loser::Left) return false;

    if (onTheLeft == Loser::Left) {
        Delete(leftPosition);
        // The deletion moved the later items down by one.
        if (rightPosition > leftPosition) --rightPosition;
    }
    if (onTheRight == Loser::Right) Delete(rightPosition);
    return InsertSorted(item) != nullptr;
}

void TRecognizeBufor::Clear() {
    DropRecordsFrom(0);
    SetIndexed(true);
}

int32_t TRecognizeBufor::CompareBySpanCentre(const RecognizeItem& a, const RecognizeItem& b) {
    return CompareKeys((a.box.left + a.box.right) / 2, (b.box.left + b.box.right) / 2);
}
