// The dice for batting first: the throw in timed steps or at once, the result, its OK button and
// the closing screen with the end of the program.
#include "support/driver.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

const QString prompt = QStringLiteral("先攻・後攻を決めます。奇数であなたの先攻です。");
const QString batFirst = QStringLiteral("あなたの先攻です。");
const QString batSecond = QStringLiteral("あなたの後攻です。");

// Throw places by step: the curl (x < 0: none) and the die.
struct Place {
    int markX, markY, dieX, dieY;
};
// Entry 0 is an unused filler, so that the step number, 1 to 3, indexes the table directly.
constexpr Place places[4] = {{}, {-1, -1, 34, 28}, {68, 64, 116, 92}, {160, 127, 209, 153}};

constexpr int okUpY = game::sprites::okup.y, okDownY = game::sprites::okdown.y;
// The six faces lie one below the other in the sprite sheet, 32 pixels apart: face 1 starts at
// 111, face 4 at 111 + 96 = 207.
constexpr int faceY(int f) { return 111 + 32 * (f - 1); }

// A pattern that differs from pixel to pixel and from cell to cell, so that a wrong cell, face or
// offset shows.
void paintCell(tk::Surface& s, int x0, int y0, int w, int h, int tag)
{
    // Red holds the tag, green the row and blue the column. The board is 296 wide, more than blue
    // can count, so bit 8 of x goes into the lowest bit of red: with tag 0x80, column 4 of row 10
    // is 0x800A04 and column 260 is 0x810A04. This needs a tag with that bit clear for any cell
    // wider than 256.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x0 + x, y0 + y, static_cast<tk::Colour>((tag | (x >> 8)) << 16 | y << 8 | (x & 0xFF)));
}

// The right and bottom edges are excluded: a die 32 wide at x 209 covers 209 to 240.
bool inside(int x, int y, int x0, int y0, int w, int h) { return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h; }

// The board after a throw: the clean board with the curl and the die of the face at the step's
// places, and nothing else.
::testing::AssertionResult showsThrow(const QImage& board, const tk::Surface& clean, const tk::Surface& sprites,
                                      int step, int face)
{
    // Every pixel of the board is compared, so a die or curl left over from an earlier step fails
    // as surely as a missing one. For step 3 and face 2, board pixel (210, 155) must equal sheet
    // pixel (1, 145), since that face starts at row 143.
    const Place& p = places[step];
    for (int y = 0; y < 215; ++y)
        for (int x = 0; x < 296; ++x) {
            tk::Colour want = clean.pixel(x, y);
            if (inside(x, y, p.dieX, p.dieY, 32, 32))
                want = sprites.pixel(x - p.dieX, faceY(face) + y - p.dieY);
            else if (p.markX >= 0 && inside(x, y, p.markX, p.markY, 42, 33))
                want = sprites.pixel(42 + x - p.markX, 123 + y - p.markY);
            if (Driver::at(board, x, y) != want)
                return ::testing::AssertionFailure() << "step " << step << ", face " << face << ": differs at " << x
                                                     << "," << y;
        }
    return ::testing::AssertionSuccess();
}

// The pitcher just clicked, with patterned sprites and board in place of the pictures.
struct DiceScreen {
    explicit DiceScreen(uint64_t seed = 1) : d(seed), f(d.f()), clean(296, 215, 0)
    {
        tk::Surface& sheet = f.Picture4.surface();
        paintCell(sheet, 0, okUpY, 116, 29, 0x21);
        paintCell(sheet, 0, okDownY, 116, 29, 0x22);
        for (int face = 1; face <= 6; ++face)
            paintCell(sheet, 0, faceY(face), 32, 32, 0x10 + face);
        paintCell(sheet, 42, 123, 42, 33, 0x30);
        paintCell(f.Picture7.surface(), 0, 0, 296, 215, 0x80);
        // A second painting of the same pattern, not a reference to Picture7, so it stays bare
        // whatever the game draws on the board.
        paintCell(clean, 0, 0, 296, 215, 0x80);
        d.jumpTo(Phase::BattingFirstDice);
    }

    ::testing::AssertionResult board(int step) const
    {
        // The face comes from the game's own sel, so this checks that picture and state agree, not
        // which face was thrown.
        return showsThrow(imageOf(f.Picture7.surface()), clean, f.Picture4.surface(), step, f.sel);
    }

    // Whether Picture8 shows the OK, up or pressed.
    bool okShows(bool pressed) const { return d.showsOk(f.Picture8.surface(), {0, 0}, pressed); }

