// Team naming.
#include "game/form1.h"

void Form1::draftDoneRelease() {}
void Form1::team() {}
void Form1::teamNameRelease() {}
