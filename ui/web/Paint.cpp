#include "ui/web/Paint.h"

#include "ui/CaptionArea.h"
#include "ui/CaptionLayout.h"
#include "ui/Geometry.h"
#include "ui/Stacking.h"
#include "ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace nw::ui::web {

namespace {

// The system colours and the button face of the desktop's style.
constexpr Rgb kFace = 0xEFEFEF;
constexpr Rgb kTextColour = 0x000000;
constexpr Rgb kWindowColour = 0xFFFFFF;
constexpr Rgb kGreyText = 0x808080;
constexpr Rgb kShadowWhite = 0xFFFFFF;
constexpr Rgb kFrameShadow = 0x9F9F9F;
constexpr Rgb kFrameLight = 0xFFFFFF;
constexpr int kChoiceTextLeft = 16;
constexpr int kIndicator = 14;

// Where a label, option button or check box lays out its caption, in a control at r.
Rect captionBox(const ControlDef& c, const Rect& r)
{
    if (c.kind != ControlKind::Option && c.kind != ControlKind::Check)
        return r;
    const int left = std::max(kChoiceTextLeft, kIndicator + 2);
    return Rect{r.x + left, r.y, r.w - left, r.h};
}

bool same(const FontDef& a, const FaceMetrics& f)
{
    return a.face == f.face && a.size == f.size && a.weight == f.weight;
}

struct Painter {
    std::vector<Op> ops;

    void fill(const Rect& r, Rgb c)
    {
        if (r.w > 0 && r.h > 0)
            ops.push_back(Op{.kind = Op::Fill,
                             .x = double(r.x),
                             .y = double(r.y),
                             .w = double(r.w),
                             .h = double(r.h),
                             .colour = c});
    }
    void shape(Op::Kind k, const Rect& r, Rgb c = 0, bool on = false, bool enabled = true)
    {
        if (r.w > 0 && r.h > 0)
            ops.push_back(Op{.kind = k,
                             .x = double(r.x),
                             .y = double(r.y),
                             .w = double(r.w),
                             .h = double(r.h),
                             .colour = c,
                             .on = on,
                             .enabled = enabled});
    }
    // Returns the rectangle the lines take.
    Rect caption(const FaceMetrics& f, const Rect& box, std::string_view text, Align across,
                 Align down, Rgb colour, std::size_t letter = kNoLetter)
    {
        const std::vector<Line> lines = layOut(f, box, text, across, down);
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const Line& l : lines) {
            Op op{.kind = Op::Text,
                  .y = l.baseline,
                  .colour = colour,
                  .face = faceIndex(f),
                  .text = std::string(l.text)};
            double x = l.x;
            for (std::size_t i = 0; i < l.text.size();) {
                const Utf8Char c = decodeUtf8(l.text, i);
                op.xs.push_back(x);
                x += advance(f, l.text.substr(i, c.length));
                i += c.length;
            }
            op.x = l.x;
            op.w = x - l.x;
            ops.push_back(std::move(op));
            left = std::min(left, l.x);
            right = std::max(right, x);
            top = std::min(top, l.baseline - f.ascent);
            bottom = std::max(bottom, l.baseline - f.ascent + f.lineHeight);
            const auto offset = static_cast<std::size_t>(l.text.data() - text.data());
            if (letter == kNoLetter || letter < offset || letter >= offset + l.text.size())
                continue;
            const std::size_t k = letter - offset;
            const double x1 = l.x + advance(f, l.text.substr(0, k));
            const double x2 = x1 + advance(f, l.text.substr(k, decodeUtf8(l.text, k).length));
            const double thickness = std::max(1.0, std::round(f.thickness));
            const double y = std::floor(l.baseline + std::max(1.0, f.underline));
            ops.push_back(Op{
                .kind = Op::Fill, .x = x1, .y = y, .w = x2 - x1, .h = thickness, .colour = colour});
        }
        if (lines.empty())
            return {};
        // As a rectangle of whole pixels that holds the lines.
        const int l0 = int(std::floor(left)), t0 = int(std::floor(top));
        return Rect{l0, t0, int(std::ceil(right)) - l0, int(std::ceil(bottom)) - t0};
    }
    Rect controlCaption(const FaceMetrics& f, const Rect& box, std::string_view text, Align across,
                        Align down, bool enabled, Rgb colour, std::size_t letter = kNoLetter)
    {
        if (enabled)
            return caption(f, box, text, across, down, colour, letter);
        caption(f, Rect{box.x + 1, box.y + 1, box.w, box.h}, text, across, down, kShadowWhite,
                letter);
        return caption(f, box, text, across, down, kGreyText, letter);
    }
};

