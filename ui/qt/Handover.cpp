#include "ui/qt/Handover.h"

namespace nw::ui::qt {

Handover::Entry& Handover::at(int window)
{
    const auto i = static_cast<std::size_t>(window);
    if (i >= windows_.size())
        windows_.resize(i + 1);
    return windows_[i];
}

Handover::State Handover::state(int window) const
{
    const auto i = static_cast<std::size_t>(window);
    return i < windows_.size() ? windows_[i].state : State::Gone;
}

bool Handover::wanted(int window) const
{
    const State s = state(window);
    return s == State::Presented || s == State::OnScreen || s == State::Focused;
}

bool Handover::waitsFor(int window) const
{
    return arriving_ == window && running(Fallback::MapBound);
}

void Handover::start(Fallback f)
{
    running_[static_cast<std::size_t>(f)] = true;
    desktop_.start(f);
}

void Handover::stop(Fallback f)
{
    if (!running(f))
        return;
    running_[static_cast<std::size_t>(f)] = false;
    desktop_.stop(f);
}

bool Handover::presented(int window)
{
    Entry& e = at(window);
    const bool stillUp = e.state == State::Leaving;
    arriving_ = window;
    if (e.mapped && stillUp) {
        e.state = State::OnScreen;
        arriving_.reset();
        stop(Fallback::MapBound);
        return true;
    }
    e.state = State::Presented;
    start(Fallback::MapBound);
    return stillUp;
}

void Handover::activated(int window)
{
    active_ = window;
    const State s = state(window);
    if (s == State::Focused) {
        leave();
        start(Fallback::TakeBack);
    } else if (s == State::OnScreen) {
        // Still on the screen: active again under a window that has gone, or shown again
        // before it had gone.
        start(Fallback::TakeBack);
        take(window);
    }
}

void Handover::concealed(int window)
{
    Entry& e = at(window);
    if (!wanted(window))
        return;
    if (arriving_ == window)
        arriving_.reset();
    if (e.state == State::Presented) {
        // Not on the screen yet: no key can fall to it, and it must not come there later.
        e.state = State::Hidden;
        unmap(window);
        return;
    }
    if (!holdsLeaving_) {
        e.state = State::Gone;
        unmap(window);
        return;
    }
    e.state = State::Leaving;
    start(Fallback::LeaveAnyway);
}

void Handover::mapped(int window)
{
    Entry& e = at(window);
    e.mapped = true;
    if (e.state == State::Hidden || e.state == State::Gone) {
        // Mapped late by a window manager that read the request after the window had gone.
        unmap(window);
        return;
    }
    if (e.state != State::Presented)
        return;
    e.state = State::OnScreen;
    if (arriving_ == window) {
        arriving_.reset();
        if (running(Fallback::MapBound)) {
            stop(Fallback::MapBound);
            desktop_.keysGoOn();
        }
    }
    if (active_ == window) {
        start(Fallback::TakeBack);
        take(window);
    }
}

void Handover::unmapped(int window)
{
    Entry& e = at(window);
    e.mapped = false;
    if (e.ownUnmaps > 0) {
        --e.ownUnmaps;
        return;
    }
    if (e.state == State::Leaving || e.state == State::Hidden) {
        e.state = State::Gone;
        return;
    }
    if (e.state == State::OnScreen || e.state == State::Focused) {
        // Taken off the screen by another program, or by a window manager that starts and
        // takes the window into its frame: the window the program waits on comes back.
        e.state = State::Presented;
        desktop_.map(window);
    }
}

void Handover::focusIn(int window)
{
    // Only a window on the screen takes the focus, whether or not it has been told yet.
    if (state(window) == State::Presented)
        mapped(window);
    for (Entry& e : windows_)
        if (e.state == State::Focused)
            e.state = State::OnScreen;
    Entry& e = at(window);
    if (e.state == State::OnScreen)
        e.state = State::Focused;
    if (!active_)
        return;
    if (*active_ == window) {
        if (e.state == State::Focused)
            leave();
        return;
    }
    // A window manager that lags behind gives the focus to a window just hidden, or to one
    // underneath: the active window takes it once it is on the screen.
    if (state(*active_) == State::OnScreen)
        take(*active_);
}

void Handover::focusOut()
{
    for (Entry& e : windows_)
        if (e.state == State::Focused)
            e.state = State::OnScreen;
    if (active_ && running(Fallback::TakeBack) && state(*active_) == State::OnScreen)
        take(*active_);
}

void Handover::expired(Fallback f)
{
    running_[static_cast<std::size_t>(f)] = false;
    switch (f) {
    case Fallback::LeaveAnyway:
        if (arriving_ && state(*arriving_) == State::Presented)
            start(Fallback::LeaveAnyway);
        else
            leave();
        break;
    case Fallback::MapBound:
        desktop_.keysGoOn();
        break;
    case Fallback::TakeBack:
        break;
    }
}

void Handover::take(int window) { desktop_.takeFocus(window); }

void Handover::leave()
{
    stop(Fallback::LeaveAnyway);
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i].state == State::Leaving) {
            windows_[i].state = State::Gone;
            unmap(static_cast<int>(i));
        }
}

void Handover::unmap(int window)
{
    Entry& e = at(window);
    if (e.mapped)
        ++e.ownUnmaps;
    e.mapped = false;
    if (e.state == State::Hidden)
        e.state = State::Gone;
    desktop_.unmap(window);
}

}  // namespace nw::ui::qt
