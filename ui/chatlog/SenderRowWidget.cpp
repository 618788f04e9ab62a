#include "ui/chatlog/SenderRowWidget.h"

#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/UsernameWidget.h"

namespace ui::chatlog {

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

} // namespace ui::chatlog
