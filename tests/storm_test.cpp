// A seeded storm of input on the real window: presses, moves and releases anywhere, with any
// buttons and modifiers, clicks, timer ticks, typing and pasting hostile text, message boxes
// dismissed. After every event the game must still hold together.
#include "roster/roster.h"
#include "support/driver.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <set>

namespace {

// Each run is a separate parameterised test with its own seed, so the whole storm is 50 x 2000 =
// 100,000 events, and a failing run can be repeated alone by its number.
constexpr int kRuns = 50;
constexpr int kEventsPerRun = 2000;

// The index wraps, so callers may pass any number: pick(64) spreads over the 12 texts, and 13
// gives the same text as 1. The reference points into a static vector and stays valid, but a
// caller that wants to shorten the text must take a copy.
const QString& hostile(size_t i)
{
    // Besides ordinary names there are blanks, characters outside the 16-bit range, stacked
    // combining marks, control and direction characters, two surrogates kept from pairing by an
    // "x", and two texts of 10,000 characters.
    static const std::vector<QString> texts = {
        QStringLiteral("Tigers"),
        QStringLiteral("  "),
        QStringLiteral(" "),
        QStringLiteral("マシュマロ"),
        QString::fromUtf16(u"\U0001F600\U0001F3DF\U00020BB7"),
        QString::fromUtf16(u"e\u0301\u0302\u0303a\u0308"),
        QString::fromUtf16(u"\u0001\u0007\t\n\r\u001b\u007f"),
        QString::fromUtf16(u"\u200F\u202Eabc\u202C\u200D"),
        QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00),
        QString(10000, QChar(u'漢')),
        QString(10000, QChar(u'a')),
        QStringLiteral("ＹＯＵ   チーム"),
    };
    return texts[i % texts.size()];
}

// Plays one seeded run. The driver in d_ is replaced whenever the game ends, while the generator
// carries on, so the events after a restart still follow from the first seed.
class Storm {
public:
    explicit Storm(uint64_t seed) : rng_(seed), seed_(seed) { begin(); }

    void run(int events)
    {
        int furthest = 0;
        for (int i = 0; i < events; ++i) {
            furthest = std::max(furthest, static_cast<int>(d_->f().phase));
            QElapsedTimer clock;
            clock.start();
            one();
            // Read before check(), so the one-second limit covers the event alone and not the cost
            // of the checks.
            const qint64 ms = clock.elapsed();
            ASSERT_LT(ms, 1000) << "event " << i << " in phase " << static_cast<int>(d_->f().phase);
            check();
            // A failed ASSERT inside check() returns only from check(), so the loop has to ask for
            // the failure itself or it would go on with a broken game.
            if (::testing::Test::HasFatalFailure())
                return;
            if (end_.calls > 0) {
                // The closing OK ended the program: the next run of the storm starts afresh.
                releaseAll();
                // The old window goes before begin() builds the next one. Assigning straight over
                // d_ would construct the new driver while the old one was still alive. The held
                // buttons are released first because that needs the old driver.
                d_.reset();
                ++restarts_;
                begin();
            }
        }
        std::printf("furthest phase %d, %d closing OKs\n", furthest, restarts_);
    }

private:
    // Mixes the restart count into the game's seed, so each new game differs: a storm seeded 7778
    // starts with 7778000 and goes on with 7778001. highest_ must return to the first phase here,
    // or check() would take the new game for a step back.
    void begin()
    {
        end_.calls = 0;
        highest_ = Phase::Lottery;
        d_ = std::make_unique<Driver>(seed_ * 1000 + static_cast<uint64_t>(restarts_));
    }

    // Gives 0 to n - 1. n must be at least 1, since the distribution needs its lower bound not
    // above its upper one.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    Qt::MouseButton button()
    {
        // The left button is listed twice, so it comes up half the time.
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[pick(4)];
    }
    Qt::KeyboardModifiers mods()
    {
        static const Qt::KeyboardModifiers m[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                  Qt::ControlModifier, Qt::AltModifier,
                                                  Qt::ShiftModifier | Qt::ControlModifier};
        return m[pick(6)];
    }

