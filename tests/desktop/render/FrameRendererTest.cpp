/*
 * Draws lists of items into offscreen surfaces and checks single pixels, inked areas and the
 * regions that Render reports. A frame goes through Prepare and then Render with the same list,
 * which Draw bundles. A FrameRenderer remembers the last frame, so a second list drawn with it
 * repaints just the differences, and much of the suite compares such a redraw with a full one.
 * Shape, Label and Group build the items, and a fresh surface reads as white.
 */
#include "engine/desktop/FrameRenderer.h"
#include "engine/Core/Log.h"
#include "engine/desktop/OffscreenSurface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Desktop;

namespace {

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1}, Black{0, 0, 0};

// The rect is in the item's own coordinates and the transform carries it to the surface, so a
// scale of 2 turns a 10 wide rect into 20 pixels.
DrawItem Shape(Rect r, Color fill, float radius = 0, Affine m = {}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Shape;
    item.rect = r;
    item.fill = fill;
    item.radius = radius;
    item.transform = m;
    return item;
}

DrawItem Label(Rect r, std::string text, float size = 20) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.rect = r;
    item.text = std::move(text);
    item.fontSize = size;
    item.textColor = Black;
    return item;
}

// BeginGroup and EndGroup must come in pairs around the items they hold. The alpha matters on the
// beginning one.
DrawItem Group(DrawItem::Kind kind, float alpha = 1) {
    DrawItem item;
    item.kind = kind;
    item.alpha = alpha;
    return item;
}

// 0.02 is about five steps of an 8-bit channel, enough for rounding in blends but not for a wrong
// colour.
void ExpectColor(const OffscreenSurface& s, int x, int y, Color want, float tolerance = 0.02f) {
    const Color got = s.Pixel(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
}

// A pixel counts as ink when its red is under one half. That finds black text on white, including
// edge pixels that are more than half covered, but would miss a red fill.
int InkedPixels(const OffscreenSurface& s, PixelRect box) {
    int count = 0;
    for (int y = box.y; y < box.Bottom(); ++y)
        for (int x = box.x; x < box.Right(); ++x)
            if (s.Pixel(x, y).r < 0.5f) ++count;
    return count;
}

// The list is prepared in place before it is handed over, and Render must get that same list. With
// full set, the whole target is repainted whatever the previous frame was.
void Draw(FrameRenderer& renderer, OffscreenSurface& target, std::vector<DrawItem> items, bool full = false) {
    renderer.Prepare(items);
    renderer.Render(target.Get(), std::move(items), full);
}

} // namespace

TEST(FrameRenderer, RoundedBorderedCellHasFillBorderAndRoundCorners) {
    OffscreenSurface target(100, 100);
    FrameRenderer renderer;
    DrawItem cell = Shape({10, 10, 60, 60}, Red, 12);
    cell.borderColor = Blue;
    // The cell spans 10 to 70, so the border takes rows 10 to 13 and the probe at y 11 falls in
    // it. The corner arc is centred at (22, 22) with radius 12, and (11, 11) lies about 15 away,
    // outside the arc.
    cell.borderWidth = 4;
    Draw(renderer, target, {cell});
    ExpectColor(target, 40, 40, Red);
    ExpectColor(target, 40, 11, Blue);           // border, inside the rect
    ExpectColor(target, 11, 11, Color::White()); // cut away by the corner radius
    ExpectColor(target, 75, 40, Color::White()); // outside
}

TEST(FrameRenderer, TextInksItsBoxAndWrapsOntoMoreLines) {
    OffscreenSurface target(200, 200);
    FrameRenderer renderer;
    Draw(renderer, target, {Label({0, 0, 200, 40}, "WORD")});
    EXPECT_GT(InkedPixels(target, {0, 0, 200, 40}), 50);
    EXPECT_EQ(InkedPixels(target, {0, 40, 200, 160}), 0);

    DrawItem wrapped = Label({0, 0, 80, 200}, "wrapping words across lines", 16);
    // With the text starting at the top, a single 16 pixel line ends well above y 40, so ink below
    // that can only come from wrapping.
    wrapped.valign = TextVAlign::Top;
    Draw(renderer, target, {wrapped});
    EXPECT_GT(InkedPixels(target, {0, 40, 80, 40}), 0) << "a second line below the first";
    EXPECT_EQ(InkedPixels(target, {80, 0, 120, 200}), 0) << "nothing beyond the box width";
}

