// The line-up screen and the batting order.
#include "game/form1.h"

void Form1::leagueTableRelease() {}
void Form1::lineupUnhighlight() {}
void Form1::label2MouseMove(int) {}
void Form1::swapClick(int) {}
void Form1::battingOrderRelease() {}
void Form1::orderLineup() {}
void Form1::blankCard() {}
void Form1::syoukaini() {}
