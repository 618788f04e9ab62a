#pragma once

#include "ui/contact_list/ZulCompactItemWidget.h"

#include <QObject>
#include <QPointer>

class QHBoxLayout;
class QLabel;
namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::widgets {
class AchievementWidget;
class FlairWidget;
class GiftWidget;
class SmartLayout;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::contact_list {

class ZulNameRow;

class ZulCompactItemWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ZulCompactItemWidgetPrivate(ZulCompactItemWidget* q)
        : q(q)
    {
    }

    void refreshHoverControls();
    void refreshToolTips();
    void retranslate();
    // Takes the part's own layout out of the main layout once the part is gone.
    void dropLayoutWithWidget(QWidget* widget, QHBoxLayout* layout);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ZulCompactItemWidget* q;
    QHBoxLayout* mainLayout = nullptr;
    int baseIndex = 1;
    diduda::IconedButton* vButton = nullptr;
    QLabel* statusDot = nullptr;
    widgets::UsernameWidget* nicknameWidget = nullptr;
    QWidget* nameContainer = nullptr;
    widgets::FlairWidget* flair = nullptr;
    QWidget* flairContainer = nullptr;
    widgets::AchievementWidget* achievementWidget = nullptr;
    widgets::GiftWidget* giftWidget = nullptr;
    widgets::SmartLayout* nameLayout = nullptr;
    ZulNameRow* nameRow = nullptr;
    QLabel* unreadBadge = nullptr;
    QLabel* broadcastIcon = nullptr;
    QPointer<QHBoxLayout> broadcastIconLayout;
    diduda::FlatButton* addButton = nullptr;
    QPointer<QHBoxLayout> addButtonLayout;
    QString nickname;
    brevont::domain::Achievement achievement;
    brevont::domain::Gift gift;
    int unreadCount = 0;
    bool hovered = false;
    bool selected = false;
    bool contextMenuShown = false;
};

} // namespace ui::contact_list
