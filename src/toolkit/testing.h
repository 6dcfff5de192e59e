// For the tests and the benchmarks alone: the seams that play has no use for. It shows Qt's own
// types, so only code that links Qt Gui and Widgets itself can include it.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/surface.h"

#include <QImage>
#include <QWidget>

namespace tk::testing {

// The widget behind a control, for input through Qt's own routing and for grabbing what it shows.
QWidget* widget(const Control& c);
// A surface's pixels as an image, made or read if need be.
const QImage& image(const Surface& s);
// One tick of the timer now, as the clock would give it.
void fire(Timer& t);

// While it lives, the end of the program is counted here instead of ending the run; the program's
// own end comes back with its end, also when a test fails on the way.
class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();
    EndRecorder(const EndRecorder&) = delete;
    EndRecorder& operator=(const EndRecorder&) = delete;
    int calls = 0;

private:
    int* previous_;
};

}  // namespace tk::testing
