// The game's rules that need no window: each is a function of the state and the random source, so
// that a test can run it on its own.
#pragma once

#include "game/state.h"
#include "toolkit/system.h"

namespace game {

// Every random number of the game is one reseed from the clock, then a uniform 1..n or 0..n-1.
int16_t rollOneTo(tk::Random& random, int n);
int16_t rollBelow(tk::Random& random, int n);

// ---- The lottery

// The hidden order of the four cards in lotno: each position rolled again until it differs from
// those before it, so that each of the 24 orders is as likely.
void hideLotno(State& s, tk::Random& random);
// A card number 1..4, rolled again until it is one that no team holds yet.
int16_t rollFreeCard(const State& s, tk::Random& random);

// ---- The draft

// The round 1..11 of an overall pick 1..44.
constexpr int roundOf(int pick) { return (pick - 1) / 4 + 1; }
// From firstpos: each team's place in every round (roundpos) and the team of each pick (pickowner).
void nominationOrder(State& s);
// A player number 1..44, rolled again until the entry is free: each free entry is as likely.
int16_t rollFreeEntry(const State& s, tk::Random& random);

// ---- Team naming

// The computer teams' names: each rolled again until it differs from those before it. idx keeps
// the last roll.
void rollTeamNames(State& s, tk::Random& random);

enum class NameCheck { Accepted, Blank, Duplicate };
// teamname[0] as typed: blank (empty, or two to four half-width spaces) before duplicate.
NameCheck checkName(const State& s);

// ---- The line-ups

// CP1's line-up into batting order by batkey: exactly ten passes, counted in idx, over places
// 1..11, counted in slot; name, key and class move together through cell 0.
void orderByBatkey(State& s);
// CP1's starting pitcher among batting places 9 down to 1: class 1 first, then 2, 4 and 3, each
// searched with a counter of its own (slot, idx, sel, pickno). The place found, 0 for none.
int16_t cpuPitcherPlace(State& s);

}  // namespace game
