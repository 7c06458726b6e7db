#include "platform/null/any_assets.h"

#include <gtest/gtest.h>

#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;

TEST(AnyAssets, EachPathIsMadeOnceAndSharedWithoutAFile) {
    AnyAssets assets;
    SpriteRef sprite = assets.sprite("sprites/none/at/all.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 100);
    EXPECT_EQ(assets.sprite("sprites/none/at/all.png"), sprite);
    AudioClipRef clip = assets.clip("sounds/missing.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->lengthSeconds, 1.0f);
    EXPECT_EQ(assets.clip("sounds/missing.wav"), clip);
}

TEST(AnyAssets, APathOfAnotherKindIsNullAndLoggedOnce) {
    CapturedLog log;
    AnyAssets assets;
    EXPECT_FALSE(assets.sprite("sounds/pad.wav"));
    EXPECT_FALSE(assets.sprite("sounds/pad.wav"));
    EXPECT_FALSE(assets.clip("sprites/pad.png"));
    // Three refused calls leave two lines: the repeated request for sounds/pad.wav returns null
    // again but logs nothing more.
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{"cannot load the sprite sounds/pad.wav: not a .png path",
                                        "cannot load the clip sprites/pad.png: not a .wav path"}));
}

}  // namespace
}  // namespace beatpad
