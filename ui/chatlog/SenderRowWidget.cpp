/*
 * Passes a sender's details on to the name line and the picture of a chat row, and paints the
 * background such rows share. A derived row hands over both widgets with setSenderParts before any
 * setter is used. The free functions give those rows matching margins and time labels.
 */
#include "ui/chatlog/SenderRowWidget.h"

#include "diduda/PlainText.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/helpers/Dpi.h"

#include <QLinearGradient>
#include <QPainter>

namespace ui::chatlog {

// Just the pointers are kept. The setters below use them unchecked, so both must be set and must
// outlive their use.
void SenderRowWidget::setSenderParts(UsernameWidget* name, AvatarWidget* avatar)
{
    senderName_ = name;
    senderAvatar_ = avatar;
}

void SenderRowWidget::setUsername(const QString& name)
{
    senderName_->setUsername(name);
}

void SenderRowWidget::setUsernameColor(const QColor& color)
{
    senderName_->setColor(color);
}

void SenderRowWidget::setAchievement(int achievement)
{
    senderName_->setAchievement(achievement);
}

void SenderRowWidget::setGiftBadgeVisible(bool visible)
{
    senderName_->setGiftIconVisible(visible);
}

void SenderRowWidget::setBigSpenderTier(brevont::domain::BigSpenderTier tier)
{
    senderName_->setBigSpenderTier(tier);
}

void SenderRowWidget::setFlair(const QString& flair)
{
    senderName_->setFlair(flair);
}

void SenderRowWidget::setAdminLevel(int level)
{
    senderName_->setAdminLevel(level);
}

void SenderRowWidget::setAvatar(const QPixmap& avatar)
{
    senderAvatar_->setPixmap(avatar);
}

// Paints in layers, each over the last: selection or style, then the hover tint, then the icon.
// Selection replaces the style's fill but not the icon, which a selected highlighted row still
// shows.
void SenderRowWidget::paintRowBackground(QPainter& painter, bool selected, MessageBackgroundStyle style,
    bool hovered, bool grouped, const QPixmap& highlightIcon)
{
    if (selected) {
        painter.fillRect(rect(), colors::selectedRowBackground());
    } else {
        switch (style) {
        case MessageBackgroundStyle::Highlighted: {
            // Runs from left to right across the whole row.
            QLinearGradient gradient(rect().topLeft(), rect().topRight());
            gradient.setColorAt(0, colors::highlightedGradientStart());
            gradient.setColorAt(1, colors::highlightedGradientEnd());
            painter.fillRect(rect(), gradient);
            break;
        }
        case MessageBackgroundStyle::Marked:
            painter.fillRect(rect(), colors::markedBackground());
            break;
        case MessageBackgroundStyle::MarkedOwn:
            painter.fillRect(rect(), colors::markedOwnBackground());
            break;
        case MessageBackgroundStyle::None:
            break;
        }
    }
    if (hovered)
        painter.fillRect(rect(), colors::hoverOverlay());
    // Drawn last so that the hover tint does not cover it. Its left edge lies 24 scaled pixels
    // from the row's right edge.
    if (style == MessageBackgroundStyle::Highlighted && !grouped)
        painter.drawPixmap(QPoint(width() - helpers::dpiScaledX(24), helpers::dpiScaledY(8)), highlightIcon);
}

// A hidden avatar takes precedence over grouping. With an avatar margin of 10 and a width of 40, a
// grouped row starts at 60; a row that is neither hidden nor grouped keeps 0.
QMargins senderRowMargins(bool avatarHidden, bool grouped, FontScale scale, Qt::LayoutDirection direction)
{
    int left = 0;
    if (avatarHidden)
        left = helpers::dpiScaledX(16);
    else if (grouped)
        left = 2 * metrics::avatarMargin(scale) + metrics::avatarSize(scale).width();
    // The first row of a group has its own top margin; the bottom margin is the same for both.
    const int top = grouped ? metrics::rowMargin(scale) : helpers::dpiScaledY(4);
    const int right = helpers::dpiScaledX(16);
    // Layouts keep margins where they are given; a mirrored row takes the picture's side along.
    if (direction == Qt::RightToLeft)
        return QMargins(right, top, left, metrics::rowMargin(scale));
    return QMargins(left, top, right, metrics::rowMargin(scale));
}

diduda::PlainText* createSenderTimeLabel(int fontElement, FontScale scale, QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setAlignment(Qt::AlignVCenter);
    label->setFont(chatFont(fontElement, scale));
    label->setTextColor(colors::secondaryText());
    // The time keeps its width beside a long name.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

} // namespace ui::chatlog
