#pragma once

// The real windows on the Qt backend, offscreen, outside the flow: one window is shown modally
// and a list of steps is carried out on it, each once the innermost display's window is active.

#include "flow/Program.h"
#include "screens/Windows.h"
#include "ui/ScreenHost.h"
#include "ui/qt/QtBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace nw::test {

class RecordingBackend : public ui::QtBackend {
public:
    void event(ui::HostEvent e, const ui::Window& w) override
    {
        const char* what = e == ui::HostEvent::Show   ? "show "
                           : e == ui::HostEvent::Hide ? "hide "
                                                      : "activate ";
        events.push_back(what + std::string(w.def().name));
    }
    std::vector<std::string> events;
};

using Step = std::function<void()>;

class QtHost {
public:
    QtHost() : host_(backend_, allWindows()), program_(host_) { backend_.attach(host_); }
    // A test ends with every display returned and no window up; a window left up is named,
    // then hidden, so that the next test starts from a quiet host.
    ~QtHost()
    {
        EXPECT_EQ(host_.depth(), 0u) << "a display has not returned";
        for (int id = 0; id < win::Count; ++id)
            if (ui::Window* w = host_.existing(id); w && w->visible()) {
                ADD_FAILURE() << w->def().name << " is left up";
                host_.hide(id);
            }
    }

    FlowState& state() { return program_.state; }
    ui::ScreenHost& host() { return host_; }
    std::vector<std::string>& events() { return backend_.events; }
    ui::Window& window(win::Id id) { return host_.window(id); }
    QWidget* widget(win::Id id) { return backend_.widget(host_.window(id)); }
    QWidget* control(win::Id id, const char* name)
    {
        QWidget* top = widget(id);
        QWidget* c = top ? top->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
        if (!c)
            ADD_FAILURE() << "no widget " << name;
        return c;
    }
    // The name of the control that has the keyboard focus.
    std::string focus() const
    {
        const QWidget* f = QApplication::focusWidget();
        return f ? f->objectName().toStdString() : std::string("(none)");
    }

    // Shows the window modally and carries out the steps; returns once it has been hidden.
    // Steps left over mean the window was hidden too early.
    void show(win::Id id, std::vector<Step> steps)
    {
        steps_ = std::move(steps);
        at_ = 0;
        waiting_.start();
        displaying_ = true;
        schedule();
        host_.show(id);
        displaying_ = false;
        EXPECT_EQ(at_, steps_.size()) << "the window was hidden before every step had run";
        steps_.clear();
    }

private:
    void schedule()
    {
        // Tied to this host, so that a step left pending dies with it.
        QTimer::singleShot(1, &timers_, [this] { tick(); });
    }

    void tick()
    {
        if (!displaying_)
            return;
        // The next step may run inside a display that this one opens.
        schedule();
        ui::Window* active = host_.active();
        QWidget* top = active ? backend_.widget(*active) : nullptr;
        if (waiting_.elapsed() > kPatienceMs) {
            // The display waits for input that no step can give: a window hidden or closed
            // behind the host's back, or never activated.
            std::fprintf(stderr, "step %zu of %zu on %s: the display %s\n", at_ + 1, steps_.size(),
                         active ? std::string(active->def().name).c_str() : "no window",
                         at_ < steps_.size() ? "never took it" : "was not left after the last");
            std::_Exit(1);
        }
        if (!top || at_ >= steps_.size())
            return;
        // A step that waits on events (QTRY_VERIFY) lets this timer run meanwhile; the next step
        // runs only in a display that the running one has opened, never beside it.
        if (!running_.empty() && host_.depth() <= running_.back())
            return;
        // The offscreen platform does not deactivate a window that is hidden, so Qt takes one
        // that is shown again for active already and does not activate it; a window manager
        // would have.
        if (QApplication::activeWindow() != top &&
            QGuiApplication::focusWindow() == top->windowHandle())
            QApplication::setActiveWindow(top);
        if (QApplication::activeWindow() != top || !QApplication::focusWidget())
            return;
        waiting_.start();
        const Step step = steps_[at_++];
        running_.push_back(host_.depth());
        step();
        running_.pop_back();
    }

    RecordingBackend backend_;
    ui::ScreenHost host_;
    Program program_;
    std::vector<Step> steps_;
    std::size_t at_ = 0;
    // The depth of the host's displays at which each step still running began, innermost last.
    std::vector<std::size_t> running_;
    bool displaying_ = false;
    static constexpr qint64 kPatienceMs = 10000;
    QElapsedTimer waiting_;
    QObject timers_;
};

// A key pressed and released at the control that has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

}  // namespace nw::test
