// The starting pitchers.
#include "game/form1.h"
#include "game/rules.h"
#include "game/screens.h"

namespace game {

void pitcherClick(Form1& f, int i)
{
    // Rows 9 and 10 hold the reserves, who cannot be chosen.
    if (i < 0 || i > 8)
        return;
    f.onedajun();
    allNamesToNormal(f);
    f.Image1(0).show();
    f.Image1(0).move(userMarkerLeft, rowTop(i));
    diceSetup(f);
}

void markCpuPitcher(Form1& f)
{
    // Place 0 means none was found, and the marker is left untouched; place 9 puts it at
    // rowTop(8), 376.
    if (const int place = cpuPitcherPlace(f)) {
        f.Image1(1).show();
        f.Image1(1).move(cpuMarkerLeft, rowTop(place - 1));
    }
}

}  // namespace game
