/*
 * Shows a name in a single child widget, a selectable QLabel or the library's PlainText, which is
 * replaced whenever the interaction flags change. The private object keeps the name, font, colour
 * and flags, and createTextWidget replays them into each new child. fitLabel then cuts a label's
 * text to the width at hand, while sizeHint goes on asking for room for the whole name.
 */
#include "ui/widgets/StandardUsernameWidget.h"

#include "diduda/PlainText.h"
#include "duzi/utils/TextUtils.h"
#include "ui/widgets/StandardUsernameWidget_p.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace ui::widgets {

namespace {

const QColor usernameSelectionColor(0x2F, 0x8E, 0xFF);

} // namespace

StandardUsernameWidget::StandardUsernameWidget(QWidget* parent)
    : BaseUsernameWidget(parent)
    , d(std::make_unique<StandardUsernameWidgetPrivate>())
{
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    // Needs the layout made above. The flags start empty, so the first child is a PlainText.
    createTextWidget();
}

StandardUsernameWidget::~StandardUsernameWidget() = default;

void StandardUsernameWidget::setUsername(const QString& text)
{
    d->text = text;
    if (qobject_cast<QLabel*>(d->textWidget.data()))
        fitLabel();
    else if (auto* plain = qobject_cast<diduda::PlainText*>(d->textWidget.data())) {
        plain->setText(text);
        fitLabel();
    }
    updateGeometry();
}

// The height is ignored: the text's size follows from the font given to applyFontAndColor.
void StandardUsernameWidget::setTextHeight(int /*height*/) { }

void StandardUsernameWidget::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    if (flags == d->flags)
        return;
    d->flags = flags;
    if (d->textWidget) {
        d->layout->removeWidget(d->textWidget);
        // deleteLater keeps the old widget alive until the event loop runs, so without hiding it
        // would show beside its successor.
        d->textWidget->hide();
        d->textWidget->deleteLater();
    }
    createTextWidget();
}

void StandardUsernameWidget::clearSelection()
{
    if (!(d->flags & Qt::TextSelectableByMouse))
        return;
    if (auto* label = qobject_cast<QLabel*>(d->textWidget.data()))
        label->setSelection(0, 0);
}

void StandardUsernameWidget::applyFontAndColor(const QFont& font, const QColor& color)
{
    d->font = font;
    d->color = color;
    if (auto* label = qobject_cast<QLabel*>(d->textWidget.data())) {
        // The font is set before fitLabel, which measures with the label's own font.
        label->setFont(font);
        fitLabel();
        QPalette palette = label->palette();
        // An invalid colour, which is also the initial one, leaves the present text colour alone.
        if (color.isValid())
            palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Highlight, usernameSelectionColor);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        label->setPalette(palette);
    } else if (auto* plain = qobject_cast<diduda::PlainText*>(d->textWidget.data())) {
        if (color.isValid())
            plain->setTextColor(color);
        plain->setFont(font);
    }
    updateGeometry();
}

QWidget* StandardUsernameWidget::textWidget() const
{
    return d->textWidget;
}

QSize StandardUsernameWidget::sizeHint() const
{
    if (!d->textWidget)
        return {};
    QSize hint = d->textWidget->sizeHint();
    // A cut label hints only at its shortened text, so the difference is added back: a hint of 84
    // with 80 for the shown text and 120 for the whole name gives 124. Otherwise a layout would
    // have no cause to widen a cut name again.
    if (auto* label = qobject_cast<QLabel*>(d->textWidget.data())) {
        const QFontMetrics metrics(label->font());
        hint.rwidth() += metrics.horizontalAdvance(duzi::utils::displayedText(d->text))
            - metrics.horizontalAdvance(label->text());
    }
    return hint;
}

void StandardUsernameWidget::resizeEvent(QResizeEvent* event)
{
    BaseUsernameWidget::resizeEvent(event);
    fitLabel();
}

void StandardUsernameWidget::fitLabel()
{
    if (auto* plain = qobject_cast<diduda::PlainText*>(d->textWidget.data())) {
        // The library's text fades where it is cut; the whole name is in its tool tip.
        plain->setToolTip(plain->isTruncated() ? duzi::utils::displayedText(d->text) : QString());
        return;
    }
    auto* label = qobject_cast<QLabel*>(d->textWidget.data());
    if (!label)
        return;
    const QString whole = duzi::utils::displayedText(d->text);
    const QFontMetrics metrics(label->font());
    // What the label needs beside its text is its hint less the text it shows now: at width 100, a
    // hint of 64 and a text of 60 leave 100 - 4 = 96. Without positive room the whole name stays.
    const int room = width() - (label->sizeHint().width() - metrics.horizontalAdvance(label->text()));
    const bool cut = room > 0 && metrics.horizontalAdvance(whole) > room;
    const QString shown = cut ? metrics.elidedText(whole, Qt::ElideRight, room) : whole;
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(cut ? whole : QString());
}

void StandardUsernameWidget::createTextWidget()
{
    if (d->flags & Qt::TextSelectableByMouse) {
        auto* label = new QLabel(this);
        // Names come from other users: never let them turn into markup.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(d->flags);
        // Right clicks are left to the parent widget instead of opening QLabel's own menu.
        label->setContextMenuPolicy(Qt::NoContextMenu);
        // It gives way only where the widget is given less than the name (see fitLabel).
        label->setMinimumWidth(1);
        d->textWidget = label;
    } else {
        auto* plain = new diduda::PlainText(this);
        plain->setMinimumWidth(1);
        d->textWidget = plain;
    }
    d->layout->addWidget(d->textWidget, 0, Qt::AlignVCenter);
    d->textWidget->show();
    // Both calls reach the child through d->textWidget, so it must be stored by now.
    applyFontAndColor(d->font, d->color);
    setUsername(d->text);
}

} // namespace ui::widgets
