// Where things stand that more than one file uses, the tests and the benchmarks included: each
// layout once, with its inverse beside it. A place that one screen alone uses is named at the top
// of that screen's file; the cells of the sprite sheets are in sprites.h.
#pragma once

#include "game/sprites.h"
#include "toolkit/surface.h"

namespace game {

using tk::Point;

// ---- Every screen

// The screen's title line, printed at size 18.
constexpr Point titleAt{10, 10};

// ---- The pictures that are brought onto the screen: their sizes, as designed.

constexpr int boardWidth = 777, boardHeight = 257;  // Picture2, the draft board
constexpr int datacardWidth = 240, datacardHeight = 300;  // Picture9, the data card
constexpr int diceWidth = 296, diceHeight = 215;    // Picture7, the dice board
constexpr int workWidth = 777, workHeight = 393;    // Picture5, the work picture

// ---- The lottery: four cards, k = 0..3 from the top; the fourth lies 104 pixels below the third.

constexpr int cardTops[4] = {100, 206, 312, 416};
constexpr int cardLeft = 180, cardRight = 632, cardHeight = 76;
// The line of text on card k.
constexpr int cardRow(int k) { return cardTops[k] + 10; }
// The card whose box, both edges included, holds the point; -1 for none.
constexpr int cardAt(double x, double y)
{
    for (int k = 0; k < 4; ++k)
        if (x >= cardLeft && x <= cardRight && y >= cardTops[k] && y <= cardTops[k] + cardHeight)
            return k;
    return -1;
}

// ---- The draft board (Picture2): entry n in row (n-1) div 11, column (n-1) mod 11.

// The board's top-left on the window, and the profile pop-up's (Picture3), while the draft lasts.
constexpr Point boardAt{8, 40};
constexpr Point popupAt{296, 304};
// The top-left of entry n's portrait on the board.
constexpr Point poolcell(int n) { return {24 + 69 * ((n - 1) % 11), 15 + 60 * ((n - 1) / 11)}; }
// The entry whose hit rectangle, its portrait and one pixel more each way, holds the point; 0 for
// none (a gap or a margin).
constexpr int entryAt(double x, double y)
{
    for (int n = 1; n <= 44; ++n) {
        const Point at = poolcell(n);
        if (x >= at.x && x <= at.x + roster::portraitSize && y >= at.y && y <= at.y + roster::portraitSize)
            return n;
    }
    return 0;
}
// The same top-left in the window's pixels, while the board stands at boardAt.
constexpr Point poolcellOnWindow(int n) { return {boardAt.x + poolcell(n).x, boardAt.y + poolcell(n).y}; }

// ---- The match format: three choices in a row, each with its zone of 96 x 26 pixels.

constexpr int choiceLeft[3] = {50, 200, 350};
constexpr int choiceTop = 350;
constexpr int choiceWidth = 96, choiceHeight = 26;
// The choice whose zone, both edges included, holds the point; -1 for none.
constexpr int choiceAt(double x, double y)
{
    for (int k = 0; k < 3; ++k)
        if (x >= choiceLeft[k] && x <= choiceLeft[k] + choiceWidth - 1 && y >= choiceTop &&
            y <= choiceTop + choiceHeight - 1)
            return k;
    return -1;
}

// ---- The line-ups: eleven rows, 0..8 the batting places 1..9, 9 and 10 the reserves. In each row
// the user's header and name label, then CP1's (indexes of Label2).

constexpr int rowTop(int row) { return 120 + 32 * row; }
// The row whose band of 32 pixels holds y; -1 above or below the line-ups.
constexpr int rowAt(double y) { return y >= rowTop(0) && y < rowTop(11) ? static_cast<int>(y - rowTop(0)) / 32 : -1; }

struct LineupRow {
    int userHeader, userName, cpuHeader, cpuName;
};
constexpr LineupRow lineupRows[11] = {
    {22, 0, 23, 11}, {24, 1, 25, 12}, {26, 2, 35, 13}, {27, 3, 36, 14}, {28, 4, 37, 15}, {29, 5, 38, 16},
    {30, 6, 39, 17}, {31, 7, 40, 18}, {32, 8, 41, 19}, {33, 9, 42, 20}, {34, 10, 43, 21},
};
constexpr int userHeaderLeft = 48, userNameLeft = 104, cpuHeaderLeft = 360, cpuNameLeft = 416;
// The starting pitchers' markers stand left of the rows.
constexpr int userMarkerLeft = 32, cpuMarkerLeft = 344;
// The row of a label of Label2, header or name.
constexpr int lineupRowOf(int label)
{
    for (int row = 0; row < 11; ++row) {
        const LineupRow& r = lineupRows[row];
        if (label == r.userHeader || label == r.userName || label == r.cpuHeader || label == r.cpuName)
            return row;
    }
    return -1;
}
// The data card (Picture9) beside the line-ups, where it stands from the design on.
constexpr Point datacardAt{544, 144};

}  // namespace game
