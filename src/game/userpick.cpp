// The pointer over the draft board, the profile pop-up and the user's pick.
#include "game/form1.h"

void Form1::picture2MouseMove(double, double) {}
void Form1::enbos() {}
void Form1::picture3MouseMove() {}
void Form1::userPickWindowMove() {}
void Form1::picture2MouseDown(double, double) {}
void Form1::syoukai() {}
