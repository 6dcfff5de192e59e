// The starting pitchers: the user's click and the computer's choice by pitching class.
#include "support/driver.h"

#include "game/rules.h"

#include <gtest/gtest.h>

// The counters show how the search goes: a pass that finds nothing leaves 0, the one that succeeds
// leaves its place, and those no longer needed stand at 10. With class 2 at places 2 and 5 and
// class 1 just at place 10, slot ends at 0, idx at 5, sel and pickno at 10. Places 10 and 11 are
// not considered.
TEST(Pitchers, TheComputerPrefersClass1Then2Then4Then3FromPlace9Down)
{
    struct Case {
        const char* what;
        std::array<int16_t, 11> classes;  // places 1..11
        int place;                        // 0: none
        int16_t slot, idx, sel, pickno;   // the four counters afterwards
    };
    const Case cases[] = {
        {"class 1 at 3 and 7", {3, 2, 1, 3, 4, 2, 1, 3, 2, 3, 3}, 7, 7, 10, 10, 10},
        {"class 1 only in a reserve", {3, 2, 3, 4, 2, 3, 3, 4, 3, 1, 3}, 5, 0, 5, 10, 10},
        {"class 4 before 3", {3, 4, 3, 3, 3, 4, 3, 3, 3, 2, 1}, 6, 0, 0, 6, 10},
        {"class 3 alone", {3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 2}, 9, 0, 0, 0, 9},
        {"class 1 at place 1", {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1, 1, 10, 10, 10},
        {"no class at all", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so that no counter carries over from the one before.
        game::State f;
        // The state's array is indexed by place from 1, the table's from 0.
        for (size_t s = 1; s <= 11; ++s)
            f.cp1pitchclass[s] = c.classes[s - 1];
        EXPECT_EQ(game::cpuPitcherPlace(f), c.place) << c.what;
        EXPECT_EQ(f.slot, c.slot) << c.what;
        EXPECT_EQ(f.idx, c.idx) << c.what;
        EXPECT_EQ(f.sel, c.sel) << c.what;
        EXPECT_EQ(f.pickno, c.pickno) << c.what;
    }
}

TEST(Pitchers, ClickingABattingPlaceMarksBothPitchersAndStartsTheDice)
{
    // The first, a middle and the last batting place.
    for (const int i : {0, 4, 8}) {
        Driver d;
        Form1& f = d.f();
        d.jumpTo(Phase::StartingPitcher);
        // Element 0 belongs to no place; the classes begin at index 1.
        f.cp1pitchclass = {0, 3, 2, 1, 3, 4, 2, 1, 3, 2, 3, 3};
        d.moveOn(f.Label2(i), 2, 2);
        // The hover colour has to be there first, otherwise the white found after the click would
        // prove nothing.
        ASSERT_EQ(f.Label2(i).foreColor(), palette::yellow);
        d.clickOn(f.Label2(i), 2, 2);
        for (int k = 0; k < 22; ++k) {
            EXPECT_EQ(f.Label2(k).foreColor(), palette::white) << k;
            EXPECT_EQ(f.Label2(k).fontSize(), 12) << k;
        }
        EXPECT_TRUE(f.Image1(0).visible());
        EXPECT_EQ(f.Image1(0).left(), 32);
        // The rows are 32 apart, so index 4 puts the marker at 248.
        EXPECT_EQ(f.Image1(0).top(), 120 + 32 * i);
        // CP1's class 1 at places 3 and 7: the marker beside place 7.
        EXPECT_TRUE(f.Image1(1).visible());
        // Place 7 has index 6, and 120 + 32 * 6 = 312.
        EXPECT_EQ(QPoint(f.Image1(1).left(), f.Image1(1).top()), QPoint(344, 312));
        EXPECT_FALSE(f.Picture9.visible());
        EXPECT_EQ(f.phase, Phase::BattingFirstDice);
        EXPECT_TRUE(f.Timer1.enabled());
        // The labels no longer react.
        d.moveOn(f.Label2(3), 2, 2);
        EXPECT_EQ(f.Label2(3).foreColor(), palette::white);
    }
}

TEST(Pitchers, ClicksOutsideTheBattingPlacesDoNothing)
{
    // Index 8 is the last that reacts, so 9 tests the limit itself. Each round gets its own
    // driver, as an accepted click would move the phase on and spoil the next.
    for (const int i : {9, 10, 11, 19, 22, 23}) {
        Driver d;
        Form1& f = d.f();
        d.jumpTo(Phase::StartingPitcher);
        d.clickOn(f.Label2(i), 2, 2);
        EXPECT_EQ(f.phase, Phase::StartingPitcher) << i;
        EXPECT_FALSE(f.Image1(0).visible()) << i;
        EXPECT_FALSE(f.Image1(1).visible()) << i;
        EXPECT_TRUE(f.Picture9.visible()) << i;
    }
}
