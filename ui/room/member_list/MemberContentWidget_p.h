#pragma once

#include "ui/room/member_list/MemberContentWidget.h"

#include <QObject>

class QHBoxLayout;

namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::widgets {
class AchievementWidget;
class PixmapWidget;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::rooms::member_list {

class MemberContentWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MemberContentWidgetPrivate(MemberContentWidget* owner);

    diduda::FlatButton* makeAdminButton();
    void applyBadge();
    void applyAdminButtons();
    void applyTexts();

    MemberContentWidget* q;
    QString displayName;
    int achievement = 0;
    QString flair;
    int gift = 0;
    int adminLevel = 0;
    bool presenter = false;
    bool ignored = false;
    bool canRestrict = false;
    bool canUnrestrict = false;
    bool hovered = false;
    widgets::UsernameWidget* nameWidget = nullptr;
    widgets::AchievementWidget* achievementWidget = nullptr;
    widgets::PixmapWidget* giftWidget = nullptr;
    widgets::PixmapWidget* badgeWidget = nullptr;
    widgets::PixmapWidget* ignoredIcon = nullptr;
    diduda::IconedButton* camButton = nullptr;
    diduda::FlatButton* restrictButton = nullptr;
    diduda::FlatButton* unrestrictButton = nullptr;
    QHBoxLayout* badges = nullptr;
    QHBoxLayout* rightParts = nullptr;
};

} // namespace ui::rooms::member_list
