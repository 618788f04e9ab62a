#include "diduda/TextEdit.h"

#include "diduda/TextEdit_p.h"
#include "diduda/menu/Menu.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

namespace diduda {

using base::VisualState;

namespace {

constexpr int kTextEditTransitionMs = 200;

QColor textEditHex(const char* name)
{
    return QColor(QLatin1String(name));
}

StateColors defaultTextEditBorderColors()
{
    StateColors colors(
        textEditHex("#F2F2F2"), textEditHex("#9DD6EB"), textEditHex("#F2F2F2"), textEditHex("#F2F2F2"));
    colors.setColors(
        1, textEditHex("#9DD6EB"), textEditHex("#9DD6EB"), textEditHex("#9DD6EB"), textEditHex("#9DD6EB"));
    colors.setColors(
        2, textEditHex("#fff1ed"), textEditHex("#ffb29e"), textEditHex("#ffb29e"), textEditHex("#9DD6EB"));
    colors.setColors(
        3, textEditHex("#ffb29e"), textEditHex("#ffb29e"), textEditHex("#ffb29e"), textEditHex("#9DD6EB"));
    return colors;
}

StateColors defaultTextEditBackgroundColors()
{
    StateColors colors(
        textEditHex("#F2F2F2"), textEditHex("#F2F2F2"), textEditHex("#F2F2F2"), textEditHex("#7DF2F2F2"));
    colors.setColors(
        1, textEditHex("#FFFFFF"), textEditHex("#FFFFFF"), textEditHex("#FFFFFF"), textEditHex("#FFFFFF"));
    colors.setColors(
        2, textEditHex("#fff1ed"), textEditHex("#fff1ed"), textEditHex("#fff1ed"), textEditHex("#FFFFFF"));
    colors.setColors(
        3, textEditHex("#ffffff"), textEditHex("#ffffff"), textEditHex("#ffffff"), textEditHex("#FFFFFF"));
    return colors;
}

} // namespace

void TextEditPrivate::updateState()
{
    const int variant = (q->hasFocus() ? 1 : 0) + (invalid ? 2 : 0);
    const VisualState mode = !q->isEnabled() ? VisualState::Disabled
        : hovered                            ? VisualState::Hover
                                             : VisualState::Normal;
    const ButtonState state(variant, mode);
    border.animateToState(state, kTextEditTransitionMs);
    background.animateToState(state, kTextEditTransitionMs);
}

TextEdit::TextEdit(QWidget* parent)
    : QTextEdit(parent)
    , d(std::make_unique<TextEditPrivate>())
{
    d->q = this;
    setAttribute(Qt::WA_MacShowFocusRect, false);
    d->borderColors = defaultTextEditBorderColors();
    d->backgroundColors = defaultTextEditBackgroundColors();
    d->border.setColors(d->borderColors);
    d->background.setColors(d->backgroundColors);
    setStyleSheet(QStringLiteral("QTextEdit {") + QStringLiteral("background-color: transparent;")
        + QStringLiteral("color:") + QColor(QStringLiteral("#595959")).name() + QStringLiteral(";")
        + QStringLiteral("selection-background-color:") + QColor(QStringLiteral("#BBBBBB")).name()
        + QStringLiteral(";") + QStringLiteral("border: none;") + QStringLiteral("}"));
    connect(&d->border, &base::ColoredState::currentColorChanged, viewport(), qOverload<>(&QWidget::update));
    connect(
        &d->background, &base::ColoredState::currentColorChanged, viewport(), qOverload<>(&QWidget::update));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(robotoNormalFontPt(10));
}

TextEdit::~TextEdit() = default;

void TextEdit::setBorderColors(const StateColors& colors)
{
    d->borderColors = colors;
    d->border.setColors(colors);
}

StateColors TextEdit::borderColors() const
{
    return d->borderColors;
}

void TextEdit::setBackgroundColors(const StateColors& colors)
{
    d->backgroundColors = colors;
    d->background.setColors(colors);
}

StateColors TextEdit::backgroundColors() const
{
    return d->backgroundColors;
}

void TextEdit::setInvalid(bool invalid)
{
    d->invalid = invalid;
    d->updateState();
}

bool TextEdit::isInvalid() const
{
    return d->invalid;
}

ButtonState TextEdit::colorState() const
{
    return d->border.state();
}

void TextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && (source->hasText() || source->hasHtml()))
        textCursor().insertText(source->text());
}

void TextEdit::focusInEvent(QFocusEvent* event)
{
    d->updateState();
    QTextEdit::focusInEvent(event);
}

void TextEdit::focusOutEvent(QFocusEvent* event)
{
    d->updateState();
    QTextEdit::focusOutEvent(event);
}

void TextEdit::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->updateState();
    QTextEdit::enterEvent(event);
}

void TextEdit::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->updateState();
    QTextEdit::leaveEvent(event);
}

void TextEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        d->updateState();
    QTextEdit::changeEvent(event);
}

void TextEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF area(rect());
        const qreal radius = std::min({ area.width() / 2, area.height() / 2, qreal(dpiScaledX(3)) });
        painter.setBrush(d->background.currentColor());
        painter.drawRoundedRect(area, radius, radius, Qt::AbsoluteSize);
        const int ring = static_cast<int>(dpiScaledXF(1));
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRoundedRect(area, radius, radius, Qt::AbsoluteSize);
        path.addRoundedRect(
            area.adjusted(ring, ring, -ring, -ring), radius - ring, radius - ring, Qt::AbsoluteSize);
        painter.fillPath(path, d->border.currentColor());
    }
    QTextEdit::paintEvent(event);
}

void TextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QPointer<menu::Menu> contextMenu = new menu::Menu(this);
    const bool noSelection = !textCursor().hasSelection();
    const auto add = [&](const char* text, bool enabled, auto action) {
        QAction* entry = contextMenu->addTextAction(QCoreApplication::translate("QTextEdit", text));
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, this, action);
    };
    add(QT_TRANSLATE_NOOP("QTextEdit", "Cut"), !noSelection, [this] { cut(); });
    add(QT_TRANSLATE_NOOP("QTextEdit", "Copy"), !noSelection, [this] { copy(); });
    add(QT_TRANSLATE_NOOP("QTextEdit", "Paste"), !QApplication::clipboard()->text().isEmpty(), [this] { paste(); });
    add(QT_TRANSLATE_NOOP("QTextEdit", "Delete"), !noSelection, [this] { textCursor().removeSelectedText(); });
    contextMenu->addSeparator();
    add(QT_TRANSLATE_NOOP("QTextEdit", "Select All"), true, [this] { selectAll(); });
    contextMenu->exec(event->globalPos());
    delete contextMenu.data();
}

} // namespace diduda
