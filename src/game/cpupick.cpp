// The computer teams' picks.
#include "game/form1.h"

void Form1::drahuto() {}
