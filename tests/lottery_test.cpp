// The lottery screen, the card choice, the result and the computer teams' cards.
#include "support/driver.h"
#include "support/stats.h"

#include "game/rules.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <map>

namespace {

// Takes the array by value, so sorting leaves the caller's order alone. A repeated or missing
// position makes the comparison fail.
bool isPermutation(std::array<int16_t, 4> v)
{
    std::sort(v.begin(), v.end());
    return v == std::array<int16_t, 4>{1, 2, 3, 4};
}

// The cards' tops and their text rows: the fourth card lies 104 pixels below the third.
constexpr int tops[4] = {100, 206, 312, 416};
// Each text row is its card's top plus 10, for example 416 + 10 = 426.
constexpr int rows[4] = {110, 216, 322, 426};

// Both corners of a box are painted, so a card covers x 180 to 632 and 77 rows.
void paintCards(tk::Surface& s)
{
    for (const int top : tops)
        s.box(180, top, 632, top + 76, palette::paleYellow);
}

}  // namespace

TEST(Lottery, TheScreenShowsThePromptAndFourCards)
{
    Driver d;
    // This loop uses the game's own card tops, while the full picture below uses the literal ones
    // above. Moving the cards in the game would therefore still fail the second check.
    for (const int top : game::cardTops) {
        EXPECT_EQ(d.pixel(180, top), palette::paleYellow);
        EXPECT_EQ(d.pixel(632, top + 76), palette::paleYellow);
        EXPECT_EQ(d.pixel(179, top), palette::green);
        EXPECT_EQ(d.pixel(632, top + 77), palette::green);
        EXPECT_GT(d.count(310, top + 10, 630, top + 76, palette::blue), 200) << "く      じ on the card at " << top;
        // The text starts at x 310, so the left part of each card stays free of blue.
        EXPECT_EQ(d.count(180, top, 309, top + 76, palette::blue), 0);
    }
    EXPECT_GT(d.count(10, 10, 780, 40, palette::white), 300);
    EXPECT_TRUE(isPermutation(d.f().lotno));

    tk::Surface want(792, 545, palette::green);
    tk::printAt(want, palette::white, 18, 10, 10, QStringLiteral("選手を指名する順番を決定しますのでクジを引いてください。"));
    paintCards(want);
    for (const int row : rows)
        tk::printAt(want, palette::blue, 48, 310, row, QStringLiteral("く      じ"));
    EXPECT_EQ(imageOf(d.f().form.surface()), imageOf(want));
}

TEST(Lottery, CardsIncludeTheirEdgesAndGapsHitNothing)
{
    struct Case {
        int x, y, card;  // -1: no card
    };
    // The points sit on and just beyond the edges. The second card runs from 206 to 206 + 76 =
    // 282, so y 206 hits it and 283 falls in the gap.
    const Case cases[] = {
        {180, 100, 0}, {632, 176, 0}, {632, 177, -1}, {633, 176, -1}, {179, 150, -1}, {400, 416, 3},
        {400, 415, -1}, {400, 177, -1}, {400, 205, -1}, {400, 206, 1}, {400, 283, -1}, {400, 311, -1},
        {400, 389, -1}, {400, 492, 3}, {400, 493, -1}, {500, 312, 2}, {10, 10, -1},
    };
    for (const Case& c : cases) {
        // A hit ends the lottery phase, so each point gets a new driver.
        Driver d;
        d.click(c.x, c.y);
        if (c.card < 0) {
            EXPECT_EQ(d.f().phase, Phase::Lottery) << c.x << "," << c.y;
            // Positions run from 1 to 4, so 0 shows that the user has drawn nothing.
            EXPECT_EQ(d.f().firstpos[0], 0);
        } else {
            EXPECT_EQ(d.f().phase, Phase::LotteryResult) << c.x << "," << c.y;
            EXPECT_EQ(d.f().firstpos[0], d.f().lotno[static_cast<size_t>(c.card)]);
        }
    }
}

