// The match format, the announcement and the league table.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/picture5.h"
#include "game/screens.h"

namespace game {

namespace {

constexpr const char16_t* choiceText[3] = {u"１試合制", u"２試合制", u"３試合制"};

// The question, above the choices; the announcement of the first pairing, above the OK.
constexpr Point questionAt{10, 300};
constexpr Point announcementAt{30, 250};
// The league table (Picture6) on the window, and where each team's name goes in it: the fourth
// stands 4 pixels higher in its row than the other three.
constexpr Point leagueAt{45, 30};
constexpr int leagueNameLeft = 3;
constexpr int leagueNameTop[4] = {43, 81, 119, 153};

void printChoice(tk::Surface& s, int k, tk::Colour c, int left)
{
    tk::printAt(s, c, 18, left, choiceTop, QString::fromUtf16(choiceText[k]));
}

}  // namespace

void Form1::formatask()
{
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 18, questionAt.x, questionAt.y, QStringLiteral("何試合制にしますか？"));
    for (int k = 0; k < 3; ++k)
        printChoice(s, k, palette::white, choiceLeft[k]);
    form.refresh();
    phase = Phase::MatchFormat;
    picture5::save(*this, picture5::screencopy);
}

void formatMove(Form1& f, double x, double y)
{
    // Printed into the copy off-screen and brought over in one go, so the window never shows a
    // half-drawn line.
    const int under = choiceAt(x, y);
    for (int k = 0; k < 3; ++k)
        printChoice(f.Picture5.surface(), k, k == under ? palette::yellow : palette::white, choiceLeft[k]);
    picture5::restore(f, picture5::screencopy);
    f.form.refresh();
}

void formatPress(Form1& f, double x, double y)
{
    const int chosen = choiceAt(x, y);
    if (chosen < 0)
        return;
    f.form.surface().box(choiceLeft[0], choiceTop, choiceLeft[2] + choiceWidth - 1, choiceTop + choiceHeight - 1, palette::green);
    // Whichever was chosen stands alone where the first choice was.
    printChoice(f.form.surface(), chosen, palette::white, choiceLeft[0]);
    showOk(f, Phase::FormatChosen, false);
    f.form.refresh();
    f.phase = Phase::FormatChosen;
}

void formatChosenRelease(Form1& f)
{
    clearWindow(f);
    showOk(f, Phase::LeagueTable, false);
    tk::printAt(f.form.surface(), palette::white, 18, announcementAt.x, announcementAt.y,
                QStringLiteral("それでは  ") + f.teamname[0] + QStringLiteral("  VS  ") + f.teamname[1] +
                    QStringLiteral("  を開始します"));
    f.form.refresh();
    f.Picture6.move(leagueAt.x, leagueAt.y);
    for (int t = 0; t < 4; ++t)
        tk::printAt(f.Picture6.surface(), teamColour(t), 14, leagueNameLeft, leagueNameTop[t], cell(f.teamname, t));
    f.Picture6.refresh();
    f.phase = Phase::LeagueTable;
}

}  // namespace game
