// Prints a line as each top-level window of the X server is mapped or unmapped:
//   map TITLE X Y WIDTH HEIGHT
//   unmap TITLE
// It listens to the server's structure events, so each line comes as the event happens.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::string title(Display* d, Window w)
{
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        out.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (out.empty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) {
            out = name;
            XFree(name);
        }
    }
    return out;
}

}  // namespace

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xwatch: cannot open display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    std::map<Window, std::string> titles;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && e.xmap.event == root) {
            const Window w = e.xmap.window;
            XWindowAttributes a;
            XGetWindowAttributes(d, w, &a);
            const std::string t = title(d, w);
            titles[w] = t;
            std::printf("map %s %d %d %d %d\n", t.c_str(), a.x, a.y, a.width, a.height);
        } else if (e.type == UnmapNotify && e.xunmap.event == root && !e.xunmap.send_event) {
            std::printf("unmap %s\n", titles[e.xunmap.window].c_str());
        } else {
            continue;
        }
        std::fflush(stdout);
    }
}
