// Private to the toolkit: the frame that the window manager puts around a top-level window.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace tk {

// Asks the window manager, before top is first shown, for the frame it will give top (the native
// window is made here if need be). Empty when that cannot be known in advance: not under X, top
// already shown, no window manager, or one that does not answer in time.
std::optional<QMargins> frameBeforeMap(QWidget* top);

}  // namespace tk
