// The OK button of the lottery result: which releases start the draft.
#include "support/driver.h"

#include <gtest/gtest.h>

namespace {

bool draftStarted(Driver& d) { return d.f().phase == Phase::UserPick && d.f().Picture2.visible() && d.f().pickno >= 1; }

bool showsPressed(const Driver& d) { return d.showsOk({400, 10}, true); }

}  // namespace

TEST(OkButton, TheResultsRectangleIncludesItsEdges)
{
    struct Case {
        int x, y;
        bool acts;
    };
    const Case cases[] = {{516, 39, true}, {517, 39, false}, {516, 40, false}, {400, 10, true}, {399, 10, false}, {400, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Driver d;
        d.jumpTo(Phase::LotteryResult);
        d.click(c.x, c.y);
        EXPECT_EQ(draftStarted(d), c.acts);
        EXPECT_EQ(d.f().phase == Phase::LotteryResult, !c.acts);
    }
}

TEST(OkButton, OnlyTheReleaseCountsNotWhereThePressWas)
{
    struct Case {
        int pressX, pressY, releaseX, releaseY;
        bool pressed, acts;
    };
    const Case cases[] = {{450, 20, 600, 200, true, false}, {600, 200, 450, 20, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressX << "," << c.pressY);
        Driver d;
        d.jumpTo(Phase::LotteryResult);
        d.move(c.pressX, c.pressY);
        d.press(c.pressX, c.pressY);
        EXPECT_EQ(showsPressed(d), c.pressed);
        d.release(c.releaseX, c.releaseY);
        EXPECT_EQ(draftStarted(d), c.acts);
        if (!c.acts) {
            // The pressed image stays until the screen changes; a later click inside acts.
            EXPECT_EQ(d.f().phase, Phase::LotteryResult);
            EXPECT_TRUE(showsPressed(d));
            d.click(450, 20);
            EXPECT_TRUE(draftStarted(d));
        }
    }
}

TEST(OkButton, ACardPressedAndReleasedOverTheButtonStartsTheDraftAtOnce)
{
    Driver d;
    d.move(450, 130);
    d.press(450, 130);
    ASSERT_EQ(d.f().phase, Phase::LotteryResult);
    d.release(450, 20);
    EXPECT_TRUE(draftStarted(d));
}
