#include "ui/qt/X11Window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <utility>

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
        // Waits for the server if the reply has not arrived. A cookie's reply can be fetched just
        // once, so asked is cleared first; after a failed reply the atom stays none and the next
        // call sends a new request.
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

// The program's top-level widget of a native window, or null.
QWidget* topLevel(xcb_window_t id)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id)
            return w;
    return nullptr;
}

// What the server tells of the program's windows: one destroyed by another client, one mapped
// by the window manager while its widget is hidden, one taken off the screen, and the focus
// leaving them. Each reported to the window itself (its structure events), not to a parent.
class WindowsFilter final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7F) {
        case XCB_DESTROY_NOTIFY: {
            const auto* d = reinterpret_cast<const xcb_destroy_notify_event_t*>(e);
            QWidget* w = d->event == d->window ? topLevel(d->window) : nullptr;
            if (!w || !onDestroyed)
                return false;
            onDestroyed(*w);
            return true;
        }
        case XCB_MAP_NOTIFY: {
            const auto* m = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            const QWidget* w = m->event == m->window ? topLevel(m->window) : nullptr;
            if (!keepHidden || !w || w->isVisible())
                return false;
            withdraw(m->window);
            return true;  // the toolkit never learns of the mapping
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* u = reinterpret_cast<const xcb_unmap_notify_event_t*>(e);
            QWidget* w = u->event == u->window ? topLevel(u->window) : nullptr;
            // One sent by another client (the top bit) tells the window manager, not the server.
            if (w && unmapped && !(e->response_type & 0x80))
                unmapped(*w);
            return false;
        }
        case XCB_FOCUS_OUT: {
            const auto* f = reinterpret_cast<const xcb_focus_out_event_t*>(e);
            const bool grab = f->mode == XCB_NOTIFY_MODE_GRAB || f->mode == XCB_NOTIFY_MODE_UNGRAB;
            const bool within =
                f->detail == XCB_NOTIFY_DETAIL_INFERIOR || f->detail == XCB_NOTIFY_DETAIL_POINTER;
            if (!grab && !within && focusLeft && topLevel(f->event))
                focusLeft();
            return false;
        }
        default:
            return false;
        }
    }

    void (*onDestroyed)(QWidget&) = nullptr;
    // A window mapped while its widget is hidden goes again.
    bool keepHidden = false;
    std::function<void(QWidget&)> unmapped;
    std::function<void()> focusLeft;

private:
    // As the toolkit withdraws a window: unmapped, and the manager told by a synthetic
    // UnmapNotify on the root.
    static void withdraw(xcb_window_t id)
    {
        xcb_connection_t* c = connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_unmap_window(c, id);
        xcb_unmap_notify_event_t told{};
        told.response_type = XCB_UNMAP_NOTIFY;
        told.event = root;
        told.window = id;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&told));
        xcb_flush(c);
    }
};

// The one filter of the program's windows, installed at its first use.
WindowsFilter& windowsFilter()
{
    static WindowsFilter filter;
    static const bool installed = (qGuiApp->installNativeEventFilter(&filter), true);
    (void)installed;
    return filter;
}

// The server sends the keys held down right after each focus change on a window that asked
// for them, before any key event that follows.
class KeymapFilter final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !keys)
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) != XCB_KEYMAP_NOTIFY)
            return false;
        // A bit for each keycode from 8 up, the first eight (never a key) left out.
        const auto* k = reinterpret_cast<const xcb_keymap_notify_event_t*>(e);
        keys([k](unsigned code) {
            return code >= 8 && code < 256 && ((k->keys[code / 8 - 1] >> (code % 8)) & 1) != 0;
        });
        return true;
    }

    std::function<void(const std::function<bool(unsigned)>&)> keys;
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
    // A sizable window gets functions 4|2 = 6 and decorations 2|8|4 = 14; a fixed one gets 4 and
    // 10.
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

