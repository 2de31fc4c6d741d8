#include "ui/Picture.h"

#include "ui/CaptionArea.h"
#include "ui/CaptionLayout.h"
#include "ui/Stacking.h"
#include "ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace nw::ui {

namespace {

// The system colours of the desktop's style: the face of buttons, frames and choices, text, the
// window colour of boxes and shapes, and the etched frame's two lines.
constexpr Rgb kFace = 0xEFEFEF;
constexpr Rgb kTextColour = 0x000000;
constexpr Rgb kWindowColour = 0xFFFFFF;
constexpr Rgb kFrameShadow = 0x9F9F9F;
constexpr Rgb kFrameLight = 0xFFFFFF;
// A caption that is not enabled, as the classic dialogs grey it: #808080 over a white copy one
// pixel down and to the right, readable on any face.
constexpr Rgb kGreyText = 0x808080;
constexpr Rgb kShadowWhite = 0xFFFFFF;
// A push button's face, shaded from top to bottom, and its edge.
constexpr Rgb kBevelTop = 0xFEFEFE;
constexpr Rgb kBevelBottom = 0xEDEDED;
constexpr Rgb kBevelEdge = 0xABABAB;
// An indicator's well, enabled and not, its edge, and its dot or tick, enabled and not.
constexpr Rgb kWell = 0xFFFFFF;
constexpr Rgb kWellDisabled = 0xEFEFEF;
constexpr Rgb kWellEdge = 0xA8A8A8;
constexpr Rgb kMark = 0x333333;
constexpr Rgb kMarkDisabled = 0xA0A0A0;

// Selected text in a text box, enabled and not.
constexpr Rgb kHighlight = 0x308CC6;
constexpr Rgb kHighlightDisabled = 0x919191;
constexpr Rgb kHighlightedText = 0xFFFFFF;

// The indicator of an option button or check box, square, at the control's left; its caption
// starts where the captions were measured for, 16 pixels in, or just past a wider indicator.
constexpr int kIndicator = 14;
constexpr int kChoiceTextLeft = std::max(16, kIndicator + 2);

// Around a button's caption: the bevel's width; a pressed button shows its caption moved by one.
constexpr int kBevelWidth = 2;

Rect inset(const Rect& r, int left, int top, int right, int bottom)
{
    return Rect{r.left + left, r.top + top, r.width - left - right, r.height - top - bottom};
}

Rect moved(const Rect& r, int dx, int dy)
{
    return Rect{r.left + dx, r.top + dy, r.width, r.height};
}

Rect intersect(const Rect& a, const Rect& b)
{
    const int x1 = std::max(a.left, b.left), y1 = std::max(a.top, b.top);
    const int x2 = std::min(a.right(), b.right()), y2 = std::min(a.bottom(), b.bottom());
    return Rect{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

// Where a label, option button or check box lays out its caption, in a control at r.
Rect captionBox(const ControlDef& c, const Rect& r)
{
    if (c.kind != ControlKind::Option && c.kind != ControlKind::Check)
        return r;
    return inset(r, kChoiceTextLeft, 0, 0, 0);
}

// The focus rectangle of a button: 3 pixels inside it, or, on a button too low for its caption,
// as far out as the bevel's highlight, so that a clear line stays above and below the caption.
Rect focusFrame(const Rect& b, const Rect& caption)
{
    const int top = std::clamp(caption.top - 2, b.top + 1, b.top + 3);
    const int bottom = std::clamp(caption.bottom() + 2, b.bottom() - 4, b.bottom() - 1);
    return Rect{b.left + 3, top, b.width - 7, bottom - top};
}

Align captionDown(ControlKind k) { return centresCaption(k) ? Align::Centre : Align::Start; }

Op at(Op::Kind k, const Rect& r, Rgb c)
{
    return Op{.kind = k,
              .x = double(r.left),
              .y = double(r.top),
              .w = double(r.width),
              .h = double(r.height),
              .colour = c};
}

// The rectangle of whole pixels that holds the lines, each line as wide as its text and one line
// high, joined as the desktop's painter joins rectangles.
Rect extent(const std::vector<Line>& lines, const TextFace& f)
{
    double x = 0, y = 0, w = 0, h = 0;
    bool none = true;
    for (const Line& l : lines) {
        const double lw = f.advance(l.text), lh = f.lineHeight();
        if (none) {
            x = l.x, y = l.top, w = lw, h = lh;
            none = lw == 0 && lh == 0;
            continue;
        }
        const double left = std::min(x, l.x), right = std::max(x + w, l.x + lw);
        const double top = std::min(y, l.top), bottom = std::max(y + h, l.top + lh);
        x = left, y = top, w = right - left, h = bottom - top;
    }
    if (none)
        return {};
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    return Rect{x0, y0, int(std::ceil(x + w)) - x0, int(std::ceil(y + h)) - y0};
}

struct Painter {
    std::vector<Op> ops;

    // Adds op, unless its rectangle is empty.
    void add(Op op)
    {
        if (op.w > 0 && op.h > 0)
            ops.push_back(std::move(op));
    }
    void shape(Op::Kind k, const Rect& r, Rgb c) { add(at(k, r, c)); }
    void fill(const Rect& r, Rgb c) { shape(Op::Fill, r, c); }
    void clip(const Rect& r) { ops.push_back(at(Op::Clip, r, 0)); }
    void unclip() { ops.push_back(Op{.kind = Op::Unclip}); }

    // The glyphs of one line, from x on the baseline y.
    void run(const TextFace& f, std::string_view text, double x, double y, Rgb colour)
    {
        Op op{.kind = Op::Text,
              .x = x,
              .y = y,
              .colour = colour,
              .face = f.index(),
              .text = std::string(text)};
        double at = x;
        for (std::size_t i = 0; i < text.size();) {
            const Utf8Char c = decodeUtf8(text, i);
            op.xs.push_back(at);
            at += f.advance(text.substr(i, c.length));
            i += c.length;
        }
        op.w = at - x;
        ops.push_back(std::move(op));
    }

    // Returns the rectangle the lines take, as whole pixels.
    Rect caption(const TextFace& f, const Rect& box, std::string_view text, Align across,
                 Align down, Rgb colour, std::size_t letter = kNoLetter)
    {
        const std::vector<Line> lines = layOut(f, box, text, across, down);
        for (const Line& l : lines) {
            run(f, l.text, l.x, l.baseline, colour);
            const auto offset = static_cast<std::size_t>(l.text.data() - text.data());
            if (letter == kNoLetter || letter < offset || letter >= offset + l.text.size())
                continue;
            // The access letter's underline, on the first whole pixel row the font's underline
            // reaches, so that it keeps to the letters rather than drifting down into a low
            // button's focus rectangle.
            const std::size_t k = letter - offset;
            const double x1 = l.x + f.advance(l.text.substr(0, k));
            const double x2 = x1 + f.advance(l.text.substr(k, decodeUtf8(l.text, k).length));
            const double thickness = std::max(1.0, std::round(f.lineThickness()));
            const double y = std::floor(l.baseline + std::max(1.0, f.underlinePosition()));
            ops.push_back(Op{
                .kind = Op::Fill, .x = x1, .y = y, .w = x2 - x1, .h = thickness, .colour = colour});
        }
        return extent(lines, f);
    }
    Rect controlCaption(const TextFace& f, const Rect& box, std::string_view text, Align across,
                        Align down, bool enabled, Rgb colour, std::size_t letter = kNoLetter)
    {
        if (enabled)
            return caption(f, box, text, across, down, colour, letter);
        caption(f, moved(box, 1, 1), text, across, down, kShadowWhite, letter);
        return caption(f, box, text, across, down, kGreyText, letter);
    }
};

// Draws control ctl at r.
void paintInto(Painter& p, const Window& win, Ctl ctl, const Rect& r, const TextFace& f,
               const Moment& now)
{
    const ControlDef& c = win.def(ctl);
    const ControlState& s = win.state(ctl);
    const Containers& frames = win.containers();
    const Rgb fore = foreColour(c);
    const Rgb back = backColour(c);
    const Align down = captionDown(c.kind);
    // Not enabled itself, or in a frame that is not.
    const bool enabled = frames.throughFrames(ctl, [&win](Ctl k) { return win.state(k).enabled; });
    const bool hasFocus = now.focus == ctl;
    switch (c.kind) {
    case ControlKind::Button: {
        Op bevel = at(Op::Bevel, r, kBevelEdge);
        bevel.fill = kBevelTop;
        bevel.fill2 = kBevelBottom;
        bevel.on = now.pressed == ctl;
        p.add(std::move(bevel));
        const AccessCaption a = accessCaption(s.text);
        const int shift = now.pressed == ctl ? 1 : 0;
        const Rect box =
            moved(inset(r, kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth), shift, shift);
        const Rect used =
            p.controlCaption(f, box, a.text, Align::Centre, down, enabled, kTextColour, a.letter);
        if (hasFocus)
            p.shape(Op::Dots, focusFrame(r, used), kTextColour);
        break;
    }
    case ControlKind::Label:
        if (c.backStyle != 0)
            p.fill(r, back);
        p.caption(f, r, s.text, Align::Start, down, fore);
        break;
    case ControlKind::Frame: {
        p.fill(r, back);
        // The etched border: a shadow line with a light line beside it, its top through the
        // middle of the caption's first line.
        const int top = static_cast<int>(f.lineHeight() / 2);
        p.shape(Op::Border, inset(r, 1, top + 1, 0, 0), kFrameLight);
        p.shape(Op::Border, inset(r, 0, top, 1, 1), kFrameShadow);
        if (s.text.empty())
            break;
        const Rect box = inset(r, 8, 0, 8, 0);
        const Rect used = extent(layOut(f, box, s.text, Align::Start, down), f);
        p.fill(inset(used, -2, 0, -2, 0), back);
        p.controlCaption(f, box, s.text, Align::Start, down, enabled, fore);
        break;
    }
    case ControlKind::Option:
    case ControlKind::Check: {
        p.fill(r, back);
        const bool option = c.kind == ControlKind::Option;
        // Only the caption may reach past the stored rectangle; an indicator taller than a low
        // control stays cut off.
        p.clip(r);
        Op well = at(option ? Op::Radio : Op::Box,
                     Rect{r.left, r.top + (r.height - kIndicator) / 2, kIndicator, kIndicator},
                     kWellEdge);
        well.on = option ? s.value == kSelected : s.value == kTicked;
        well.fill = enabled ? kWell : kWellDisabled;
        well.mark = enabled ? kMark : kMarkDisabled;
        p.add(std::move(well));
        p.unclip();
        const Rect used =
            p.controlCaption(f, captionBox(c, r), s.text, Align::Start, down, enabled, fore);
        if (hasFocus && used.width > 0 && used.height > 0)
            p.shape(Op::Dots, intersect(inset(used, -1, 0, -1, 0), r), fore);
        break;
    }
    case ControlKind::Shape:
        p.fill(r, back);
        p.shape(Op::Border, r, c.borderColor.value_or(kTextColour));
        break;
    case ControlKind::TextBox: {
        // The text sits as a label's caption would at the box's place: its first line's
        // baseline, from the left edge; it does not wrap, and scrolls to keep the cursor in view.
        p.fill(r, back);
        const std::string_view text = s.text;
        const Editing e = now.editing.value_or(Editing{.cursor = text.size()});
        const double cursor = f.advance(text.substr(0, e.cursor));
        const double scroll = std::max(0.0, cursor + 2.0 - r.width);
        const double x = r.left + -scroll, y = r.top + f.ascent();
        p.run(f, text, x, y, fore);
        if (e.selectionLength > 0) {
            const double x1 = f.advance(text.substr(0, e.selectionStart)) - scroll;
            const double x2 = x1 + f.advance(text.substr(e.selectionStart, e.selectionLength));
            Op band{.kind = Op::Fill,
                    .x = r.left + x1,
                    .y = double(r.top),
                    .w = x2 - x1,
                    .h = f.lineHeight(),
                    .colour = enabled ? kHighlight : kHighlightDisabled};
            p.ops.push_back(band);
            band.kind = Op::Clip;
            p.ops.push_back(band);
            p.run(f, text, x, y, kHighlightedText);
            p.unclip();
        }
        if (hasFocus)
            p.ops.push_back(Op{.kind = Op::Fill,
                               .x = r.left + (cursor - scroll),
                               .y = double(r.top),
                               .w = 1,
                               .h = f.lineHeight(),
                               .colour = fore});
        break;
    }
    }
}

}  // namespace

int choiceTextLeft() { return kChoiceTextLeft; }

Rgb foreColour(const ControlDef& c) { return c.foreColor.value_or(kTextColour); }

Rgb backColour(const ControlDef& c)
{
    const bool box = c.kind == ControlKind::Shape || c.kind == ControlKind::TextBox;
    return c.backColor.value_or(box ? kWindowColour : kFace);
}

std::vector<Line> layOut(const TextFace& f, const Rect& box, std::string_view caption, Align across,
                         Align down)
{
    const auto width = [&f](std::string_view s) { return f.advance(s); };
    const std::vector<std::string_view> lines = breakCaption(caption, box.width, width);
    const double step = f.lineHeight();
    const double top =
        box.top + firstLineTop(box.height, {lines.size(), step}, down == Align::Centre);
    std::vector<Line> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double x = box.left;
        if (across == Align::Centre)
            x += (box.width - width(lines[i])) / 2.0;
        const double lineTop = top + static_cast<double>(i) * step;
        out.push_back(Line{lines[i], x, lineTop + f.ascent(), lineTop});
    }
    return out;
}

Rect drawingRect(const Window& w, Ctl c, const Faces& faces)
{
    const ControlDef& d = w.def(c);
    const Rect r = pixelRect(d);
    const Rect own{0, 0, r.width, r.height};
    if (d.kind != ControlKind::Label && d.kind != ControlKind::Option &&
        d.kind != ControlKind::Check)
        return own;
    const TextFace& f = faces.of(w.def(), d);
    const auto width = [&f](std::string_view t) { return f.advance(t); };
    const std::size_t count = breakCaption(w.state(c).text, captionBox(d, own).width, width).size();
    return captionArea(w, c, {count, f.lineHeight()});
}

std::vector<Op> paintControl(const Window& w, Ctl c, const Faces& faces, const Moment& now)
{
    Painter p;
    const Rect at = w.containers().inClientArea(c, Units::Pixels);
    paintInto(p, w, c, Rect{0, 0, at.width, at.height}, faces.of(w.def(), w.def(c)), now);
    return std::move(p.ops);
}

std::vector<Op> paint(const Window& w, const Faces& faces, const Moment& now)
{
    Painter p;
    const Containers& frames = w.containers();
    const Rect client{0, 0, pixels(w.def().clientWidth), pixels(w.def().clientHeight)};
    p.fill(client, w.def().backColor);
    for (std::size_t i : stackingOrder(w.def())) {
        const Ctl c{static_cast<int>(i)};
        if (!shown(w, c))
            continue;
        const Rect at = frames.inClientArea(c, Units::Pixels);
        Rect clip = intersect(moved(drawingRect(w, c, faces), at.left, at.top), client);
        for (std::optional<Ctl> f = frames.frameOf(c); f; f = frames.frameOf(*f))
            clip = intersect(clip, frames.inClientArea(*f, Units::Pixels));
        p.clip(clip);
        paintInto(p, w, c, at, faces.of(w.def(), w.def(c)), now);
        p.unclip();
    }
    return std::move(p.ops);
}

}  // namespace nw::ui
