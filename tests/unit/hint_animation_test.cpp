/*
 * Tests the hint panel's timer step, which lowers a shared countdown by 2 on each call and returns
 * either an arrow caption or, once the arrow is gone, a smaller panel width. The caller feeds the
 * returned width back in, so one counter and one width variable carry both phases in turn.
 */
#include "app/hint_animation.h"

#include <gtest/gtest.h>

using namespace orvala;

TEST(HintAnimation, ArrowWalksThenPanelShrinks)
{
    qint16 countdown = kHintCountdownStart;
    int width = kHintPanelWidthTwips;

    // The first call already counts down, so the first caption is computed for 998, not for the
    // start value.
    HintTick tick = hintPanelTick(countdown, width);
    EXPECT_EQ(countdown, 998);
    EXPECT_EQ(tick.arrowCaption, QString(33, QLatin1Char(' ')) + QLatin1Char('<'));
    EXPECT_EQ(tick.widthTwips, width);

    int arrowTicks = 1;
    QString previous = *tick.arrowCaption;
    while (countdown > 0) {
        tick = hintPanelTick(countdown, width);
        ++arrowTicks;
        ASSERT_TRUE(tick.arrowCaption.has_value());
        EXPECT_LE(tick.arrowCaption->size(), previous.size());
        previous = *tick.arrowCaption;
    }
    EXPECT_EQ(countdown, 0);
    EXPECT_EQ(tick.arrowCaption, QStringLiteral("<"));

    // One call past zero takes the counter to -2 and returns an empty caption, which clears the
    // arrow: 1 + 499 + 1 = 501 arrow ticks in all.
    tick = hintPanelTick(countdown, width);
    ++arrowTicks;
    EXPECT_EQ(countdown, -2);
    EXPECT_EQ(tick.arrowCaption, QString());
    EXPECT_EQ(arrowTicks, 501);

    int shrinkTicks = 0;
    // From here no caption comes back and each call takes 10 twips off the width passed in. After
    // 273 calls the width is 0, and a further call keeps it at 0 with the counter held at -2.
    while (width > 0) {
        tick = hintPanelTick(countdown, width);
        EXPECT_FALSE(tick.arrowCaption.has_value());
        EXPECT_EQ(tick.widthTwips, width - 10);
        width = tick.widthTwips;
        ++shrinkTicks;
    }
    EXPECT_EQ(shrinkTicks, 273);
    EXPECT_EQ(hintPanelTick(countdown, width).widthTwips, 0);
    EXPECT_EQ(countdown, -2);
}

TEST(HintAnimation, ArrowMovesOneStepEveryFifteenTicks)
{
    qint16 countdown = kHintCountdownStart;
    // 998 / 30 = 33, and the arrow first stands at 32 blanks when the counter reaches 988.
    for (int i = 0; i < 5; ++i)
        hintPanelTick(countdown, kHintPanelWidthTwips);
    EXPECT_EQ(countdown, 990);
    EXPECT_EQ(hintPanelTick(countdown, kHintPanelWidthTwips).arrowCaption->size(), 33); // 988 -> 32 blanks + '<'
    for (int i = 0; i < 14; ++i)
        hintPanelTick(countdown, kHintPanelWidthTwips);
    EXPECT_EQ(countdown, 960);
    EXPECT_EQ(hintPanelTick(countdown, kHintPanelWidthTwips).arrowCaption->size(), 32); // 958 -> 31 blanks
}
