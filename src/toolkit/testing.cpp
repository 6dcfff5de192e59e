/*
 * Forwards the test seams to Bridge, which can reach the toolkit's non-public members.
 */
#include "toolkit/testing.h"

#include "toolkit/qtbridge_p.h"

namespace tk::testing {

QWidget* widget(const Control& c) { return widgetOf(c); }

const QImage& image(const Surface& s) { return imageOf(s); }

void fire(Timer& t) { Bridge::fire(t); }

}  // namespace tk::testing
