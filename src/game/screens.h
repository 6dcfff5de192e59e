// What the window's handlers hand each phase to: one entry per screen and event, each defined in
// the file of its screen.
#pragma once

namespace game {

class Form1;

// lottery.cpp
void lotteryPress(Form1& f, double x, double y);
// userpick.cpp
void userPickWindowMove(Form1& f);
// teamname.cpp
void draftDoneRelease(Form1& f);
void teamNameRelease(Form1& f);
// matchformat.cpp
void formatMove(Form1& f, double x, double y);
void formatPress(Form1& f, double x, double y);
void formatChosenRelease(Form1& f);
// lineup.cpp
void leagueTableRelease(Form1& f);
void battingOrderRelease(Form1& f);
void lineupUnhighlight(Form1& f);
void swapClick(Form1& f, int i);  // Label2.Click in BattingOrder
void orderLineup(Form1& f);       // onedajun in BattingOrder
// pitchers.cpp
void pitcherClick(Form1& f, int i);  // Label2.Click in StartingPitcher
void markCpuPitcher(Form1& f);       // onedajun in StartingPitcher

}  // namespace game
