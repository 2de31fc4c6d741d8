#pragma once

// Keys typed ahead of the windows, for a backend whose windows take a while to come on the
// screen after the program shows them (a window manager maps and focuses them in its own time).
// A key that comes while no window waits for input, or before the window that would answer it
// is on the screen, waits, and so does every key after it, so that no key overtakes another;
// they are handed on in the order they came as windows come, until one of them leaves no window
// ready again. `Key` is the backend's own record of a key.

#include <deque>
#include <utility>

namespace nw::ui {

template <class Key> class TypeAhead {
public:
    // Whether a key that comes now must wait: no window is ready, or keys wait already.
    bool mustWait(bool windowReady) const { return !windowReady || !waiting_.empty(); }
    void wait(Key k) { waiting_.push_back(std::move(k)); }
    bool empty() const { return waiting_.empty(); }

    // Hands the waiting keys on, one at a time, while `ready` gives a window to hand them to
    // (a pointer, null for none); a key may hide its window, or open another that flushes
    // the rest itself.
    template <class Ready, class Deliver> void flush(Ready ready, Deliver deliver)
    {
        while (!waiting_.empty()) {
            auto* to = ready();
            if (!to)
                return;
            Key k = std::move(waiting_.front());
            waiting_.pop_front();
            deliver(*to, k);
        }
    }

private:
    std::deque<Key> waiting_;
};

}  // namespace nw::ui
