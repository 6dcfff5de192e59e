// The player data card drawn while the pointer rests on a line-up name.
#include "support/driver.h"

#include "roster/roster.h"

#include <gtest/gtest.h>

namespace {

// Top-left of card text k, just right of its template label's colon.
constexpr tk::Point textAt[14] = {{0, 0},    {77, 89},   {77, 106},  {77, 122},  {77, 139},
                                     {181, 89}, {181, 106}, {181, 122}, {77, 191},  {77, 209},
                                     {97, 227}, {77, 245},  {77, 263},  {77, 281}};

// The line-up screen after a dealt draft, with a portrait sheet whose every pixel differs, so that
// a copied portrait shows where it came from.
class Card : public ::testing::Test {
protected:
    void SetUp() override
    {
        tk::Surface& sheet = f.Picture1.surface();
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                sheet.setPixel(x, y, static_cast<tk::Colour>((x * 40503u + y * 9973u) & 0x7F7F7Fu));
        d.jumpTo(Phase::BattingOrder);
        tk::bitblt(blank, 0, 0, 240, 300, f.Picture9.surface(), 0, 0, tk::Rop::Copy);
    }

    void hover(int i)
    {
        d.move(300, 480);
        d.moveOn(f.Label2(i), 2, 2);
    }

    // The bare card with the portrait of entry n (none for 0), the caption in black and the
    // texts in blue, each at its place.
    QImage expected(const QString& caption, const std::array<QString, 14>& texts, int n) const
    {
        tk::Surface s(240, 300, 0);
        tk::bitblt(s, 0, 0, 240, 300, blank, 0, 0, tk::Rop::Copy);
        if (n > 0) {
            const tk::Point c = roster::portraitCell(n);
            tk::bitblt(s, 13, 13, 45, 45, f.Picture1.surface(), c.x, c.y, tk::Rop::Copy);
        }
        tk::printAt(s, palette::black, 16, 77, 24, caption);
        for (size_t k = 1; k <= 13; ++k)
            tk::printAt(s, palette::blue, 8, textAt[k].x, textAt[k].y, texts[k]);
        return imageOf(s);
    }

    static std::array<QString, 14> texts(const roster::Entry& e)
    {
        std::array<QString, 14> t;
        for (size_t k = 1; k <= 13; ++k)
            t[k] = e.card[k].toString();
        return t;
    }

    QImage card() const { return imageOf(f.Picture9.surface()); }

    // Blue glyph pixels on the row of text k, right of where it starts.
    int blueBeside(int k) const
    {
        int n = 0;
        for (int y = textAt[k].y; y <= textAt[k].y + 10; ++y)
            for (int x = textAt[k].x; x < 240; ++x)
                n += f.Picture9.surface().pixel(x, y) == palette::blue;
        return n;
    }

    Driver d;
    Form1& f = d.f();
    tk::Surface blank{240, 300, 0};
};

}  // namespace

TEST_F(Card, ANameShowsItsPortraitNameAndTexts)
{
    struct Case {
        int label;
        int entry;
    };
    // The user's entries 1, 25 and the placeholder 41; the computer's entry 14.
    const Case cases[] = {{0, 1}, {6, 25}, {10, 41}, {14, 14}};
    for (const Case& c : cases) {
        const roster::Entry& e = *roster::byNumber(c.entry);
        ASSERT_EQ(f.Label2(c.label).caption(), e.playername.toString());
        hover(c.label);
        EXPECT_EQ(f.carddata, texts(e)) << c.entry;
        EXPECT_EQ(card(), expected(e.playername.toString(), texts(e), c.entry)) << c.entry;
        for (int k = 1; k <= 13; ++k)
            EXPECT_EQ(blueBeside(k) > 0, !e.card[static_cast<size_t>(k)].isEmpty()) << c.entry << " cell " << k;
    }
}

// Any of the 44 names can stand on a line-up label; each finds its own entry in whichever half of
// the search holds it, hovered in number order so that a missed entry shows the one before.
TEST_F(Card, EveryRosterNameShowsItsOwnCard)
{
    for (const roster::Entry& e : roster::table) {
        const int label = (e.playerno - 1) % 22;
        f.Label2(label).setCaption(e.playername.toString());
        hover(label);
        EXPECT_EQ(f.carddata, texts(e)) << e.playerno;
        EXPECT_EQ(card(), expected(e.playername.toString(), texts(e), e.playerno)) << e.playerno;
    }
}

TEST_F(Card, ACaptionThatIsNoNameKeepsTheLastPlayersTexts)
{
    const roster::Entry& jet = *roster::byNumber(14);
    ASSERT_EQ(f.Label2(14).caption(), QStringLiteral("Jet"));
    for (const QString& miss : {QStringLiteral("Jet "), QStringLiteral("JET"), QStringLiteral("Ｊｅｔ"), QStringLiteral("?1")}) {
        hover(14);
        f.Label2(0).setCaption(miss);
        hover(0);
        EXPECT_EQ(f.carddata, texts(jet)) << miss.toStdString();
        EXPECT_EQ(card(), expected(miss, texts(jet), 0)) << miss.toStdString();
    }
}

TEST_F(Card, BeforeAnyMatchOnlyTheCaptionIsPrinted)
{
    f.Label2(0).setCaption(QStringLiteral("JET"));
    hover(0);
    const std::array<QString, 14> none{};
    EXPECT_EQ(f.carddata, none);
    EXPECT_EQ(card(), expected(QStringLiteral("JET"), none, 0));
}
