// The dice for batting first and the closing screen.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/picture5.h"
#include "game/rules.h"
#include "game/screens.h"
#include "game/sprites.h"

namespace game {

namespace {

// Where each step of the throw puts the curl (if any) and the die on the board.
struct ThrowPlace {
    bool mark;
    Point markAt;
    Point dieAt;
};
constexpr ThrowPlace throwPlaces[3] = {
    {false, {0, 0}, {34, 28}},
    {true, {68, 64}, {116, 92}},
    {true, {160, 127}, {209, 153}},
};

// The dice board (Picture7) on the window.
constexpr Point diceAt{472, 312};
// The closing screen: its two lines, and its OK (Picture8) below them.
constexpr Point closingTitleAt{110, 100}, closingLineAt{155, 250};
constexpr Point closingOkAt{320, 450};

// The OK button of the last two screens is the picture Picture8 itself, the sprite filling it.
void showOkIn(Form1& f, bool pressed)
{
    okbutton::draw(f.Picture8.surface(), {0, 0}, pressed, f.Picture4.surface());
    f.Picture8.refresh();
}

// One throw, steps 1..3: a new face, the board bare again, the curl and the die of the step.
void throwDice(Form1& f, int step)
{
    f.sel = rollOneTo(f.random(), 6);
    picture5::restore(f, picture5::cleandice);
    tk::Surface& board = f.Picture7.surface();
    const ThrowPlace& p = throwPlaces[step - 1];
    if (p.mark)
        tk::bitblt(board, p.markAt.x, p.markAt.y, sprites::throwmarkWidth, sprites::throwmarkHeight, f.Picture4.surface(),
                   sprites::throwmark.x, sprites::throwmark.y, tk::Rop::Copy);
    const Point face = sprites::dieface(f.sel);
    tk::bitblt(board, p.dieAt.x, p.dieAt.y, sprites::dieSize, sprites::dieSize, f.Picture4.surface(), face.x, face.y,
               tk::Rop::Copy);
    f.Picture7.refresh();
}

void diceResult(Form1& f)
{
    f.Label4.setCaption(f.sel % 2 != 0 ? QStringLiteral("あなたの先攻です。") : QStringLiteral("あなたの後攻です。"));
    f.Label4.show();
    f.Picture8.show();
    showOkIn(f, false);
}

// The final throw, from the timer's third tick or at once from a click on the board.
void finalThrow(Form1& f)
{
    f.Timer1.setEnabled(false);
    throwDice(f, 3);
    diceResult(f);
}

}  // namespace

void diceSetup(Form1& f)
{
    f.Picture9.hide();
    f.Label4.setCaption(QStringLiteral("先攻・後攻を決めます。奇数であなたの先攻です。"));
    f.Label4.show();
    f.Picture7.move(diceAt.x, diceAt.y);
    f.phase = Phase::BattingFirstDice;
    f.idx = 0;
    picture5::save(f, picture5::cleandice);
    f.Timer1.setEnabled(true);
}

void Form1::timer1Timer()
{
    idx = static_cast<int16_t>(idx + 1);
    if (idx < 3)
        throwDice(*this, idx);
    else
        finalThrow(*this);
}

void Form1::picture7Click()
{
    // Once the timer has thrown its last step the board is settled; a click before that throws at
    // once, and keeps throwing again until the OK is used.
    if (idx == 3)
        return;
    finalThrow(*this);
}

void Form1::picture8MouseDown()
{
    if (phase == Phase::BattingFirstDice)
        showOkIn(*this, true);
    else if (phase == Phase::Closing)
        tk::endProgram();
}

void Form1::picture8MouseUp()
{
    if (phase != Phase::BattingFirstDice)
        return;
    showOkIn(*this, false);
    Picture8.hide();
    Picture7.hide();
    Label4.hide();
    for (int i = 0; i < 2; ++i) {
        Image1(i).hide();
        Label3(i).hide();
    }
    for (int i = 0; i < 44; ++i)
        Label2(i).hide();
    clearWindow(*this);
    tk::Surface& s = form.surface();
    tk::printAt(s, palette::white, 60, closingTitleAt.x, closingTitleAt.y, QStringLiteral("プ レ イ ボ ー ル"));
    tk::printAt(s, palette::white, 18, closingLineAt.x, closingLineAt.y, QStringLiteral("といきたいところですが、今回はここまでです。"));
    Picture8.move(closingOkAt.x, closingOkAt.y);
    Picture8.show();
    form.refresh();
    phase = Phase::Closing;
}

}  // namespace game
