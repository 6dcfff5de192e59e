// The OK button on the window: where its press shows and which releases act.
#include "support/driver.h"

#include <gtest/gtest.h>

namespace {

bool draftStarted(Driver& d) { return d.f().phase == Phase::UserPick && d.f().Picture2.visible() && d.f().pickno >= 1; }

bool showsPressed(const Driver& d) { return d.showsOk({400, 10}, true); }

}  // namespace

// The press inside shows the pressed image and a press outside draws nothing; the release acts
// inside, and anywhere at the end of the draft and on the naming screen.
TEST(OkButton, EachRectangleIncludesItsEdgesAndOnlyAPressInsideShowsThePressedImage)
{
    struct Case {
        Phase phase;
        Point at;
        int x, y;
        bool inside, acts;
    };
    const Point result{400, 10}, draft{350, 10}, naming{310, 60}, format{350, 450}, order{230, 500};
    const Case cases[] = {
        {Phase::LotteryResult, result, 516, 39, true, true},    {Phase::LotteryResult, result, 517, 39, false, false},
        {Phase::LotteryResult, result, 516, 40, false, false},  {Phase::LotteryResult, result, 400, 10, true, true},
        {Phase::LotteryResult, result, 399, 10, false, false},  {Phase::LotteryResult, result, 400, 9, false, false},
        {Phase::DraftDone, draft, 466, 39, true, true},         {Phase::DraftDone, draft, 467, 39, false, true},
        {Phase::TeamName, naming, 426, 89, true, true},         {Phase::TeamName, naming, 427, 89, false, true},
        {Phase::FormatChosen, format, 466, 479, true, true},    {Phase::FormatChosen, format, 467, 479, false, false},
        {Phase::LeagueTable, format, 350, 450, true, true},     {Phase::LeagueTable, format, 466, 480, false, false},
        {Phase::BattingOrder, order, 346, 529, true, true},     {Phase::BattingOrder, order, 347, 529, false, false},
        {Phase::BattingOrder, order, 230, 499, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(c.phase) << " at " << c.x << "," << c.y);
        Driver d;
        d.jumpTo(c.phase);
        if (c.phase == Phase::TeamName)
            d.commit(QStringLiteral("わがチーム"));
        d.move(c.x, c.y);
        const QImage before = imageOf(d.f().form.surface()).copy();
        d.press(c.x, c.y);
        if (c.inside) {
            EXPECT_TRUE(d.showsOk(c.at, true));
        } else {
            EXPECT_EQ(imageOf(d.f().form.surface()), before);
        }
        d.release(c.x, c.y);
        EXPECT_EQ(d.f().phase != c.phase, c.acts);
        if (c.phase == Phase::LotteryResult) {
            EXPECT_EQ(draftStarted(d), c.acts);
        }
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

// Asking for the button of a phase that has none on the window is a mistake in the game: it stops
// the program with a word, rather than drawing somewhere.
TEST(OkButtonDeathTest, APhaseWithoutAButtonOnTheWindowStopsTheProgram)
{
    for (const Phase p : {Phase::Lottery, Phase::UserPick, Phase::StartingPitcher, Phase::Closing})
        EXPECT_DEATH(game::okbutton::placeOf(p), "no OK button on the window") << static_cast<int>(p);
}