    // An odd face puts the user first, an even one second: 3 gives batFirst, 4 gives batSecond.
    void expectResult() const
    {
        EXPECT_FALSE(f.Timer1.enabled());
        EXPECT_EQ(f.Label4.caption(), f.sel % 2 ? batFirst : batSecond) << "face " << f.sel;
        EXPECT_TRUE(f.Label4.visible());
        EXPECT_TRUE(f.Picture8.visible());
        EXPECT_TRUE(okShows(false));
    }

    void clickBoard() { d.clickOn(f.Picture7, 150, 100); }

    // Must stay declared before f, which is bound to the form inside it; members are initialised
    // in order of declaration.
    Driver d;
    Form1& f;
    tk::Surface clean;
};

}  // namespace

TEST(Dice, WithoutAClickTheTimerThrowsThreeStepsThenTheResultAndTheBoardIsSettled)
{
    DiceScreen s;
    Form1& f = s.f;
    EXPECT_FALSE(f.Picture9.visible());
    EXPECT_TRUE(f.Label4.visible());
    EXPECT_EQ(f.Label4.caption(), prompt);
    EXPECT_EQ(QPoint(f.Picture7.left(), f.Picture7.top()), QPoint(472, 312));
    EXPECT_EQ(f.phase, Phase::BattingFirstDice);
    EXPECT_EQ(f.idx, 0);
    EXPECT_TRUE(f.Timer1.enabled());
    EXPECT_FALSE(f.Picture8.visible());

    struct Tick {
        int16_t idx, sel;
        QImage board;
    };
    std::vector<Tick> ticks;
    // The capture takes the old handler before the assignment replaces it. Recording follows the
    // real tick, so each entry holds the state that tick left, and copy() keeps its picture when
    // later ticks draw over the board.
    f.Timer1.onTick = [&, tick = f.Timer1.onTick] {
        tick();
        ticks.push_back({f.idx, f.sel, imageOf(f.Picture7.surface()).copy()});
    };
    // The real timer runs here; the 20 seconds only limit a run in which it never stops.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Timer1.enabled(); }, 20000));
    ASSERT_EQ(ticks.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(ticks[k].idx, k + 1);
        // Each picture is checked against the face recorded with it, as sel may differ from step
        // to step.
        EXPECT_TRUE(showsThrow(ticks[k].board, s.clean, f.Picture4.surface(), k + 1, ticks[k].sel));
    }
    s.expectResult();
    EXPECT_TRUE(showsThrow(s.d.screen().copy(472, 312, 296, 215), s.clean, f.Picture4.surface(), 3, f.sel))
        << "the window shows the board";

    // Once the timer has brought idx to 3, clicks must change neither face nor text. After a throw
    // by click idx is still below 3, and a further click throws again.
    const int16_t face = f.sel;
    const QString text = f.Label4.caption();
    for (int k = 0; k < 4; ++k)
        s.clickBoard();
    EXPECT_EQ(f.sel, face);
    EXPECT_EQ(f.Label4.caption(), text);
    EXPECT_TRUE(s.board(3));
    EXPECT_EQ(f.idx, 3);
}

TEST(Dice, AClickBeforeTheLastStepStopsTheTimerAndThrowsTheLastStepAtOnce)
{
    for (int ticks = 0; ticks < 3; ++ticks) {
        SCOPED_TRACE(ticks);
        DiceScreen s(20 + ticks);
        Form1& f = s.f;
        // Ticks come from the test here; the clock's own would race with it.
        f.Timer1.setEnabled(false);
        for (int k = 1; k <= ticks; ++k) {
            tk::testing::fire(f.Timer1);
            EXPECT_TRUE(s.board(k));
            EXPECT_FALSE(f.Picture8.visible());
            EXPECT_EQ(f.Label4.caption(), prompt);
        }
        // Switched on again so that expectResult, which wants the timer off, proves that the click
        // stopped it.
        f.Timer1.setEnabled(true);
        s.clickBoard();
        // The click draws step 3 without counting it, so idx keeps the number of ticks.
        EXPECT_EQ(f.idx, ticks);
        EXPECT_TRUE(s.board(3)) << "only the last die, nothing of an earlier step";
        s.expectResult();
    }
}