Rect intersect(const Rect& a, const Rect& b)
{
    const int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    const int x2 = std::min(a.x + a.w, b.x + b.w), y2 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

// The focus rectangle of a button: 3 pixels inside it, or, on a button too low for its caption,
// as far out as the bevel's highlight, so that a clear line stays above and below the caption.
Rect focusFrame(const Rect& b, const Rect& caption)
{
    int top = b.y + 3, bottom = b.y + b.h - 5;  // inclusive bottom, as the desktop's
    top = std::clamp(caption.y - 2, b.y + 1, top);
    bottom = std::clamp(caption.y + caption.h - 1 + 2, bottom, b.y + b.h - 2);
    return Rect{b.x + 3, top, b.w - 7, bottom - top + 1};
}

void paintControl(Painter& p, const Window& win, const Containers& frames, std::size_t i,
                  std::optional<Ctl> focus)
{
    const WindowDef& wd = win.def();
    const ControlDef& c = wd.controls[i];
    const Ctl ctl{static_cast<int>(i)};
    const ControlState& s = win.state(ctl);
    if (!s.visible)
        return;
    const Rect r = controlRect(frames, ctl);
    const FaceMetrics& f = metricsOf(wd, c);
    const Rgb fore = c.foreColor.value_or(kTextColour);
    const bool hasFocus = focus == ctl;
    switch (c.kind) {
    case ControlKind::Button: {
        p.shape(Op::Bevel, r);
        const AccessCaption a = accessCaption(s.text);
        const Rect box{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
        const Rect used = p.controlCaption(f, box, a.text, Align::Centre, Align::Centre, s.enabled,
                                           kTextColour, a.letter);
        if (hasFocus)
            p.shape(Op::Dots, focusFrame(r, used), kTextColour);
        break;
    }
    case ControlKind::Label:
        if (c.backStyle != 0)
            p.fill(r, c.backColor.value_or(kFace));
        p.caption(f, r, s.text, Align::Start, Align::Start, fore);
        break;
    case ControlKind::Frame: {
        const Rgb fill = c.backColor.value_or(kFace);
        p.fill(r, fill);
        const int top = static_cast<int>(f.lineHeight / 2);
        p.shape(Op::Border, Rect{r.x + 1, r.y + top + 1, r.w - 1, r.h - top - 1}, kFrameLight);
        p.shape(Op::Border, Rect{r.x, r.y + top, r.w - 1, r.h - top - 1}, kFrameShadow);
        if (s.text.empty())
            break;
        const Rect box{r.x + 8, r.y, r.w - 16, r.h};
        Painter measure;
        const Rect used = measure.caption(f, box, s.text, Align::Start, Align::Start, fore);
        p.fill(Rect{used.x - 2, used.y, used.w + 4, used.h}, fill);
        p.controlCaption(f, box, s.text, Align::Start, Align::Start, s.enabled, fore);
        break;
    }
    case ControlKind::Option:
    case ControlKind::Check: {
        p.fill(r, c.backColor.value_or(kFace));
        const bool option = c.kind == ControlKind::Option;
        p.shape(option ? Op::Radio : Op::Box,
                Rect{r.x, r.y + (r.h - kIndicator) / 2, kIndicator, kIndicator}, 0,
                option ? s.value == kSelected : s.value == kTicked, s.enabled);
        const Rect box = captionBox(c, r);
        const Rect used =
            p.controlCaption(f, box, s.text, Align::Start, Align::Centre, s.enabled, fore);
        if (hasFocus && used.w > 0)
            p.shape(Op::Dots, intersect(Rect{used.x - 1, used.y, used.w + 2, used.h}, r), fore);
        break;
    }
    case ControlKind::Shape:
        p.fill(r, c.backColor.value_or(kWindowColour));
        p.shape(Op::Border, r, c.borderColor.value_or(kTextColour));
        break;
    case ControlKind::TextBox: {
        p.fill(r, c.backColor.value_or(kWindowColour));
        p.caption(f, Rect{r.x, r.y, 1 << 20, r.h}, s.text, Align::Start, Align::Start, fore);
        if (hasFocus) {
            const double x = r.x + advance(f, s.text);
            p.ops.push_back(Op{.kind = Op::Fill,
                               .x = x,
                               .y = double(r.y),
                               .w = 1,
                               .h = f.lineHeight,
                               .colour = fore});
        }
        break;
    }
    }
}

}  // namespace

Rect controlRect(const Containers& frames, Ctl c)
{
    const ui::Rect r = frames.inClientArea(c, Units::Pixels);
    return Rect{r.left, r.top, r.width, r.height};
}

Rect containerRect(const WindowDef& w, const Containers& frames, Ctl c)
{
    Rect r{0, 0, pixels(w.clientWidth), pixels(w.clientHeight)};
    for (std::optional<Ctl> f = frames.frameOf(c); f; f = frames.frameOf(*f))
        r = intersect(r, controlRect(frames, *f));
    return r;
}

const FaceMetrics& metricsOf(const WindowDef& w, const ControlDef& c)
{
    const std::optional<FontDef>& def = c.font ? c.font : w.font;
    const auto all = faces();
    for (const FaceMetrics& f : all)
        if (def ? same(*def, f) : f.face.empty())
            return f;
    return all.front();
}

int faceIndex(const FaceMetrics& f) { return static_cast<int>(&f - faces().data()); }

double advance(const FaceMetrics& f, std::string_view text)
{
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = decodeUtf8(text, i);
        const char32_t code = c.code >= char32_t(kFirstChar) && c.code <= char32_t(kLastChar)
                                  ? c.code
                                  : char32_t('?');
        w += f.widths[code - char32_t(kFirstChar)];
        i += c.length;
    }
    return w;
}

