// The draft: the board and the nomination order, the hover and its pop-up, the user's picks and the
// computer's picks, played through the real window.
#include "support/driver.h"
#include "support/stats.h"

#include "game/rules.h"
#include "roster/roster.h"

#include <QEvent>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

const QString resetTitle = QStringLiteral("選手プロフィール");

// Every pixel of every portrait its own colour, so a copy from or to the wrong place shows.
constexpr tk::Colour portraitPixel(int n, int x, int y) { return static_cast<tk::Colour>(n << 16 | x << 8 | y); }

// Frame and a block "glyph", black in the mask cell and red in the colour cell, white elsewhere.
bool markPixel(int x, int y) { return x == 0 || y == 0 || x == 44 || y == 44 || (x >= 10 && x <= 30 && y >= 12 && y <= 33 && (x + y) % 3 == 0); }

void paintFixtures(Form1& f)
{
    tk::Surface& sheet = f.Picture1.surface();
    for (int n = 1; n <= 44; ++n) {
        const tk::Point cell = roster::portraitCell(n);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                sheet.setPixel(cell.x + x, cell.y + y, portraitPixel(n, x, y));
    }
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x) {
            sheet.setPixel(45 + x, 180 + y, markPixel(x, y) ? palette::black : palette::white);
            sheet.setPixel(x, 180 + y, markPixel(x, y) ? palette::red : palette::white);
        }
    tk::Surface& sprites = f.Picture4.surface();
    for (int y = 0; y < 53; ++y)
        for (int x = 0; x < 53; ++x)
            sprites.setPixel(x, y, static_cast<tk::Colour>(0x7F0000 | x << 8 | y));
}

// The positions in pick order in the four rounds of the cycle: A B C D, D C B A, C D A B, B A D C.
constexpr int cycle[4][4] = {{1, 2, 3, 4}, {4, 3, 2, 1}, {3, 4, 1, 2}, {2, 1, 4, 3}};

int placeIn(int round, int firstPosition)
{
    for (int i = 0; i < 4; ++i)
        if (cycle[(round - 1) % 4][i] == firstPosition)
            return i + 1;
    return 0;
}

int overallPick(const Form1& f, int team, int round)
{
    return 4 * (round - 1) + placeIn(round, f.firstpos[static_cast<size_t>(team)]);
}

// From the lottery result with the given round-1 positions, through a click on its OK.
void beginDraft(Driver& d, std::array<int16_t, 4> firstpos)
{
    d.jumpTo(Phase::LotteryResult);
    paintFixtures(d.f());
    d.f().firstpos = firstpos;
    d.click(400, 10);
}

Point centre(int n) { return {game::poolcell(n).x + 22, game::poolcell(n).y + 22}; }

void hover(Driver& d, int n) { d.moveOn(d.f().Picture2, centre(n).x, centre(n).y); }

// A press and its release at one point of the board, without a move first.
void pressAt(Driver& d, int x, int y)
{
    d.pressOn(d.f().Picture2, x, y);
    d.releaseOn(d.f().Picture2, x, y);
}

// Hover, press and release on entry n, as the player does.
void pick(Driver& d, int n)
{
    d.moveOn(d.f().Picture2, centre(n).x - 3, centre(n).y - 3);
    hover(d, n);
    pressAt(d, centre(n).x, centre(n).y);
}

QImage board(const Form1& f) { return imageOf(f.Picture2.surface()).copy(); }

QImage cleanboard(const Form1& f) { return imageOf(f.Picture5.surface()).copy(0, 0, 777, 257); }

// The clean board with entry n lifted: the raised card, then the portrait one pixel up and left.
QImage lifted(Form1& f, int n)
{
    tk::Surface s(777, 257, 0);
    tk::bitblt(s, 0, 0, 777, 257, f.Picture5.surface(), 0, 0, tk::Rop::Copy);
    const Point at = game::poolcell(n);
    tk::bitblt(s, at.x - 5, at.y - 5, 53, 53, f.Picture4.surface(), 0, 0, tk::Rop::Copy);
    const tk::Point cell = roster::portraitCell(n);
    tk::bitblt(s, at.x - 1, at.y - 1, 45, 45, f.Picture1.surface(), cell.x, cell.y, tk::Rop::Copy);
    return imageOf(s).copy();
}

