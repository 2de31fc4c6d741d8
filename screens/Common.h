#pragma once

// What the windows share: the fonts and colours they store, the part of the definition that
// each sort of window has in common, and the rules every question window follows on
// activation, on Back and on an answer.

#include "flow/Program.h"
#include "screens/Windows.h"
#include "ui/Window.h"

#include <optional>
#include <span>
#include <string_view>

namespace nw::screens {

using ui::ControlKind;

inline constexpr ui::FontDef kSystem96Bold{"System", 9.6, 700};
inline constexpr ui::FontDef kArial102Bold{"Arial", 10.2, 700};
inline constexpr ui::FontDef kArial102{"Arial", 10.2, 400};
inline constexpr ui::FontDef kArial96Bold{"Arial", 9.6, 700};
inline constexpr ui::FontDef kArial96{"Arial", 9.6, 400};
inline constexpr ui::FontDef kArial9Bold{"Arial", 9, 700};
inline constexpr ui::FontDef kArial9{"Arial", 9, 400};
inline constexpr ui::FontDef kArial84{"Arial", 8.4, 400};

inline constexpr ui::Rgb kQuestionBack = 0x00FFFF;
inline constexpr ui::Rgb kWhite = 0xFFFFFF;
inline constexpr ui::Rgb kBlack = 0x000000;
// The band across the bottom of every reference window, under its Cancel.
inline constexpr ui::Rgb kReferenceBand = 0x00FFFF;

// The Activate of every question window starts here: the window is answered unless Back is
// pressed.
void questionActivate(Program& p, ui::Window& self);

// The Activate of every verdict starts here, with the same code: on a verdict it means New name
// unless Back is pressed.
inline void verdictActivate(Program& p, ui::Window& self) { questionActivate(p, self); }

// The same for a verdict that shows in a text box the article that decides the case.
void verdictActivateWithArticle(Program& p, ui::Window& self, ui::Ctl articleBox);

// The Click of cmdBack on every question window.
void questionBack(Program& p, ui::Window& self);

// A frame the user cannot resize, without minimise or maximise; the definition's defaults are
// the sizable frame.
constexpr void fixFrame(ui::WindowDef& d)
{
    d.borderStyle = 1;
    d.maxButton = false;
    d.minButton = false;
}

// The part of a definition that every sort of window takes from what it states of its own,
// with the caption that is its name.
template <class Own> constexpr ui::WindowDef ownPart(const Own& own, ui::Rgb backColor)
{
    return {
        .name = own.name,
        .caption = own.name,
        .backColor = backColor,
        .clientWidth = own.clientWidth,
        .clientHeight = own.clientHeight,
        .controls = own.controls,
        .activate = own.activate,
        .clicks = own.clicks,
    };
}

// The screen place of a question window that opens where it was laid out, on a frame the user
// can resize.
struct ScreenPlace {
    int left = 0, top = 0;
};

// What a question window states of its own. Everything else is shared: the question colour,
// the caption that is the window's name, and, unless it opens at a place of its own, a fixed
// frame centred on the screen.
struct QuestionDef {
    std::string_view name = {};
    int clientWidth = 0, clientHeight = 0;
    std::optional<ScreenPlace> sizableAt = {};
    std::span<const ui::ControlDef> controls = {};
    ui::Handler activate = questionActivate;
    std::span<const ui::ClickDef> clicks = {};
};

constexpr ui::WindowDef question(const QuestionDef& q)
{
    ui::WindowDef d = ownPart(q, kQuestionBack);
    if (q.sizableAt) {
        d.startUpPosition = ui::StartUp::Manual;
        d.clientLeft = q.sizableAt->left;
        d.clientTop = q.sizableAt->top;
    } else {
        fixFrame(d);
        d.startUpPosition = ui::StartUp::CenterScreen;
    }
    return d;
}

// What a verdict window states of its own. Shared: white, the caption that is the window's
// name, a fixed frame centred on the screen.
struct VerdictDef {
    std::string_view name = {};
    std::optional<ui::Rgb> foreColor = {};
    int clientWidth = 0, clientHeight = 0;
    std::span<const ui::ControlDef> controls = {};
    ui::Handler activate = nullptr;
    std::span<const ui::ClickDef> clicks = {};
};

constexpr ui::WindowDef verdict(const VerdictDef& v)
{
    ui::WindowDef d = ownPart(v, kWhite);
    d.foreColor = v.foreColor;
    fixFrame(d);
    d.startUpPosition = ui::StartUp::CenterScreen;
    return d;
}

// What a reference window states of its own. Shared: white, the caption that is the window's
// name, opening at the system's default place, and unless it differs, a fixed frame and the
// window font the reference texts are set in.
struct ReferenceDef {
    std::string_view name = {};
    int clientWidth = 0, clientHeight = 0;
    bool sizable = false;
    std::optional<ui::FontDef> font = kArial9;
    std::span<const ui::ControlDef> controls = {};
    ui::Handler activate = nullptr;
    std::span<const ui::ClickDef> clicks = {};
};

constexpr ui::WindowDef reference(const ReferenceDef& r)
{
    ui::WindowDef d = ownPart(r, kWhite);
    if (!r.sizable)
        fixFrame(d);
    d.startUpPosition = ui::StartUp::WindowsDefault;
    d.font = r.font;
    return d;
}

// An answer that ends the check: the answer is stored, the window hidden, and only then the
// verdict shown. Hidden first, so that hiding the verdict does not reactivate this window and
// overwrite the navigation code that the verdict's Back leaves.
void failWith(Program& p, ui::Window& self, std::string_view tag, win::Id verdict);

// The same for an answer that leaves no answer text, or stores it after the verdict.
void showVerdict(Program& p, ui::Window& self, win::Id verdict);

// An answer that does not end the check.
void answer(Program& p, ui::Window& self, std::string_view tag);

// The answer of a window whose boxes decide: "fail" and the unestablished verdict, or "pass".
void passOrFail(Program& p, ui::Window& self, bool failed);

// The buttons of the verdict windows: Back that shows the deciding question again, and New
// name.
void verdictBackAgain(Program& p, ui::Window& self);
void verdictNewName(Program& p, ui::Window& self);

// Exit on the opening window and on every verdict: the process ends at once.
void exitProgram(Program& p, ui::Window& self);

// The Cancel of every reference window: the question window underneath becomes active again.
void closeReference(Program& p, ui::Window& self);

// The Click of a button that always gives the same answer: `answers<"N">`.
template <TagText Tag> void answers(Program& p, ui::Window& self) { answer(p, self, Tag.view()); }

// The Click of a button whose answer always fails the name: `fails<"Y">`.
template <TagText Tag> void fails(Program& p, ui::Window& self)
{
    failWith(p, self, Tag.view(), win::frmUnestablished);
}

}  // namespace nw::screens
