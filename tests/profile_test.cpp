// The profile pop-up's texts for a player number.
#include "support/driver.h"

#include "game/layout.h"
#include "roster/profile.h"
#include "roster/roster.h"

#include <gtest/gtest.h>

namespace {

// The captions that change with the player. Labels 4 and 5 hold fixed headings and are checked
// apart from these.
struct Captions {
    QString title, bat, pitch, catchphrase, credit;
};

Captions captions(Form1& f)
{
    return {f.Label1(0).caption(), f.Label1(1).caption(), f.Label1(2).caption(), f.Label1(3).caption(),
            f.Label1(6).caption()};
}

// Compares label by label, so a failure names the text that differs.
void expectCaptions(Form1& f, const Captions& c)
{
    EXPECT_EQ(f.Label1(0).caption(), c.title);
    EXPECT_EQ(f.Label1(1).caption(), c.bat);
    EXPECT_EQ(f.Label1(2).caption(), c.pitch);
    EXPECT_EQ(f.Label1(3).caption(), c.catchphrase);
    EXPECT_EQ(f.Label1(6).caption(), c.credit);
    // The headings are never written, and nothing but captions changes.
    EXPECT_EQ(f.Label1(4).caption(), QStringLiteral("打  者："));
    EXPECT_EQ(f.Label1(5).caption(), QStringLiteral("投  手："));
    EXPECT_EQ(f.Label1(0).foreColor(), tk::palette::blue);
    EXPECT_EQ(f.Label1(3).foreColor(), tk::palette::red);
}

}  // namespace

TEST(Profile, EveryEntryFillsTheFiveLabelsWithItsOwnTexts)
{
    Form1 f(1);
    // One form serves all entries in turn, so a label that was not written would still show the
    // previous player's text.
    for (int n = 1; n <= 44; ++n) {
        SCOPED_TRACE(n);
        const roster::Entry& e = *roster::byNumber(n);
        // syoukai() takes no argument and reads the number from idx, which must therefore be set
        // before the call.
        f.idx = static_cast<int16_t>(n);
        f.syoukai();
        expectCaptions(f, {e.proftitle.toString(), e.profbat.toString(), e.profpitch.toString(),
                           e.profcatch.toString(), e.profcredit.toString()});
        // The number is read and not used up: idx is the same after the call.
        EXPECT_EQ(f.idx, n);
    }
}

TEST(Profile, ZeroResetsAndNumbersOutsideThePoolChangeNothing)
{
    Form1 f(1);
    const Captions reset{QStringLiteral("選手プロフィール"), {}, {}, {}, {}};
    const Captions placeholder{QStringLiteral("？２"), {}, {}, QStringLiteral("鋭意作成中"), QStringLiteral("作者：？")};
    const std::array<tk::Label*, 7> labels = {&f.Label1(0), &f.Label1(1), &f.Label1(2), &f.Label1(3),
                                              &f.Label1(4), &f.Label1(5), &f.Label1(6)};

    // A real entry is loaded first, so that the calls after it have texts they could wrongly
    // change.
    roster::syoukai(1, labels);
    const Captions first = captions(f);
    ASSERT_EQ(first.credit, QStringLiteral("作者：沖 慎之介さん"));
    // One past the last entry, a negative number and one far outside. They leave the labels as
    // they were, unlike 0, which puts the general title back and empties the rest.
    for (const int n : {45, -1, 100}) {
        roster::syoukai(n, labels);
        expectCaptions(f, first);
    }
    roster::syoukai(0, labels);
    expectCaptions(f, reset);
    roster::syoukai(42, labels);
    expectCaptions(f, placeholder);
    // Again with a placeholder showing, as the outcome depends on what was there before.
    roster::syoukai(45, labels);
    expectCaptions(f, placeholder);
    roster::syoukai(41, labels);
    EXPECT_EQ(f.Label1(0).caption(), QStringLiteral("？１"));
    // Filling the labels does not bring up the panel they belong to.
    EXPECT_FALSE(f.Picture3.visible());
}

// On the shown pop-up the labels let the panel's field show through, and the long texts wrap at
// their label's width.
TEST(Profile, TheShownPopUpWrapsItsTextsOverThePanelsField)
{
    Driver d;
    Form1& f = d.f();
    d.jumpTo(Phase::UserPick);
    // Adding 22 to both coordinates aims at the middle of a 45-pixel cell.
    const Point cell = game::poolcell(1);
    d.moveOn(f.Picture2, cell.x + 22, cell.y + 22);
    ASSERT_TRUE(f.Picture3.visible());
    ASSERT_EQ(f.Label1(1).caption(), roster::byNumber(1)->profbat.toString());
    const QImage s = d.screen();
    const int px = f.Picture3.left(), py = f.Picture3.top();

    // The panel's raised edge has white in it, so the count leaves out its two pixels on each
    // side. An opaque white label would show up as white pixels in the field.
    int white = 0;
    for (int y = py + 2; y <= py + 222; ++y)
        for (int x = px + 2; x <= px + 230; ++x)
            white += Driver::at(s, x, y) == palette::white;
    EXPECT_EQ(white, 0);

    // Entry 1's batter text takes three lines.
    const tk::Label& bat = f.Label1(1);
    // -1 stands for no ink yet: top keeps the first dark row, bottom moves on to the last.
    int top = -1, bottom = -1;
    // The label's position is relative to the panel, so the panel's own is added when the screen
    // is read.
    for (int y = bat.top(); y < bat.top() + bat.height(); ++y)
        for (int x = bat.left(); x < bat.left() + bat.width(); ++x)
            if (qGray(s.pixel(px + x, py + y)) < 96) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    // Ink on more than 26 rows does not fit into two lines of 13, so a third must have been used.
    EXPECT_GT(bottom - top + 1, 2 * 13);
}
