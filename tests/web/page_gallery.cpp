// The page's gallery: every window drawn by the browser's backend as at its first showing in a
// fresh run (presented, given its focus, its Activate run once on the initial flow state), one
// at a time, each held until the test has taken its picture (Module.nwGallery).

#include "flow/Program.h"
#include "screens/Windows.h"
#include "ui/ScreenHost.h"
#include "ui/web/WebBackend.h"

#include <emscripten.h>

#include <string>

// clang-format off
EM_ASYNC_JS(void, nw_pictured, (const char* name), {
    await Module.nwGallery.shown(UTF8ToString(name));
});
// clang-format on

int main()
{
    static nw::ui::WebBackend backend;
    static nw::ui::ScreenHost host(backend, nw::allWindows());
    backend.attach(host);
    static nw::Program program(host);
    for (std::size_t i = 0; i < host.registry().size(); ++i) {
        nw::ui::Window& w = host.window(static_cast<int>(i));
        backend.present(w, true);
        backend.activate(w);
        if (w.def().activate)
            w.def().activate(program, w);
        backend.handlerDone();
        nw_pictured(std::string(w.def().name).c_str());
        backend.conceal(w);
    }
    nw_pictured("");
}
