// The match format, the announcement and the league table.
#include "game/form1.h"

namespace {

struct Choice {
    const char16_t* text;
    int x;
};
constexpr Choice choices[3] = {{u"１試合制", 50}, {u"２試合制", 200}, {u"３試合制", 350}};
constexpr int choiceY = 350;

// The choice under the pointer, edges included; -1 for none.
int zoneAt(double x, double y)
{
    for (int k = 0; k < 3; ++k)
        if (x >= choices[k].x && x <= choices[k].x + 95 && y >= choiceY && y <= choiceY + 25)
            return k;
    return -1;
}

QString choiceText(int k) { return QString::fromUtf16(choices[k].text); }

// The saved screen: the work picture holds 393 rows, and a copy never reads beyond them.
constexpr int copyWidth = 777;
constexpr int copyHeight = 393;

}  // namespace

void Form1::formatask()
{
    tk::Surface& s = form.surface();
    tk::printAt(s, colour::white, 18, 10, 300, QStringLiteral("何試合制にしますか？"));
    for (int k = 0; k < 3; ++k)
        tk::printAt(s, colour::white, 18, choices[k].x, choiceY, choiceText(k));
    form.refresh();
    phase = Phase::MatchFormat;
    tk::bitblt(Picture5.surface(), 0, 0, copyWidth, copyHeight, s, 0, 0, tk::Rop::Copy);
}

void Form1::formatMove(double x, double y)
{
    // Drawn off-screen and brought over in one copy, so the window never shows a half-drawn line.
    const int under = zoneAt(x, y);
    for (int k = 0; k < 3; ++k)
        tk::printAt(Picture5.surface(), k == under ? colour::yellow : colour::white, 18, choices[k].x, choiceY, choiceText(k));
    tk::bitblt(form.surface(), 0, 0, copyWidth, copyHeight, Picture5.surface(), 0, 0, tk::Rop::Copy);
    form.refresh();
}

void Form1::formatPress(double x, double y)
{
    const int chosen = zoneAt(x, y);
    if (chosen < 0)
        return;
    form.surface().box(50, 350, 445, 375, colour::green);
    tk::printAt(form.surface(), colour::white, 18, 50, 350, choiceText(chosen));
    drawOk(*okPoint(Phase::FormatChosen), false);
    form.refresh();
    phase = Phase::FormatChosen;
}

void Form1::formatChosenRelease()
{
    clearWindow();
    drawOk(*okPoint(Phase::LeagueTable), false);
    tk::printAt(form.surface(), colour::white, 18, 30, 250,
            QStringLiteral("それでは  ") + teamname[0] + QStringLiteral("  VS  ") + teamname[1] + QStringLiteral("  を開始します"));
    form.refresh();
    Picture6.move(45, 30);
    static constexpr int rowY[4] = {43, 81, 119, 153};
    for (int t = 0; t < 4; ++t)
        tk::printAt(Picture6.surface(), t == 0 ? colour::red : colour::blue, 14, 3, rowY[t], teamname[t]);
    Picture6.refresh();
    phase = Phase::LeagueTable;
}
