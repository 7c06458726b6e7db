/*
 * Tests text at two levels. The label tests draw a TextLabel through the whole renderer and
 * measure where pixels differ from the blue background, which gives the text's extent without
 * depending on exact glyph shapes. The cache tests call TextCache directly and compare the
 * textures and sizes it returns, or the errors it logs when the font is missing.
 */
#include "platform/text_label.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "headless_view.h"
#include "platform/log.h"
#include "platform/sdl/text_cache.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::HeadlessView;
using testing::kBlue;
using testing::near;
using testing::sdl;

// The columns of a row where something other than the background shows.
struct Ink {
    // Stays at -1 while nothing has been found, which the callers test for.
    int first = -1;
    int last = -1;
};

Ink inkOnRow(HeadlessView& view, int y) {
    Ink ink;
    for (int x = 0; x < 540; ++x) {
        // The wide tolerance of 40 keeps faint antialiased edge pixels from counting as ink.
        if (!near(view.pixel({x, y}), sdl(kBlue), 40)) {
            ink.first = ink.first < 0 ? x : ink.first;
            ink.last = x;
        }
    }
    return ink;
}

// The ink of a label at the centre, scanning rows around the middle.
Ink inkOfLabel(HeadlessView& view) {
    Ink all;
    // The view is 960 high, so these 21 rows lie around its middle at 480, where a centred label's
    // letters are.
    for (int y = 470; y <= 490; ++y) {
        Ink row = inkOnRow(view, y);
        // Blank rows are skipped, as their -1 would win the minimum below and hide the real left
        // edge.
        if (row.first >= 0) {
            all.first = all.first < 0 ? row.first : std::min(all.first, row.first);
            all.last = std::max(all.last, row.last);
        }
    }
    return all;
}

TextLabel& addLabel(HeadlessView& view, TextAlignment alignment) {
    auto& label = view.world.createObject("Title")->addComponent<TextLabel>();
    // An H has upright strokes at both sides, so the ink starts and ends close to the text's own
    // edges on any row through the letters.
    label.text = "HHHH";
    label.fontSize = 40.0f;
    label.alignment = alignment;
    label.boxSize = {4.0f, 1.0f};  // 384 pixels: columns 78 to 462
    return label;
}

// The box is centred on column 270 and reaches 192 pixels either way, which gives the edges 78 and
// 462 used by the cases.
struct Alignment {
    const char* name;
    TextAlignment alignment;
    int boxEdge;  // the ink's first column for left, last for right, midpoint for centre
    friend void PrintTo(const Alignment& c, std::ostream* os) { *os << c.name; }
};

class TextAlignmentTest : public ::testing::TestWithParam<Alignment> {};

TEST_P(TextAlignmentTest, TextSitsInItsBox) {
    const Alignment& a = GetParam();
    HeadlessView view;
    addLabel(view, a.alignment);
    view.renderer.draw(view.world);
    Ink ink = inkOfLabel(view);
    // Stops here when no ink was found, since measuring from -1 would only add misleading
    // failures.
    ASSERT_GE(ink.first, 0) << "nothing drawn";
    // Text as tall as 40 points: four capitals are well over 80 pixels wide.
    EXPECT_GT(ink.last - ink.first, 80);
    int measured = a.alignment == TextAlignment::Left    ? ink.first
                   : a.alignment == TextAlignment::Right ? ink.last
                                                         : (ink.first + ink.last) / 2;
    // The 8 pixels allow for the blank space a font leaves beside a glyph and for rounding.
    EXPECT_NEAR(measured, a.boxEdge, 8);
}

INSTANTIATE_TEST_SUITE_P(HeadlessRender, TextAlignmentTest,
                         ::testing::Values(Alignment{"Left", TextAlignment::Left, 78},
                                           Alignment{"Centre", TextAlignment::Centre, 270},
                                           Alignment{"Right", TextAlignment::Right, 462}),
                         [](const auto& info) { return info.param.name; });

TEST(HeadlessRender, TextTakesTheLabelColour) {
    HeadlessView view;
    TextLabel& label = addLabel(view, TextAlignment::Centre);
    label.text = "\xE2\x96\x88";  // a full block, so its middle is solid
    label.fontSize = 100.0f;
    label.colour = testing::kRed;
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(testing::kRed), 8));
}

struct CacheFixture : ::testing::Test {
    HeadlessView view;
    // Declared after the view because it uses the view's renderer: members are built in order and
    // destroyed in reverse, so the cache goes before the renderer does.
    TextCache cache{view.video.renderer(), RendererSettings{}.fontPath};
};

TEST_F(CacheFixture, UnchangedTextIsRenderedOnce) {
    const TextCache::Text* first = cache.get("score 10", 24, TextAlignment::Centre);
    ASSERT_NE(first, nullptr);
    // Ends the frame between the two requests, so the test also shows that a text used in one
    // frame is still kept for the next.
    cache.endFrame();
    const TextCache::Text* again = cache.get("score 10", 24, TextAlignment::Centre);
    ASSERT_NE(again, nullptr);
    // The same texture means that nothing was rendered again, while the changed text below must
    // get one of its own.
    EXPECT_EQ(again->texture, first->texture);
    EXPECT_NE(cache.get("score 11", 24, TextAlignment::Centre)->texture, first->texture);
}

TEST_F(CacheFixture, BiggerTextMakesABiggerPicture) {
    const TextCache::Text* small = cache.get("beatpad", 20, TextAlignment::Centre);
    const TextCache::Text* big = cache.get("beatpad", 40, TextAlignment::Centre);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    // Twice the font size should give about twice the picture. Asking for more than one and a half
    // times leaves room for rounded font metrics.
    EXPECT_GT(big->height, small->height * 3 / 2);
    EXPECT_GT(big->width, small->width * 3 / 2);
}

TEST(TextCache, MissingFontIsReportedOnceByPathAtStart) {
    HeadlessView view;
    // Starts after the view is built, so messages from building it aren't counted.
    CapturedLog log;
    TextCache cache(view.video.renderer(), "/no/such/font.ttf");
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(cache.get("beatpad", 24, TextAlignment::Centre), nullptr);
    // Another size makes the cache look for the font afresh, yet the count below must still be
    // one, the error logged by the constructor.
    EXPECT_EQ(cache.get("beatpad", 30, TextAlignment::Centre), nullptr);
    const std::vector<std::string> errors = log.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/no/such/font.ttf"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace beatpad