// A line of text on a blank field as the window would show it, for comparing a screen area.
bool showsText(const Driver& d, tk::Colour field, tk::Colour ink, double size, int x, int y, const QString& text, int x2, int y2)
{
    tk::Surface ref(792, 545, field);
    tk::printAt(ref, ink, size, x, y, text);
    for (int j = y; j <= y2; ++j)
        for (int i = x; i <= x2; ++i)
            if (d.pixel(i, j) != ref.pixel(i, j))
                return false;
    return true;
}

bool panelShows(const Driver& d, int team, int round, const QString& name)
{
    const int x = 70 + 200 * team;
    const int y = 350 + 17 * (round - 1);
    return showsText(d, palette::paleYellow, team == 0 ? palette::red : palette::blue, 10, x, y, name, x + 100, y + 15);
}

int takenCount(const Form1& f)
{
    int n = 0;
    for (int e = 1; e <= 44; ++e)
        n += f.taken[static_cast<size_t>(e)];
    return n;
}

const std::array<QString, 12>& rosterOf(const Form1& f, int t)
{
    const std::array<QString, 12>* all[4] = {&f.youroster, &f.cp1roster, &f.cp2roster, &f.cp3roster};
    return *all[t];
}

QString runText(int first, int last)
{
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

// Counts the paints of a widget and records what the game state was at each.
class PaintSpy : public QObject {
public:
    PaintSpy(QWidget* w, std::function<void()> onPaint) : w_(w), onPaint_(std::move(onPaint)) { w->installEventFilter(this); }
    ~PaintSpy() override { w_->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_ && e->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    QWidget* w_;
    std::function<void()> onPaint_;
};

}  // namespace

TEST(Draft, TheDraftScreenIsLaidOutAndTheUserPicksFirst)
{
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {1, 3, 4, 2});
    EXPECT_EQ(f.phase, Phase::UserPick);
    EXPECT_EQ(f.pickno, 1);
    EXPECT_EQ(takenCount(f), 0);

    // The window: prompt, four panels with headers, round labels and place texts, nothing else.
    tk::Surface ref(792, 545, palette::green);
    tk::printAt(ref, palette::white, 18, 10, 10, QStringLiteral("指名順位が回ってきたら、獲得したい選手をクリックしてください。"));
    const char16_t* headers[4] = {u"Ｙ Ｏ Ｕ", u"Ｃ Ｐ １", u"Ｃ Ｐ ２", u"Ｃ Ｐ ３"};
    for (int t = 0; t < 4; ++t) {
        ref.box(5 + 200 * t, 312, 185 + 200 * t, 537, 0xC0FFFF);
        tk::printAt(ref, t == 0 ? 0x0000FF : 0xFF0000, 12, 15 + 200 * t, 322, QString::fromUtf16(headers[t]));
        for (int r = 1; r <= 11; ++r) {
            const int y = 350 + 17 * (r - 1);
            tk::printAt(ref, 0, 10, 15 + 200 * t, y, QStringLiteral("第") + QString::number(r) + QStringLiteral("位"));
            tk::printAt(ref, 0, 10, 70 + 200 * t, y,
                           QStringLiteral("指名順位") + QString::number(placeIn(r, f.firstpos[static_cast<size_t>(t)])));
        }
    }
    EXPECT_TRUE(imageOf(f.form.surface()) == imageOf(ref));

    // The board: 44 portraits at their places on pale yellow, saved clean; the pop-up placed, hidden.
    EXPECT_EQ(QRect(f.Picture2.left(), f.Picture2.top(), f.Picture2.width(), f.Picture2.height()), QRect(8, 40, 777, 257));
    EXPECT_TRUE(f.Picture2.visible());
    EXPECT_EQ(QPoint(f.Picture3.left(), f.Picture3.top()), QPoint(296, 304));
    EXPECT_FALSE(f.Picture3.visible());
    tk::Surface expected(777, 257, palette::boardYellow);
    for (int n = 1; n <= 44; ++n) {
        const int c = (n - 1) % 11, r = (n - 1) / 11;
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                expected.setPixel(24 + 69 * c + x, 15 + 60 * r + y, portraitPixel(n, x, y));
    }
    EXPECT_TRUE(board(f) == imageOf(expected));
    EXPECT_TRUE(cleanboard(f) == imageOf(expected));
    const QImage shown = d.screen();
    EXPECT_EQ(Driver::at(shown, 8 + 24 + 3, 40 + 15 + 4), portraitPixel(1, 3, 4));
    EXPECT_EQ(Driver::at(shown, 8 + 714 + 44, 40 + 195 + 44), portraitPixel(44, 44, 44));
}

