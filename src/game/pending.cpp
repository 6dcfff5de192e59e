// Screens after the lottery: filled in screen by screen.
#include "game/form1.h"

void Form1::simei() {}
void Form1::start() {}
// Entries count from 1, so n - 1 is split into column (remainder) and row (quotient). Entry 11
// stays at the end of the first row, at (714, 15); entry 13 is column 1, row 1, at (93, 75).
// Without the subtraction entry 11 would wrap to the next row. Nothing checks n: 0 gives x = -45,
// left of the board.
Point Form1::poolcell(int n) { return {24 + 69 * ((n - 1) % 11), 15 + 60 * ((n - 1) / 11)}; }
void Form1::takenstamp(int) {}
void Form1::saveCleanboard() {}
void Form1::restoreCleanboard() {}
void Form1::panelentry(int, int, const QString&) {}
void Form1::draftend() {}
void Form1::enbos() {}
void Form1::drahuto() {}
void Form1::syoukai() {}
void Form1::syoukaini() {}
void Form1::team() {}
void Form1::formatask() {}
void Form1::picture2MouseDown(double, double) {}
void Form1::picture2MouseMove(double, double) {}
void Form1::picture3MouseMove() {}
void Form1::picture7Click() {}
void Form1::picture8MouseDown() {}
void Form1::picture8MouseUp() {}
void Form1::label2MouseMove(int) {}
void Form1::timer1Timer() {}
void Form1::userPickWindowMove() {}
void Form1::draftDoneRelease() {}
void Form1::teamNameRelease() {}
void Form1::formatMove(double, double) {}
void Form1::formatPress(double, double) {}
void Form1::formatChosenRelease() {}
void Form1::leagueTableRelease() {}
void Form1::battingOrderRelease() {}
void Form1::lineupUnhighlight() {}
void Form1::swapClick(int) {}
void Form1::pitcherClick(int) {}
void Form1::orderLineup() {}
void Form1::markCpuPitcher() {}
void Form1::blankCard() {}
void Form1::diceSetup() {}
void Form1::throwDice(int) {}
void Form1::diceResult() {}
