// Drawing of every picture the game holds. Each function returns a finished 24-bit image.
#pragma once

#include <QImage>

namespace assetgen {

// The portrait sheet (495 x 225): rows y 0..179 hold the 44 entry cells, row y 180 is left white.
QImage portraitSheet();
// Draws the two taken-mark cells at (0,180) and (45,180) into the portrait sheet.
void takenMarks(QImage& sheet);

QImage spriteSheet();    // 452 x 304: okup, okdown, embosscard, dieface 1..6, throwmark
QImage profilePanel();   // 233 x 225
QImage cardTemplate();   // 240 x 300
QImage leagueTable();    // 701 x 185
QImage titlePicture();   // 296 x 215
QImage pitcherMarker();  // 17 x 17
QImage windowIcon();     // 32 x 32, 16 colours

}  // namespace assetgen
