// The dice for batting first and the closing screen.
#include "game/form1.h"

void Form1::diceSetup() {}
void Form1::throwDice(int) {}
void Form1::diceResult() {}
void Form1::timer1Timer() {}
void Form1::picture7Click() {}
void Form1::picture8MouseDown() {}
void Form1::picture8MouseUp() {}
