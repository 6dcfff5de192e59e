// The line-up screen and the batting order.
#include "game/form1.h"

#include "roster/datacard.h"

namespace {

// A name label's state is its colour, with the size that goes with it.
void setNormal(tk::Label& l)
{
    l.setFontSize(12);
    l.setForeColor(colour::white);
}

// Under the pointer (yellow) or chosen for a swap (red): both stand out at size 16.
void setHighlight(tk::Label& l, tk::Colour c)
{
    l.setFontSize(16);
    l.setForeColor(c);
}

// Names under the pointer return to normal; chosen names stay chosen.
void unhighlightNames(Form1& f)
{
    for (int i = 0; i <= 21; ++i)
        if (f.Label2(i).foreColor() == colour::yellow)
            setNormal(f.Label2(i));
}

}  // namespace

void Form1::leagueTableRelease()
{
    clearWindow();
    drawOk(*okPoint(Phase::BattingOrder), false);
    tk::printAt(form.surface(), colour::white, 18, 10, 10,
            QStringLiteral("打順を決めてください（打順を交代したい２人をクリック）。"));
    // The label loops count in idx: it is left at 22, which names no label, so the first hover
    // blanks the card.
    for (idx = 0; idx <= 43; ++idx)
        Label2(idx).show();
    for (idx = 0; idx <= 10; ++idx)
        Label2(idx).setCaption(youroster[static_cast<size_t>(idx + 1)]);
    for (idx = 11; idx <= 21; ++idx)
        Label2(idx).setCaption(cp1roster[static_cast<size_t>(idx - 10)]);
    for (idx = 0; idx <= 21; ++idx) {
        Label2(idx).setForeColor(colour::white);
        Label2(idx).setTransparent(true);
    }
    Label3(0).setCaption(teamname[0]);
    Label3(1).setCaption(teamname[1]);
    Label3(0).show();
    Label3(1).show();
    form.refresh();
    Picture9.move(544, 144);
    Picture9.show();
    Picture6.hide();
    sel = 0;
    // The bare card, copied back whenever the card must be empty again.
    tk::bitblt(Picture5.surface(), 0, 0, 240, 300, Picture9.surface(), 0, 0, tk::Rop::Copy);
    Picture5.refresh();
    phase = Phase::BattingOrder;
}

void Form1::blankCard()
{
    tk::bitblt(Picture9.surface(), 0, 0, 240, 300, Picture5.surface(), 0, 0, tk::Rop::Copy);
    Picture9.refresh();
}

// A highlighted and a chosen name alike: a pending swap choice is dropped.
void Form1::namesToNormal()
{
    for (int i = 0; i <= 21; ++i)
        if (Label2(i).foreColor() != colour::white)
            setNormal(Label2(i));
}

void Form1::lineupUnhighlight()
{
    unhighlightNames(*this);
    blankCard();
    idx = 100;
}

void Form1::label2MouseMove(int i)
{
    if (phase != Phase::BattingOrder && phase != Phase::StartingPitcher)
        return;
    if (i >= 22) {
        lineupUnhighlight();
        return;
    }
    if (i != idx) {
        unhighlightNames(*this);
        blankCard();
    }
    idx = static_cast<int16_t>(i);
    if (Label2(i).foreColor() == colour::white)
        setHighlight(Label2(i), colour::yellow);
    syoukaini();
}

void Form1::syoukaini() { roster::syoukaini(Label2(idx), Picture9, Picture1, carddata); }

void Form1::swapClick(int i)
{
    if (i < 0 || i > 10)
        return;
    if (sel == 0) {
        youroster[0] = Label2(i).caption();
        setHighlight(Label2(i), colour::red);
        sel = static_cast<int16_t>(i + 1);
        return;
    }
    // Clicking the chosen name again writes its own caption back: the choice is cancelled.
    Label2(sel - 1).setCaption(Label2(i).caption());
    Label2(i).setCaption(youroster[0]);
    sel = 0;
    for (int k = 0; k <= 10; ++k)
        setNormal(Label2(k));
    blankCard();
}

void Form1::battingOrderRelease()
{
    onedajun();
    clearWindow();
    tk::printAt(form.surface(), colour::white, 18, 10, 10, QStringLiteral("先発投手を決定してください。"));
    namesToNormal();
    form.refresh();
    sel = 0;
    phase = Phase::StartingPitcher;
}

void Form1::orderLineup()
{
    // Exactly ten passes: with repeated keys the moves never die out, so the count decides.
    for (idx = 0; idx <= 9; ++idx) {
        for (slot = 1; slot <= 11; ++slot) {
            const size_t s = static_cast<size_t>(slot);
            const size_t k = static_cast<size_t>(cp1batkey.at(s));
            if (k == s)
                continue;
            // Cell 0 holds the value in transit; name, key and class move together.
            const auto trade = [s, k](auto& cells) {
                cells[0] = cells[s];
                cells[s] = cells.at(k);
                cells[k] = cells[0];
            };
            trade(cp1batkey);
            trade(cp1pitchclass);
            trade(cp1roster);
        }
    }
    for (slot = 11; slot <= 21; ++slot)
        Label2(slot).setCaption(cp1roster[static_cast<size_t>(slot - 10)]);
}
