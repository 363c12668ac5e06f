/*
 * Checks the mapping between page units and window pixels. A zoom of 1 shows the whole page and
 * smaller values magnify; the zoom and the centre together decide which part of the page is the
 * source and which part of the window it fills. The fixture's map reads the page header it was
 * given, so changes to that header show in later conversions.
 */
#include "docpane/view/zoom_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/docpane/page_fixture.h"

namespace {

/// A page of 1000 by 2000 units in a window of 500 by 500 pixels.
struct ZoomMap : testing::Test {
    ZoomMap() {
        map.SetWindowRect({0, 0, 499, 499});
        map.SetPage({0, 0, 999, 1999});
    }

    TPageHeader header = {};
    TPG_ZoomMap map{header};
};

TEST_F(ZoomMap, FillsTheWindowWithAsMuchOfThePageAsThereIs) {
    // At zoom 1 the 2000 units of height take 500 pixels, 4 to a pixel, so the width takes 250,
    // centred from 125 to 374. At 0.25 a unit is a pixel: around 150 the window would reach from
    // -100 to 399, so the source is cut at 0 and the destination starts at 100.
    const struct {
        const char* what;
        float zoom;
        POINT centre;
        Edges source, destination;
    } cases[] = {
        {"the whole page, centred", 1, {500, 1000}, {0, 0, 999, 1999}, {125, 0, 374, 499}},
        {"smaller than the window", 2, {500, 1000}, {0, 0, 999, 1999}, {187, 125, 311, 374}},
        {"magnified, widened both ways", 0.25, {500, 1000}, {250, 750, 749, 1249}, {0, 0, 499, 499}},
        {"widened only up to the edge", 0.25, {150, 1000}, {0, 750, 399, 1249}, {100, 0, 499, 499}},
        {"at a corner", 0.25, {0, 0}, {0, 0, 249, 249}, {250, 250, 499, 499}},
    };
    for (const auto& c : cases) {
        map.SetCentre(c.centre);
        map.SetZoom(c.zoom);
        EXPECT_EQ(EdgesOf(map.Source()), c.source) << c.what;
        EXPECT_EQ(EdgesOf(map.Destination()), c.destination) << c.what;
        EXPECT_NEAR(map.ToWindow(c.centre).x, 250, 1) << c.what;
        // The tolerance of 8 units is one pixel at zoom 2, the coarsest case.
        EXPECT_NEAR(map.ToPage({250, 250}).y, c.centre.y, 8) << c.what;
    }
}

TEST_F(ZoomMap, ZoomsWithinItsLimits) {
    const auto after = [&](float zoom, auto step) {
        map.SetZoom(zoom);
        step();
        return map.Zoom();
    };
    const auto in = [&] { map.ZoomIn({250, 250}); };
    const auto out = [&] { map.ZoomOut({250, 250}); };
    const auto quarter = [&] { map.ZoomToRect({0, 0, 124, 124}); };
    EXPECT_FLOAT_EQ(after(1, out), 1.8f);
    EXPECT_FLOAT_EQ(after(3, out), 5);
    // A step of 1.8 may go below 0.05, but none is taken from 0.05 itself. Zooming out stops at 5,
    // as 3 * 1.8 = 5.4 would pass it.
    EXPECT_FLOAT_EQ(after(0.06f, in), 0.06f / 1.8f);
    EXPECT_FLOAT_EQ(after(0.05f, in), 0.05f);
    // The rectangle is a quarter of the window's side, with a tenth added: 0.25 * 1.1 = 0.275.
    // From 0.5 that would be 0.1375, which is raised to 0.15.
    EXPECT_FLOAT_EQ(after(1, quarter), 0.275f);
    EXPECT_FLOAT_EQ(after(0.5f, quarter), 0.15f);
}

TEST_F(ZoomMap, CentresOnTheClickedPointInsideThePage) {
    // Has to be asked before zooming, which changes the map.
    const POINT clicked = map.ToPage({200, 100});
    map.ZoomIn({200, 100});
    EXPECT_EQ(std::pair(map.Centre().x, map.Centre().y), std::pair(clicked.x, clicked.y));
    map.SetCentre({-3, 5000});
    EXPECT_EQ(std::pair(map.Centre().x, map.Centre().y), std::pair(1L, 1998L));
}

TEST_F(ZoomMap, SurvivesAPageAndAFactorOfNothing) {
    EXPECT_EQ(map.UnitsToPixels({70, 0}).x, 70);
    // The factor is in thousandths, 100 * 1000 / 2500 = 40; a factor of 0 converts one to one.
    header.resolutionFactor = 2500;
    EXPECT_EQ(map.UnitsToPixels({100, 0}).x, 40);
    EXPECT_EQ(map.PixelsToUnits({40, 0}).x, 100);

    map.SetPage({});
    map.SetZoom(0);
    EXPECT_TRUE(std::isfinite(map.Scale()));
}

}  // namespace