TEST(Draft, EachRound1PositionPlaysToTheEndWithItsRunsOfComputerPicks)
{
    struct Case {
        std::array<int16_t, 4> firstpos;
        const char* runs;
    };
    const Case cases[] = {
        {{1, 3, 4, 2}, "2-7, 9-10, 12-13, 15-16, 18-23, 25-26, 28-29, 31-32, 34-39, 41-42, 44"},
        {{2, 4, 1, 3}, "1, 3-6, 8-11, 14-17, 19-22, 24-27, 30-33, 35-38, 40-43"},
        {{3, 1, 4, 2}, "1-2, 4-5, 7-8, 10-15, 17-18, 20-21, 23-24, 26-31, 33-34, 36-37, 39-40, 42-44"},
        {{4, 2, 3, 1}, "1-3, 6-9, 11-14, 16-19, 22-25, 27-30, 32-35, 38-41, 43-44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        Driver d(7 + c.firstpos[1]);
        Form1& f = d.f();
        QStringList runs;
        std::array<int, 12> userEntry{};

        // After every event: each team has exactly the rounds filled whose picks are made, and the
        // last computer pick's scratch values are those of the entry drawn.
        auto afterEvent = [&](int before) {
            if (f.pickno > before + 1)
                runs << runText(before + 1, f.pickno - 1);
            ASSERT_TRUE(f.phase == Phase::UserPick || f.phase == Phase::DraftDone);
            EXPECT_EQ(f.phase == Phase::DraftDone, f.pickno == 45);
            EXPECT_EQ(f.pickowner[static_cast<size_t>(f.pickno)], 0);
            EXPECT_EQ(takenCount(f), f.pickno - 1);
            EXPECT_FALSE(f.Picture3.visible());
            EXPECT_TRUE(board(f) == cleanboard(f));
            for (int t = 0; t < 4; ++t)
                for (int r = 1; r <= 11; ++r)
                    EXPECT_EQ(rosterOf(f, t)[static_cast<size_t>(r)].isEmpty(), overallPick(f, t, r) >= f.pickno)
                        << "team " << t << " round " << r << " at pick " << f.pickno;
            if (f.pickno > before + 1 && f.pickowner[static_cast<size_t>(f.pickno - 1)] != 0) {
                const roster::Entry* e = roster::byNumber(f.sel);
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(f.taken[static_cast<size_t>(f.sel)], 1);
                EXPECT_EQ(f.pickname, e->playername.toString());
                EXPECT_EQ(f.slot, e->batkey);
                EXPECT_EQ(f.lotno[0], e->pitchclass);
            }
        };

        beginDraft(d, c.firstpos);
        std::array<int16_t, 46> owner{};
        for (int t = 0; t < 4; ++t)
            for (int r = 1; r <= 11; ++r)
                owner[static_cast<size_t>(overallPick(f, t, r))] = static_cast<int16_t>(t);
        EXPECT_EQ(f.pickowner, owner);
        for (int t = 0; t < 4; ++t)
            for (int r = 1; r <= 11; ++r)
                EXPECT_EQ(f.roundpos[static_cast<size_t>(4 * (r - 1) + t)], placeIn(r, f.firstpos[static_cast<size_t>(t)]));
        EXPECT_EQ(f.roundpos[44], 0);
        afterEvent(0);

        for (int turn = 0; f.phase == Phase::UserPick && turn < 11; ++turn) {
            // Alternately the first and the last free entry.
            int n = 0;
            for (int e = 1; e <= 44; ++e)
                if (f.taken[static_cast<size_t>(e)] == 0 && (n == 0 || turn % 2 == 1))
                    n = e;
            const int before = f.pickno;
            ASSERT_EQ(f.pickowner[static_cast<size_t>(before)], 0);
            pick(d, n);
            EXPECT_EQ(f.taken[static_cast<size_t>(n)], 1);
            userEntry[static_cast<size_t>((before - 1) / 4 + 1)] = n;
            afterEvent(before);
        }
        ASSERT_EQ(f.phase, Phase::DraftDone);
        EXPECT_EQ(runs.join(QStringLiteral(", ")), QString::fromLatin1(c.runs));

        // Every entry taken once, each in its round's row of its team's panel.
        std::set<QString> names;
        for (int t = 0; t < 4; ++t)
            for (int r = 1; r <= 11; ++r) {
                const QString& name = rosterOf(f, t)[static_cast<size_t>(r)];
                const roster::Entry* e = roster::byName(name);
                ASSERT_NE(e, nullptr) << name.toStdString();
                names.insert(name);
                EXPECT_TRUE(panelShows(d, t, r, name)) << "team " << t << " round " << r;
                if (t == 0) {
                    EXPECT_EQ(e->playerno, userEntry[static_cast<size_t>(r)]);
                }
                if (t == 1) {
                    EXPECT_EQ(f.cp1batkey[static_cast<size_t>(r)], e->batkey);
                    EXPECT_EQ(f.cp1pitchclass[static_cast<size_t>(r)], e->pitchclass);
                }
            }
        EXPECT_EQ(names.size(), 44u);
        for (int n = 1; n <= 44; ++n) {
            const Point at = game::poolcell(n);
            EXPECT_EQ(f.Picture2.surface().pixel(at.x, at.y + 20), palette::red) << "mark on " << n;
            EXPECT_EQ(f.Picture2.surface().pixel(at.x + 5, at.y + 5), portraitPixel(n, 5, 5)) << n;
        }

        // The top line and the OK button of the finished draft; drawn again, nothing changes.
        tk::Surface top(792, 545, palette::green);
        tk::printAt(top, palette::white, 18, 10, 10, QStringLiteral("選手は以下のとおりとなりました。"));
        d.paintOk(top, {350, 10}, false);
        EXPECT_TRUE(imageOf(f.form.surface()).copy(0, 0, 792, 51) == imageOf(top).copy(0, 0, 792, 51));
        const QImage screen = imageOf(f.form.surface()).copy();
        game::draftend(f);
        EXPECT_EQ(f.phase, Phase::DraftDone);
        EXPECT_TRUE(imageOf(f.form.surface()) == screen);

        // The board is still shown, but answers nothing.
        const QImage before = board(f);
        const int16_t idx = f.idx;
        d.moveOn(f.Picture2, centre(1).x + 1, centre(1).y);
        pressAt(d, centre(1).x + 1, centre(1).y);
        EXPECT_EQ(f.phase, Phase::DraftDone);
        EXPECT_EQ(f.idx, idx);
        EXPECT_TRUE(board(f) == before);
        EXPECT_TRUE(imageOf(f.form.surface()) == screen);
        EXPECT_FALSE(f.Picture3.visible());
    }
}

TEST(Draft, HitRectanglesIncludeBothEdgesAndGapsHitNothing)
{
    struct Case {
        int x, y, entry;
    };
    const Case cases[] = {
        {69, 60, 1},   {70, 60, 0},   {69, 61, 0},   {24, 15, 1},   {23, 15, 0},   {24, 14, 0},
        {93, 75, 13},  {92, 75, 0},   {138, 120, 13}, {139, 100, 0}, {100, 121, 0}, {100, 134, 0},
        {100, 135, 24}, {714, 195, 44}, {759, 240, 44}, {760, 240, 0}, {759, 241, 0}, {776, 256, 0},
        {0, 0, 0},     {420, 100, 0},  {441, 100, 18}, {507, 195, 41},
    };
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {1, 2, 3, 4});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        hover(d, 23);
        ASSERT_EQ(f.idx, 23);
        d.moveOn(f.Picture2, c.x, c.y);
        EXPECT_EQ(f.idx, c.entry);
        EXPECT_EQ(f.Picture3.visible(), c.entry != 0);
        if (c.entry != 0) {
            EXPECT_TRUE(board(f) == lifted(f, c.entry));
            EXPECT_EQ(f.Label1(0).caption(), roster::byNumber(c.entry)->proftitle.toString());
            EXPECT_EQ(f.Label1(3).caption(), roster::byNumber(c.entry)->profcatch.toString());
        } else {
            EXPECT_TRUE(board(f) == cleanboard(f));
            EXPECT_EQ(f.Label1(0).caption(), resetTitle);
            for (const int i : {1, 2, 3, 6})
                EXPECT_TRUE(f.Label1(i).caption().isEmpty()) << i;
        }
    }
}

