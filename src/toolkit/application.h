// The program's start: the application object, which opens the display.
#pragma once

#include <memory>

namespace tk {

// Opens the display and readies the controls. Where no display can be opened it says so in one
// line and ends the program with status 1.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the program ends; returns the program's exit status.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
