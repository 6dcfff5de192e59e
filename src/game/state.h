// The game's phase and the window's state variables: everything the game remembers besides what its
// controls show. Plain data, so that the rules can run on it without a window.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// Cell i of one of the state's arrays, i as the game keeps it (a 16-bit variable or a loop count).
// An index out of bounds is a mistake in the game: it throws rather than reads another cell.
template <class Cells>
constexpr auto& cell(Cells& cells, int i)
{
    return cells.at(static_cast<std::size_t>(i));
}

enum class Phase : int16_t {
    Lottery = 0,
    LotteryResult = 1,
    UserPick = 2,
    CpuPick = 3,  // only while a run of computer picks is under way inside one event
    DraftDone = 4,
    TeamName = 5,
    MatchFormat = 6,
    FormatChosen = 7,
    LeagueTable = 8,
    BattingOrder = 9,
    StartingPitcher = 10,
    BattingFirstDice = 11,
    Closing = 12,
};

// Zero or empty at start. idx, sel, pickno and slot take another meaning in each phase and also
// count loops; what one phase leaves in them is what the next begins with, so they stay as used.
struct State {
    Phase phase = Phase::Lottery;
    int16_t idx = 0;
    int16_t sel = 0;
    int16_t pickno = 0;  // the overall pick to be made next, 1..44; 45 once the draft is over
    int16_t slot = 0;
    std::array<int16_t, 4> lotno{};       // the position under each lottery card; cell 0 later scratch
    std::array<int16_t, 4> firstpos{};    // each team's round-1 position
    std::array<int16_t, 5> lottaken{};    // cards 1..4 taken
    std::array<int16_t, 45> roundpos{};   // cell 4(r-1)+t: team t's place in round r
    std::array<int16_t, 46> pickowner{};  // the team of each overall pick; cell 45 stays 0
    std::array<int16_t, 45> taken{};      // entries 1..44 drafted
    std::array<int16_t, 12> cp1batkey{};
    std::array<int16_t, 12> cp1pitchclass{};
    QString pickname;
    std::array<QString, 12> youroster;  // rounds 1..11; cell 0 holds a name during a swap
    std::array<QString, 12> cp1roster;
    std::array<QString, 12> cp2roster;
    std::array<QString, 12> cp3roster;
    std::array<QString, 4> teamname;
    std::array<QString, 14> carddata;  // the data card's texts 1..13
};

}  // namespace game
