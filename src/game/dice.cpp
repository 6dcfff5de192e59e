// The dice for batting first and the closing screen.
#include "game/form1.h"

void Form1::diceSetup()
{
    Picture9.hide();
    Label4.setCaption(QStringLiteral("先攻・後攻を決めます。奇数であなたの先攻です。"));
    Label4.show();
    Picture7.move(472, 312);
    phase = Phase::BattingFirstDice;
    idx = 0;
    // The bare board, from which every throw starts again.
    tk::bitblt(Picture5.surface(), 0, 0, 296, 215, Picture7.surface(), 0, 0, tk::Rop::Copy);
    Timer1.setEnabled(true);
}
void Form1::throwDice(int) {}
void Form1::diceResult() {}
void Form1::timer1Timer() {}
void Form1::picture7Click() {}
void Form1::picture8MouseDown() {}
void Form1::picture8MouseUp() {}
