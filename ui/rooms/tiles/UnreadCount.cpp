/*
 * Builds and paints two pill badges, one with a number and one with "@". Both get their height,
 * centred label and tooltip hook from one helper and their background from another. The label is a
 * child widget, which Qt paints after its parent, so the text lands on top of the pill.
 */
#include "ui/rooms/tiles/UnreadCount.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/tiles/RoomTileTexts.h"

#include <QHBoxLayout>
#include <QPainter>

namespace ui::rooms {

namespace {

diduda::PlainText* makeBadgeLabel(QWidget* badge, const QMargins& margins)
{
    badge->setFixedHeight(helpers::dpiScaledY(24));
    auto* label = new diduda::PlainText(badge);
    label->setFont(robotoBoldFontPx(helpers::dpiScaledY(11)));
    label->setTextColor(Qt::white);
    // Lets the mouse reach the badge, where the tooltip painter is installed, even when the cursor
    // is over the text.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(badge);
    layout->setSpacing(0);
    layout->setContentsMargins(helpers::dpiScaledMargins(margins));
    layout->addWidget(label, 0, Qt::AlignCenter);
    diduda::CustomToolTipPainter::install(badge);
    return label;
}

void paintBadgePill(QWidget* badge)
{
    QPainter painter(badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal rx = helpers::dpiScaledX(8);
    const qreal ry = helpers::dpiScaledY(8);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(badge->rect(), rx, ry);
    // Painted over the white pill and inset by 2 on each side, which leaves the rim: a 26 by 24
    // badge gets a 22 by 20 red centre.
    painter.setBrush(QColor("#EB5757"));
    painter.drawRoundedRect(badge->rect().adjusted(2, 2, -2, -2), rx, ry);
}

} // namespace

UnreadCount::UnreadCount(QWidget* parent)
    : QWidget(parent)
{
    label_ = makeBadgeLabel(this, QMargins(5, 1, 5, 0));
    setCount(0);
}

void UnreadCount::setCount(int count)
{
    count_ = count;
    label_->setText(unreadCountText(count));
    // "99+" needs more room: before scaling, 99 gives a width of 26 and 100 gives 32. Keep this
    // limit in step with the one in unreadCountText.
    setFixedWidth(helpers::dpiScaledX(count > 99 ? 32 : 26));
}

QString UnreadCount::text() const
{
    return label_->text();
}

void UnreadCount::paintEvent(QPaintEvent* /*event*/)
{
    paintBadgePill(this);
}

UnreadMention::UnreadMention(QWidget* parent)
    : QWidget(parent)
{
    label_ = makeBadgeLabel(this, QMargins(5, 0, 5, 1));
    setFixedWidth(helpers::dpiScaledX(22));
    label_->setText(QStringLiteral("@"));
}

void UnreadMention::setMention(bool mention)
{
    mention_ = mention;
}

void UnreadMention::paintEvent(QPaintEvent* /*event*/)
{
    paintBadgePill(this);
}

} // namespace ui::rooms
