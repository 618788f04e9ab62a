/*
 * Draws a rounded border and fill under a QLineEdit whose own base is transparent, and drives
 * their colours from the field's state. Pointer, focus and enablement events go through setMode()
 * to applyColors(), which picks the tables for the current focus, animates border and fill, and
 * puts the text colours into the palette. Alignment takes a second path: placeText() resolves it
 * by the field's direction while the echo mode masks the text, and gives the requested one back
 * afterwards.
 */
#include "diduda/LineEdit.h"

#include "diduda/LineEdit_p.h"
#include "diduda/menu/Menu.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>

namespace diduda {

namespace {

constexpr int kLineEditTransitionMs = 100;

} // namespace

LineEditPrivate::LineEditPrivate(LineEdit* edit)
    : q(edit)
    , borderRadius(dpiScaledX(2))
{
}

// Border and fill are painted by this class and can fade; the text colours go through the palette,
// which QLineEdit reads, and change at once even when atOnce is false. The palette starts as a
// copy of the field's current one, so the transparent Base set by the constructor survives.
void LineEditPrivate::applyColors(bool atOnce)
{
    const bool focused = q->hasFocus();
    const QColor border = (focused ? focusedBorderColors : borderColors).color(state);
    const QColor background = (focused ? focusedBackgroundColors : backgroundColors).color(state);
    if (atOnce) {
        borderColor.setColor(border);
        backgroundColor.setColor(background);
    } else {
        borderColor.animateTo(border, kLineEditTransitionMs);
        backgroundColor.animateTo(background, kLineEditTransitionMs);
    }
    QPalette palette = q->palette();
    const QColor text = textColors.color(state);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::PlaceholderText, placeholderColors.color(state));
    q->setPalette(palette);
    q->update();
}

// Keeps the variant and replaces only the mode. applyColors() asks for the focus again, so a call
// with an unchanged mode still switches between the focused and unfocused tables.
void LineEditPrivate::setMode(int mode)
{
    state = ButtonState(state.variant(), static_cast<base::VisualState>(mode));
    applyColors(false);
}

void LineEditPrivate::placeText()
{
    // Typed text reads by its own letters; dots would take the keyboard's direction instead.
    if (q->echoMode() != QLineEdit::Normal) {
        // visualAlignment() turns the requested side into the one the direction calls for, and
        // AlignAbsolute stops it from being mirrored a second time. In a right-to-left field
        // AlignLeft becomes AlignRight with AlignAbsolute.
        q->QLineEdit::setAlignment(QStyle::visualAlignment(q->layoutDirection(), alignment) | Qt::AlignAbsolute);
        placedByDirection = true;
    } else if (placedByDirection) {
        q->QLineEdit::setAlignment(alignment);
        placedByDirection = false;
    }
}

LineEdit::LineEdit(QWidget* parent)
    : LineEdit(QString(), parent)
{
}

LineEdit::LineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
    , d(std::make_unique<LineEditPrivate>(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFrame(false);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(255, 255, 255, 0));
    setPalette(p);
    setTextMargins(dpiScaledMargins(QMargins(5, 5, 5, 5)));
    setFont(robotoNormalFontPx(dpiScaledY(13)));
    // Remembers the alignment QLineEdit starts with, so that masking and unmasking without any
    // setAlignment() call returns to it.
    d->alignment = QLineEdit::alignment();
    d->applyColors(false);
    connect(&d->borderColor, &animation::Color::changed, this, qOverload<>(&QWidget::update));
    connect(&d->backgroundColor, &animation::Color::changed, this, qOverload<>(&QWidget::update));
}

LineEdit::~LineEdit() = default;

// Each pair stores one table and applies the colours without a fade. A table for the other focus
// state is only stored, and shows when the focus changes.
#define DIDUDA_LINE_EDIT_TABLE(setter, getter, field)                                                        \
    void LineEdit::setter(const StateColors& colors)                                                         \
    {                                                                                                        \
        d->field = colors;                                                                                   \
        d->applyColors(true);                                                                                \
    }                                                                                                        \
    StateColors LineEdit::getter() const                                                                     \
    {                                                                                                        \
        return d->field;                                                                                     \
    }

DIDUDA_LINE_EDIT_TABLE(setBorderColors, borderColors, borderColors)
DIDUDA_LINE_EDIT_TABLE(setFocusedBorderColors, focusedBorderColors, focusedBorderColors)
DIDUDA_LINE_EDIT_TABLE(setBackgroundColors, backgroundColors, backgroundColors)
DIDUDA_LINE_EDIT_TABLE(setFocusedBackgroundColors, focusedBackgroundColors, focusedBackgroundColors)
DIDUDA_LINE_EDIT_TABLE(setTextColors, textColors, textColors)
DIDUDA_LINE_EDIT_TABLE(setPlaceholderColors, placeholderColors, placeholderColors)

#undef DIDUDA_LINE_EDIT_TABLE

void LineEdit::setBorderVisible(bool visible)
{
    if (visible == d->borderVisible)
        return;
    d->borderVisible = visible;
    update();
}

bool LineEdit::isBorderVisible() const
{
    return d->borderVisible;
}

void LineEdit::setBorderRadius(qreal radius)
{
    if (radius == d->borderRadius)
        return;
    d->borderRadius = radius;
    update();
}

qreal LineEdit::borderRadius() const
{
    return d->borderRadius;
}

void LineEdit::setVariant(int variant)
{
    // The mode is kept, so a hovered field stays in its hover colours under the new variant.
    d->state = ButtonState(variant, d->state.mode());
    d->applyColors(false);
}