TEST(FrameRenderer, BoldTextInksMoreThanRegular) {
    OffscreenSurface regular(200, 60), bold(200, 60);
    // One renderer for each surface, because a renderer compares a new list with the frame it drew
    // before.
    FrameRenderer a, b;
    DrawItem label = Label({0, 0, 200, 60}, "Letters", 28);
    Draw(a, regular, {label});
    label.bold = true;
    Draw(b, bold, {label});
    // Bold must ink at least a tenth more, so that a few differing edge pixels can't pass for
    // bold. Multiplying before dividing keeps the integer arithmetic exact enough.
    EXPECT_GT(InkedPixels(bold, {0, 0, 200, 60}), InkedPixels(regular, {0, 0, 200, 60}) * 11 / 10);
}

TEST(FrameRenderer, GroupOpacityFadesOverlappingItemsAsOnePicture) {
    OffscreenSurface target(100, 100);
    FrameRenderer renderer;
    // The group is painted opaque first and faded as a whole: black at 0.5 over white gives 0.5
    // everywhere. Fading each shape by itself would leave 0.25 in the overlap.
    Draw(renderer, target,
         {Group(DrawItem::Kind::BeginGroup, 0.5f), Shape({0, 0, 60, 60}, Black),
          Shape({30, 30, 60, 60}, Black), Group(DrawItem::Kind::EndGroup)});
    ExpectColor(target, 10, 10, {0.5f, 0.5f, 0.5f});
    ExpectColor(target, 45, 45, {0.5f, 0.5f, 0.5f}); // the overlap is no darker
    ExpectColor(target, 95, 5, Color::White());
}

TEST(FrameRenderer, ScaleAndRotationMoveTheShape) {
    OffscreenSurface target(100, 100);
    FrameRenderer renderer;
    const double c = 0.70710678;
    // A 40 x 40 square turned 45 degrees about (50, 50): its corners point up, down, left, right.
    const Affine turned{c, c, -c, c, 50, 50};
    Draw(renderer, target,
         {Shape({-20, -20, 40, 40}, Red, 0, turned), Shape({0, 0, 10, 10}, Blue, 0, Affine::Scale(2))});
    ExpectColor(target, 50, 25, Red);            // top corner reaches up to 50 - 28
    // The turned square covers the points whose x and y distances from (50, 50) add up to at most
    // 28.3. Here they add up to 34, so the point is outside, though the unturned square, 30 to 70,
    // would cover it.
    ExpectColor(target, 33, 33, Color::White()); // where the unturned square's corner was
    ExpectColor(target, 18, 18, Blue);           // scaled 10 -> 20 pixels
}

// Each case changes the scene of the previous frame; the incremental redraw must equal a full one.
struct Change {
    const char* name;
    // Edits a fresh Board in place and addresses items by index, so it depends on the order in
    // which Board adds them.
    std::function<void(std::vector<DrawItem>&)> apply;
};

class IncrementalRedraw : public ::testing::TestWithParam<Change> {};

// The indices matter to the changes below: 0 is the bar, 1 to 4 the cells, 5 the label, 6 the
// group's beginning, 7 the white panel, 8 the black shape and 9 the group's end.
std::vector<DrawItem> Board() {
    std::vector<DrawItem> items{Shape({0, 0, 200, 30}, Blue)};
    for (int i = 0; i < 4; ++i)
        items.push_back(Shape({10.f + 45 * i, 50, 40, 40}, Red, 6));
    items.push_back(Label({10, 50, 40, 40}, "A"));
    items.push_back(Group(DrawItem::Kind::BeginGroup, 0.8f));
    items.push_back(Shape({40, 120, 120, 60}, Color::White().WithAlpha(1)));
    items.push_back(Shape({60, 130, 50, 30}, Black));
    items.push_back(Group(DrawItem::Kind::EndGroup));
    return items;
}

TEST_P(IncrementalRedraw, MatchesAFullRedraw) {
    OffscreenSurface incremental(200, 200), full(200, 200);
    FrameRenderer renderer, reference;
    renderer.SetBackground({0.9f, 0.9f, 0.8f});
    reference.SetBackground({0.9f, 0.9f, 0.8f});
    Draw(renderer, incremental, Board());
    auto next = Board();
    GetParam().apply(next);
    // The incremental renderer works on its own copy, so the reference starts from the list as it
    // was before Prepare.
    auto prepared = next;
    renderer.Prepare(prepared);
    const auto regions = renderer.Render(incremental.Get(), prepared);
    EXPECT_FALSE(regions.empty());
    // A handful of regions at most, which shows that the change was not broken up into many small
    // repaints.
    EXPECT_LT(regions.size(), 4u);
    Draw(reference, full, next, true);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(incremental.Pixel(x, y), full.Pixel(x, y))
                << GetParam().name << " at " << x << "," << y;
}

