// Whole runs from the lottery to the closing screen's OK, through the real window, for each of the
// user's four round-1 positions.
#include "roster/roster.h"
#include "support/driver.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// With QUILLABY_SCREENS naming a folder, every screen of the run is kept there as the player sees
// it, so that two builds can be compared pixel for pixel.
void keep(const Driver& d, int position, const char* screen)
{
    static int n = 0;
    const QString folder = qEnvironmentVariable("QUILLABY_SCREENS");
    if (!folder.isEmpty())
        d.screen().save(QStringLiteral("%1/p%2-%3-%4.png").arg(folder).arg(position).arg(++n, 2, 10, QChar(u'0')).arg(QLatin1String(screen)));
}

class WholeRun : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(WholeRun, FromTheLotteryToTheClosingOk)
{
    const int position = GetParam();
    EndRecorder end;
    {
        Driver d(static_cast<uint64_t>(position) * 31 + 7);
        Form1& f = d.f();

        // Lottery: the card that hides the wanted position.
        int card = 0;
        while (f.lotno[static_cast<size_t>(card)] != position)
            ++card;
        keep(d, position, "lottery");
        d.click(400, game::cardTops[card] + 40);
        ASSERT_EQ(f.phase, Phase::LotteryResult);
        keep(d, position, "result");
        EXPECT_EQ(f.firstpos[0], position);
        EXPECT_TRUE(d.showsOk({400, 10}, false));

        // Draft: every turn of the user takes the first free entry.
        d.click(450, 20);
        ASSERT_EQ(f.phase, Phase::UserPick);
        keep(d, position, "draft");
        EXPECT_EQ(QPoint(f.Picture2.left(), f.Picture2.top()), QPoint(8, 40));
        EXPECT_EQ(f.pickno, position == 1 ? 1 : position);
        int turns = 0;
        d.playDraft([&](int n) {
            EXPECT_TRUE(f.Picture3.visible());
            EXPECT_EQ(f.Label1(0).caption(), roster::byNumber(n)->proftitle.toString());
            keep(d, position, "hover");
            ++turns;
        });
        ASSERT_EQ(f.phase, Phase::DraftDone);
        keep(d, position, "draftdone");
        EXPECT_EQ(turns, 11);
        EXPECT_EQ(f.pickno, 45);
        std::set<QString> picked;
        for (const auto* r : {&f.youroster, &f.cp1roster, &f.cp2roster, &f.cp3roster})
            for (int round = 1; round <= 11; ++round)
                EXPECT_TRUE(picked.insert((*r)[static_cast<size_t>(round)]).second);
        EXPECT_EQ(picked.size(), 44u);
        EXPECT_TRUE(d.showsOk({350, 10}, false));

        // Naming: a release far from the OK opens it; a typed name is accepted.
        d.click(700, 520);
        ASSERT_EQ(f.phase, Phase::TeamName);
        EXPECT_FALSE(f.Picture2.visible());
        EXPECT_EQ(QPoint(f.Text1.left(), f.Text1.top()), QPoint(110, 60));
        EXPECT_TRUE(f.Text1.hasFocus());
        keep(d, position, "naming");
        typeInto(widgetOf(f.Text1), QStringLiteral("Tigers"));
        keep(d, position, "named");
        d.click(700, 520);
        ASSERT_EQ(f.phase, Phase::MatchFormat);
        EXPECT_EQ(f.teamname[0], QStringLiteral("Tigers"));
        EXPECT_FALSE(f.Text1.visible());

        // Match format: the choice under the pointer turns yellow; the pressed one stays alone.
        keep(d, position, "format");
        d.move(80, 362);
        keep(d, position, "formathover");
        EXPECT_GT(d.count(50, 350, 145, 375, palette::yellow), 30);
        EXPECT_EQ(d.count(200, 350, 445, 375, palette::yellow), 0);
        d.click(220, 362);
        ASSERT_EQ(f.phase, Phase::FormatChosen);
        keep(d, position, "chosen");
        EXPECT_EQ(d.count(200, 350, 445, 375, palette::white), 0);
        d.click(400, 460);
        ASSERT_EQ(f.phase, Phase::LeagueTable);
        keep(d, position, "league");
        EXPECT_EQ(QPoint(f.Picture6.left(), f.Picture6.top()), QPoint(45, 30));
        EXPECT_GT(d.count(30, 250, 700, 280, palette::white), 100);

        // Line-ups: both in draft order, the data card of the name under the pointer.
        d.click(400, 460);
        ASSERT_EQ(f.phase, Phase::BattingOrder);
        keep(d, position, "battingorder");
        for (int k = 0; k < 11; ++k) {
            EXPECT_EQ(f.Label2(k).caption(), f.youroster[static_cast<size_t>(k + 1)]);
            EXPECT_EQ(f.Label2(k + 11).caption(), f.cp1roster[static_cast<size_t>(k + 1)]);
        }
        EXPECT_EQ(f.Label3(0).caption(), QStringLiteral("Tigers"));
        d.move(f.Label2(3).left() + 5, f.Label2(3).top() + 5);
        EXPECT_EQ(f.Label2(3).foreColor(), palette::yellow);
        keep(d, position, "card");
        const roster::Entry* e = roster::byName(f.Label2(3).caption());
        ASSERT_NE(e, nullptr);
        const tk::Point cell = roster::portraitCell(e->playerno);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                ASSERT_EQ(f.Picture9.surface().pixel(13 + x, 13 + y), f.Picture1.surface().pixel(cell.x + x, cell.y + y));
        d.click(280, 512);
        ASSERT_EQ(f.phase, Phase::StartingPitcher);
        keep(d, position, "pitcher");
        for (int s = 1; s <= 11; ++s)
            EXPECT_EQ(f.Label2(10 + s).caption(), f.cp1roster[static_cast<size_t>(s)]);

        // The pitcher click, then the dice in three steps and the result.
        d.click(f.Label2(4).left() + 3, f.Label2(4).top() + 3);
        ASSERT_EQ(f.phase, Phase::BattingFirstDice);
        keep(d, position, "dice");
        EXPECT_EQ(QPoint(f.Image1(0).left(), f.Image1(0).top()), QPoint(32, 248));
        EXPECT_TRUE(f.Image1(1).visible());
        EXPECT_FALSE(f.Picture9.visible());
        EXPECT_TRUE(f.Timer1.enabled());
        for (int tick = 0; tick < 3; ++tick)
            tk::testing::fire(f.Timer1);
        EXPECT_FALSE(f.Timer1.enabled());
        keep(d, position, "thrown");
        EXPECT_EQ(f.Label4.caption(), f.sel % 2 == 1 ? QStringLiteral("あなたの先攻です。") : QStringLiteral("あなたの後攻です。"));
        ASSERT_TRUE(f.Picture8.visible());

        // The closing screen, and its OK ends the program on the press.
        d.clickOn(f.Picture8, 50, 15);
        ASSERT_EQ(f.phase, Phase::Closing);
        keep(d, position, "closing");
        EXPECT_EQ(QPoint(f.Picture8.left(), f.Picture8.top()), QPoint(320, 450));
        EXPECT_FALSE(f.Label2(0).visible());
        EXPECT_GT(d.count(110, 100, 790, 180, palette::white), 1000);
        EXPECT_EQ(end.calls, 0);
        d.pressOn(f.Picture8, 50, 15);
        EXPECT_EQ(end.calls, 1);
        d.releaseOn(f.Picture8, 50, 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, WholeRun, ::testing::Values(1, 2, 3, 4));
