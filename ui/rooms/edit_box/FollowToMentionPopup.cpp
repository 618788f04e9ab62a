/*
 * Lays out a wrapped message beside a follow button and paints the dark rounded panel and its
 * shadow behind them. The size comes from measuring the message, not from the layout, so fonts and
 * widths set in build() and the numbers in sizeHint() have to change together. A click on the
 * button is passed on as joinRequested; closing is left to the owner.
 */
#include "ui/rooms/edit_box/FollowToMentionPopup.h"
#include "ui/rooms/edit_box/FollowToMentionPopup_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/edit_box/MentionSuggestionList.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

// Needs q to be set already, since it becomes the parent of the content.
void FollowToMentionPopupPrivate::build()
{
    content = new QWidget(q);
    label = new diduda::PlainText(content);
    QFont labelFont = robotoNormalFontPx(dpiScaledX(14));
    labelFont.setWeight(QFont::Medium);
    label->setFont(labelFont);
    label->setTextColor(Qt::white);
    label->setWordWrap(true);
    // sizeHint() wraps the text at this same 310; with different widths the measured height would
    // not match the lines shown.
    label->setFixedWidth(dpiScaledX(310));
    label->setText(
        QCoreApplication::translate("General", "You must follow this room to \u2018mention\u2019 someone"));
    button = new diduda::FlatButton(content);
    button->setBackgroundVisible(false);
    button->setBorderVisible(false);
    button->setTextContentsMargins(dpiScaledMargins(QMargins(4, 3, 4, 4)));
    button->setCursor(Qt::PointingHandCursor);
    button->setTextColors(diduda::StateColors(QColor(QStringLiteral("#1895D2"))));
    QFont buttonFont = robotoNormalFontPx(dpiScaledY(14));
    buttonFont.setWeight(QFont::Bold);
    button->setFont(buttonFont);
    button->setText(QCoreApplication::translate("General", "FOLLOW ROOM"));
    auto* row = new QHBoxLayout(content);
    row->setSpacing(0);
    row->setContentsMargins(dpiScaledMargins(QMargins(16, 12, 7, 10)));
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addSpacing(dpiScaledX(5));
    row->addWidget(button, 0, Qt::AlignVCenter);
}

FollowToMentionPopup::FollowToMentionPopup(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<FollowToMentionPopupPrivate>())
{
    d->q = this;
    d->shadow.setSize(dpiScaledX(3));
    d->shadow.setColor(QColor(0, 0, 0, 150));
    d->build();
    auto* layout = new QVBoxLayout(this);
    // Leaves room round the content for the shadow, the same margins that sizeHint() adds.
    layout->setContentsMargins(MentionSuggestionList::shadowMargins());
    layout->setSpacing(0);
    layout->addWidget(d->content, 0, Qt::AlignHCenter);
    connect(d->button, &diduda::FlatButton::clicked, this, &FollowToMentionPopup::joinRequested);
}

FollowToMentionPopup::~FollowToMentionPopup() = default;

// Measures the message wrapped at 310 and adds fixed padding. At a scale of 1, a text 32 high
// gives 32 + 28 = 60 plus the top and bottom shadow margins; the width is 451 plus the side
// margins whatever the text.
QSize FollowToMentionPopup::sizeHint() const
{
    const QRect text = QFontMetrics(d->label->font())
                           .boundingRect(QRect(0, 0, dpiScaledX(310), QWIDGETSIZE_MAX), Qt::TextWordWrap,
                               d->label->text());
    const QMargins shadow = MentionSuggestionList::shadowMargins();
    return QSize(dpiScaledX(451) + shadow.left() + shadow.right(),
        text.height() + dpiScaledY(28) + shadow.top() + shadow.bottom());
}

// Equal to the size hint, so a layout will not squeeze the message.
QSize FollowToMentionPopup::minimumSizeHint() const
{
    return sizeHint();
}

QWidget* FollowToMentionPopup::button() const
{
    return d->button;
}

QString FollowToMentionPopup::text() const
{
    return d->label->text();
}

void FollowToMentionPopup::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect full = rect();
    // The 5 pixel inset is not scaled, while the extra 2 at the bottom is.
    const QRect inner = full.adjusted(5, 5, -5, -5 - dpiScaledY(2));
    const qreal rx = dpiScaledX(5);
    const qreal ry = dpiScaledY(5);
    // Two nested shapes in one path leave a ring under the default odd-even fill, so the shadow is
    // painted round the panel and not beneath it.
    QPainterPath ring;
    ring.addRoundedRect(full, rx, ry);
    ring.addRoundedRect(inner, rx, ry);
    painter.setClipPath(ring);
    d->shadow.paint(&painter, full);
    // Replaces the ring clip; with the ring still in force the panel's own area would be cut out.
    painter.setClipRect(inner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#313436")));
    painter.drawRoundedRect(inner, rx, ry);
    // Ends this painter before the base class handler runs, as a widget takes one active painter
    // at a time.
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace ui
