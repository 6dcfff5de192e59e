// The line-up screen: its build, the label states, the hover, the swap and the batting-order OK.
#include "support/driver.h"

#include "game/rules.h"
#include "roster/roster.h"
#include "toolkit/font_p.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// The line-up screen as the league table's OK opens it; the OK's far corner still counts as inside.
void openLineup(Driver& d)
{
    d.jumpTo(Phase::LeagueTable);
    d.click(466, 479);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(d.f().phase, Phase::BattingOrder);
}

// A deep copy, so a card kept for comparison does not change when Picture9 is drawn on later.
QImage card(Form1& f) { return imageOf(f.Picture9.surface()).copy(); }

void expectState(tk::Label& l, tk::Colour c, double size, const char* what)
{
    EXPECT_EQ(l.foreColor(), c) << what << " " << l.caption().toStdString();
    EXPECT_EQ(l.fontSize(), size) << what << " " << l.caption().toStdString();
}

// Indices 0 to 10 are the user's names, 11 to 21 the computer's.
void expectUserNamesNormal(Form1& f)
{
    for (int k = 0; k <= 10; ++k)
        expectState(f.Label2(k), palette::white, 12, "user name");
}

std::array<QString, 22> captions(Form1& f)
{
    std::array<QString, 22> c;
    for (int k = 0; k < 22; ++k)
        c[static_cast<size_t>(k)] = f.Label2(k).caption();
    return c;
}

// The size a name label takes for its caption: the gothic face, bold, at a size in points.
QSize fitted(const QString& caption, double points)
{
    // The height is that of the font's line, so the caption affects only the width.
    const QFontMetrics fm(tk::gothic(points, true));
    return {fm.horizontalAdvance(caption), fm.height()};
}

QSize sizeOf(const tk::Control& c) { return {c.width(), c.height()}; }

// The window's own surface as a line-up screen leaves it: the cleared green, the prompt and, while
// the batting order is set, its OK.
QImage windowWith(Form1& f, const QString& prompt, bool ok)
{
    // The expected picture is painted from scratch on a separate surface, and the result is copied
    // so that its pixels outlive this local surface.
    tk::Surface want(792, 545, palette::green);
    tk::printAt(want, palette::white, 18, 10, 10, prompt);
    if (ok)
        game::okbutton::draw(want, {230, 500}, false, f.Picture4.surface());
    return imageOf(want).copy();
}

}  // namespace

// Opens the screen by hand instead of through openLineup, because the template has to be marked
// between the jump and the click.
TEST(Lineup, TheScreenBuildShowsBothLineupsAndSavesTheBlankCard)
{
    Driver d;
    Form1& f = d.f();
    d.jumpTo(Phase::LeagueTable);
    // The mark makes this template differ from the design picture, so the later checks pass only
    // if the build keeps the card as it found it and saves that very content in Picture5.
    f.Picture9.surface().box(100, 280, 120, 290, palette::red);  // a mark on the template
    const QImage templ = card(f);
    d.click(466, 479);
    ASSERT_EQ(f.phase, Phase::BattingOrder);

    EXPECT_EQ(d.pixel(400, 460), palette::green) << "the league table's OK is gone";
    EXPECT_TRUE(d.showsOk({230, 500}, false));
    EXPECT_GT(d.count(10, 10, 780, 40, palette::white), 300);
    // Comparing the whole surface also catches remains of the league table that the single pixel
    // checks would miss.
    EXPECT_TRUE(imageOf(f.form.surface()) ==
                windowWith(f, QStringLiteral("打順を決めてください（打順を交代したい２人をクリック）。"), true));

    for (int k = 0; k < 44; ++k)
        EXPECT_TRUE(f.Label2(k).visible()) << k;
    for (int k = 0; k < 22; ++k) {
        tk::Label& l = f.Label2(k);
        // Roster slots for the names start at 1: label 0 shows youroster[1], label 10
        // youroster[11], label 11 cp1roster[1] and label 21 cp1roster[11].
        EXPECT_EQ(l.caption(), k <= 10 ? f.youroster[static_cast<size_t>(k + 1)] : f.cp1roster[static_cast<size_t>(k - 10)]);
        expectState(l, palette::white, 12, "name");
        EXPECT_TRUE(l.transparent()) << k;
    }
    for (int t = 0; t < 2; ++t) {
        EXPECT_TRUE(f.Label3(t).visible());
        EXPECT_EQ(f.Label3(t).caption(), f.teamname[static_cast<size_t>(t)]);
    }
    EXPECT_TRUE(f.Picture9.visible());
    EXPECT_EQ(f.Picture9.left(), 544);
    EXPECT_EQ(f.Picture9.top(), 144);
    EXPECT_FALSE(f.Picture6.visible());
    EXPECT_EQ(card(f), templ);
    // The blank card is kept in the top left 240 x 300 pixels of Picture5, the size of Picture9.
    EXPECT_EQ(imageOf(f.Picture5.surface()).copy(0, 0, 240, 300), templ);
    // The build leaves idx one past the last name, 21, so no name counts as hovered yet.
    EXPECT_EQ(f.idx, 22);
    EXPECT_EQ(f.sel, 0);
}

