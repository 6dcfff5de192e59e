// The draft board, the nomination order and the steps that the user's and the computer's picks
// share.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/picture5.h"
#include "game/rules.h"
#include "game/screens.h"
#include "game/sprites.h"
#include "roster/roster.h"

namespace game {

namespace {

constexpr const char16_t* panelHeader[4] = {u"Ｙ Ｏ Ｕ", u"Ｃ Ｐ １", u"Ｃ Ｐ ２", u"Ｃ Ｐ ３"};

// The team panels stand 200 pixels apart: team t's panel is shifted by panelLeft(t), and round r's
// row of every panel lies at panelRow(r).
constexpr int panelLeft(int t) { return 200 * t; }
constexpr int panelRow(int r) { return 350 + 17 * (r - 1); }
// Team 0's panel: its box, both corners included, and its header.
constexpr int panelBoxLeft = 5, panelBoxTop = 312, panelBoxRight = 185, panelBoxBottom = 537;
constexpr Point panelHeaderAt{15, 322};
// In each row the round label, then the place text, which the picked name covers with a box of
// 100 x 15 more.
constexpr int roundLabelLeft = 15, placeTextLeft = 70;
constexpr int entryWidth = 100, entryHeight = 15;
// The end of the draft covers the prompt line with green, from (0,0) to here.
constexpr Point promptBandEnd{800, 50};

}  // namespace

void Form1::simei()
{
    clearWindow(*this);
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 18, titleAt.x, titleAt.y, QStringLiteral("指名順位が回ってきたら、獲得したい選手をクリックしてください。"));
    for (int t = 0; t < 4; ++t) {
        s.box(panelBoxLeft + panelLeft(t), panelBoxTop, panelBoxRight + panelLeft(t), panelBoxBottom, palette::paleYellow);
        tk::printAt(s, teamColour(t), 12, panelHeaderAt.x + panelLeft(t), panelHeaderAt.y, QString::fromUtf16(panelHeader[t]));
    }
    for (int r = 1; r <= 11; ++r)
        for (int t = 0; t < 4; ++t)
            tk::printAt(s, palette::black, 10, roundLabelLeft + panelLeft(t), panelRow(r), QStringLiteral("第%1位").arg(r));
    nominationOrder(*this);
    for (int r = 1; r <= 11; ++r)
        for (int t = 0; t < 4; ++t)
            tk::printAt(s, palette::black, 10, placeTextLeft + panelLeft(t), panelRow(r),
                        QStringLiteral("指名順位") + QString::number(cell(roundpos, 4 * (r - 1) + t)));

    form.refresh();
    Picture2.show();
    start();
    pickno = 1;
    if (roundpos[0] == 1) {
        phase = Phase::UserPick;
    } else {
        phase = Phase::CpuPick;
        drahuto();
    }
}

void Form1::start()
{
    Picture2.move(boardAt.x, boardAt.y);
    Picture3.move(popupAt.x, popupAt.y);
    for (int c = 0; c < 11; ++c)
        for (int r = 0; r < 4; ++r) {
            const int n = 11 * r + c + 1;
            const Point at = poolcell(n);
            const Point from = roster::portraitCell(n);
            tk::bitblt(Picture2.surface(), at.x, at.y, roster::portraitSize, roster::portraitSize, Picture1.surface(),
                       from.x, from.y, tk::Rop::Copy);
        }
    Picture2.refresh();
    picture5::save(*this, picture5::cleanboard);
}

void takenstamp(Form1& f, int n)
{
    // The mask clears the frame and glyph to black, the colour cell then paints them red; white
    // elsewhere in both leaves the portrait as it was.
    const Point at = poolcell(n);
    constexpr int size = roster::portraitSize;
    tk::bitblt(f.Picture2.surface(), at.x, at.y, size, size, f.Picture1.surface(), sprites::takenMask.x,
               sprites::takenMask.y, tk::Rop::Erase);
    tk::bitblt(f.Picture2.surface(), at.x, at.y, size, size, f.Picture1.surface(), sprites::takenColour.x,
               sprites::takenColour.y, tk::Rop::Invert);
    f.Picture2.refresh();
}

void panelentry(Form1& f, int t, int r, const QString& name)
{
    const int x = placeTextLeft + panelLeft(t);
    const int y = panelRow(r);
    f.form.surface().box(x, y, x + entryWidth, y + entryHeight, palette::paleYellow);
    tk::printAt(f.form.surface(), teamColour(t), 10, x, y, name);
    f.form.refresh();
}

void draftend(Form1& f)
{
    f.phase = Phase::DraftDone;
    f.form.surface().box(0, 0, promptBandEnd.x, promptBandEnd.y, palette::green);
    tk::printAt(f.form.surface(), palette::white, 18, titleAt.x, titleAt.y, QStringLiteral("選手は以下のとおりとなりました。"));
    showOk(f, Phase::DraftDone, false);
    f.form.refresh();
}

}  // namespace game
