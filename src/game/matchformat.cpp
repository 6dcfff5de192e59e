// The match format, the announcement and the league table.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/screens.h"

namespace game {

namespace {

constexpr const char16_t* choiceText[3] = {u"１試合制", u"２試合制", u"３試合制"};

void printChoice(tk::Surface& s, int k, tk::Colour c, int left)
{
    tk::printAt(s, c, 18, left, choiceTop, QString::fromUtf16(choiceText[k]));
}

// The saved screen, in Picture5 for the whole of MatchFormat. The work picture holds 393 rows,
// and a copy never reads beyond them.
constexpr int copyWidth = 777;
constexpr int copyHeight = 393;

namespace screencopy {
void save(Form1& f)
{
    keepInPicture5(f, f.form.surface(), copyWidth, copyHeight);
}
void restore(Form1& f)
{
    copyFromPicture5(f, f.form.surface(), copyWidth, copyHeight);
}
}  // namespace screencopy

}  // namespace

void Form1::formatask()
{
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 18, 10, 300, QStringLiteral("何試合制にしますか？"));
    for (int k = 0; k < 3; ++k)
        printChoice(s, k, palette::white, choiceLeft[k]);
    form.refresh();
    phase = Phase::MatchFormat;
    screencopy::save(*this);
}

void formatMove(Form1& f, double x, double y)
{
    // Printed off-screen and brought over in one copy, so the window never shows a half-drawn line.
    const int under = choiceAt(x, y);
    for (int k = 0; k < 3; ++k)
        printChoice(f.Picture5.surface(), k, k == under ? palette::yellow : palette::white, choiceLeft[k]);
    screencopy::restore(f);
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
    tk::printAt(f.form.surface(), palette::white, 18, 30, 250,
                QStringLiteral("それでは  ") + f.teamname[0] + QStringLiteral("  VS  ") + f.teamname[1] +
                    QStringLiteral("  を開始します"));
    f.form.refresh();
    f.Picture6.move(45, 30);
    // The fourth name stands 4 pixels higher in its row than the other three.
    static constexpr int rowY[4] = {43, 81, 119, 153};
    for (int t = 0; t < 4; ++t)
        tk::printAt(f.Picture6.surface(), teamColour(t), 14, 3, rowY[t], f.teamname[static_cast<size_t>(t)]);
    f.Picture6.refresh();
    f.phase = Phase::LeagueTable;
}

}  // namespace game