// A name label is as large as its caption, and that is where the pointer finds it.
TEST(Lineup, NameLabelsSizeThemselvesToTheirCaptions)
{
    Driver d;
    Form1& f = d.f();
    openLineup(d);
    for (int k = 0; k < 22; ++k) {
        const tk::Label& l = f.Label2(k);
        EXPECT_EQ(sizeOf(l), fitted(l.caption(), 12)) << l.caption().toStdString();
    }
    // The header labels keep their design size.
    EXPECT_EQ(sizeOf(f.Label2(22)), QSize(57, 17));

    // サエ is short: at size 12 it is 32 pixels wide, at 16 it grows but stays inside the 55 x 16
    // design box, whose rest belongs to the window.
    const int short_ = 9;
    tk::Label& l = f.Label2(short_);
    ASSERT_EQ(l.caption(), QStringLiteral("サエ"));
    const QPoint at(l.left(), l.top());
    d.move(at.x() + 5, at.y() + 5);
    expectState(l, palette::yellow, 16, "hovered");
    EXPECT_EQ(sizeOf(l), fitted(l.caption(), 16));
    // Keeps the next point, two pixels past the grown name, inside the design box. Otherwise a
    // label that wrongly kept its design size could pass.
    ASSERT_LT(l.width() + 3, 55);
    d.move(at.x() + l.width() + 2, at.y() + 5);
    expectState(l, palette::white, 12, "just right of the grown name");
    EXPECT_EQ(f.idx, 100);
    EXPECT_EQ(sizeOf(l), fitted(l.caption(), 12));
    // The width is read again here. The label has shrunk back by now, so this point is closer in
    // than the previous one: with a width of 32 it lies 34 pixels from the left edge.
    d.move(at.x() + l.width() + 2, at.y() + 5);
    expectState(l, palette::white, 12, "just right of the name");
    EXPECT_EQ(f.idx, 100);

    // 金子良典 is wider than the design box: its far end is still the label.
    tk::Label& wide = f.Label2(0);
    ASSERT_EQ(wide.caption(), QStringLiteral("金子良典"));
    // Without this the far end would lie within the design width, and a label that never grew
    // would pass as well.
    ASSERT_GT(wide.width(), 56);
    d.move(wide.left() + wide.width() - 2, wide.top() + 5);
    expectState(wide, palette::yellow, 16, "hovered at its far end");
    EXPECT_EQ(f.idx, 0);
}

// Leaving a name has to undo three things together: the label's colour and size, the hovered index
// and the drawn card.
TEST(Lineup, LeavingANameForTheWindowOrAHeaderUnhighlightsAndBlanks)
{
    struct Case {
        int name;
        int header;  // -1: the window's own surface
        Phase phase = Phase::BattingOrder;
    };
    // The rows cover both teams' names, exits to the window and to a header in either column, and
    // the starting pitcher phase, which must behave like the batting order.
    const Case cases[] = {{3, -1}, {3, 22}, {15, 35}, {15, -1}, {4, -1, Phase::StartingPitcher}};
    for (const Case& c : cases) {
        Driver d;
        Form1& f = d.f();
        if (c.phase == Phase::BattingOrder)
            openLineup(d);
        else
            d.jumpTo(c.phase);
        // Taken before the hover, so the card must come back to exactly this picture.
        const QImage blank = card(f);
        d.moveOn(f.Label2(c.name), 2, 2);
        expectState(f.Label2(c.name), palette::yellow, 16, "hovered");
        EXPECT_EQ(f.idx, c.name);
        EXPECT_NE(card(f), blank);
        if (c.header < 0)
            d.move(300, 480);
        else
            d.moveOn(f.Label2(c.header), 2, 2);
        expectState(f.Label2(c.name), palette::white, 12, "left");
        // 100 is the value for no hovered name; it lies outside every label index.
        EXPECT_EQ(f.idx, 100) << c.name << " to " << c.header;
        EXPECT_EQ(card(f), blank) << c.name << " to " << c.header;
    }
}

