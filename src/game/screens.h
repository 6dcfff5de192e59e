// What each screen's file offers the others: the entries that the window's handlers hand each phase
// to, and the steps that several screens share. A helper that one screen alone uses stays in its
// file; the window's own members are in form1.h, Picture5 in picture5.h, the OK button in okbutton.h.
#pragma once

#include "game/state.h"
#include "toolkit/colour.h"

#include <QString>

namespace game {

class Form1;

// ---- form1.cpp: for every screen

// Setting the background green erases everything drawn on the window; controls stay.
void clearWindow(Form1& f);
// The OK button of a phase on the window, up or pressed; refreshes nothing.
void showOk(Form1& f, Phase p, bool pressed);
// "ＣＰ１".."ＣＰ３", the computer team t = 1..3.
QString cpName(int t);
// The user's team t = 0 is written in red, the computer teams in blue.
constexpr tk::Colour teamColour(int t) { return t == 0 ? tk::palette::red : tk::palette::blue; }

// ---- lottery.cpp

void lotteryPress(Form1& f, double x, double y);

// ---- draftboard.cpp: the steps that the user's pick and the computer's picks share

// The taken mark over entry n's portrait; refreshes the board.
void takenstamp(Form1& f, int n);
// Team t's pick of round r written into its panel over the place text; refreshes the window.
void panelentry(Form1& f, int t, int r, const QString& name);
// The end of the draft: DraftDone, the closing line of the draft and its OK.
void draftend(Form1& f);

// ---- userpick.cpp

void userPickWindowMove(Form1& f);

// ---- teamname.cpp

void draftDoneRelease(Form1& f);
void teamNameRelease(Form1& f);

// ---- matchformat.cpp

void formatMove(Form1& f, double x, double y);
void formatPress(Form1& f, double x, double y);
void formatChosenRelease(Form1& f);

// ---- lineup.cpp

void leagueTableRelease(Form1& f);
void battingOrderRelease(Form1& f);
// The pointer on the window, off every name: the hovered names back to normal, the card blank.
void pointerOffTheNames(Form1& f);
void swapClick(Form1& f, int i);  // Label2.Click in BattingOrder
void orderLineup(Form1& f);       // onedajun in BattingOrder
// Every name label that is not white becomes white at size 12: a hovered and a chosen name alike,
// so a pending swap is dropped.
void allNamesToNormal(Form1& f);

// ---- pitchers.cpp

void pitcherClick(Form1& f, int i);  // Label2.Click in StartingPitcher
void markCpuPitcher(Form1& f);       // onedajun in StartingPitcher

// ---- dice.cpp

// The end of the pitcher click: the card goes, the dice board comes and the timer starts.
void diceSetup(Form1& f);

}  // namespace game
