// The fixed pool of 44 draft entries and the lookups the game makes in it.
#pragma once

#include "toolkit/surface.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace roster {

constexpr int kEntries = 44;

// Indexes of the 13 card texts (index 0 is unused).
enum CardCell : int {
    battype = 1,
    vsfast,
    vsstraight,
    vsbreaking,
    runspeed,
    bunt,
    clutch,
    pitches,
    pitches2,
    pitchcontrol,
    stamina,
    pinch,
    pickoff,
};

struct Entry {
    int16_t playerno;
    QStringView playername;
    QStringView reading;    // entries 1..11 only
    QStringView proftitle;  // title of the profile pop-up
    QStringView profbat;
    QStringView profpitch;
    QStringView profcatch;
    QStringView profcredit;
    std::array<QStringView, 14> card;  // card[1..13]; card[0] unused
    int16_t batkey;      // 1..11
    int16_t pitchclass;  // 1..4
};

// All 44 entries in player-number order (table[0] is entry 1).
extern const std::array<Entry, kEntries> table;

// Entry n for n in 1..44, nullptr otherwise.
const Entry* byNumber(int n);

// First entry in first..last (player numbers) whose playername equals name exactly.
const Entry* byName(QStringView name, int first = 1, int last = kEntries);

// The playername for one of the eleven titles that carry a reading; any other text unchanged.
QString nameFromTitle(const QString& title);

// Every portrait is square, on the sheet and wherever it is copied.
constexpr int portraitSize = 45;
// Top-left of entry n's portrait on the portrait sheet: row (n-1) div 11, column (n-1) mod 11.
constexpr tk::Point portraitCell(int n) { return {portraitSize * ((n - 1) % 11), portraitSize * ((n - 1) / 11)}; }

}  // namespace roster
