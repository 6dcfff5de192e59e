// The starting pitchers.
#include "game/form1.h"

void Form1::pitcherClick(int) {}
void Form1::markCpuPitcher() {}
