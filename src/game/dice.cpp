// The dice for batting first and the closing screen.
#include "game/form1.h"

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

// The OK button of the last two screens lives in Picture8.
void showOkIn(Form1& f, bool pressed)
{
    tk::bitblt(f.Picture8.surface(), 0, 0, 116, 29, f.Picture4.surface(), 0, pressed ? 82 : 53, tk::Rop::Copy);
    f.Picture8.refresh();
}

// The final throw, from the timer's third tick or at once from a click on the board.
void finalThrow(Form1& f)
{
    f.Timer1.setEnabled(false);
    f.throwDice(3);
    f.diceResult();
}

}  // namespace

void Form1::diceSetup()
{
    Picture9.hide();
    Label4.setCaption(QStringLiteral("先攻・後攻を決めます。奇数であなたの先攻です。"));
    Label4.show();
    Picture7.move(472, 312);
    phase = Phase::BattingFirstDice;
    idx = 0;
    // The bare board, from which every throw starts again.
    tk::bitblt(Picture5.surface(), 0, 0, boardWidth, boardHeight, Picture7.surface(), 0, 0, tk::Rop::Copy);
    Timer1.setEnabled(true);
}

void Form1::throwDice(int step)
{
    sel = static_cast<int16_t>(drawOneTo(6));
    tk::Surface& board = Picture7.surface();
    tk::bitblt(board, 0, 0, boardWidth, boardHeight, Picture5.surface(), 0, 0, tk::Rop::Copy);
    const ThrowPlace& p = throwPlaces[step - 1];
    if (p.mark)
        tk::bitblt(board, p.markAt.x, p.markAt.y, 42, 33, Picture4.surface(), 42, 123, tk::Rop::Copy);
    tk::bitblt(board, p.dieAt.x, p.dieAt.y, 32, 32, Picture4.surface(), 0, 111 + 32 * (sel - 1), tk::Rop::Copy);
    Picture7.refresh();
}

void Form1::diceResult()
{
    Label4.setCaption(sel % 2 != 0 ? QStringLiteral("あなたの先攻です。") : QStringLiteral("あなたの後攻です。"));
    Label4.show();
    Picture8.show();
    showOkIn(*this, false);
}

void Form1::timer1Timer()
{
    idx = static_cast<int16_t>(idx + 1);
    if (idx < 3)
        throwDice(idx);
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
    clearWindow();
    tk::Surface& s = form.surface();
    tk::printAt(s, colour::white, 60, 110, 100, QStringLiteral("プ レ イ ボ ー ル"));
    tk::printAt(s, colour::white, 18, 155, 250, QStringLiteral("といきたいところですが、今回はここまでです。"));
    Picture8.move(320, 450);
    Picture8.show();
    form.refresh();
    phase = Phase::Closing;
}