    // A point the current screen cares about, or anywhere on or around the window or a control.
    QPoint target()
    {
        Form1& f = d_->f();
        // In a phase with a case below, about 60% of points come from that case, 12% from the list
        // of controls and 28% from anywhere. Other phases skip the first share and split 30 to 70.
        if (chance(0.6)) {
            // Somewhere in the control, or in the OK button of the phase, both edges included.
            const auto within = [this](const tk::Control& c) {
                return QPoint(c.left() + pick(c.width()), c.top() + pick(c.height()));
            };
            const auto ok = [this](Phase p) {
                const Point at = game::okbutton::placeOf(p);
                return QPoint(at.x + pick(game::sprites::okWidth + 1), at.y + pick(game::sprites::okHeight + 1));
            };
            switch (f.phase) {
            case Phase::Lottery:
                return {game::cardLeft + pick(game::cardRight - game::cardLeft + 1),
                        game::cardTops[pick(4)] + pick(game::cardHeight + 1)};
            case Phase::LotteryResult:
                return ok(f.phase);
            case Phase::UserPick: {
                // Pool entries count from 1, so this is 1 to 44. Entries already taken are aimed
                // at too.
                const Point at = game::poolcellOnWindow(1 + pick(44));
                return {at.x + pick(roster::portraitSize + 1), at.y + pick(roster::portraitSize + 1)};
            }
            case Phase::TeamName:
            case Phase::DraftDone:
                return {pick(792), pick(545)};
            case Phase::MatchFormat:
                return {game::choiceLeft[pick(3)] + pick(game::choiceWidth), game::choiceTop + pick(game::choiceHeight)};
            case Phase::FormatChosen:
            case Phase::LeagueTable:
                return ok(f.phase);
            case Phase::BattingOrder:
                // Three points in ten go to the OK button; the rest fall through to the name rows
                // that both phases share.
                if (chance(0.3))
                    return ok(f.phase);
                [[fallthrough]];
            case Phase::StartingPitcher: {
                // 0 to 10 are the user's rows and 11 to 21 the computer's: 14 is the computer's
                // row 3.
                const int i = pick(22);
                return {(i < 11 ? game::userNameLeft : game::cpuNameLeft) + pick(40), game::rowTop(i % 11) + pick(16)};
            }
            case Phase::BattingFirstDice:
                return chance(0.5) ? within(f.Picture7) : within(f.Picture8);
            case Phase::Closing:
                return within(f.Picture8);
            default:
                break;
            }
        }
        if (chance(0.3)) {
            // Nothing here asks whether a control is visible on the current screen, so points also
            // land where a hidden one lies.
            const tk::Control* controls[] = {&f.Picture2, &f.Picture3, &f.Picture6, &f.Picture7, &f.Picture8,
                                             &f.Picture9, &f.Label2(pick(44)), &f.Label3(pick(2)), &f.Label4,
                                             &f.Image1(pick(2)), &f.Text1, &f.Label1(pick(7))};
            const tk::Control* c = controls[pick(12)];
            const QPoint p = widgetOf(*c)->mapTo(widgetOf(f.form), QPoint(0, 0));
            // A control of zero width or height still gives pick() a valid range of one.
            return {p.x() + pick(std::max(1, c->width())), p.y() + pick(std::max(1, c->height()))};
        }
        // Gives x from -20 to 811 and y from -20 to 564, a margin of 20 beyond the 792 x 545 area
        // on every side.
        return {pick(832) - 20, pick(585) - 20};
    }

