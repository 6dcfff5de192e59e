// The draft board, the nomination order and the steps both kinds of pick share.
#include "game/form1.h"

void Form1::simei() {}
void Form1::start() {}
Point Form1::poolcell(int n) { return {24 + 69 * ((n - 1) % 11), 15 + 60 * ((n - 1) / 11)}; }
void Form1::takenstamp(int) {}
void Form1::saveCleanboard() {}
void Form1::restoreCleanboard() {}
void Form1::panelentry(int, int, const QString&) {}
void Form1::draftend() {}
