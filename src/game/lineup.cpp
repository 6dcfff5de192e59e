// The line-up screen and the batting order.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/picture5.h"
#include "game/rules.h"
#include "game/screens.h"
#include "roster/datacard.h"

namespace game {

namespace {

// What idx holds while the pointer is on the window, over no name: no label has this index.
constexpr int16_t offTheNames = 100;

// A name label's state is its colour, with the size that goes with it: white 12 normal, yellow 16
// under the pointer, red 16 chosen for a swap.
void setNormal(tk::Label& l)
{
    l.setFontSize(12);
    l.setForeColor(palette::white);
}

void setHighlight(tk::Label& l, tk::Colour c)
{
    l.setFontSize(16);
    l.setForeColor(c);
}

// The names under the pointer return to normal; a name chosen for a swap stays chosen.
void hoveredNamesToNormal(Form1& f)
{
    for (int i = 0; i <= 21; ++i)
        if (f.Label2(i).foreColor() == palette::yellow)
            setNormal(f.Label2(i));
}

// The empty card back on Picture9, shown at once.
void blankTheCard(Form1& f)
{
    picture5::restore(f, picture5::blankcard);
    f.Picture9.refresh();
}

}  // namespace

void leagueTableRelease(Form1& f)
{
    clearWindow(f);
    showOk(f, Phase::BattingOrder, false);
    tk::printAt(f.form.surface(), palette::white, 18, titleAt.x, titleAt.y, QStringLiteral("打順を決めてください（打順を交代したい２人をクリック）。"));
    // The label loops count in idx: it is left at 22, which names no name label, so the first hover
    // blanks the card.
    for (f.idx = 0; f.idx <= 43; ++f.idx)
        f.Label2(f.idx).show();
    for (f.idx = 0; f.idx <= 10; ++f.idx)
        f.Label2(f.idx).setCaption(cell(f.youroster, f.idx + 1));
    for (f.idx = 11; f.idx <= 21; ++f.idx)
        f.Label2(f.idx).setCaption(cell(f.cp1roster, f.idx - 10));
    for (f.idx = 0; f.idx <= 21; ++f.idx) {
        f.Label2(f.idx).setForeColor(palette::white);
        f.Label2(f.idx).setTransparent(true);
    }
    f.Label3(0).setCaption(f.teamname[0]);
    f.Label3(1).setCaption(f.teamname[1]);
    f.Label3(0).show();
    f.Label3(1).show();
    f.form.refresh();
    f.Picture9.move(datacardAt.x, datacardAt.y);
    f.Picture9.show();
    f.Picture6.hide();
    f.sel = 0;
    picture5::save(f, picture5::blankcard);
    f.phase = Phase::BattingOrder;
}

void allNamesToNormal(Form1& f)
{
    for (int i = 0; i <= 21; ++i)
        if (f.Label2(i).foreColor() != palette::white)
            setNormal(f.Label2(i));
}

void pointerOffTheNames(Form1& f)
{
    hoveredNamesToNormal(f);
    blankTheCard(f);
    f.idx = offTheNames;
}

void Form1::label2MouseMove(int i)
{
    if (phase != Phase::BattingOrder && phase != Phase::StartingPitcher)
        return;
    if (i >= 22) {
        pointerOffTheNames(*this);
        return;
    }
    if (i != idx) {
        hoveredNamesToNormal(*this);
        blankTheCard(*this);
    }
    idx = static_cast<int16_t>(i);
    if (Label2(i).foreColor() == palette::white)
        setHighlight(Label2(i), palette::yellow);
    syoukaini();
}

void Form1::syoukaini() { roster::syoukaini(Label2(idx), Picture9, Picture1, carddata); }

void swapClick(Form1& f, int i)
{
    if (i < 0 || i > 10)
        return;
    if (f.sel == 0) {
        f.youroster[0] = f.Label2(i).caption();
        setHighlight(f.Label2(i), palette::red);
        f.sel = static_cast<int16_t>(i + 1);
        return;
    }
    // Clicking the chosen name again writes its own caption back: the choice is cancelled.
    f.Label2(f.sel - 1).setCaption(f.Label2(i).caption());
    f.Label2(i).setCaption(f.youroster[0]);
    f.sel = 0;
    for (int k = 0; k <= 10; ++k)
        setNormal(f.Label2(k));
    blankTheCard(f);
}

void battingOrderRelease(Form1& f)
{
    f.onedajun();
    clearWindow(f);
    tk::printAt(f.form.surface(), palette::white, 18, titleAt.x, titleAt.y, QStringLiteral("先発投手を決定してください。"));
    allNamesToNormal(f);
    f.form.refresh();
    f.sel = 0;
    f.phase = Phase::StartingPitcher;
}

void orderLineup(Form1& f)
{
    orderByBatkey(f);
    for (f.slot = 11; f.slot <= 21; ++f.slot)
        f.Label2(f.slot).setCaption(cell(f.cp1roster, f.slot - 10));
}

}  // namespace game
