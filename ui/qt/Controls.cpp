#include "ui/qt/Controls.h"

#include "ui/qt/Fonts.h"
#include "ui/qt/Painting.h"
#include "ui/qt/Surface.h"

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

// The style's indicator of each choice kind.
constexpr QStyle::PrimitiveElement indicatorOf(const QRadioButton&)
{
    return QStyle::PE_IndicatorRadioButton;
}

constexpr QStyle::PrimitiveElement indicatorOf(const QCheckBox&)
{
    return QStyle::PE_IndicatorCheckBox;
}

// The window's faces, as the core's drawing measures text in them.
class BookFaces final : public Faces {
public:
    explicit BookFaces(FontBook& book) : book_(book) {}
    const TextFace& of(const WindowDef& w, const ControlDef& c) const override
    {
        return book_.face(c.font, w.font).text;
    }

private:
    FontBook& book_;
};

}  // namespace

// ControlView

const ControlDef& ControlView::def() const { return surface_.window().def(ctl_); }

const ControlState& ControlView::state() const { return surface_.window().state(ctl_); }

const Face& ControlView::face() const
{
    return surface_.fonts().face(def().font, surface_.window().def().font);
}

QRect ControlView::stored() const
{
    const Rect r = pixelRect(def());
    return QRect(0, 0, r.width, r.height);
}

void ControlView::fitCaption(QWidget& self) const
{
    const int height = drawingRect(surface_.window(), ctl_, BookFaces(surface_.fonts())).height;
    if (self.height() != height)
        self.resize(self.width(), height);
}

void ControlView::paint(QWidget& self, bool pressed, const DrawShape& shape,
                        std::optional<Editing> editing) const
{
    QPainter p(&self);
    const Moment now{.focus = self.hasFocus() ? std::optional(ctl_) : std::nullopt,
                     .pressed = pressed ? std::optional(ctl_) : std::nullopt,
                     .editing = editing};
    replay(p, paintControl(surface_.window(), ctl_, BookFaces(surface_.fonts()), now), face().text,
           shape);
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

bool ControlView::keyed(const QKeyEvent& e) const { return surface_.key(e); }

// Choice

template <class Base> void Choice<Base>::paintEvent(QPaintEvent*)
{
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    const QStyle::PrimitiveElement indicator = indicatorOf(*this);
    this->paint(*this, false, [this, &opt, indicator](QPainter& p, const Op&, const QRect& r) {
        opt.rect = r;
        this->style()->drawPrimitive(indicator, &opt, &p, this);
    });
}

template <class Base> void Choice<Base>::fit() { this->fitCaption(*this); }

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

void Button::paintEvent(QPaintEvent*)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
    opt.state &= ~QStyle::State_HasFocus;
    paint(*this, isDown(), [this, &opt](QPainter& p, const Op&, const QRect& r) {
        opt.rect = r;
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    });
}

// Label

Label::Label(Surface& surface, Ctl ctl, QWidget* parent) : TextWidget(surface, ctl, parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::sync()
{
    syncText(qs(state().text));
    fitCaption(*this);
    syncCommon(*this);
    update();
}

void Label::paintEvent(QPaintEvent*) { paint(*this, false, {}); }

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

void Frame::paintEvent(QPaintEvent*) { paint(*this, false, {}); }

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

// Shape

void Shape::sync()
{
    syncCommon(*this);
    update();
}

void Shape::paintEvent(QPaintEvent*) { paint(*this, false, {}); }

// TextBox

TextBox::TextBox(Surface& surface, Ctl ctl, QWidget* parent) : FocusWidget(surface, ctl, parent)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toColor(backColour(def())));
    pal.setColor(QPalette::Text, toColor(foreColour(def())));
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

void TextBox::paintEvent(QPaintEvent*)
{
    // The line edit's cursor and selection, as byte offsets into the text as UTF-8.
    const QString shown = text();
    const auto bytes = [&shown](qsizetype n) {
        return static_cast<std::size_t>(shown.left(n).toUtf8().size());
    };
    Editing e{.cursor = bytes(cursorPosition())};
    if (hasSelectedText()) {
        e.selectionStart = bytes(selectionStart());
        e.selectionLength = bytes(selectionStart() + selectionLength()) - e.selectionStart;
    }
    paint(*this, false, {}, e);
}

}  // namespace nw::ui::qt