// The pointer never touches the window between the two names, so the second label's own hover has
// to clear the first. The reference is the same card drawn on a blank ground; leftovers of the
// other card would make the pictures differ.
TEST(Lineup, MovingStraightToAnotherNameBlanksBeforeDrawing)
{
    Driver d;
    Form1& f = d.f();
    openLineup(d);
    d.moveOn(f.Label2(4), 2, 2);
    const QImage fresh = card(f);
    d.move(300, 480);
    d.moveOn(f.Label2(3), 2, 2);
    d.moveOn(f.Label2(4), 2, 2);
    expectState(f.Label2(3), palette::white, 12, "left");
    expectState(f.Label2(4), palette::yellow, 16, "hovered");
    EXPECT_EQ(f.idx, 4);
    EXPECT_EQ(card(f), fresh);
}

TEST(Lineup, TwoClicksSwapTheUsersNames)
{
    struct Case {
        int a, b;
        int earlierA = -1, earlierB = -1;  // a swap made first, so that a's name is no longer its draft pick
    };
    // In the last row labels 1 and 9 are swapped first, so label 9 then holds the name that began
    // at label 1. Choosing it shows that the card is looked up by caption and not by draft slot.
    const Case cases[] = {{1, 9}, {0, 8}, {10, 2}, {9, 2, 1, 9}};
    for (const Case& c : cases) {
        Driver d;
        Form1& f = d.f();
        openLineup(d);
        const QImage blank = card(f);
        if (c.earlierA >= 0) {
            d.clickOn(f.Label2(c.earlierA), 2, 2);
            d.clickOn(f.Label2(c.earlierB), 2, 2);
            d.move(300, 480);
        }
        // Captions are read after any earlier swap, while the draft order is kept apart, since
        // swaps change only the labels.
        const auto before = captions(f);
        const auto drafted = f.youroster;
        const QString nameA = before[static_cast<size_t>(c.a)];

        d.clickOn(f.Label2(c.a), 2, 2);
        expectState(f.Label2(c.a), palette::red, 16, "chosen");
        // sel holds the index plus one, so that 0 can mean no choice: label 0 gives 1.
        EXPECT_EQ(f.sel, c.a + 1);
        // Slot 0 of youroster carries the chosen name; the draft itself occupies slots 1 to 11.
        EXPECT_EQ(f.youroster[0], nameA);
        d.move(300, 480);
        // A chosen name stays red and large when the pointer leaves, unlike one that was merely
        // hovered.
        expectState(f.Label2(c.a), palette::red, 16, "chosen, pointer away");
        d.moveOn(f.Label2(c.a), 3, 3);
        expectState(f.Label2(c.a), palette::red, 16, "chosen, its card drawn");
        EXPECT_EQ(f.carddata[1], roster::byName(nameA)->card[1].toString());

        d.clickOn(f.Label2(c.b), 2, 2);
        auto expected = before;
        std::swap(expected[static_cast<size_t>(c.a)], expected[static_cast<size_t>(c.b)]);
        EXPECT_EQ(captions(f), expected) << c.a << "," << c.b;
        expectUserNamesNormal(f);
        EXPECT_EQ(f.sel, 0);
        // The pointer still rests on b after the swap, so idx names b although the label looks
        // normal and the card is blank.
        EXPECT_EQ(f.idx, c.b);
        EXPECT_EQ(card(f), blank);
        for (size_t r = 1; r <= 11; ++r)
            EXPECT_EQ(f.youroster[r], drafted[r]) << "the draft order stays";

        // A move within the same label must highlight it again, even though idx already equals b.
        // The card then has to belong to the name that came from a.
        d.moveOn(f.Label2(c.b), 3, 3);
        expectState(f.Label2(c.b), palette::yellow, 16, "moved name hovered");
        const roster::Entry* e = roster::byName(nameA);
        for (size_t k = 1; k <= 13; ++k)
            EXPECT_EQ(f.carddata[k], e->card[k].toString());
    }
}

// The second click on the same label must neither swap nor leave it highlighted, although the
// pointer is still on it.
TEST(Lineup, ClickingTheChosenNameAgainCancels)
{
    Driver d;
    Form1& f = d.f();
    openLineup(d);
    const auto before = captions(f);
    const QImage blank = card(f);
    d.clickOn(f.Label2(5), 2, 2);
    d.clickOn(f.Label2(5), 2, 2);
    EXPECT_EQ(captions(f), before);
    expectUserNamesNormal(f);
    EXPECT_EQ(f.sel, 0);
    EXPECT_EQ(card(f), blank);
}

TEST(Lineup, ClicksOnTheComputersNamesAndOnHeadersDoNothing)
{
    Driver d;
    Form1& f = d.f();
    openLineup(d);
    const auto before = captions(f);
    // The first three are computer names, the rest headers from both columns; the values include
    // the ends of each range.
    for (const int i : {11, 12, 21, 22, 23, 34, 43}) {
        d.clickOn(f.Label2(i), 2, 2);
        EXPECT_EQ(f.sel, 0) << i;
    }
    EXPECT_EQ(captions(f), before);
    for (int k = 0; k < 22; ++k)
        EXPECT_NE(f.Label2(k).foreColor(), palette::red) << k;
}

