// Start-up benchmark on the X server in $DISPLAY, as a user meets the program: the real product
// binary and a minimal Qt dialog, started alternately, each timed from exec to the MapNotify of
// its window (with or without a window manager), and its peak memory (VmHWM) read once it has
// settled. Prints the medians, the medians of the pairwise ratios product/minimal, and the
// product's time from a Return on its opening window to the next window mapped.
//
// usage: namewise-startup-bench [-n PAIRS] [--cold] PRODUCT MINIMAL
//   --cold  each run gets a fresh, empty HOME and XDG_CACHE_HOME (under $TMPDIR, else /tmp,
//           removed after the run): no font or other user cache

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kProductTitle = "Namewise Version 5";
constexpr const char* kMinimalTitle = "ref";
// Long enough for the first frame to be drawn and for what follows the map to be done.
constexpr auto kSettle = 50ms;
constexpr auto kTimeout = 10s;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Windows come and go between the calls; a request on a window already gone is no fault.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

class Server {
public:
    Server() : d_(XOpenDisplay(nullptr))
    {
        if (!d_) {
            std::fprintf(stderr, "cannot open the X display; run under an X server (xvfb-run)\n");
            std::exit(1);
        }
        XSetErrorHandler(ignoreErrors);
        root_ = DefaultRootWindow(d_);
        utf8_ = XInternAtom(d_, "UTF8_STRING", False);
        netName_ = XInternAtom(d_, "_NET_WM_NAME", False);
        XSelectInput(d_, root_, SubstructureNotifyMask);
        XSync(d_, False);
    }
    ~Server() { XCloseDisplay(d_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Forgets the events of earlier runs.
    void drain() { XSync(d_, True); }

    // The top-level window whose title `wanted` accepts, at the moment it is mapped. A window
    // manager maps its frame on the root window and the client inside it, so each new top-level
    // window is also watched for its own map.
    template <class Wanted>
    std::optional<std::pair<Window, Clock::time_point>> waitForMap(Wanted wanted)
    {
        const auto deadline = Clock::now() + kTimeout;
        while (Clock::now() < deadline) {
            while (XPending(d_)) {
                XEvent e;
                XNextEvent(d_, &e);
                if (e.type == CreateNotify && e.xcreatewindow.parent == root_) {
                    XSelectInput(d_, e.xcreatewindow.window, StructureNotifyMask);
                } else if (e.type == MapNotify) {
                    const auto at = Clock::now();
                    if (wanted(title(e.xmap.window)))
                        return std::pair{e.xmap.window, at};
                }
            }
            pollfd p{ConnectionNumber(d_), POLLIN, 0};
            poll(&p, 1, 1);
        }
        return std::nullopt;
    }

    // Waits until `w` has the keyboard focus.
    bool waitForFocus(Window w)
    {
        const auto deadline = Clock::now() + 2s;
        while (Clock::now() < deadline) {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(d_, &focus, &revert);
            if (focus == w)
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    void pressReturn()
    {
        const KeyCode k = XKeysymToKeycode(d_, XK_Return);
        XTestFakeKeyEvent(d_, k, True, 0);
        XTestFakeKeyEvent(d_, k, False, 0);
        XFlush(d_);
    }

private:
    std::string title(Window w)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string out;
        if (XGetWindowProperty(d_, w, netName_, 0, 1024, False, utf8_, &type, &format, &count,
                               &after, &data) == Success &&
            data) {
            out.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        if (out.empty()) {
            char* name = nullptr;
            if (XFetchName(d_, w, &name) && name) {
                out = name;
                XFree(name);
            }
        }
        return out;
    }

    Display* d_;
    Window root_ = 0;
    Atom utf8_ = 0, netName_ = 0;
};

double peakMiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct Sample {
    double mapMs = 0;
    double peakMiB = 0;
    std::optional<double> keyMs;  // Return on the window to the next window mapped
};

class Run {
public:
    Run(const char* exe, bool cold)
    {
        for (char** e = environ; *e; ++e)
            if (!cold ||
                (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "XDG_CACHE_HOME=", 15) != 0))
                env_.emplace_back(*e);
        if (cold) {
            const char* tmp = std::getenv("TMPDIR");
            std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/namewise-bench-XXXXXX";
            if (!mkdtemp(dir.data())) {
                std::perror("mkdtemp");
                std::exit(1);
            }
            home_ = dir;
            env_.push_back("HOME=" + home_.string());
            env_.push_back("XDG_CACHE_HOME=" + (home_ / "cache").string());
        }
        std::vector<char*> envp;
        for (auto& s : env_)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(exe), nullptr};
        start_ = Clock::now();
        if (posix_spawn(&pid_, exe, &quiet, nullptr, argv, envp.data()) != 0) {
            std::fprintf(stderr, "cannot start %s\n", exe);
            std::exit(1);
        }
        posix_spawn_file_actions_destroy(&quiet);
    }
    ~Run()
    {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        if (!home_.empty())
            std::filesystem::remove_all(home_);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point start() const { return start_; }

private:
    std::vector<std::string> env_;
    std::filesystem::path home_;
    pid_t pid_ = 0;
    Clock::time_point start_;
};

Sample runOnce(Server& x, const char* exe, const std::string& title, bool cold, bool key)
{
    x.drain();
    Run run(exe, cold);
    const auto mapped = x.waitForMap([&](const std::string& t) { return t == title; });
    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window titled \"%s\"\n", exe, title.c_str());
        std::exit(1);
    }
    Sample s;
    s.mapMs = ms(mapped->second - run.start());
    std::this_thread::sleep_for(kSettle);
    s.peakMiB = peakMiB(run.pid());
    if (key && x.waitForFocus(mapped->first)) {
        x.pressReturn();
        const auto pressed = Clock::now();
        const auto next =
            x.waitForMap([&](const std::string& t) { return !t.empty() && t != title; });
        if (next)
            s.keyMs = ms(next->second - pressed);
    }
    return s;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Figures {
    std::vector<double> map, peak;
};

void printSide(const char* name, const Figures& f)
{
    std::printf("%s: map ms median %.1f (min %.1f, max %.1f); peak MiB median %.1f\n", name,
                median(f.map), *std::min_element(f.map.begin(), f.map.end()),
                *std::max_element(f.map.begin(), f.map.end()), median(f.peak));
}

}  // namespace

int main(int argc, char** argv)
{
    int pairs = 15;
    bool cold = false;
    std::vector<const char*> exes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--cold") == 0)
            cold = true;
        else
            exes.push_back(argv[i]);
    }
    if (exes.size() != 2) {
        std::fprintf(stderr, "usage: %s [-n PAIRS] [--cold] PRODUCT MINIMAL\n", argv[0]);
        return 2;
    }
    Server x;
    // Once each first, so that both find their files in the page cache.
    runOnce(x, exes[0], kProductTitle, cold, false);
    runOnce(x, exes[1], kMinimalTitle, cold, false);
    Figures product, minimal;
    std::vector<double> mapRatio, peakRatio, key;
    int noKey = 0;
    for (int i = 0; i < pairs; ++i) {
        const Sample p = runOnce(x, exes[0], kProductTitle, cold, true);
        const Sample m = runOnce(x, exes[1], kMinimalTitle, cold, false);
        product.map.push_back(p.mapMs);
        product.peak.push_back(p.peakMiB);
        minimal.map.push_back(m.mapMs);
        minimal.peak.push_back(m.peakMiB);
        mapRatio.push_back(p.mapMs / m.mapMs);
        peakRatio.push_back(p.peakMiB / m.peakMiB);
        if (p.keyMs)
            key.push_back(*p.keyMs);
        else
            ++noKey;
    }
    const char* display = std::getenv("DISPLAY");
    std::printf("%d pairs on display %s, %s font cache\n", pairs, display ? display : "?",
                cold ? "cold (fresh HOME and XDG_CACHE_HOME each run)" : "warm");
    printSide("product", product);
    printSide("minimal dialog", minimal);
    if (!key.empty())
        std::printf("Return on the opening window to the next window mapped: median %.2f ms, "
                    "worst %.2f ms; %d of %d runs never had the focus\n",
                    median(key), *std::max_element(key.begin(), key.end()), noKey, pairs);
    else
        std::printf("Return on the opening window: the window never had the keyboard focus\n");
    std::printf("ratio product/minimal map median %.3f; peak memory median %.3f\n",
                median(mapRatio), median(peakRatio));
    return 0;
}
