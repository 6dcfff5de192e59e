// The match format question, its highlight, the choice, the announcement and the league table.
#include "support/driver.h"

#include <gtest/gtest.h>

namespace {

// Drives the game window from an accepted team name through the choice of one of three match
// formats to the announcement and league table. toMatchFormat brings each test to the question,
// and shownZone reads the highlight back from pixels by comparing the window with an earlier
// picture of the question. That picture must therefore be taken before the pointer moves into a
// zone. Expected screens are painted on separate surfaces and compared with the window's own, and
// the choices table supplies the texts and positions for both.
struct Choice {
    const char16_t* text;
    int x;
};
// x is where the text is printed and also the left edge of its zone. The zones are 96 by 26 pixels
// with edges included: x = 200 gives 200 to 295 across and 350 to 375 down.
const Choice choices[3] = {{u"１試合制", 50}, {u"２試合制", 200}, {u"３試合制", 350}};

QString choiceText(int k) { return QString::fromUtf16(choices[k].text); }

QImage area(const QImage& img, const QRect& r) { return img.copy(r); }

// A named team, released at the given point: the question on the screen.
void toMatchFormat(Driver& d, QPoint releaseAt = {700, 500})
{
    Form1& f = d.f();
    d.jumpTo(Phase::TeamName);
    // Must come before the click, whose release checks the name: a blank one is refused and the
    // phase stays TeamName.
    d.commit(QStringLiteral("ライオンズ"));
    d.click(releaseAt.x(), releaseAt.y());
    // A failure here leaves only this helper; the calling test still runs on.
    ASSERT_EQ(f.phase, Phase::MatchFormat);
    d.makePressedOkDistinct();
}

// The zone under a point, from what the window shows: the choice drawn in yellow, -1 for none.
// Each glyph pixel of the question screen must keep its place and only change colour.
int shownZone(Driver& d, const QImage& question)
{
    int zone = -1;
    for (int k = 0; k < 3; ++k) {
        int yellow = 0, white = 0;
        // The scan reaches five pixels beyond the zone on each side, so stray drawing just outside
        // it is noticed too.
        for (int y = 345; y <= 380; ++y)
            for (int x = choices[k].x - 5; x <= choices[k].x + 100; ++x) {
                const tk::Colour was = Driver::at(question, x, y);
                const tk::Colour now = d.pixel(x, y);
                if (was == palette::green)
                    EXPECT_EQ(now, palette::green) << x << "," << y;
                else
                    EXPECT_TRUE(now == palette::white || now == palette::yellow) << x << "," << y;
                yellow += now == palette::yellow;
                white += now == palette::white;
            }
        EXPECT_TRUE(yellow == 0 || white == 0) << "choice " << k << " is in one colour";
        // A second yellow choice gives 99, which matches no expected zone, so a highlight left
        // behind fails the caller's comparison.
        if (yellow > 0)
            zone = zone < 0 ? k : 99;
    }
    return zone;
}

}  // namespace

TEST(MatchFormat, TheQuestionFollowsTheNamingLinesAndTheScreenIsKept)
{
    Driver d;
    Form1& f = d.f();
    toMatchFormat(d);
    tk::Surface expected(792, 545, palette::green);
    tk::printAt(expected, palette::white, 18, 10, 300, QStringLiteral("何試合制にしますか？"));
    for (int k = 0; k < 3; ++k)
        tk::printAt(expected, palette::white, 18, choices[k].x, 350, choiceText(k));
    const QRect below(0, 290, 792, 255);
    EXPECT_EQ(area(imageOf(f.form.surface()), below), area(imageOf(expected), below));
    EXPECT_GT(d.count(10, 10, 780, 40, palette::white), 300) << "the naming prompt stays";
    EXPECT_GT(d.count(50, 100, 400, 200, palette::white), 300) << "the computer team lines stay";
    const QRect kept(0, 0, 777, 393);
    EXPECT_EQ(area(imageOf(f.Picture5.surface()), kept), area(imageOf(f.form.surface()), kept));
}

TEST(MatchFormat, TheChoiceUnderThePointerTurnsYellowZonesIncludingTheirEdges)
{
    Driver d;
    Form1& f = d.f();
    toMatchFormat(d);
    const QImage question = imageOf(f.form.surface());
    struct Case {
        int x, y, zone;
    };
    // The order matters, since each move starts from the highlight the last one left. The final
    // pair goes straight from zone 2 to zone 0, so the old choice must turn white in the same move
    // that turns the new one yellow.
    const Case cases[] = {
        {50, 350, 0},  {145, 375, 0},  {146, 360, -1}, {199, 360, -1}, {200, 350, 1}, {295, 375, 1},
        {296, 375, -1}, {350, 350, 2}, {445, 375, 2},  {446, 360, -1}, {100, 349, -1}, {100, 376, -1},
        {300, 362, -1}, {49, 360, -1}, {250, 360, 1},  {600, 500, -1}, {400, 360, 2},  {100, 360, 0},
    };
    for (const Case& c : cases) {
        d.move(c.x, c.y);
        EXPECT_EQ(shownZone(d, question), c.zone) << c.x << "," << c.y;
        // Drawn into the kept screen and copied over as a whole.
        const QRect kept(0, 0, 777, 393);
        EXPECT_EQ(area(imageOf(f.form.surface()), kept), area(imageOf(f.Picture5.surface()), kept)) << c.x << "," << c.y;
    }
    d.move(700, 100);
    EXPECT_EQ(imageOf(f.form.surface()), question) << "out of every zone the screen is as it was";
}

