#include "ui/qt/X11Window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace nw::ui::qt::x11 {

namespace {

xcb_connection_t* connection()
{
    const auto* x =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

constexpr char kMotifHints[] = "_MOTIF_WM_HINTS";

// The atom is asked for once, the answer read when it is first needed.
struct MotifAtom {
    xcb_intern_atom_cookie_t cookie{};
    bool asked = false;
    xcb_atom_t atom = XCB_ATOM_NONE;
} motif;

xcb_atom_t motifAtom(xcb_connection_t* c)
{
    if (!motif.asked)
        prepare();
    if (motif.atom == XCB_ATOM_NONE && motif.asked) {
        motif.asked = false;
        if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, motif.cookie, nullptr)) {
            motif.atom = r->atom;
            std::free(r);
        }
    }
    return motif.atom;
}

// The Motif window manager hints, as window managers read them.
enum : std::uint32_t {
    kHintFunctions = 1u << 0,
    kHintDecorations = 1u << 1,
    kFunctionResize = 1u << 1,
    kFunctionMove = 1u << 2,
    kDecorBorder = 1u << 1,
    kDecorResizeHandle = 1u << 2,
    kDecorTitle = 1u << 3,
};

void (*onDestroyed)(QWidget&) = nullptr;

class DestroyFilter final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* d = reinterpret_cast<const xcb_destroy_notify_event_t*>(e);
        // Reported to the window itself (its structure events), not to a parent.
        if (d->event != d->window)
            return false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == d->window && onDestroyed) {
                onDestroyed(*w);
                return true;
            }
        return false;
    }
};

}  // namespace

void preferOverWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

bool running() { return connection() != nullptr; }

void prepare()
{
    xcb_connection_t* c = connection();
    if (!c || motif.asked || motif.atom != XCB_ATOM_NONE)
        return;
    motif.cookie = xcb_intern_atom(c, 0, sizeof kMotifHints - 1, kMotifHints);
    motif.asked = true;
}

void setCaptionOnly(QWidget& window, bool sizable)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t atom = motifAtom(c);
    if (atom == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::array<std::uint32_t, 5> hints{
        kHintFunctions | kHintDecorations,
        kFunctionMove | (sizable ? kFunctionResize : 0u),
        kDecorBorder | kDecorTitle | (sizable ? kDecorResizeHandle : 0u),
        0,
        0,
    };
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
}

void watchDestruction(void (*destroyed)(QWidget& window))
{
    if (!connection())
        return;
    onDestroyed = destroyed;
    static DestroyFilter filter;
    qGuiApp->installNativeEventFilter(&filter);
}

bool serverAnswers()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
}

}  // namespace nw::ui::qt::x11
