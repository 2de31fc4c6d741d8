// Namewise in the browser: the program on the page's backend, started when the page has loaded.

#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "ui/ScreenHost.h"
#include "ui/web/WebBackend.h"

int main()
{
    // Alive as long as the page: Main never returns.
    static nw::ui::WebBackend backend;
    static nw::ui::ScreenHost host(backend, nw::allWindows());
    backend.attach(host);
    static nw::Program program(host);
    nw::flow::Main(program);
}
