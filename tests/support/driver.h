// Plays the game through its real top-level window, as a player's mouse and keyboard would.
#pragma once

#include "game/form1.h"
#include "game/okbutton.h"
#include "game/screens.h"
#include "toolkit/testing.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <ostream>

using game::Form1;
using game::Phase;
using game::Point;
namespace palette = tk::palette;

class Driver {
public:
    explicit Driver(uint64_t seed = 1);
    ~Driver();

    Form1& f() { return *form_; }
    QWindow* window() const;

    // Window client coordinates; any button and modifiers.
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void release(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void move(double x, double y);
    void click(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    // Points inside a control, in its own pixels.
    void pressOn(const tk::Control& c, double x, double y, Qt::MouseButton b = Qt::LeftButton);
    void releaseOn(const tk::Control& c, double x, double y, Qt::MouseButton b = Qt::LeftButton);
    void moveOn(const tk::Control& c, double x, double y);
    void clickOn(const tk::Control& c, double x, double y, Qt::MouseButton b = Qt::LeftButton);

    // Keys as the keyboard sends them to the window: to whatever has the focus, if anything.
    void keys(const QString& latin1);
    void key(Qt::Key k, Qt::KeyboardModifiers m = {});
    // A text committed by an input method, which goes to the focus if it takes input methods.
    void commit(const QString& text);

    // Every turn of the user takes the first free entry, hovered first, until the draft is over;
    // `hovered` runs at each hover, before the click, with the entry under the pointer. A turn that
    // takes nothing fails the test and ends the play.
    void playDraft(const std::function<void(int entry)>& hovered = {});

    // Brings a new game to the start of a phase the way a player gets there, by the window's own
    // events, but for the draft: from DraftDone on, the draft is dealt (dealRosters) and shown done,
    // and the user's team is called わがチーム.
    void jumpTo(Phase p);

    // A pixel of the window's own image, 0xBBGGRR.
    tk::Colour pixel(int x, int y) const { return form_->form.surface().pixel(x, y); }
    // The window as the player sees it, controls included.
    QImage screen() const;
    static tk::Colour at(const QImage& img, int x, int y);

    // The state a finished draft leaves, without playing it: round r of team t holds entry
    // 4(r-1)+t+1, with CP1's keys and classes from the roster.
    void dealRosters();

    // The OK button's up or pressed sprite, exactly, at a place of the window's own image.
    bool showsOk(Point at, bool pressed) const { return showsOk(form_->form.surface(), at, pressed); }
    // The same on a picture.
    bool showsOk(const tk::Surface& on, Point at, bool pressed) const;
    // Paints the sprite there, for an expected image.
    void paintOk(tk::Surface& on, Point at, bool pressed) const;
    // Fills the pressed sprite's cell of the sheet with one colour, so that whatever the sheet holds,
    // a pressed button cannot pass for the one up.
    void makePressedOkDistinct();

    // Counts the pixels of one colour inside a rectangle of the window's own image.
    int count(int x1, int y1, int x2, int y2, tk::Colour c) const;

private:
    QPoint toWindow(const tk::Control& c, double x, double y) const;
    std::unique_ptr<Form1> form_;
};

// Records the end of the program in place of ending the test run, while it lives.
using tk::testing::EndRecorder;

// The pixels of a surface and the widget behind a control, as Qt sees them.
inline const QImage& imageOf(const tk::Surface& s) { return tk::testing::image(s); }
inline QWidget* widgetOf(const tk::Control& c) { return tk::testing::widget(c); }

// Failures show strings as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Types text into a widget one character (code point) at a time, as key events with that text.
void typeInto(QWidget* w, const QString& text);
