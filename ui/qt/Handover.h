#pragma once

// The hand-over of the keyboard from one window of the program to the next, as one state
// machine: each window is gone, presented (asked onto the screen, not there yet), on the screen,
// focused, hidden (by the program before it was ever on the screen) or leaving (hidden by the
// program, still on the screen until the next window has the focus, so that no key falls
// between the two). It hears the program's requests and the window system's events and asks the
// desktop for what follows from them; it keeps no clock of its own, only the named fallbacks
// below, each bounded. Plain C++, so that its cases run without a display.

#include <array>
#include <optional>
#include <vector>

namespace nw::ui::qt {

class Handover {
public:
    enum class State { Gone, Presented, OnScreen, Focused, Hidden, Leaving };

    // The bounded waits, each named by the fault it covers.
    enum class Fallback {
        // A window manager that never gives the focus to the next window would leave the
        // windows the program has hidden on the screen: they go anyway, counted from the time
        // the next window is on the screen.
        LeaveAnyway,
        // A window manager that never maps a window would hold the keys typed ahead for it for
        // ever: they answer it anyway.
        MapBound,
        // After a window came on the screen or became active again, a loss of the focus to no
        // window of the program is taken back: the second click of a double click that closed
        // a window falls on the desktop, for which a window manager takes the focus, and a
        // window manager that starts takes it for a window of its own. Later, the user may
        // have gone to another program on purpose.
        TakeBack,
    };
    static constexpr std::size_t kFallbacks = 3;

    // What the machine asks of the window system.
    class Desktop {
    public:
        virtual void takeFocus(int window) = 0;
        // Takes off the screen a window that the program has hidden.
        virtual void unmap(int window) = 0;
        // Puts back on the screen a window that another program took off.
        virtual void map(int window) = 0;
        // The keys typed ahead may go to the active window.
        virtual void keysGoOn() = 0;
        virtual void start(Fallback f) = 0;
        virtual void stop(Fallback f) = 0;

    protected:
        ~Desktop() = default;
    };

    // `holdsLeaving`: a window the program hides stays on the screen until the next one has the
    // focus (X11, where the focus would fall to the desktop between the two); otherwise it goes
    // at once.
    Handover(Desktop& desktop, bool holdsLeaving) : desktop_(desktop), holdsLeaving_(holdsLeaving)
    {
    }

    // The program's requests. `presented` returns whether the window was still on the screen.
    bool presented(int window);
    void activated(int window);
    void concealed(int window);

    // The window system's events.
    void mapped(int window);
    void unmapped(int window);
    void focusIn(int window);
    // The focus went to no window of the program.
    void focusOut();
    void expired(Fallback f);

    State state(int window) const;
    // Whether the keys typed ahead for this window wait until it is on the screen.
    bool waitsFor(int window) const;

private:
    struct Entry {
        State state = State::Gone;
        // Unmaps the program asked for whose event has not come yet.
        int ownUnmaps = 0;
        // On the screen, as the window system told last.
        bool mapped = false;
    };
    Entry& at(int window);
    bool running(Fallback f) const { return running_[static_cast<std::size_t>(f)]; }
    void start(Fallback f);
    void stop(Fallback f);
    bool wanted(int window) const;
    void take(int window);
    void leave();
    void unmap(int window);

    Desktop& desktop_;
    bool holdsLeaving_;
    std::vector<Entry> windows_;
    std::optional<int> active_;
    // The window presented last, until it is on the screen.
    std::optional<int> arriving_;
    std::array<bool, kFallbacks> running_{};
};

}  // namespace nw::ui::qt
