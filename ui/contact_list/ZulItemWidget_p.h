#pragma once

#include "ui/contact_list/ZulItemWidget.h"

#include <QObject>
#include <QPointer>

class QStackedWidget;
namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::widgets {
class AchievementWidget;
class Avatar;
class FlairWidget;
class GiftWidget;
class SmartLayout;
class StatusMessageWidget;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::contact_list {

class ZulNameRow;
class ZulRightPartWidget;

class ZulItemWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ZulItemWidgetPrivate(ZulItemWidget* q)
        : q(q)
    {
    }

    void buildRoomButton();
    void buildStatusLine();
    void refreshStatusLine();
    void refreshToolTips();
    void placeRightPart();
    void placeAddButton();
    void updateWidths();
    void fitRoomButton();
    void setRoomButtonVariant(int variant);
    void dropVButton();
    bool addButtonShown() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ZulItemWidget* q;
    QWidget* textBlock = nullptr;
    int textWidth = 178;
    widgets::Avatar* avatar = nullptr;
    QPointer<diduda::IconedButton> vButton;
    widgets::UsernameWidget* nicknameWidget = nullptr;
    QWidget* nameContainer = nullptr;
    widgets::AchievementWidget* achievementWidget = nullptr;
    widgets::GiftWidget* giftWidget = nullptr;
    widgets::FlairWidget* flair = nullptr;
    widgets::SmartLayout* nameLayout = nullptr;
    ZulNameRow* nameRow = nullptr;
    ZulRightPartWidget* rightPart = nullptr;
    QStackedWidget* stack = nullptr;
    widgets::StatusMessageWidget* statusLine = nullptr;
    diduda::FlatButton* roomButton = nullptr;
    bool selected = false;
    bool inRoom = false;
    // 0 none, 1 hovered, 2 context menu shown.
    int hoverState = 0;
    int userId = 0;
    int onlineStatus = 1;
    QString nickname;
    QString roomName;
    brevont::domain::Achievement achievement;
    brevont::domain::Gift gift;
    diduda::FlatButton* addButton = nullptr;
};

} // namespace ui::contact_list
