// The lottery for the nomination order: four cards hide the round-1 positions.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/rules.h"
#include "game/screens.h"

namespace game {

namespace {

// On each card's line: the text that the card shows, and who drew it left of the card.
constexpr int cardTextLeft = 310, drawerLeft = 20;

// Only the boxes are drawn here, so any text on a card has to be printed after this call.
void paintCards(Form1& f)
{
    for (int k = 0; k < 4; ++k)
        f.form.surface().box(cardLeft, cardTops[k], cardRight, cardTops[k] + cardHeight, palette::paleYellow);
}

}  // namespace

void Form1::formLoad()
{
    form.centreOnScreen();
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 18, titleAt.x, titleAt.y, QStringLiteral("選手を指名する順番を決定しますのでクジを引いてください。"));
    paintCards(*this);
    for (int k = 0; k < 4; ++k)
        tk::printAt(s, palette::blue, 48, cardTextLeft, cardRow(k), QStringLiteral("く      じ"));
    form.refresh();
    hideLotno(*this, random());
}

// A press at (200, 220) falls on card 1, whose box spans y 206 to 282; one at y 190 lies in a gap
// and changes nothing, so the lottery goes on waiting.
void lotteryPress(Form1& f, double x, double y)
{
    const int k = cardAt(x, y);
    if (k < 0)
        return;
    f.phase = Phase::LotteryResult;
    // Must come before the printing below: clearing later would wipe the drawer's label and the
    // cards that kekka paints.
    clearWindow(f);
    tk::printAt(f.form.surface(), palette::yellow, 48, drawerLeft, cardRow(k), QStringLiteral("ＹＯＵ"));
    f.kekka();
    f.firstpos[0] = cell(f.lotno, k);
    // lotno counts cards from 0 but lottaken from 1, hence k + 1. Marked before pckuji runs, or a
    // computer team could roll the user's card.
    cell(f.lottaken, k + 1) = 1;
    f.pckuji();
}

void Form1::kekka()
{
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 18, titleAt.x, titleAt.y, QStringLiteral("下のとおり指名順位が決まりました。"));
    paintCards(*this);
    for (int k = 0; k < 4; ++k)
        tk::printAt(s, palette::red, 48, cardTextLeft, cardRow(k), QString::number(cell(lotno, k)) + QStringLiteral("      番"));
    form.refresh();
    showOk(*this, Phase::LotteryResult, false);
    form.refresh();
}

void Form1::pckuji()
{
    for (int t = 1; t <= 3; ++t) {
        // idx is a card number 1..4, so the row and the lotno cell are one less: card 3 is printed
        // on row 2 and gives lotno[2]. With at most three cards taken at each roll, one is always
        // free and the rolling can end.
        idx = rollFreeCard(*this, random());
        tk::printAt(form.surface(), palette::white, 48, drawerLeft, cardRow(idx - 1), cpName(t));
        cell(firstpos, t) = cell(lotno, idx - 1);
        cell(lottaken, idx) = 1;
    }
    form.refresh();
}

}  // namespace game