int LineEdit::variant() const
{
    return d->state.variant();
}

void LineEdit::setEchoMode(EchoMode mode)
{
    // The base mode changes first, since placeText() reads echoMode().
    QLineEdit::setEchoMode(mode);
    d->placeText();
}

void LineEdit::setAlignment(Qt::Alignment alignment)
{
    // Stored in both cases: a masked field shows a resolved alignment, and this is the value it is
    // resolved from and later restored to.
    d->alignment = alignment;
    if (echoMode() == QLineEdit::Normal)
        QLineEdit::setAlignment(alignment);
    else
        d->placeText();
}

void LineEdit::onEditCommand(const EditCommand& command)
{
    // Only the field with focus acts, so a command that reaches several fields changes just one.
    if (!hasFocus())
        return;
    switch (command) {
    case EditCommand::Copy:
        copy();
        break;
    case EditCommand::Paste:
        paste();
        break;
    case EditCommand::Cut:
        cut();
        break;
    case EditCommand::Delete:
        del();
        break;
    case EditCommand::SelectAll:
        selectAll();
        break;
    }
}

void LineEdit::enterEvent(QEvent* event)
{
    // While disabled, hoverMode keeps the 3 that changeEvent() gave it, so the pointer does not
    // bring in the hover colours.
    if (isEnabled())
        d->hoverMode = 1;
    d->setMode(d->hoverMode);
    QLineEdit::enterEvent(event);
}

void LineEdit::leaveEvent(QEvent* event)
{
    if (isEnabled())
        d->hoverMode = 0;
    d->setMode(d->hoverMode);
    QLineEdit::leaveEvent(event);
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    d->setMode(d->hoverMode);
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    d->setMode(d->hoverMode);
    QLineEdit::focusOutEvent(event);
    // Emitted last, after QLineEdit has finished its own focus-out work.
    emit focusLost();
}

void LineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        d->hoverMode = isEnabled() ? 0 : 3;
        d->setMode(d->hoverMode);
    }
    // A masked alignment is resolved for one direction, so a change of direction has to resolve it
    // again. This also covers the direction reset in keyPressEvent().
    if (event->type() == QEvent::LayoutDirectionChange)
        d->placeText();
    QLineEdit::changeEvent(event);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool masked = echoMode() != QLineEdit::Normal;
    // Read before the base call: a direction set on the field earlier must be told apart from one
    // this key press sets, and only the latter is undone.
    const bool ownDirection = testAttribute(Qt::WA_SetLayoutDirection);
    QLineEdit::keyPressEvent(event);
    // The line edit turns itself to the keyboard's direction as keys come; a masked field keeps
    // reading the way its window does.
    if (masked && !ownDirection && testAttribute(Qt::WA_SetLayoutDirection))
        unsetLayoutDirection();
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit mousePressed();
}

void LineEdit::paintEvent(QPaintEvent* event)
{
    {
        // The painter has a block of its own because it must end before QLineEdit::paintEvent()
        // opens another on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(d->backgroundColor.color());
        QRectF area;
        if (d->borderVisible) {
            painter.setPen(QPen(d->borderColor.color(), dpiScaledX(1)));
            // Inset by half the pen so that the stroke stays inside the widget. At scale 1, a
            // field of 100 by 30 gives a 99 by 29 rectangle at 0.5, whose stroke covers 0 to 1 and
            // 99 to 100 across.
            area = QRectF(
                dpiScaledXF(0.5), dpiScaledYF(0.5), width() - dpiScaledX(1), height() - dpiScaledY(1));
        } else {
            painter.setPen(QColor(255, 255, 255, 0));
            area = QRectF(0, 0, width(), height());
        }
        painter.drawRoundedRect(area, d->borderRadius, d->borderRadius, Qt::AbsoluteSize);
    }
    QLineEdit::paintEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The field may be destroyed while the menu is open, taking the menu with it. The pointer then
    // reads null and the final delete does nothing; no member of the field is used after exec().
    QPointer<menu::Menu> contextMenu = new menu::Menu(this);
    const bool noSelection = selectedText().isEmpty();
    const bool password = echoMode() == QLineEdit::Password;
    const auto add = [&](const char* text, bool enabled, auto action) {
        QAction* entry = contextMenu->addTextAction(QCoreApplication::translate("diduda::LineEdit", text));
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, this, action);
    };
    // Cut and Copy would carry a password to the clipboard, so they are disabled in that mode;
    // Delete needs only a selection.
    add(QT_TRANSLATE_NOOP("diduda::LineEdit", "Cut"), !noSelection && !password, [this] { cut(); });
    add(QT_TRANSLATE_NOOP("diduda::LineEdit", "Copy"), !noSelection && !password, [this] { copy(); });
    add(QT_TRANSLATE_NOOP("diduda::LineEdit", "Paste"), !QApplication::clipboard()->text().isNull(), [this] { paste(); });
    add(QT_TRANSLATE_NOOP("diduda::LineEdit", "Delete"), !noSelection, [this] { del(); });
    contextMenu->addSeparator();
    add(QT_TRANSLATE_NOOP("diduda::LineEdit", "Select All"), !text().isEmpty(), [this] { selectAll(); });
    const QMargins shadow = contextMenu->shadowMargins();
    // Moved back by the shadow, so that the menu's visible corner and not the shadow's lies at the
    // pointer.
    contextMenu->exec(event->globalPos() - QPoint(shadow.left(), shadow.top()));
    delete contextMenu.data();
}

} // namespace diduda
