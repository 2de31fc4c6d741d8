#pragma once

// Static definitions of windows and their controls: plain data, one table per window.
// Places and sizes are in twips, relative to the control's container. Colours are 0xRRGGBB.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace nw::ui {

class Window;

// What every handler receives: the context of the program that owns the windows, which that
// program completes. The screen host only passes it on.
struct Context;

enum class ControlKind { Button, Label, Frame, Option, Check, Shape, TextBox };

// "button", "label", "frame", "option", "check", "shape" or "textbox", as the driver prints a
// kind and the page names its elements; null for a number that is no kind.
const char* kindName(ControlKind k);

using Rgb = std::uint32_t;

struct FontDef {
    std::string_view face;
    double size = 0;
    int weight = 400;
};

// Values an option button reads while selected or not, and a check box's two values.
inline constexpr int kSelected = -1;
inline constexpr int kCleared = 0;
inline constexpr int kTicked = 1;
inline constexpr int kUnticked = 0;

inline constexpr int kNoFocus = -1;

struct ControlDef {
    std::string_view name = {};
    ControlKind kind = ControlKind::Label;
    // The frame that holds the control; empty for the window's client area.
    std::string_view container = {};
    int left = 0, top = 0, width = 0, height = 0;
    // The caption, or the initial Text of a text box; empty for a filled rectangle.
    std::string_view caption = {};
    // The font the control is drawn with as stored (its own, or its window's); empty where
    // the toolkit's default dialog font applies.
    std::optional<FontDef> font = {};
    std::optional<Rgb> backColor = {};
    std::optional<Rgb> foreColor = {};
    std::optional<Rgb> borderColor = {};
    std::optional<Rgb> fillColor = {};
    // Labels: 0 transparent, 1 opaque (the default). Filled rectangles store 1.
    int backStyle = 1;
    // Text boxes: 0 no border.
    int borderStyle = 0;
    // Place in the window's focus order (0 first), or kNoFocus.
    int focus = kNoFocus;
    // Initial Value of an option button (kSelected or kCleared) or a check box (0 or 1).
    int value = 0;
};

// A compile-time handle to one control of one window's table.
struct Ctl {
    int index = -1;
    constexpr bool operator==(const Ctl&) const = default;
};

template <std::size_t N>
consteval Ctl control(const ControlDef (&controls)[N], std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (controls[i].name == name)
            return Ctl{static_cast<int>(i)};
    throw "no control of that name in this window";
}

// The controls of one window's table, reached by the names the table gives them:
// `ctl["cmdNext"]`. The lookup is done by the compiler, so a name missing from the table
// fails to build.
template <const auto& Table> struct Controls {
    consteval Ctl operator[](std::string_view name) const { return control(Table, name); }
};

using Handler = void (*)(Context&, Window& self);

struct ClickDef {
    Ctl control;
    Handler handler = nullptr;
};

enum class StartUp : int { Manual = 0, CenterScreen = 2, WindowsDefault = 3 };

struct WindowDef {
    std::string_view name = {};
    std::string_view caption = {};
    Rgb backColor = 0xFFFFFF;
    std::optional<Rgb> foreColor = {};
    // 1 fixed single (not resizable), 2 sizable.
    int borderStyle = 2;
    bool controlBox = false;
    bool maxButton = true;
    bool minButton = true;
    int clientWidth = 0, clientHeight = 0;
    StartUp startUpPosition = StartUp::Manual;
    // Screen position of the client area in twips; used only for StartUp::Manual.
    std::optional<int> clientLeft = {}, clientTop = {};
    std::optional<FontDef> font = {};
    std::span<const ControlDef> controls = {};
    Handler activate = nullptr;
    std::span<const ClickDef> clicks = {};
};

}  // namespace nw::ui