    // Without a focus widget the keys go to the form itself, so a key event never has a null
    // receiver.
    QWidget* keyTarget()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w : widgetOf(d_->f().form);
    }

    // Out of 100 events, on average 35 are moves, 20 press or release a button, 15 release a held
    // button or click, 15 click with nothing held, 5 are timer ticks, 6 type and 4 paste.
    void one()
    {
        Form1& f = d_->f();
        const int kind = pick(100);
        if (kind < 35) {
            const QPoint p = target();
            d_->move(p.x(), p.y());
        } else if (kind < 55) {
            const QPoint p = target();
            const Qt::MouseButton b = button();
            // A button already down is released instead of pressed again, so held_ keeps matching
            // what the window was told.
            if (held_.count(b))
                d_->release(p.x(), p.y(), b, mods()), held_.erase(b);
            else
                d_->press(p.x(), p.y(), b, mods()), held_.insert(b);
        } else if (kind < 70) {
            // Lets go at a fresh random point, so a drag can end anywhere. Only when nothing is
            // held does this become a full click, which keeps click() from pressing a button that
            // is already down.
            if (!held_.empty()) {
                const QPoint p = target();
                const Qt::MouseButton b = *held_.begin();
                held_.erase(b);
                d_->release(p.x(), p.y(), b, mods());
            } else {
                const QPoint p = target();
                d_->click(p.x(), p.y(), button(), mods());
            }
        } else if (kind < 85) {
            releaseAll();
            const QPoint p = target();
            d_->click(p.x(), p.y(), button(), mods());
        } else if (kind < 90) {
            // The tick is fired by hand, without waiting for the interval, and only while the game
            // has the timer running.
            if (f.Timer1.enabled())
                tk::testing::fire(f.Timer1);
        } else if (kind < 96) {
            QString text = hostile(static_cast<size_t>(pick(64)));
            // Typing sends events for every character, so the long texts are cut to 40 here; the
            // paste below delivers them whole.
            text.truncate(40);
            typeInto(keyTarget(), text);
            if (chance(0.3)) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                // The target is looked up again because the typing may have moved the focus.
                QCoreApplication::sendEvent(keyTarget(), &enter);
            }
        } else {
            QApplication::clipboard()->setText(hostile(static_cast<size_t>(pick(64))));
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString());
            QCoreApplication::sendEvent(keyTarget(), &paste);
        }
    }

    void releaseAll()
    {
        for (const Qt::MouseButton b : held_)
            d_->release(10, 10, b);
        held_.clear();
    }

    // Runs after every event and compares the game's separate records of the draft with each
    // other: phase, rosters, taken flags and, later, the name labels.
    void check()
    {
        Form1& f = d_->f();
        ASSERT_NE(f.phase, Phase::CpuPick) << "a run of computer picks outlived its event";
        // Phases are compared by their numeric value, so the order of the enum has to be the order
        // of play. Staying in the same phase is allowed.
        ASSERT_GE(static_cast<int>(f.phase), static_cast<int>(highest_)) << "the phase went back";
        highest_ = f.phase;

        const std::array<QString, 12>* rosters[4] = {&f.youroster, &f.cp1roster, &f.cp2roster, &f.cp3roster};
        std::set<QString> names;
        int picks = 0;
        for (int t = 0; t < 4; ++t) {
            int filled = 0;
            // Rounds run from 1 to 11; slot 0 of the 12 is not looked at.
            for (int r = 1; r <= 11; ++r) {
                const QString& name = (*rosters[t])[static_cast<size_t>(r)];
                if (name.isEmpty())
                    continue;
                ++filled;
                ++picks;
                ASSERT_NE(roster::byName(name), nullptr) << "team " << t << " round " << r;
                // The set is shared by all four teams, so a name held by two teams fails just like
                // one held twice by the same team.
                ASSERT_TRUE(names.insert(name).second) << "drafted twice: " << name.toStdString();
            }
            if (f.phase >= Phase::DraftDone) {
                ASSERT_EQ(filled, 11) << "team " << t;
            }
        }
        int taken = 0;
        for (int n = 1; n <= 44; ++n) {
            if (f.taken[static_cast<size_t>(n)] == 1) {
                ++taken;
                ASSERT_TRUE(names.count(roster::byNumber(n)->playername.toString())) << "taken but not picked: " << n;
            }
        }
        // Every flagged entry was found in a roster above; equal totals then rule out the reverse,
        // a roster name whose entry is not flagged.
        ASSERT_EQ(taken, picks);
        if (f.phase >= Phase::BattingOrder && f.phase < Phase::Closing) {
            for (int i = 0; i < 22; ++i)
                ASSERT_NE(roster::byName(f.Label2(i).caption()), nullptr) << "label " << i;
        }
    }

    std::mt19937_64 rng_;
    uint64_t seed_;
    int restarts_ = 0;
    EndRecorder end_;
    Phase highest_ = Phase::Lottery;
    std::set<Qt::MouseButton> held_;
    // Declared after end_, so it is destroyed first and end_ exists for the whole life of the
    // window.
    std::unique_ptr<Driver> d_;
};

// Closes every message box as soon as it is up, as a player would.
class Dismisser {
public:
    Dismisser()
    {
        // A zero timer fires whenever the event loop runs, including the nested loop of a modal
        // box, so an event blocked by a box can return. With no modal widget, or one that is not a
        // message box, the cast gives null and nothing happens.
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::Ok);
        });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

class EventStorm : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(EventStorm, TheGameHoldsTogether)
{
    // Must exist before the storm, so that it is already running when the first window opens.
    Dismisser dismisser;
    // Run 0 gets seed 1, run 1 gets 7778, run 2 gets 15555.
    Storm storm(static_cast<uint64_t>(GetParam()) * 7777 + 1);
    storm.run(kEventsPerRun);
}

INSTANTIATE_TEST_SUITE_P(Runs, EventStorm, ::testing::Range(0, kRuns));
