// The controls of the one window: the window itself, picture boxes, labels, a text box, images and
// a timer. Each is backed by a Qt widget that the game never sees.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/surface.h"

#include <QString>
#include <functional>
#include <memory>

namespace tk {

using MouseHandler = std::function<void(double x, double y)>;
using ClickHandler = std::function<void()>;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Mouse events, x and y in the control's own pixels. A control without a handler still takes
    // the event: it never reaches the control beneath.
    MouseHandler onPress;
    MouseHandler onMove;
    MouseHandler onRelease;
    ClickHandler onClick;  // a press and a release on this control, after the release

    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool visible() const;
    void move(int left, int top);
    int left() const;
    int top() const;
    int width() const;
    int height() const;

protected:
    Control();
    friend struct Bridge;  // the toolkit's own way to the widget behind, in qtbridge_p.h
    struct Native;
    std::unique_ptr<Native> native_;
};

// A control that keeps a persistent image and shows it.
class Picture : public Control {
public:
    // A picture box at (left, top) in parent, holding a w x h image of the back colour.
    Picture(Control& parent, int left, int top, int width, int height, Colour back);
    // A picture box holding a stored picture, by its resource name.
    Picture(Control& parent, int left, int top, int width, int height, const QString& resource);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    // Shows the image at once.
    void refresh();

private:
    void place(Control& parent, int left, int top, int width, int height);
    Surface surface_;
};

class Window : public Control {
public:
    Window(int clientWidth, int clientHeight, Colour back);
    ~Window() override;

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    void refresh();
    // Sets the background colour, which erases everything drawn on the window.
    void setBackColor(Colour c);

    void setCaption(const QString& caption);
    // The window's icon, a stored picture by its resource name.
    void setIcon(const QString& resource);
    // Places the window so that its outer frame stands in the middle of the whole screen. Before the
    // window is shown the window manager is asked for the frame it will add; a window manager that
    // does not say has the window placed again once it has framed it.
    void centreOnScreen();

private:
    Surface surface_;
};

enum class Align { Left, Centre };

class Label : public Control {
public:
    Label(Control& parent, int left, int top, int width, int height);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setForeColor(Colour c);
    Colour foreColor() const { return fore_; }
    void setBackColor(Colour c);
    Colour backColor() const { return back_; }
    void setTransparent(bool transparent);
    bool transparent() const { return transparent_; }
    void setFontSize(double points);
    double fontSize() const { return points_; }
    void setBold(bool bold);
    void setItalic(bool italic);
    void setAutoSize(bool autoSize);
    void setWordWrap(bool wrap);
    void setAlign(Align align);

private:
    friend struct Bridge;
    // On the label's own widget.
    void paint() const;
    void fitSize();
    void relayout();
    QString caption_;
    Colour fore_ = 0x000000;
    Colour back_ = 0xFFFFFF;
    bool transparent_ = false;
    double points_ = 9;
    bool bold_ = false;
    bool italic_ = false;
    bool autoSize_ = false;
    bool wrap_ = false;
    Align align_ = Align::Left;
};

// A single-line text box that takes at most maxUnits half-width units (ASCII and half-width
// katakana count one, every other character two). Of a text typed, pasted, dropped or committed by
// an input method it takes the first line, without control characters, as far as it fits.
// The keyboard: the box takes no key until setFocus() gives it the focus; hide() takes the focus
// away again until the next setFocus(). A minimise or a switch of desktop or window leaves it.
class TextBox : public Control {
public:
    TextBox(Control& parent, int left, int top, int width, int height, double fontPoints, int maxUnits);

    QString text() const;
    void setText(const QString& text);
    void setFocus();
    bool hasFocus() const;
};

// Width of a text in half-width units, one per code point.
int halfWidthUnits(const QString& text);

class Image : public Control {
public:
    // Shows a stored picture, by its resource name.
    Image(Control& parent, int left, int top, int width, int height, const QString& resource);
};

class Timer {
public:
    explicit Timer(int intervalMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTick;
    void setEnabled(bool enabled);
    bool enabled() const;
    int interval() const;

private:
    friend struct Bridge;
    // One tick, as the clock gives it.
    void fire();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Shows what was drawn but not yet refreshed on every control; called once an event's handler
// has returned, as the platform's idle repaint would.
void flushPending();

}  // namespace tk
