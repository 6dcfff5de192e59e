// The frame extents under X, asked with the EWMH request before the window is mapped.
#include "toolkit/wmframe_p.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <thread>
#include <type_traits>
#include <xcb/xcb.h>

namespace tk {

namespace {

// The calls are taken from the libxcb that Qt's X platform has loaded, not linked: a library
// linked in ahead of Qt's would lengthen every symbol lookup of the start, also where the game
// never asks (the tests' offscreen platform).
struct Xcb {
    decltype(&::xcb_intern_atom) intern_atom;
    decltype(&::xcb_intern_atom_reply) intern_atom_reply;
    decltype(&::xcb_get_property) get_property;
    decltype(&::xcb_get_property_reply) get_property_reply;
    decltype(&::xcb_get_property_value) get_property_value;
    decltype(&::xcb_get_property_value_length) get_property_value_length;
    decltype(&::xcb_get_geometry) get_geometry;
    decltype(&::xcb_get_geometry_reply) get_geometry_reply;
    decltype(&::xcb_send_event) send_event;
    decltype(&::xcb_flush) flush;
};

const Xcb* loadedXcb()
{
    static const std::optional<Xcb> xcb = []() -> std::optional<Xcb> {
        void* lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (!lib)
            return std::nullopt;
        bool all = true;
        const auto get = [&](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, name));
            all = all && f;
        };
        Xcb x{};
        get(x.intern_atom, "xcb_intern_atom");
        get(x.intern_atom_reply, "xcb_intern_atom_reply");
        get(x.get_property, "xcb_get_property");
        get(x.get_property_reply, "xcb_get_property_reply");
        get(x.get_property_value, "xcb_get_property_value");
        get(x.get_property_value_length, "xcb_get_property_value_length");
        get(x.get_geometry, "xcb_get_geometry");
        get(x.get_geometry_reply, "xcb_get_geometry_reply");
        get(x.send_event, "xcb_send_event");
        get(x.flush, "xcb_flush");
        return all ? std::optional<Xcb>(x) : std::nullopt;
    }();
    return xcb ? &*xcb : nullptr;
}

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(const Xcb& x, xcb_connection_t* c, const char* name)
{
    const auto r = reply(x.intern_atom_reply(c, x.intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Reply<xcb_get_property_reply_t> property(const Xcb& x, xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                         xcb_atom_t type, uint32_t longs)
{
    return reply(x.get_property_reply(c, x.get_property(c, 0, w, name, type, 0, longs), nullptr));
}

}  // namespace

std::optional<QMargins> frameBeforeMap(QWidget* top)
{
    // The offscreen platform answers as X11 too, without a connection of its own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || top->isVisible())
        return std::nullopt;
    const Xcb* xcb = loadedXcb();
    if (!xcb)
        return std::nullopt;
    const Xcb& x = *xcb;
    xcb_connection_t* c = x11->connection();
    const auto window = static_cast<xcb_window_t>(top->winId());
    const auto geometry = reply(x.get_geometry_reply(c, x.get_geometry(c, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    const xcb_atom_t request = atom(x, c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(x, c, "_NET_FRAME_EXTENTS");

    const auto supported = property(x, c, root, atom(x, c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported || supported->format != 32)
        return std::nullopt;
    const auto* atoms = static_cast<const xcb_atom_t*>(x.get_property_value(supported.get()));
    const int count = x.get_property_value_length(supported.get()) / 4;
    if (std::find(atoms, atoms + count, request) == atoms + count)
        return std::nullopt;

    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = window;
    ask.type = request;
    x.send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    x.flush(c);

    // The answer is a property on the window. Qt's own thread reads this connection's events, so the
    // property is polled rather than waited for; the bound keeps a silent window manager from
    // holding up the start.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    const qreal ratio = top->windowHandle() ? top->windowHandle()->devicePixelRatio() : 1.0;
    for (;;) {
        const auto frame = property(x, c, window, extents, XCB_ATOM_CARDINAL, 4);
        if (frame && frame->format == 32 && x.get_property_value_length(frame.get()) == 16) {
            const auto* v = static_cast<const uint32_t*>(x.get_property_value(frame.get()));
            const auto logical = [ratio](uint32_t native) { return static_cast<int>(std::lround(native / ratio)); };
            // The property reads left, right, top, bottom.
            return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
        }
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace tk
