#include "toolkit/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace tk {

namespace {

// A message that Qt gave while the application was being made.
struct Held {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

std::mutex heldLock;
std::vector<Held> held;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt gives up when no platform can open a display, with a message that blames the
        // installation and an abort; the player needs to know what is missing.
        std::fputs("Quillaby needs a graphical desktop session: no display could be opened.\n", stderr);
        std::_Exit(1);
    }
    const auto str = [](const char* s) { return std::string(s ? s : ""); };
    const std::lock_guard lock(heldLock);
    held.push_back({type, str(context.file), str(context.function), str(context.category), context.line, text});
}

}  // namespace

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv)
{
    // Qt's warnings on the way to that failure would only repeat it, so they wait until the
    // display is open and are given then.
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileStarting);
    impl_ = std::make_unique<Impl>(argc, argv);
    qInstallMessageHandler(previous);
    const std::lock_guard lock(heldLock);
    const auto str = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    for (const Held& m : held) {
        const QMessageLogContext context(str(m.file), m.line, str(m.function), str(m.category));
        if (previous)
            previous(m.type, context, m.text);
    }
    held.clear();
}

Application::~Application() = default;

int Application::run() { return QApplication::exec(); }

}  // namespace tk
