// Prints a line as each top-level window of the X server is mapped or unmapped:
//   map TITLE X Y WIDTH HEIGHT
//   unmap TITLE
// It listens to the server's structure events, so each line comes as the event happens. Under a
// window manager that puts each window in a frame of its own, the frame is what appears on the
// screen; the title and the client area's place on the screen are those of the program's window
// inside it.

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

bool isClient(Display* d, Window w)
{
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool has = XGetWindowProperty(d, w, wmState, 0, 2, False, AnyPropertyType, &type, &format,
                                        &count, &after, &data) == Success &&
                     type != None;
    if (data)
        XFree(data);
    return has;
}

// The program's window in a window manager's frame: the one that carries WM_STATE, else one that
// has a title (the manager may map its frame before it marks the window), or the window itself
// when no manager frames it.
Window client(Display* d, Window w, bool (*wanted)(Display*, Window), int depth = 0)
{
    if (wanted(d, w))
        return w;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (depth < 3 && XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i)
            found = client(d, children[i], wanted, depth + 1);
        if (children)
            XFree(children);
    }
    return found;
}

Window client(Display* d, Window w)
{
    if (const Window c = client(d, w, isClient))
        return c;
    if (const Window c =
            client(d, w, [](Display* dd, Window ww) { return !title(dd, ww).empty(); }))
        return c;
    return w;
}

}  // namespace

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xwatch: cannot open display\n");
        return 1;
    }
    // A window may be gone by the time it is looked at; that is no reason to stop watching.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    std::map<Window, std::string> titles;
    // Frames a window manager made, each with the program's window it put in it.
    std::map<Window, Window> framed;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ReparentNotify && e.xreparent.event == root && e.xreparent.parent != root) {
            // Told before the frame is mapped; a window shown only briefly may have left its
            // frame again by the time the frame's mapping is read.
            framed[e.xreparent.parent] = e.xreparent.window;
            titles[e.xreparent.parent] = title(d, e.xreparent.window);
            continue;
        }
        if (e.type == MapNotify && e.xmap.event == root) {
            const auto f = framed.find(e.xmap.window);
            const Window w = f != framed.end() ? f->second : client(d, e.xmap.window);
            XWindowAttributes a{};
            XGetWindowAttributes(d, w, &a);
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child);
            std::string t = title(d, w);
            if (t.empty())
                t = titles[e.xmap.window];
            titles[e.xmap.window] = t;
            std::printf("map %s %d %d %d %d\n", t.c_str(), x, y, a.width, a.height);
        } else if (e.type == UnmapNotify && e.xunmap.event == root && !e.xunmap.send_event) {
            std::printf("unmap %s\n", titles[e.xunmap.window].c_str());
        } else {
            continue;
        }
        std::fflush(stdout);
    }
}
