// Colours as the game writes them: 0xBBGGRR. Converted to Qt's 0xAARRGGBB here and nowhere else.
#pragma once

#include <cstdint>

namespace tk {

using Colour = uint32_t;

// The colours the game and its roster paint with.
namespace palette {
constexpr Colour green = 0x008000;  // the window's background
constexpr Colour white = 0xFFFFFF;
constexpr Colour black = 0x000000;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour red = 0x0000FF;
constexpr Colour blue = 0xFF0000;
constexpr Colour paleYellow = 0xC0FFFF;   // the lottery cards and the team panels
constexpr Colour boardYellow = 0x80FFFF;  // the draft board
}  // namespace palette

constexpr uint32_t toArgb(Colour bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

constexpr Colour fromArgb(uint32_t argb)
{
    return ((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu);
}

}  // namespace tk
