// Keys typed ahead of the windows wait in order and are handed on as windows come.

#include "ui/TypeAhead.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace nw {
namespace {

TEST(TypeAhead, KeysWaitInOrderUntilAWindowIsReadyAndNoneOvertakesAnother)
{
    ui::TypeAhead<std::string> keys;
    struct {
        std::vector<std::string> got;
    } s;
    int ready = 0;
    const auto readyWindow = [&]() -> int* { return ready ? &ready : nullptr; };
    // The Return that answered the last window has hidden it; the next is not yet on the screen.
    EXPECT_TRUE(keys.mustWait(false));
    keys.wait("Down");
    keys.wait("Alt+N");
    // A window on the screen, but keys wait already: the next key waits behind them.
    EXPECT_TRUE(keys.mustWait(true));
    keys.wait("Tab");
    keys.flush(readyWindow, [&](int& to, const std::string& k) {
        s.got.push_back(std::to_string(to) + " " + k);
    });
    EXPECT_TRUE(s.got.empty());
    // The window comes: the keys go to it in order until Alt+N leaves no window ready.
    ready = 1;
    keys.flush(readyWindow, [&](int& to, const std::string& k) {
        s.got.push_back(std::to_string(to) + " " + k);
        if (k == "Alt+N")
            ready = 0;
    });
    EXPECT_EQ(s.got, (std::vector<std::string>{"1 Down", "1 Alt+N"}));
    EXPECT_FALSE(keys.empty());
    ready = 2;
    keys.flush(readyWindow, [&](int& to, const std::string& k) {
        s.got.push_back(std::to_string(to) + " " + k);
    });
    EXPECT_EQ(s.got.back(), "2 Tab");
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(keys.mustWait(true));
}

TEST(TypeAhead, AKeyThatOpensANestedWindowLeavesTheRestToItsFlush)
{
    ui::TypeAhead<std::string> keys;
    for (const char* k : {"Alt+D", "Return", "Tab"})
        keys.wait(k);
    std::vector<std::string> got;
    int window = 1;
    const auto ready = [&]() -> int* { return &window; };
    std::function<void(int&, const std::string&)> deliver = [&](int& to, const std::string& k) {
        got.push_back(std::to_string(to) + " " + k);
        if (k == "Alt+D") {  // opens the help window, whose display flushes the rest
            window = 2;
            keys.flush(ready, deliver);
            window = 1;
        }
    };
    keys.flush(ready, deliver);
    EXPECT_EQ(got, (std::vector<std::string>{"1 Alt+D", "2 Return", "2 Tab"}));
}

}  // namespace
}  // namespace nw