TEST(Draft, EveryPaintOfAHoverShowsTheFinishedLift)
{
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {1, 2, 3, 4});
    hover(d, 1);
    std::vector<QImage> painted;
    PaintSpy spy(widgetOf(f.Picture2), [&] { painted.push_back(board(f)); });
    hover(d, 2);
    ASSERT_FALSE(painted.empty());
    for (const QImage& img : painted)
        EXPECT_TRUE(img == lifted(f, 2));
    // Moving within the cell draws the same lift again.
    painted.clear();
    d.moveOn(f.Picture2, centre(2).x + 5, centre(2).y);
    EXPECT_FALSE(painted.empty());
    EXPECT_TRUE(board(f) == lifted(f, 2));
}

TEST(Draft, LeavingTheBoardForTheWindowOrThePopUp)
{
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {1, 2, 3, 4});

    // Onto the window: the pop-up goes and idx is cleared, but the lift stays.
    hover(d, 5);
    ASSERT_TRUE(f.Picture3.visible());
    d.move(400, 20);
    EXPECT_EQ(f.idx, 0);
    EXPECT_FALSE(f.Picture3.visible());
    EXPECT_EQ(f.Label1(0).caption(), resetTitle);
    EXPECT_TRUE(f.Label1(6).caption().isEmpty());
    EXPECT_TRUE(board(f) == lifted(f, 5));

    // Onto the pop-up: it hides, and nothing else changes.
    hover(d, 7);
    ASSERT_TRUE(f.Picture3.visible());
    d.moveOn(f.Picture3, 3, 3);
    EXPECT_FALSE(f.Picture3.visible());
    EXPECT_EQ(f.idx, 7);
    EXPECT_EQ(f.Label1(0).caption(), roster::byNumber(7)->proftitle.toString());
    EXPECT_TRUE(board(f) == lifted(f, 7));
    d.move(300, 303);
    EXPECT_EQ(f.idx, 0);
}

