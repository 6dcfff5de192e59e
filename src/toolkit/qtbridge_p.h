// Private to the toolkit and its tests: the toolkit's own types seen as the Qt types behind them.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/surface.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace tk {

inline QColor toQColor(Colour bgr) { return QColor::fromRgb(toArgb(bgr)); }

struct Surface::Data {
    // Images are made and pictures read on first use, so that the window shows without waiting
    // for those it does not show yet.
    QImage& image() const;
    void markDirty(const QRect& r) { dirty += r.intersected(QRect(0, 0, size.width(), size.height())); }

    mutable QImage pixels;
    mutable QString resource;  // of a picture not read yet
    QSize size;
    Colour fill = 0;
    mutable bool unfilled = false;  // an image of the fill colour, not made yet
    QRegion dirty;                  // what changed since the control last showed it
};

struct Control::Native {
    QPointer<QWidget> widget;
};

struct Bridge {
    static Surface::Data& data(const Surface& s) { return *s.data_; }
    static QWidget* widget(const Control& c) { return c.native_->widget; }
    static void attach(Control& c, QWidget* w) { c.native_->widget = w; }
    static void paint(const Label& l) { l.paint(); }
    static void fitSize(Label& l) { l.fitSize(); }
    static void fire(Timer& t) { t.fire(); }
};

inline QImage& imageOf(Surface& s) { return Bridge::data(s).image(); }
inline const QImage& imageOf(const Surface& s) { return Bridge::data(s).image(); }
inline QWidget* widgetOf(const Control& c) { return Bridge::widget(c); }

}  // namespace tk