TEST(Dice, EveryFurtherClickThrowsAgainAndTheTextFollowsTheFace)
{
    DiceScreen s(7);
    Form1& f = s.f;
    // With no tick idx stays 0, which leaves the board open to one throw after another.
    f.Timer1.setEnabled(false);
    std::set<int> faces;
    // Ends as soon as all six faces have come up; 200 is only the bound for a run that misses one.
    for (int k = 0; k < 200 && faces.size() < 6; ++k) {
        s.clickBoard();
        ASSERT_GE(f.sel, 1);
        ASSERT_LE(f.sel, 6);
        faces.insert(f.sel);
        ASSERT_TRUE(s.board(3));
        s.expectResult();
        EXPECT_EQ(f.idx, 0);
    }
    EXPECT_EQ(faces.size(), 6u);  // seeded: the same throws every run
}

TEST(Dice, TheOkShowsItsPressAndItsReleaseAnywhereOpensTheClosingScreen)
{
    struct Case {
        const char* name;
        int x, y;  // the release, window coordinates; -1: where the press was
        Qt::MouseButton button;
    };
    const Case cases[] = {
        {"on the button", -1, -1, Qt::LeftButton},
        {"elsewhere on the window", 700, 40, Qt::LeftButton},
        {"outside the window", 900, 600, Qt::LeftButton},
        {"right button", -1, -1, Qt::RightButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, because the release leaves the dice phase for good.
        DiceScreen s;
        Form1& f = s.f;
        EndRecorder end;
        f.Timer1.setEnabled(false);
        s.clickBoard();
        ASSERT_TRUE(f.Picture8.visible());

        s.d.pressOn(f.Picture8, 50, 15, c.button);
        EXPECT_TRUE(s.okShows(true));
        // The press only changes the picture of the button; the phase waits for the release.
        EXPECT_EQ(f.phase, Phase::BattingFirstDice);
        EXPECT_EQ(end.calls, 0);
        if (c.x < 0)
            s.d.releaseOn(f.Picture8, 50, 15, c.button);
        else
            s.d.release(c.x, c.y, c.button);

        EXPECT_EQ(f.phase, Phase::Closing);
        EXPECT_EQ(end.calls, 0);
        EXPECT_TRUE(s.okShows(false));
        EXPECT_TRUE(f.Picture8.visible());
        EXPECT_EQ(QPoint(f.Picture8.left(), f.Picture8.top()), QPoint(320, 450));
        const tk::Control* gone[] = {&f.Picture7, &f.Label4, &f.Image1(0), &f.Image1(1), &f.Label3(0), &f.Label3(1)};
        for (const tk::Control* g : gone)
            EXPECT_FALSE(g->visible());
        for (int i = 0; i < 44; ++i)
            EXPECT_FALSE(f.Label2(i).visible()) << i;

        // The cleared window with the two lines alone.
        tk::Surface want(792, 545, palette::green);
        tk::printAt(want, palette::white, 60, 110, 100, QStringLiteral("プ レ イ ボ ー ル"));
        tk::printAt(want, palette::white, 18, 155, 250, QStringLiteral("といきたいところですが、今回はここまでです。"));
        // The form's surface holds only what is drawn on the form itself. The OK belongs to
        // Picture8, so it is absent from the wanted picture and is looked for in the window below.
        EXPECT_TRUE(imageOf(f.form.surface()) == imageOf(want));
        const QImage screen = s.d.screen();
        EXPECT_EQ(Driver::at(screen, 320 + 7, 450 + 5), f.Picture4.surface().pixel(7, okUpY + 5));
        // Board pixel (220, 160) lay within the last die, which covers 209 to 240 across and 153
        // to 184 down, so a board still showing could not pass for green.
        EXPECT_EQ(Driver::at(screen, 472 + 220, 312 + 160), palette::green) << "the board is gone";
    }
}

TEST(Dice, ThePressOnTheClosingOkEndsTheProgramAtOnce)
{
    DiceScreen s;
    Form1& f = s.f;
    EndRecorder end;
    f.Timer1.setEnabled(false);
    s.clickBoard();
    // This whole click, press and release, must only open the closing screen and not end the
    // program as well.
    s.d.clickOn(f.Picture8, 50, 15);
    ASSERT_EQ(f.phase, Phase::Closing);
    ASSERT_EQ(end.calls, 0);

    s.d.pressOn(f.Picture8, 10, 10);
    // Unlike the first OK, this one acts on the press; the release that follows must not end the
    // program a second time.
    EXPECT_EQ(end.calls, 1);
    EXPECT_TRUE(s.okShows(false)) << "no pressed image";
    s.d.releaseOn(f.Picture8, 10, 10);
    EXPECT_EQ(end.calls, 1);
    EXPECT_EQ(f.phase, Phase::Closing);
    EXPECT_TRUE(f.Picture8.visible());
}
