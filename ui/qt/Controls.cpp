#include "ui/qt/Controls.h"

#include "ui/qt/Fonts.h"
#include "ui/qt/Painting.h"
#include "ui/qt/Surface.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace nw::ui::qt {

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

constexpr Rgb kTextColour = 0x000000;
constexpr Rgb kWindowColour = 0xFFFFFF;
constexpr int kChoiceTextLeft = 16;

// The system's face colour: the toolkit's light grey for buttons.
QColor faceColour(const QWidget& w)
{
    return w.palette().color(QPalette::Active, QPalette::Button);
}

bool isEnter(const QKeyEvent& e) { return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter; }

bool plainKey(const QKeyEvent& e)
{
    return (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Arrow keys: -1 back, 1 forward, 0 none.
int arrow(const QKeyEvent& e)
{
    if (!plainKey(e))
        return 0;
    switch (e.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

// The focus rectangle of a button: 3 pixels inside it, or, on a button too low for its caption,
// as far out as the bevel's highlight, so that a clear line stays above and below the caption.
QRect focusFrame(const QRect& button, const QRect& caption)
{
    QRect r = button.adjusted(3, 3, -4, -4);
    r.setTop(std::clamp(caption.top() - 2, button.top() + 1, r.top()));
    r.setBottom(std::clamp(caption.bottom() + 2, r.bottom(), button.bottom() - 1));
    return r;
}

struct Indicator {
    QStyle::PrimitiveElement element;
    QStyle::PixelMetric width, height;
};

constexpr Indicator indicatorOf(const QRadioButton&)
{
    return {QStyle::PE_IndicatorRadioButton, QStyle::PM_ExclusiveIndicatorWidth,
            QStyle::PM_ExclusiveIndicatorHeight};
}

constexpr Indicator indicatorOf(const QCheckBox&)
{
    return {QStyle::PE_IndicatorCheckBox, QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight};
}

// Where the caption of an option button or check box starts: where the captions were measured
// for, 16 pixels in, or just past a wider indicator.
int choiceTextLeft(const QAbstractButton& self, const QStyleOptionButton& opt,
                   const Indicator& indicator)
{
    return std::max(kChoiceTextLeft, self.style()->pixelMetric(indicator.width, &opt, &self) + 2);
}

// Option buttons and check boxes: the stored rectangle `box` filled, the indicator at the left
// and the caption beside it, centred in the control's height.
void paintChoice(QAbstractButton& self, QPainter& p, QStyleOptionButton& opt,
                 const Indicator& indicator, const QRect& box, const QColor& back,
                 const QColor& fore, const TextFont& font, std::string_view caption)
{
    const int left = choiceTextLeft(self, opt, indicator);
    const int iw = self.style()->pixelMetric(indicator.width, &opt, &self);
    const int ih = self.style()->pixelMetric(indicator.height, &opt, &self);
    // Only the caption may reach past the stored rectangle; an indicator taller than a low
    // control stays cut off.
    p.save();
    p.setClipRect(box);
    p.fillRect(box, back);
    opt.rect = QRect(0, (box.height() - ih) / 2, iw, ih);
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    self.style()->drawPrimitive(indicator.element, &opt, &p, &self);
    p.restore();

    const QRect text(left, 0, box.width() - left, box.height());
    const QRect used = drawControlCaption(p, font, text, caption, Align::Start, Align::Centre,
                                          self.isEnabled(), fore);
    if (self.hasFocus() && !used.isEmpty())
        drawFocusRect(p, used.adjusted(-1, 0, 1, 0).intersected(box), fore);
}

}  // namespace

// ControlView

const ControlDef& ControlView::def() const { return surface_.window().def(ctl_); }

const ControlState& ControlView::state() const { return surface_.window().state(ctl_); }

const Face& ControlView::face() const
{
    return surface_.fonts().face(def().font, surface_.window().def().font);
}

QColor ControlView::back(const QColor& standard) const
{
    return def().backColor ? toColor(*def().backColor) : standard;
}

QColor ControlView::fore() const { return toColor(def().foreColor.value_or(kTextColour)); }

QRect ControlView::stored() const
{
    const Rect r = pixelRect(def());
    return QRect(0, 0, r.width, r.height);
}

Align ControlView::down() const
{
    return centresCaption(def().kind) ? Align::Centre : Align::Start;
}

void ControlView::fitCaption(QWidget& self, int captionWidth) const
{
    const LineMetrics lines = captionLines(face().text, captionWidth, state().text);
    const int height = captionArea(surface_.window(), ctl_, lines).height;
    if (self.height() != height)
        self.resize(self.width(), height);
}

void ControlView::syncCommon(QWidget& self) const
{
    self.setEnabled(state().enabled);
    // A control never hidden is left to follow its window.
    if (!state().visible)
        self.hide();
    else if (self.testAttribute(Qt::WA_WState_ExplicitShowHide))
        self.show();
}

void ControlView::useFace(QWidget& self) const { self.setFont(face().font); }

void ControlView::focused() const { surface_.focused(ctl_); }

// Choice

template <class Base> void Choice<Base>::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    paintChoice(*this, p, opt, indicatorOf(*this), this->stored(), this->back(faceColour(*this)),
                this->fore(), this->face().text, this->state().text);
}

template <class Base> void Choice<Base>::fit()
{
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    this->fitCaption(*this,
                     this->stored().width() - choiceTextLeft(*this, opt, indicatorOf(*this)));
}

template class Choice<QRadioButton>;
template class Choice<QCheckBox>;

// Button

Button::Button(Surface& surface, Ctl ctl, QWidget* parent) : FocusWidget(surface, ctl, parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { surface_.click(ctl_); });
}

void Button::sync()
{
    // The caption keeps its "&" so that the access key is known to assistive technology; the
    // key itself is taken before the toolkit's shortcuts (Input.h) and clicks at once.
    syncText(qs(state().text));
    syncCommon(*this);
    update();
}

void Button::keyPressEvent(QKeyEvent* e)
{
    if (isEnter(*e) && plainKey(*e)) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    if (const int a = arrow(*e)) {
        surface_.moveFocus(a > 0);
        return;
    }
    QPushButton::keyPressEvent(e);
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
    opt.state &= ~QStyle::State_HasFocus;
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);

    const AccessCaption caption = accessCaption(state().text);
    const QColor text = palette().color(QPalette::Active, QPalette::ButtonText);
    // The caption may use all of the face inside the bevel; a pressed button shows it moved.
    const int shift = isDown() ? 1 : 0;
    const QRect used = drawControlCaption(
        p, face().text, rect().adjusted(2 + shift, 2 + shift, -2 + shift, -2 + shift), caption.text,
        Align::Centre, down(), isEnabled(), text, caption.letter);
    if (hasFocus())
        drawFocusRect(p, focusFrame(rect(), used), text);
}