void reportKeysAtFocus(QWidget& window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_window_attributes_reply_t* now =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!now)
        return;
    const std::uint32_t events = now->your_event_mask | XCB_EVENT_MASK_KEYMAP_STATE;
    if (events != now->your_event_mask)
        xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &events);
    std::free(now);
}

void watchKeysAtFocus(std::function<void(const std::function<bool(unsigned)>& down)> keys)
{
    if (!connection())
        return;
    static KeymapFilter filter;
    static const bool installed = (qGuiApp->installNativeEventFilter(&filter), true);
    (void)installed;
    filter.keys = std::move(keys);
}

bool repeatHeldKeysAsPresses()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    constexpr char kXkb[] = "XKEYBOARD";
    xcb_query_extension_reply_t* xkb =
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kXkb - 1, kXkb), nullptr);
    const bool present = xkb && xkb->present;
    const std::uint8_t opcode = present ? xkb->major_opcode : 0;
    std::free(xkb);
    if (!present)
        return false;
    // XkbPerClientFlags with the detectable auto-repeat flag, for the core keyboard. libxcb's
    // XKB binding is a library of its own; Qt has already told the server it speaks XKB.
    struct Request {
        std::uint8_t major, minor;
        std::uint16_t length, device;
        std::uint8_t pad[2];
        std::uint32_t change, value, controlsToChange, autoControls, autoControlValues;
    } request{};
    static_assert(sizeof(Request) == 28);
    constexpr std::uint8_t kPerClientFlags = 21;
    constexpr std::uint16_t kCoreKeyboard = 0x100;
    constexpr std::uint32_t kDetectableAutoRepeat = 1;
    request.major = opcode;
    request.minor = kPerClientFlags;
    request.length = sizeof(Request) / 4;
    request.device = kCoreKeyboard;
    request.change = kDetectableAutoRepeat;
    request.value = kDetectableAutoRepeat;
    // xcb_send_request may use the two vectors before the one it is given.
    std::array<iovec, 3> parts{};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    xcb_protocol_request_t raw{1, nullptr, kPerClientFlags, 0};
    const unsigned sequence =
        xcb_send_request(c, XCB_REQUEST_CHECKED | XCB_REQUEST_RAW, parts.data() + 2, &raw);
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(c, sequence, &error);
    // The reply: type, device, sequence, length, then the flags supported and their values.
    bool on = false;
    if (reply) {
        std::uint32_t flags[2];
        std::memcpy(flags, static_cast<const char*>(reply) + 8, sizeof flags);
        on = (flags[0] & flags[1] & kDetectableAutoRepeat) != 0;
    }
    std::free(reply);
    std::free(error);
    return on;
}

void takeFocus(QWidget& window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_input_focus_reply_t* now =
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool has = now && now->focus == id;
    std::free(now);
    if (has)
        return;
    // Checked, so that a window the manager has not yet put on the screen fails quietly. The
    // time of the request is the server's: the window manager's own focus change, for the click
    // that came before the window, carries a later time than any the program has seen.
    const xcb_void_cookie_t cookie =
        xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    std::free(xcb_request_check(c, cookie));
}

void map(QWidget& window)
{
    xcb_connection_t* c = connection();
    if (!c || !window.internalWinId())
        return;
    xcb_map_window(c, static_cast<xcb_window_t>(window.internalWinId()));
    xcb_flush(c);
}

void watchWindows(std::function<void(QWidget& window)> unmapped, std::function<void()> focusLeft)
{
    if (!connection())
        return;
    WindowsFilter& filter = windowsFilter();
    filter.unmapped = std::move(unmapped);
    filter.focusLeft = std::move(focusLeft);
}

void keepHiddenWindowsOff()
{
    if (!connection())
        return;
    windowsFilter().keepHidden = true;
}

void watchDestruction(void (*destroyed)(QWidget& window))
{
    if (!connection())
        return;
    windowsFilter().onDestroyed = destroyed;
}

bool serverAnswers()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
}

}  // namespace nw::ui::qt::x11
