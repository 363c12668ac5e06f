/*
 * Reduces a component to what the net compares: grids of 8 by 8 and 4 by 4 cells, six ink
 * percentages taken from the smaller grid, and the density and aspect ratios. Each grid is
 * averaged from the next finer one.
 */
#include "recognition/nets/compact_sample.h"

#include "imaging/components/compact_object.h"

namespace {

/// `Side` is that of the result.
template <size_t Side>
std::array<uint8_t, Side * Side> Halve(const std::array<uint8_t, 4 * Side * Side>& grid) {
    std::array<uint8_t, Side * Side> half;
    for (size_t c = 0; c < Side; ++c) {
        // Cells are stored column by column, and two source columns make one of the result. With
        // Side 4 and c = 1, left starts at cell 16 and right at cell 24.
        const uint8_t* left = &grid[4 * Side * c];
        const uint8_t* right = left + 2 * Side;
        for (size_t r = 0; r < Side; ++r)
            half[Side * c + r] = (left[2 * r] + left[2 * r + 1] + right[2 * r] + right[2 * r + 1]) / 4;
    }
    return half;
}

template <class... Cells>
int32_t InkPercent(Cells... cells) {
    return (cells + ...) * 100 / (kFullInk * static_cast<int32_t>(sizeof...(cells)));
}

}  // namespace

TGrid4 HalveGrid(const TGrid8& grid) {
    return Halve<4>(grid);
}

TCompactSample TCompactSample::Of(const TCompactObject& object) {
    TCompactSample sample;
    sample.FromGrey16(TUserCompactObjTransfer().ZoneDensities(object));
    sample.height = object.Height();
    sample.width = object.Width();
    sample.pixels = object.pixelCount;
    // Reads height, width and pixels, so it must come after them.
    sample.SetShapeRatios();
    return sample;
}

void TCompactSample::FromGrey16(const TZoneGrid& zones) {
    grid8 = Halve<8>(zones);
    grid4 = HalveGrid(grid8);
    const auto cell = [this](int32_t column, int32_t row) { return grid4[4 * column + row]; };
    // The order is fixed by the node kinds: element k is compared with nodes of kind 100 + k.
    features = {InkPercent(cell(1, 0), cell(2, 0)),
                InkPercent(cell(1, 3), cell(2, 3)),
                InkPercent(cell(1, 1), cell(1, 2), cell(2, 1), cell(2, 2)),
                InkPercent(cell(0, 0)),
                InkPercent(cell(0, 3)),
                InkPercent(cell(3, 3))};
}

void TCompactSample::SetShapeRatios() {
    density = Density();
    aspect = Aspect();
}

void TCompactSample::FillFlat(uint8_t grey) {
    grid8.fill(grey);
    grid4.fill(grey);
}

int32_t TCompactSample::Density() const {
    const int64_t area = int64_t{height} * width;
    // 60 pixels in a box of 12 by 10 give 50; an empty box gives 0 instead of a division by zero.
    return area > 0 ? static_cast<int32_t>(int64_t{pixels} * 100 / area) : 0;
}

int32_t TCompactSample::Aspect() const {
    // The added 1 keeps the divisor positive at height 0: width 10 and height 19 give 1000 / 20 =
    // 50.
    return height >= 0 ? width * 100 / (height + 1) : 0;
}