// Label

Label::Label(Surface& surface, Ctl ctl, QWidget* parent) : TextWidget(surface, ctl, parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::sync()
{
    syncText(qs(state().text));
    fitCaption(*this, stored().width());
    syncCommon(*this);
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (def().backStyle != 0)
        p.fillRect(stored(), back(faceColour(*this)));
    p.setPen(fore());
    drawCaption(p, face().text, stored(), state().text, Align::Start, down());
}

// Frame

void Frame::sync()
{
    // The caption is drawn here and given to assistive technology as the group's name. As a
    // group box title it would also label every option button inside, and a screen reader would
    // say it again at each arrow key.
    const QString name = qs(state().text);
    if (accessibleName() != name)
        setAccessibleName(name);
    syncCommon(*this);
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor fill = back(faceColour(*this));
    p.fillRect(rect(), fill);

    // The etched border: a shadow line with a light line beside it, its top through the middle
    // of the caption's first line.
    const int top = static_cast<int>(face().text.lineHeight() / 2);
    const QColor shadow = palette().color(QPalette::Active, QPalette::Dark);
    const QColor light = palette().color(QPalette::Active, QPalette::Light);
    drawBorder(p, QRect(1, top + 1, width() - 1, height() - top - 1), light);
    drawBorder(p, QRect(0, top, width() - 1, height() - top - 1), shadow);

    const std::string& caption = state().text;
    if (caption.empty())
        return;
    const QRect box(8, 0, width() - 16, height());
    const QRect used = captionBounds(face().text, box, caption, Align::Start, down());
    p.fillRect(used.adjusted(-2, 0, 2, 0), fill);
    drawControlCaption(p, face().text, box, caption, Align::Start, down(), isEnabled(), fore());
}

// Option

Option::Option(Surface& surface, Ctl ctl, QWidget* parent) : Choice(surface, ctl, parent)
{
    // Assistive technology's Toggle action sets the check state directly, past nextCheckState:
    // a selection it makes goes to the model; an option cannot be cleared by the user, so the
    // model's state is drawn back.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && state().value != kSelected)
            surface_.userSetValue(ctl_, kSelected);
        if (on != (state().value == kSelected))
            sync();  // refused while another window is modal, or a clearing
    });
}

