// The match format, the announcement and the league table.
#include "game/form1.h"

void Form1::formatask() {}
void Form1::formatMove(double, double) {}
void Form1::formatPress(double, double) {}
void Form1::formatChosenRelease() {}