TEST(Draft, ThePickStoresTheNameFromTheTitle)
{
    struct Case {
        int entry;
        const char16_t* name;
    };
    const Case cases[] = {{1, u"金子良典"}, {4, u"轟鬼丸"}, {2, u"坂井仁"}, {14, u"Jet"}, {41, u"？１"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Driver d;
        Form1& f = d.f();
        beginDraft(d, {1, 2, 3, 4});
        hover(d, c.entry);
        const QImage clean = cleanboard(f);
        pressAt(d, centre(c.entry).x, centre(c.entry).y);
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(f.youroster[1], name);
        EXPECT_TRUE(panelShows(d, 0, 1, name));
        // The mark lies on the laid-out portrait, which the lift no longer covers.
        const Point at = game::poolcell(c.entry);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                ASSERT_EQ(f.Picture2.surface().pixel(at.x + x, at.y + y),
                          markPixel(x, y) ? palette::red : portraitPixel(c.entry, x, y));
        EXPECT_EQ(f.Picture2.surface().pixel(at.x - 5, at.y - 5), Driver::at(clean, at.x - 5, at.y - 5));
    }
}

TEST(Draft, TheStampAppliesItsRuleToWhateverTheCellsHold)
{
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {1, 2, 3, 4});
    tk::Surface& sheet = f.Picture1.surface();
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x) {
            sheet.setPixel(45 + x, 180 + y, static_cast<tk::Colour>((x * 0x3A5F17u + y * 0x11C0DEu) & 0xFFFFFF));
            sheet.setPixel(x, 180 + y, static_cast<tk::Colour>((x * 0x0B0D07u ^ y * 0x5A0913u) & 0xFFFFFF));
        }
    pick(d, 30);
    const Point at = game::poolcell(30);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x) {
            const tk::Colour mask = sheet.pixel(45 + x, 180 + y), paint = sheet.pixel(x, 180 + y);
            const tk::Colour expected = paint ^ (mask & ~portraitPixel(30, x, y) & 0xFFFFFF);
            ASSERT_EQ(f.Picture2.surface().pixel(at.x + x, at.y + y), expected) << x << "," << y;
            ASSERT_EQ(f.Picture5.surface().pixel(at.x + x, at.y + y), expected) << x << "," << y;
        }
}

