/*
 * Strings the character-like objects of a page into text lines. The scan step reduces the stream
 * to plausible objects; the next walks them from left to right and gives each to the nearest
 * growing line that accepts it, or lets it close the lines it blocks and perhaps start one of its
 * own. Lines and items go into the shared work data, and items point at objects in the stream, so
 * the scan must come first and the objects must stay in place afterwards.
 */
#include "imaging/layout/page1_analizator.h"

#include "imaging/layout/line_order.h"

namespace {

constexpr int32_t kMinCharPixels = 30;
constexpr int32_t kMinCharHeight = 16;
/// No character is taller than this part of the page's width.
constexpr int32_t kPageWidthsPerCharHeight = 4;
constexpr int32_t kMaxWidthPerHeight = 20, kMaxHeightPerWidth = 30;
/// A vertical rule is narrower and taller than this.
constexpr int32_t kRuleWidth = 20, kRuleHeight = 100;
/// The object that starts a line must be denser than one that continues it.
constexpr int32_t kInkDivisor = 10, kFirstObjectInkDivisor = 6;

/// Both in heights of the line.
constexpr int32_t kMaxGapInLine = 2, kBlockingHeight = 3;

constexpr int32_t kObjectsPerReport = 20;

/// Objects arrive from left to right, so a line that is out of one's reach is out of reach for good.
bool IsWithinReach(const TLineDefHeader& line, const TCompactObject& object) {
    return !line.closed && line.lastItem &&
           object.left - line.lastItem->object->right <= kMaxGapInLine * line.Height();
}

}  // namespace

bool IsCharLike(const TCompactObject& object, int32_t pageWidth, int32_t divisor, TallThin tallThin) {
    if (!object.IsLive() || object.pixelCount < kMinCharPixels) return false;
    const int64_t width = object.Width(), height = object.Height();
    // A rule 3 wide and 150 high passes here, though its height is 50 times its width; the limits
    // on page width and ink are skipped too.
    if (tallThin == TallThin::Allowed && width < kRuleWidth && height > kRuleHeight) return true;
    // A box of 20 by 20 needs 400 / 10 = 40 black pixels to continue a line, but 400 / 6 = 66 to
    // start one.
    return height >= kMinCharHeight && height <= pageWidth / kPageWidthsPerCharHeight &&
           width <= kMaxWidthPerHeight * height && height <= kMaxHeightPerWidth * width &&
           height * width / divisor <= object.pixelCount;
}

void TPage1Analizator::DoStep(LayoutStep step) {
    if (step == LayoutStep::ScanObjects) ScanObjects();
    if (step == LayoutStep::BuildLines) BuildLines();
}

void TPage1Analizator::ScanObjects() {
    stream_.Run();
    KeepCharLikeObjects();
}

/// Keeps their boxes and pixel counts; no later step looks at a run.
void TPage1Analizator::KeepCharLikeObjects() {
    // The copies are made before Clear empties the list that they come from.
    std::vector<TCompactObject> kept;
    for (const TCompactObject& object : stream_.Objects()) {
        if (IsCharLike(object, PageWidth(), kInkDivisor, TallThin::Allowed)) kept.push_back(object);
    }
    stream_.Clear();
    for (TCompactObject& object : kept) {
        object.firstRun = object.lastRun = nullptr;
        stream_.Objects().Append(object);
    }
}

void TPage1Analizator::BuildLines() {
    TCompactObjects& objects = stream_.Objects();
    objects.Reindex();
    // PlaceObject drops lines for good once they are out of reach, which holds only if objects
    // come in order of their left edges.
    objects.Seek(0, TCompactObjects::kByLeft);

    TProgressLevel level(progress_, objects.Count());
    for (int32_t i = 0; const TCompactObject* object = objects.Next(); ++i) {
        if (stream_.Filter(*object, ObjectState::Live, kMinCharPixels)) PlaceObject(*object);
        if (i % kObjectsPerReport != 0) continue;
        // Cancelling leaves the lines built so far, but the items are then not reindexed.
        if (level.IsCancelled()) return;
        level.Report(i);
    }
    work_.items.Reindex();
    level.Report(objects.Count());
}

