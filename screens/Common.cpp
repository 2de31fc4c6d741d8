/*
 * Handlers shared by the windows: they leave the answer in the window's Tag or the direction in
 * intNav, then hide the window so that the flow can read it.
 */
#include "screens/Common.h"

namespace nw::screens {

// Clears a 1 or 2 left by an earlier window, which run() would otherwise take for this one's.
void questionActivate(Program& p, ui::Window&) { p.state.intNav = 0; }

void questionBack(Program& p, ui::Window& self)
{
    p.state.intNav = 1;
    p.host.hide(self);
}

void failWith(Program& p, ui::Window& self, std::string_view tag, win::Id verdict)
{
    self.setTag(tag);
    showVerdict(p, self, verdict);
}

// The verdict is shown from inside the question's handler, so its intNav is what the flow sees
// afterwards.
void showVerdict(Program& p, ui::Window& self, win::Id verdict)
{
    p.host.hide(self);
    p.host.show(verdict);
}

void answer(Program& p, ui::Window& self, std::string_view tag)
{
    self.setTag(tag);
    p.host.hide(self);
}

void passOrFail(Program& p, ui::Window& self, bool failed)
{
    if (failed)
        failWith(p, self, "fail", win::frmUnestablished);
    else
        answer(p, self, "pass");
}

void verdictActivateWithArticle(Program& p, ui::Window& self, ui::Ctl articleBox)
{
    verdictActivate(p, self);
    self.setText(articleBox, p.state.strArticle);
}

void verdictBackAgain(Program& p, ui::Window& self)
{
    p.state.intNav = 2;
    p.host.hide(self);
}

void verdictNewName(Program& p, ui::Window& self) { p.host.hide(self); }

void exitProgram(Program& p, ui::Window&) { p.host.end(); }

void closeReference(Program& p, ui::Window& self) { p.host.hide(self); }

}  // namespace nw::screens
