// Colours as the game writes them: 0xBBGGRR. Converted to Qt's 0xAARRGGBB here and nowhere else.
#pragma once

#include <QColor>
#include <cstdint>

namespace tk {

using Colour = uint32_t;

constexpr uint32_t toArgb(Colour bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

constexpr Colour fromArgb(uint32_t argb)
{
    return ((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu);
}

inline QColor toQColor(Colour bgr) { return QColor::fromRgb(toArgb(bgr)); }

}  // namespace tk
