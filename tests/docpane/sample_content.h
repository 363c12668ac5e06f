// A small page with something in every block, for the tests and fuzzers that go on to damage it.
#pragma once

#include <stdexcept>

#include "tests/docpane/page_fixture.h"
#include "tests/support/page_painter.h"

/// A small image with ink of several shapes.
inline TRKDib SampleImage(int32_t bitCount) {
    TPagePainter painter(45, 20);
    painter.Frame(2, 2, 30, 15, 2);
    painter.Stamp(8, 6, {"#.#..##", ".#...#.", "#.#..##"});
    if (bitCount == 1) return painter.Take();

    TRKDib image;
    image.Create(13, 6, bitCount);
    for (int32_t y = 0; y < image.Height(); ++y) *image.PixelPtr(2 * y, y) = static_cast<uint8_t>(17 * y);
    return image;
}

inline TPageContent SampleContent() {
    TPageContent page;
    page.image = SampleImage(1);
    page.recognised = true;
    TPageHeader& header = page.container.Header();
    header.width = 1000;
    header.height = 450;
    header.resolutionFactor = 22000;
    header.xResolution = header.yResolution = 300;
    header.xReduction = header.yReduction = 2;

    AddLine(page, "a divi-", {100, 100}, 40, 20);
    AddLine(page, "ded {word}", {100, 145}, 40, 25);
    AddLine(page, "2", {350, 135}, 20, 10);
    AddLine(page, "cell", {900, 145}, 40, 20);
    page.container.Page().photos.Append({100, 300, 145, 320});
    page.photos.Add(SampleImage(4).Packed());
    const Bytes pieces = PiecesBlock({{360, 146, 1, 3}, {40, 400, 2, 1}}, {0x00, 0x7E, 0x00, 0x0F, 0xF0});
    if (!page.pieces.Set(pieces, 2, 2)) throw std::logic_error("the sample's pieces are damaged");

    AddNote(page.users, {10, 10, 300, 60}, "a note").field.name = "first";
    TPG_UserComponent& picture = page.users.Add();
    picture.kind = ComponentKind::Picture;
    picture.SetBox({400, 300, 490, 340});
    picture.picture.image.assign(page.image.Packed().begin(), page.image.Packed().end());
    TByteWriter searchText;
    searchText.CountedArray(std::string_view("adiv"));
    searchText.Put(BytesOfText("anote"));
    searchText.Array(std::array<int16_t, 4>{0, 2, 3, 4});
    page.searchText.Set(searchText.View());
    page.hostBlock.Set(BytesOfText("the host's own"));
    return page;
}