TEST(MatchFormat, ThePointerRestingInAZoneShowsNoHighlightUntilItMoves)
{
    Driver d;
    Form1& f = d.f();
    // The release that accepts the name lands inside zone 2 (350 to 445 across), yet nothing may
    // turn yellow before a move.
    toMatchFormat(d, {360, 360});
    EXPECT_EQ(d.count(0, 0, 791, 544, palette::yellow), 0);
    const QImage question = imageOf(f.form.surface());
    d.move(361, 361);
    EXPECT_EQ(shownZone(d, question), 2);
}

TEST(MatchFormat, APressOutsideTheZonesAndAnyReleaseDoNothing)
{
    Driver d;
    Form1& f = d.f();
    toMatchFormat(d);
    const QImage question = imageOf(f.form.surface());
    // Mostly points one pixel past an edge, such as 146 after 145. The last lies where the OK will
    // stand once a format is chosen, and must not act yet.
    const QPoint outside[] = {{146, 360}, {296, 350}, {446, 375}, {100, 349}, {400, 376}, {10, 300}, {400, 460}};
    for (const QPoint& p : outside) {
        d.click(p.x(), p.y());
        EXPECT_EQ(f.phase, Phase::MatchFormat) << p.x() << "," << p.y();
        EXPECT_EQ(imageOf(f.form.surface()), question) << p.x() << "," << p.y();
    }
    // Zone 0 lights up, but a release with no press there must not choose it.
    d.move(100, 360);
    d.release(100, 360);
    EXPECT_EQ(f.phase, Phase::MatchFormat);
}

TEST(MatchFormat, AnyChoiceStandsAloneThenTheOkAnnouncesTheFirstPairingAndTheLeagueTable)
{
    for (int k = 0; k < 3; ++k) {
        Driver d(20 + k);
        Form1& f = d.f();
        toMatchFormat(d);
        // Pressed at the far corner of its zone; a click leaves the release outside the OK.
        const int px = choices[k].x + 95, py = 375;
        d.click(px, py);
        ASSERT_EQ(f.phase, Phase::FormatChosen) << k;
        tk::Surface chosen(792, 545, palette::green);
        // The chosen text is redrawn at x = 50 whichever it was, so the third moves there from
        // 350.
        tk::printAt(chosen, palette::white, 18, 50, 350, choiceText(k));
        d.paintOk(chosen, {350, 450}, false);
        const QRect lower(0, 330, 792, 215);
        EXPECT_EQ(area(imageOf(f.form.surface()), lower), area(imageOf(chosen), lower)) << k;
        // Moves change nothing now: the chosen text stays white.
        const QImage before = imageOf(f.form.surface());
        d.move(100, 360);
        // The choice's old place, 60, 210 or 360 across, no longer reacts.
        d.move(choices[k].x + 10, 360);
        EXPECT_EQ(imageOf(f.form.surface()), before) << k;

        d.click(400, 460);
        ASSERT_EQ(f.phase, Phase::LeagueTable) << k;
        tk::Surface announced(792, 545, palette::green);
        d.paintOk(announced, {350, 450}, false);
        tk::printAt(announced, palette::white, 18, 30, 250,
                       QStringLiteral("それでは  ライオンズ  VS  ") + f.teamname[1] + QStringLiteral("  を開始します"));
        // The whole surface is compared, so leftovers of the chosen text would fail. The table is
        // checked apart, as it has its own surface.
        EXPECT_EQ(imageOf(f.form.surface()), imageOf(announced)) << k;

        EXPECT_EQ(QPoint(f.Picture6.left(), f.Picture6.top()), QPoint(45, 30)) << k;
        EXPECT_TRUE(f.Picture6.visible()) << k;
        tk::Surface table(QStringLiteral(":/assets/league.png"));
        // The rows are 38, 38 and 34 apart, so no single step gives them.
        const int rowY[4] = {43, 81, 119, 153};
        for (int t = 0; t < 4; ++t)
            tk::printAt(table, t == 0 ? palette::red : palette::blue, 14, 3, rowY[t], f.teamname[t]);
        EXPECT_EQ(imageOf(f.Picture6.surface()), imageOf(table)) << k;
        const QImage seen = d.screen();
        // QImage equality also compares pixel formats, hence the conversion.
        EXPECT_EQ(area(seen, QRect(45, 30, 701, 185)), imageOf(table).convertToFormat(seen.format())) << k;
    }
}

TEST(MatchFormat, AChoiceDraggedOntoTheOkGoesStraightToTheAnnouncement)
{
    Driver d;
    Form1& f = d.f();
    toMatchFormat(d);
    // The press alone makes the choice, so the OK is already in force when the same drag ends on
    // its last pixel, 466,479.
    d.press(250, 360);
    d.move(300, 420);
    d.move(466, 479);
    d.release(466, 479);
    EXPECT_EQ(f.phase, Phase::LeagueTable);
    EXPECT_EQ(QPoint(f.Picture6.left(), f.Picture6.top()), QPoint(45, 30));
    EXPECT_GT(d.count(30, 250, 780, 290, palette::white), 300);
    EXPECT_TRUE(d.showsOk({350, 450}, false));
}
