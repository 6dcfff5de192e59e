// The dice for batting first and the closing screen.
#include "game/form1.h"
#include "game/okbutton.h"
#include "game/rules.h"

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

constexpr int boardWidth = 296, boardHeight = 215;

// The bare dice board, in Picture5 from the dice set-up on: every throw starts from it.
namespace cleandice {
void save(Form1& f)
{
    keepInPicture5(f, f.Picture7.surface(), boardWidth, boardHeight);
}
void restore(Form1& f)
{
    copyFromPicture5(f, f.Picture7.surface(), boardWidth, boardHeight);
}
}  // namespace cleandice

// The OK button of the last two screens is the picture Picture8 itself.
void showOkIn(Form1& f, bool pressed)
{
    okbutton::draw(f.Picture8.surface(), {0, 0}, pressed, f.Picture4.surface());
    f.Picture8.refresh();
}

// One throw, steps 1..3: a new face, the board bare again, the curl and the die of the step.
void throwDice(Form1& f, int step)
{
    f.sel = rollOneTo(f.random(), 6);
    cleandice::restore(f);
    tk::Surface& board = f.Picture7.surface();
    const ThrowPlace& p = throwPlaces[step - 1];
    if (p.mark)
        tk::bitblt(board, p.markAt.x, p.markAt.y, 42, 33, f.Picture4.surface(), 42, 123, tk::Rop::Copy);
    tk::bitblt(board, p.dieAt.x, p.dieAt.y, 32, 32, f.Picture4.surface(), 0, 111 + 32 * (f.sel - 1), tk::Rop::Copy);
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
    f.Picture7.move(472, 312);
    f.phase = Phase::BattingFirstDice;
    f.idx = 0;
    cleandice::save(f);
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
    tk::printAt(s, palette::white, 60, 110, 100, QStringLiteral("プ レ イ ボ ー ル"));
    tk::printAt(s, palette::white, 18, 155, 250, QStringLiteral("といきたいところですが、今回はここまでです。"));
    Picture8.move(320, 450);
    Picture8.show();
    form.refresh();
    phase = Phase::Closing;
}

}  // namespace game
