// The starting pitchers.
#include "game/form1.h"

namespace {

// Places 9 down to 1, the counter lowered one at a time; 0 when no place holds the class.
bool markClass(Form1& f, int16_t& counter, int16_t pitchclass)
{
    do
        --counter;
    while (counter > 0 && f.cp1pitchclass[static_cast<size_t>(counter)] != pitchclass);
    if (counter == 0)
        return false;
    f.Image1(1).show();
    f.Image1(1).move(344, 120 + 32 * (counter - 1));
    return true;
}

}  // namespace

void Form1::pitcherClick(int i)
{
    if (i < 0 || i > 8)
        return;
    onedajun();
    namesToNormal();
    Image1(0).show();
    Image1(0).move(32, 120 + 32 * i);
    diceSetup();
}

void Form1::markCpuPitcher()
{
    slot = idx = sel = pickno = 10;
    // One counter for each class, in the order of preference.
    markClass(*this, slot, 1) || markClass(*this, idx, 2) || markClass(*this, sel, 4) || markClass(*this, pickno, 3);
}
