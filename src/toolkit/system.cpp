/*
 * Wraps the platform's message box, program exit and screen size, and holds the random generator.
 * The generator steps its state by a fixed odd constant and scrambles it through mix() for each
 * number; reseed() folds the clock and a growing counter into that state.
 */
#include "toolkit/system.h"

#include "toolkit/controls.h"
#include "toolkit/qtbridge_p.h"
#include "toolkit/testing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <chrono>
#include <random>

namespace tk {

void messageBox(Window& owner, const QString& text)
{
    // The calling handler has not returned yet, so its drawing is shown before exec() blocks.
    flushPending();
    QWidget* window = widgetOf(owner);
    QMessageBox box(QMessageBox::NoIcon, window ? window->windowTitle() : QString(), text, QMessageBox::Ok, window);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

namespace {
// Counted instead while a test's recorder lives.
int* endsRecorded = nullptr;
}  // namespace

void endProgram()
{
    if (endsRecorded)
        ++*endsRecorded;
    else
        QCoreApplication::exit(0);
}

testing::EndRecorder::EndRecorder() : previous_(endsRecorded) { endsRecorded = &calls; }

// Restores the recorder that was active before, so nested recorders must end in reverse order.
testing::EndRecorder::~EndRecorder() { endsRecorded = previous_; }

ScreenSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0};
    const QRect r = screen->geometry();
    return {r.width(), r.height()};
}

namespace {

uint64_t mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t systemClock()
{
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

uint64_t entropy()
{
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device() ^ systemClock();
}

}  // namespace

Random::Random() : Random(entropy(), systemClock) {}

// With the clock fixed at zero, reseed() depends on state and counter alone and stays repeatable.
Random::Random(uint64_t seed) : Random(seed, [] { return uint64_t{0}; }) {}

Random::Random(uint64_t seed, Clock clock) : state_(mix(seed)), clock_(std::move(clock)) {}

void Random::reseed()
{
    // The clock alone would repeat within one tick; the state and the counter keep the numbers apart.
    ++counter_;
    state_ = next() ^ mix(clock_() + counter_ * 0x9E3779B97F4A7C15ull);
}

uint64_t Random::next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    return mix(state_);
}

// Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53, below 1.
double Random::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace tk