TEST(Draft, PressesThatPickNothing)
{
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {1, 2, 3, 4});

    struct Snapshot {
        int16_t pickno;
        int taken;
        Phase phase;
        QImage window, board;
        bool popup;
    };
    auto snap = [&] { return Snapshot{f.pickno, takenCount(f), f.phase, imageOf(f.form.surface()).copy(), board(f), f.Picture3.visible()}; };
    auto unchanged = [&](const Snapshot& s) {
        EXPECT_EQ(f.pickno, s.pickno);
        EXPECT_EQ(takenCount(f), s.taken);
        EXPECT_EQ(f.phase, s.phase);
        EXPECT_TRUE(imageOf(f.form.surface()) == s.window);
        EXPECT_TRUE(board(f) == s.board);
        EXPECT_EQ(f.Picture3.visible(), s.popup);
    };

    // In a gap, after a lift.
    hover(d, 1);
    d.moveOn(f.Picture2, 80, 40);
    Snapshot s = snap();
    pressAt(d, 80, 40);
    unchanged(s);
    EXPECT_TRUE(f.youroster[1].isEmpty());

    // Pick 1, then a run of six computer picks; a second press where the pointer rests does nothing.
    pick(d, 1);
    ASSERT_EQ(f.pickno, 8);
    s = snap();
    pressAt(d, centre(1).x, centre(1).y);
    unchanged(s);
    // The first move shows the entry's profile again, without a lift.
    d.moveOn(f.Picture2, centre(1).x + 1, centre(1).y);
    EXPECT_TRUE(f.Picture3.visible());
    EXPECT_EQ(f.Label1(0).caption(), roster::byNumber(1)->proftitle.toString());
    EXPECT_TRUE(board(f) == cleanboard(f));

    // On an entry a computer team took, straight from a lifted one: the old lift goes, none comes.
    int cpu = 2;
    while (f.taken[static_cast<size_t>(cpu)] == 0)
        ++cpu;
    int free = 2;
    while (f.taken[static_cast<size_t>(free)] == 1)
        ++free;
    hover(d, free);
    ASSERT_TRUE(board(f) == lifted(f, free));
    hover(d, cpu);
    EXPECT_TRUE(f.Picture3.visible());
    EXPECT_EQ(f.Label1(0).caption(), roster::byNumber(cpu)->proftitle.toString());
    EXPECT_TRUE(board(f) == cleanboard(f));
    s = snap();
    pressAt(d, centre(cpu).x, centre(cpu).y);
    unchanged(s);
    EXPECT_EQ(f.youroster[2], QString());
}

TEST(Draft, TwoUserPicksInARowRunNoComputerPickBetween)
{
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {4, 1, 2, 3});
    ASSERT_EQ(f.pickno, 4);
    int first = 1;
    while (f.taken[static_cast<size_t>(first)] == 1)
        ++first;
    pick(d, first);
    EXPECT_EQ(f.phase, Phase::UserPick);
    EXPECT_EQ(f.pickno, 5);
    EXPECT_EQ(takenCount(f), 4);
    EXPECT_TRUE(panelShows(d, 0, 1, roster::byNumber(first)->playername.toString()));
    pressAt(d, centre(first).x, centre(first).y);
    EXPECT_EQ(f.pickno, 5);
    int second = first + 1;
    while (f.taken[static_cast<size_t>(second)] == 1)
        ++second;
    pick(d, second);
    EXPECT_EQ(f.pickno, 10);
    EXPECT_EQ(f.youroster[2], roster::byNumber(second)->playername.toString());
}

TEST(Draft, EachComputerPickShowsOnTheBoardAndThePanelBeforeTheNext)
{
    Driver d;
    Form1& f = d.f();
    beginDraft(d, {1, 2, 3, 4});
    std::vector<int> boardPaints, windowPaints;
    PaintSpy onBoard(widgetOf(f.Picture2), [&] { boardPaints.push_back(takenCount(f)); });
    PaintSpy onWindow(widgetOf(f.form), [&] { windowPaints.push_back(f.pickno); });
    pick(d, 44);
    ASSERT_EQ(f.pickno, 8);
    // Picks 2..7 each paint the board with their mark and the window with their name.
    for (int k = 2; k <= 7; ++k) {
        EXPECT_NE(std::find(boardPaints.begin(), boardPaints.end(), k), boardPaints.end()) << k;
        EXPECT_NE(std::find(windowPaints.begin(), windowPaints.end(), k), windowPaints.end()) << k;
    }
}

TEST(Draft, TheComputerPicksEveryFreeEntryAlike)
{
    // An uneven free set: a roll that stepped to the next free entry would favour 10, 15, 20, 30, 38.
    const std::vector<int> free = {1, 2, 3, 10, 15, 20, 21, 30, 38, 41, 43, 44};
    const int perEntry = 150;
    std::map<int, int> seen;
    game::State f;
    f.taken.fill(1);
    for (const int n : free)
        f.taken[static_cast<size_t>(n)] = 0;
    for (int seed = 0; seed < 4; ++seed) {
        tk::Random random(static_cast<uint64_t>(seed) * 104729 + 11);
        for (int k = 0; k < perEntry * static_cast<int>(free.size()) / 4; ++k)
            ++seen[game::rollFreeEntry(f, random)];
    }
    ASSERT_EQ(seen.size(), free.size());
    EXPECT_TRUE(stats::uniform(stats::counts(seen), 1e-4));  // seeded: p = 1e-4
}
