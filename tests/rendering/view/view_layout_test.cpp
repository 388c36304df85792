/*
 * Checks the viewports that fit an image into a view, and the rectangles a layout derives from a
 * viewport.
 */
#include "rendering/view/view_layout.h"

#include <gmock/gmock.h>

namespace ImageRendering {
namespace {

using testing::FieldsAre;

void ExpectViewport(const std::optional<Viewport>& actual, const Viewport& expected) {
    // Leaves only this helper on failure, before the empty optional is read.
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->zoom, expected.zoom, 1e-12);
    EXPECT_NEAR(actual->center.x, expected.center.x, 1e-9);
    EXPECT_NEAR(actual->center.y, expected.center.y, 1e-9);
}

TEST(ViewFit, LeavesRoomForTheMarginAndTheRulers) {
    const struct {
        RulerSides rulers;
        Viewport expected;
    } cases[] = {
        {{}, {{400, 300}, 0.475}},
        {{.up = true}, {{400, 300 - 7.5 / 0.45}, 0.45}},
        {{.down = true}, {{400, 300 + 7.5 / 0.45}, 0.45}},
        {{.up = true, .down = true}, {{400, 300}, 0.425}},
        {{.left = true}, {{400, 300}, 0.4625}},
    };
    for (const auto& [rulers, expected] : cases) {
        ExpectViewport(ViewFit{{400, 300}, {800, 600}, rulers, 15}.Whole(), expected);
    }
    // Two rulers of 15 use up the whole width of 30.
    EXPECT_FALSE((ViewFit{{30, 300}, {800, 600}, {.left = true, .right = true}}.Whole()));
}

TEST(ViewFit, EnlargesOnlyWhenItMay) {
    ExpectViewport(ViewFit{{400, 300}, {100, 100}, {}, 15, true}.Whole(), {{50, 50}, 2.85});
    ExpectViewport(ViewFit{{400, 300}, {100, 100}, {}, 15, false}.Whole(), {{50, 50}, 1});
}

TEST(ViewFit, AHalfPlacementPutsTheImagesCentreOnAnEdge) {
    const ViewFit fit{{400, 300}, {800, 600}, {.up = true}, 15};
    const std::pair<int, Tracking::PointXY> cases[] = {
        {0, {400, 150}}, {1, {0, 150}}, {2, {200, 300}}, {3, {200, 0}}};
    for (const auto& [placement, expected] : cases) {
        const auto center =
            ViewLayout(fit.view, fit.image, *fit.Half(HalfPlacement{placement})).ImageCenter();
        EXPECT_NEAR(center.x, expected.x, 1e-9) << placement;
        EXPECT_NEAR(center.y, expected.y, 1e-9) << placement;
    }
}

TEST(ViewLayout, ClipsTheImageToTheViewAndToTheRulers) {
    // The left edge is 200 - 501 * 0.5 = -50.5, clipped to 0, and the right edge of 349.5 is cut
    // to 349. Rulers then narrow only the left and bottom, where the image reaches beneath them.
    const ViewLayout layout({400, 300}, {800, 600}, {{501, 200}, 0.5});
    EXPECT_THAT(layout.preview, FieldsAre(101, -100, 901, 500));
    EXPECT_THAT(layout.imageRect, FieldsAre(-50.5, 50, 349.5, 350));
    EXPECT_THAT(layout.clip, FieldsAre(0, 50, 349, 300));
    EXPECT_THAT(layout.GetVisibleArea({true, true, true, true}), FieldsAre(15, 50, 349, 285));
}

}  // namespace
}  // namespace ImageRendering