std::vector<Line> layOut(const FaceMetrics& f, const Rect& box, std::string_view caption,
                         Align across, Align down)
{
    const auto width = [&f](std::string_view s) { return advance(f, s); };
    const std::vector<std::string_view> lines = breakCaption(caption, box.w, width);
    const double top =
        box.y + firstLineTop(box.h, {lines.size(), f.lineHeight}, down == Align::Centre);
    std::vector<Line> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double x = box.x;
        if (across == Align::Centre)
            x += (box.w - width(lines[i])) / 2.0;
        out.push_back(Line{lines[i], x, top + static_cast<double>(i) * f.lineHeight + f.ascent});
    }
    return out;
}

namespace {

// The control's rectangle, run down to its caption's last line where the strip below is free.
Rect drawingRect(const Window& w, const Containers& frames, std::size_t i)
{
    const ControlDef& c = w.def().controls[i];
    Rect r = controlRect(frames, Ctl{static_cast<int>(i)});
    if (c.kind != ControlKind::Label && c.kind != ControlKind::Option &&
        c.kind != ControlKind::Check)
        return r;
    const FaceMetrics& f = metricsOf(w.def(), c);
    const Ctl ctl{static_cast<int>(i)};
    const auto width = [&f](std::string_view t) { return advance(f, t); };
    const std::size_t count = breakCaption(w.state(ctl).text, captionBox(c, r).w, width).size();
    r.h = captionArea(w, ctl, {count, f.lineHeight}).height;
    return r;
}

}  // namespace

std::vector<Op> paint(const Window& w, std::optional<Ctl> focus)
{
    Painter p;
    const Containers& frames = w.containers();
    p.fill(Rect{0, 0, pixels(w.def().clientWidth), pixels(w.def().clientHeight)},
           w.def().backColor);
    for (std::size_t i : stackingOrder(w.def())) {
        const Ctl c{static_cast<int>(i)};
        if (!shown(w, c))
            continue;
        const Rect clip = intersect(drawingRect(w, frames, i), containerRect(w.def(), frames, c));
        p.ops.push_back(Op{.kind = Op::Clip,
                           .x = double(clip.x),
                           .y = double(clip.y),
                           .w = double(clip.w),
                           .h = double(clip.h)});
        paintControl(p, w, frames, i, focus);
        p.ops.push_back(Op{.kind = Op::Unclip});
    }
    return std::move(p.ops);
}

}  // namespace nw::ui::web