TEST(Lottery, TheResultShowsEveryTeamAndPositionAndOnlyTheFirstPressCounts)
{
    for (int card = 0; card < 4; ++card) {
        Driver d(100 + card);
        Form1& f = d.f();
        // The right button has to draw a card just like the left one.
        d.click(400, game::cardTops[card] + 30, Qt::RightButton);
        ASSERT_EQ(f.phase, Phase::LotteryResult);
        const auto chosen = f.firstpos;
        // Index 0 is the user and 1 to 3 are the computer teams; together they must hold each
        // position once.
        EXPECT_TRUE(isPermutation(f.firstpos));
        EXPECT_EQ(f.firstpos[0], f.lotno[static_cast<size_t>(card)]);
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(f.lottaken[static_cast<size_t>(s)], 1);
        for (int k = 0; k < 4; ++k) {
            const int row = game::cardTops[k] + 10;
            // The user's label in yellow, the computer teams' in white, the positions in red.
            const int yellow = d.count(20, row, 179, row + 64, palette::yellow);
            // White is counted up to x 300, since these labels run on over the card. Yellow is
            // counted only to 179, because the card covers the user's label from 180 on.
            const int white = d.count(20, row, 300, row + 64, palette::white);
            EXPECT_EQ(yellow > 0, k == card) << k;
            EXPECT_EQ(white > 0, k != card) << k;
            EXPECT_GT(d.count(310, row, 630, row + 64, palette::red), 100) << k;
            EXPECT_EQ(d.count(180, game::cardTops[k], 632, game::cardTops[k] + 76, palette::blue), 0) << "the cards are drawn anew";
        }
        // The OK button of the result, copied from the sprite sheet.
        EXPECT_TRUE(d.showsOk({400, 10}, false));
        // The user's label goes under the cards drawn anew, the computer teams' labels over them.
        tk::Surface want(792, 545, palette::green);
        tk::printAt(want, palette::yellow, 48, 20, rows[card], QStringLiteral("ＹＯＵ"));
        tk::printAt(want, palette::white, 18, 10, 10, QStringLiteral("下のとおり指名順位が決まりました。"));
        paintCards(want);
        for (int k = 0; k < 4; ++k)
            tk::printAt(want, palette::red, 48, 310, rows[k], QString::number(f.lotno[static_cast<size_t>(k)]) + QStringLiteral("      番"));
        d.paintOk(want, {400, 10}, false);
        for (int t = 1; t <= 3; ++t) {
            // Finds the card whose position matches the one team t drew. With lotno {3, 1, 4, 2}
            // and position 4 this gives index 2, so the label goes to row 322.
            const auto held = std::find(f.lotno.begin(), f.lotno.end(), f.firstpos[static_cast<size_t>(t)]) - f.lotno.begin();
            tk::printAt(want, palette::white, 48, 20, rows[held], QStringLiteral("ＣＰ") + QStringLiteral("１２３").at(t - 1));
        }
        EXPECT_EQ(imageOf(f.form.surface()), imageOf(want));
        // Presses the next card, wrapping from the last to the first; the positions must stay as
        // first drawn.
        d.click(400, game::cardTops[(card + 1) % 4] + 30);
        EXPECT_EQ(f.firstpos, chosen);
        EXPECT_EQ(f.phase, Phase::LotteryResult);
    }
}

TEST(Lottery, EveryOrderOfTheCardsIsEquallyLikely)
{
    std::map<std::array<int16_t, 4>, int> seen;
    // Four cards have 24 orders, so each is expected 25 times. The seeds are derived from the loop
    // counter, which makes the outcome repeatable.
    const int runs = 24 * 25;
    for (int seed = 0; seed < runs; ++seed) {
        game::State f;
        tk::Random random(static_cast<uint64_t>(seed) * 7919 + 3);
        game::hideLotno(f, random);
        ASSERT_TRUE(isPermutation(f.lotno));
        ++seen[f.lotno];
    }
    // An order that never came up has no entry in the map, so its absence must be caught before
    // the counts are compared.
    ASSERT_EQ(seen.size(), 24u);
    EXPECT_TRUE(stats::uniform(stats::counts(seen), 1e-4));  // seeded: p = 1e-4
}

TEST(Lottery, EachComputerTeamDrawsAnyFreeCardAlike)
{
    for (int held = 1; held <= 4; ++held) {
        // One state serves all 1200 rolls, so the test relies on a roll leaving lottaken
        // unchanged. With three cards free, each is expected about 400 times.
        game::State s;
        s.lottaken[static_cast<size_t>(held)] = 1;
        tk::Random random(static_cast<uint64_t>(held) * 31 + 5);
        std::map<int, int> seen;
        for (int i = 0; i < 1200; ++i) {
            const int card = game::rollFreeCard(s, random);
            ASSERT_GE(card, 1);
            ASSERT_LE(card, 4);
            ASSERT_NE(card, held);
            ++seen[card];
        }
        ASSERT_EQ(seen.size(), 3u) << "card " << held << " held";
        EXPECT_TRUE(stats::uniform(stats::counts(seen), 1e-4)) << "card " << held << " held";  // seeded: p = 1e-4
    }
}