void Option::sync()
{
    syncText(qs(literalAmpersands(state().text)));
    fit();
    const bool on = state().value == kSelected;
    if (isChecked() != on) {
        // Qt does not clear the selected button of an exclusive group; the program may.
        setAutoExclusive(on);
        setChecked(on);
        setAutoExclusive(true);
    }
    syncCommon(*this);
    update();
}

void Option::nextCheckState() { surface_.userSetValue(ctl_, kSelected); }

void Option::keyPressEvent(QKeyEvent* e)
{
    if (const int a = arrow(*e)) {
        surface_.moveSelection(ctl_, a > 0);
        return;
    }
    QRadioButton::keyPressEvent(e);
}

// Check

Check::Check(Surface& surface, Ctl ctl, QWidget* parent) : Choice(surface, ctl, parent)
{
    // Assistive technology's Toggle action sets the check state directly, past nextCheckState.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != (state().value == kTicked))
            surface_.userSetValue(ctl_, on ? kTicked : kUnticked);
        if (on != (state().value == kTicked))
            sync();  // refused while another window is modal
    });
}

void Check::sync()
{
    syncText(qs(literalAmpersands(state().text)));
    fit();
    const bool on = state().value == kTicked;
    if (isChecked() != on)
        setChecked(on);
    syncCommon(*this);
    update();
}

void Check::nextCheckState()
{
    surface_.userSetValue(ctl_, state().value == kTicked ? kUnticked : kTicked);
}

void Check::keyPressEvent(QKeyEvent* e)
{
    if (const int a = arrow(*e)) {
        surface_.moveFocus(a > 0);
        return;
    }
    QCheckBox::keyPressEvent(e);
}

// Shape

void Shape::sync()
{
    syncCommon(*this);
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), back(toColor(kWindowColour)));
    drawBorder(p, rect(), toColor(def().borderColor.value_or(kTextColour)));
}

// TextBox

TextBox::TextBox(Surface& surface, Ctl ctl, QWidget* parent) : FocusWidget(surface, ctl, parent)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back(toColor(kWindowColour)));
    pal.setColor(QPalette::Text, fore());
    setPalette(pal);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        surface_.userSetText(
            ctl_, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    });
}

void TextBox::sync()
{
    syncText(qs(state().text));
    syncCommon(*this);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    // Alt with a letter is an access key or nothing, never typing.
    if (e->modifiers() & Qt::AltModifier) {
        e->ignore();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::paintEvent(QPaintEvent*)
{
    // The text sits as a label's caption would at the box's place: the same face and widths, its
    // first line's baseline, from the left edge; it does not wrap, and scrolls to keep the
    // cursor in view.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const TextFont& font = face().text;
    const QString shown = text();
    const auto widthOf = [&font, &shown](qsizetype from, qsizetype n) {
        const QByteArray utf8 = shown.mid(from, n).toUtf8();
        return font.advance(
            std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    };
    const double cursor = widthOf(0, cursorPosition());
    const double scroll = std::max(0.0, cursor + 2.0 - width());
    const QByteArray utf8 = shown.toUtf8();
    const std::string_view all(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const QPointF origin(-scroll, font.ascent());
    p.setPen(palette().color(QPalette::Text));
    p.drawGlyphRun(QPointF(), font.run(all, origin));
    if (hasSelectedText()) {
        const double x1 = widthOf(0, selectionStart()) - scroll;
        const double x2 = x1 + widthOf(selectionStart(), selectionLength());
        const QRectF band(x1, 0, x2 - x1, font.lineHeight());
        p.fillRect(band, palette().color(QPalette::Highlight));
        p.save();
        p.setClipRect(band);
        p.setPen(palette().color(QPalette::HighlightedText));
        p.drawGlyphRun(QPointF(), font.run(all, origin));
        p.restore();
    }
    if (hasFocus())
        p.fillRect(QRectF(cursor - scroll, 0, 1, font.lineHeight()),
                   palette().color(QPalette::Text));
}

}  // namespace nw::ui::qt
