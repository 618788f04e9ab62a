/*
 * Holds the working state of a contact row behind ZulItemWidget: the child widgets, the cached
 * contact values and the helpers that lay them out. The row owns this object through a unique_ptr,
 * so q outlives it and must not be deleted from here.
 */
#pragma once

#include "ui/contact_list/ZulItemParts.h"
#include "ui/contact_list/ZulItemWidget.h"

#include <QObject>
#include <QPointer>

class QStackedWidget;
namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::widgets {
class Avatar;
class StatusMessageWidget;
} // namespace ui::widgets

namespace ui::contact_list {

class ZulRightPartWidget;

// QObject has to stay the first base class, because moc requires it when a class inherits from
// more than one.
class ZulItemWidgetPrivate : public QObject, public ZulNameParts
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
    int textBlockLeft() const;
    // Where the right part starts, as if the row read left to right.
    int rightPartLeft() const;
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
    // A QPointer turns null by itself when the button is destroyed, so test it before each use.
    QPointer<diduda::IconedButton> vButton;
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
    QString roomName;
    diduda::FlatButton* addButton = nullptr;
};

} // namespace ui::contact_list
