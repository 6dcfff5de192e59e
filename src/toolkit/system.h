// What the game needs of the platform besides its controls.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace tk {

class Window;

// A modal message box with the text alone, one OK button and the caption "Quillaby". Returns when
// it is dismissed.
void messageBox(Window& owner, const QString& text);

// Ends the program at once.
void endProgram();

// The whole screen, in pixels.
struct ScreenSize {
    int width;
    int height;
};
ScreenSize screenSize();

// The game's random numbers. Seeded once; each reseed stirs the clock and a counter into the state,
// so numbers that follow one another within one clock tick stay independent and uniform.
class Random {
public:
    using Clock = std::function<uint64_t()>;
    // Seeded from the system's entropy and clock.
    Random();
    // A fixed seed and a fixed clock: the same sequence every run.
    explicit Random(uint64_t seed);
    Random(uint64_t seed, Clock clock);

    void reseed();
    // Uniform in [0, 1).
    double uniform();
    // The whole part of uniform() * n, plus one: 1..n.
    int oneTo(int n) { return static_cast<int>(uniform() * n) + 1; }
    // The whole part of uniform() * n: 0..n-1.
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    uint64_t next();
    uint64_t state_;
    uint64_t counter_ = 0;
    Clock clock_;
};

}  // namespace tk