void TPage1Analizator::PlaceObject(const TCompactObject& object) {
    std::erase_if(growingLines_, [&](const TLineDefHeader* line) { return !IsWithinReach(*line, object); });

    TLineDefHeader* bestLine = nullptr;
    TClassMask bestClasses{};
    // Only a strictly smaller gap replaces the best one, so of two lines equally near the older
    // wins, and a gap as wide as the page is refused.
    int32_t bestGap = PageWidth();
    for (TLineDefHeader* line : growingLines_) {
        const int32_t gap = object.left - line->right;
        const std::optional<TClassMask> classes = gap < bestGap ? FitsLine(*line, object) : std::nullopt;
        if (!classes) continue;
        bestLine = line;
        bestClasses = *classes;
        bestGap = gap;
        // The object already starts at or before this line's right edge, so later lines are not
        // asked.
        if (gap <= 0) break;
    }

    if (bestLine) {
        AppendToLine(*bestLine, object, bestClasses);
        return;
    }
    // Closed lines were erased above, so this assignment reopens none. An object may close lines
    // even when StartLine then refuses it; they leave the list at the next object.
    for (TLineDefHeader* line : growingLines_) line->closed = BlocksLine(*line, object);
    StartLine(object);
}

std::optional<TClassMask> TPage1Analizator::FitsLine(const TLineDefHeader& line,
                                                     const TCompactObject& object) const {
    if (!TouchVertically(object, *line.lastItem->object)) return std::nullopt;
    if (!IsCharLike(object, PageWidth(), kInkDivisor, TallThin::Refused)) return std::nullopt;

    // Without a previous item its mask stays full and the intersection changes nothing.
    TClassMask afterLast = kAllClasses, afterPrevious = kAllClasses;
    if (!CheckNeighbour(*line.lastItem, object, afterLast)) return std::nullopt;
    if (line.previousItem && !CheckNeighbour(*line.previousItem, object, afterPrevious)) return std::nullopt;
    return AndClassFlags(afterLast, afterPrevious);
}

bool TPage1Analizator::CheckNeighbour(const TLineLocItem& item, const TCompactObject& object,
                                      TClassMask& classes) const {
    return AskPageContext(item.object->top, item.object->bottom, item.classes, object.top, object.bottom,
                          classes);
}

bool TPage1Analizator::BlocksLine(const TLineDefHeader& line, const TCompactObject& object) {
    return object.bottom >= line.top && line.bottom >= object.top &&
           object.Height() > kBlockingHeight * line.Height();
}

void TPage1Analizator::AppendToLine(TLineDefHeader& line, const TCompactObject& object,
                                    const TClassMask& classes) {
    const TLineLocItem* item = work_.items.Append({line.key, &object, classes, {}, {}});
    // When the item cannot be stored, the line's box, sums and last items stay as they were.
    if (!item) return;
    line.previousItem = std::exchange(line.lastItem, item);
    line.left = std::min(line.left, object.left);
    line.top = std::min(line.top, object.top);
    line.right = std::max(line.right, object.right);
    line.bottom = std::max(line.bottom, object.bottom);
    line.widthSum += object.Width();
    ++line.itemCount;
}

void TPage1Analizator::StartLine(const TCompactObject& object) {
    if (!IsCharLike(object, PageWidth(), kFirstObjectInkDivisor, TallThin::Refused)) return;
    TLineDefHeader* line = work_.lines.Append({});
    if (!line) return;
    // The box is set before the first append, which only widens it: from a zeroed box, left and
    // top would stay at 0.
    static_cast<TPageBox&>(*line) = {object.left, object.top, object.right, object.bottom};
    line->key = work_.lines.StoredCount() - 1;
    AppendToLine(*line, object, kAllClasses);
    growingLines_.push_back(line);
}