// Restack swaps the black shape with the group's end, so the shape leaves the group and is drawn
// at full opacity. Remove takes out the label.
INSTANTIATE_TEST_SUITE_P(Changes, IncrementalRedraw,
                         ::testing::Values(Change{"recolour", [](auto& v) { v[2].fill = Blue; }},
                                           Change{"move", [](auto& v) { v[3].rect.y += 7; }},
                                           Change{"remove", [](auto& v) { v.erase(v.begin() + 5); }},
                                           Change{"restack", [](auto& v) { std::swap(v[8], v[9]); }},
                                           Change{"fade", [](auto& v) { v[6].alpha = 0.3f; }},
                                           Change{"retext", [](auto& v) { v[5].text = "B"; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameRenderer, UnchangedListDrawsNothingAndChangeDrawsOnlyItsRegion) {
    OffscreenSurface target(200, 200);
    FrameRenderer renderer;
    Draw(renderer, target, Board());
    // A newly built list with equal content must count as unchanged, so the comparison is by
    // value.
    auto same = Board();
    renderer.Prepare(same);
    EXPECT_TRUE(renderer.Render(target.Get(), same).empty());

    auto moved = Board();
    moved[4].fill = Black; // the fourth cell, at x 145..185
    renderer.Prepare(moved);
    const auto regions = renderer.Render(target.Get(), moved);
    ASSERT_EQ(regions.size(), 1u);
    // The cell is 40 by 40, which leaves room for a margin of two pixels on each side for soft
    // edges.
    EXPECT_LE(regions[0].Area(), 44 * 44);
    EXPECT_TRUE(regions[0].Intersects({145, 50, 40, 40}));
}

TEST(FrameRenderer, TinyAndDegenerateTargetsKeepDrawing) {
    FrameRenderer renderer;
    // The same renderer meets a new target size each time, with the empty one in the middle, so it
    // must also recover from having had nothing to draw on.
    for (int size : {1, 0, 3}) {
        OffscreenSurface target(size, size);
        Draw(renderer, target, Board());
    }
    // A zero scale (an element popping in) must not break the cairo context for later items.
    OffscreenSurface target(50, 50);
    // A zero scale can't be inverted. Cairo answers such a matrix with an error that sticks to the
    // context and makes it ignore later drawing, so the red shape would be missing.
    Draw(renderer, target, {Shape({0, 0, 10, 10}, Blue, 0, Affine::Scale(0)), Shape({0, 0, 50, 50}, Red)},
         true);
    ExpectColor(target, 25, 25, Red);
}

TEST(FrameRenderer, MissingImageIsLoggedAndTheElementDrawnWithoutIt) {
    LogCapture log;
    OffscreenSurface target(50, 50);
    FrameRenderer renderer;
    // The fill stays visible when the picture can't be read, and Prepare and Render together log
    // the failure once.
    DrawItem icon = Shape({0, 0, 50, 50}, Red);
    icon.kind = DrawItem::Kind::Image;
    icon.sprite = Sprite::FromFile("/nonexistent/icon.png");
    Draw(renderer, target, {icon});
    ExpectColor(target, 25, 25, Red);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nonexistent/icon.png"), std::string::npos);
}

TEST(FrameRenderer, PixelSpriteIsScaledIntoItsRectAndTinted) {
    OffscreenSurface target(40, 20);
    FrameRenderer renderer;
    // 4 x 1 pixels: two opaque white, then two transparent.
    auto sprite = Sprite::FromPixels(4, 1, {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0});
    // For an image the fill acts as a tint that multiplies the pixels. Each source pixel becomes
    // 10 wide, so the halves meet at x 20, and the probes stay away from that blended edge.
    DrawItem image = Shape({0, 0, 40, 20}, {0, 1, 0});
    image.kind = DrawItem::Kind::Image;
    image.sprite = sprite;
    Draw(renderer, target, {image});
    ExpectColor(target, 10, 10, {0, 1, 0}, 0.05f); // white tinted green
    ExpectColor(target, 30, 10, Color::White());   // transparent half shows the background
}

TEST(FrameRenderer, RelativeSpritePathIsReadFromTheAssetsFolder) {
    const TempDir assets;
    const std::string dir = assets.Path().string();
    {
        OffscreenSurface png(4, 4);
        FrameRenderer painter;
        painter.SetBackground(Blue);
        // An empty list paints just the background, which makes a plain blue picture.
        Draw(painter, png, {});
        ASSERT_TRUE(png.WritePng(dir + "/desktop_sprite_test.png"));
    }
    OffscreenSurface target(20, 20);
    FrameRenderer renderer(dir);
    // A white tint leaves the picture's own colours as they are.
    DrawItem image = Shape({0, 0, 20, 20}, Color::White());
    image.kind = DrawItem::Kind::Image;
    image.sprite = Sprite::FromFile("desktop_sprite_test.png");
    Draw(renderer, target, {image});
    ExpectColor(target, 10, 10, Blue);
}