TEST(Lineup, TheOkOrdersTheComputersLineupAndDropsAPendingChoice)
{
    Driver d;
    Form1& f = d.f();
    openLineup(d);
    const auto before = captions(f);
    // A copy that can be sorted later, taken before the OK reorders the computer's names.
    auto dealt = f.cp1roster;
    d.clickOn(f.Label2(2), 2, 2);
    ASSERT_EQ(f.sel, 3);

    // The button starts at (230, 500) and measures 116 x 29, so (346, 529) is its far corner,
    // which still counts as inside. Pressing changes the image; the phase is checked after the
    // release.
    d.move(346, 529);
    d.press(346, 529);
    EXPECT_TRUE(d.showsOk({230, 500}, true));
    d.release(346, 529);
    EXPECT_EQ(f.phase, Phase::StartingPitcher);
    // Ordering the computer's line-up leaves idx at 10, as the direct test of orderByBatkey also
    // expects.
    EXPECT_EQ(f.idx, 10);
    EXPECT_EQ(f.sel, 0);
    for (int k = 0; k < 22; ++k)
        expectState(f.Label2(k), palette::white, 12, "after OK");
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(f.Label2(k).caption(), before[static_cast<size_t>(k)]) << "no swap";
    auto ordered = f.cp1roster;
    for (size_t s = 1; s <= 11; ++s) {
        EXPECT_EQ(f.Label2(10 + static_cast<int>(s)).caption(), f.cp1roster[s]);
        const roster::Entry* e = roster::byName(f.cp1roster[s]);
        ASSERT_NE(e, nullptr);
        // Names, batting keys and pitcher classes are parallel arrays, so a swap must move all
        // three. Looking each name up in the roster reveals an entry left behind.
        EXPECT_EQ(f.cp1batkey[s], e->batkey);
        EXPECT_EQ(f.cp1pitchclass[s], e->pitchclass);
    }
    // Sorted copies must match, so ordering neither loses nor doubles a name. Slot 0 is left out
    // because the names start at 1.
    std::sort(dealt.begin() + 1, dealt.end());
    std::sort(ordered.begin() + 1, ordered.end());
    EXPECT_TRUE(std::equal(dealt.begin() + 1, dealt.end(), ordered.begin() + 1));
    EXPECT_EQ(d.pixel(260, 510), palette::green) << "no OK in the new phase";
    EXPECT_GT(d.count(10, 10, 780, 40, palette::white), 100);
    EXPECT_TRUE(imageOf(f.form.surface()) == windowWith(f, QStringLiteral("先発投手を決定してください。"), false));
}

// The expected results follow from going through the places in turn and swapping each name with
// the one standing at the place its key gives. Unique keys settle, but names sharing a key keep
// displacing one another, so the number of passes decides the result.
TEST(Lineup, TheComputersOrderTakesExactlyTenPasses)
{
    struct Case {
        std::array<int16_t, 11> keys;
        const char* order;
        std::array<int16_t, 11> keysAfter;
    };
    const Case cases[] = {
        {{4, 1, 8, 7, 8, 6, 5, 6, 4, 4, 2}, "BKFJGHDCAIE", {1, 2, 6, 4, 5, 6, 7, 8, 4, 4, 8}},
        {{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "KJIHGFEDCBA", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}, "KABCDEFGHIJ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // A and B trade place 1 at every pass: an even count leaves A there.
        {{1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "ABCDEFGHIJK", {1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        game::State f;
        for (size_t s = 1; s <= 11; ++s) {
            // One letter per name lets the final order be read as a string.
            f.cp1roster[s] = QString(QChar(u'A' + static_cast<char16_t>(s - 1)));
            f.cp1batkey[s] = c.keys[s - 1];
            f.cp1pitchclass[s] = static_cast<int16_t>(100 + s);  // travels with the name
        }
        game::orderByBatkey(f);
        QString order;
        for (size_t s = 1; s <= 11; ++s) {
            order += f.cp1roster[s];
            EXPECT_EQ(f.cp1batkey[s], c.keysAfter[s - 1]) << c.order << " place " << s;
            // The class tells where a name started: A must still carry 101 and K 111, wherever
            // they end up.
            EXPECT_EQ(f.cp1pitchclass[s], 100 + (f.cp1roster[s][0].unicode() - u'A' + 1)) << c.order;
        }
        EXPECT_EQ(order.toStdString(), c.order);
        EXPECT_EQ(f.idx, 10);
    }
}
