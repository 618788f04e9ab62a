#pragma once

#include "core/live/Followee.h"
#include "diduda/ListItem.h"

#include <QObject>
#include <QVector>
#include <QWidget>

#include <memory>

namespace ui::settings::live {

class NotificationListItemPrivate;
class NotificationListWidgetPrivate;
class NotificationWidgetPrivate;
class NotificationWidgetControllerPrivate;

// One followed member: a switch with the nickname; a press anywhere on the row flips it.
class NotificationListItem : public diduda::ListItem
{
    Q_OBJECT

public:
    NotificationListItem(int userId, const QString& nickname, bool enabled, QWidget* parent = nullptr);
    ~NotificationListItem() override;

    void setChecked(bool checked);
    bool isChecked() const;

signals:
    void notificationChanged(int userId, bool enabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<NotificationListItemPrivate> d;
};

// The followed members in a frame at least three rows high, or a text when there are none.
class NotificationListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationListWidget(QWidget* parent = nullptr);
    ~NotificationListWidget() override;

    void insertItems(int index, const QVector<core::live::Followee>& followees);
    void removeItem(int index);
    void updateItem(int index, const core::live::Followee& followee);
    void clear();
    void setItemsEnabled(bool enabled);
    int count() const;

signals:
    void userNotificationToggled(int userId, bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<NotificationListWidgetPrivate> d;
};

// "LIVE NOTIFICATIONS": the master switch, "SELECT/DESELECT ALL ZULS" and the list.
class NotificationWidget : public QWidget
{
    Q_OBJECT

public:
    NotificationWidget(NotificationListWidget* list, QWidget* parent = nullptr);
    ~NotificationWidget() override;

    void setNotifyAllChecked(bool checked);
    void setSelectButtonVisible(bool visible);

signals:
    void notifyAllCheckboxClicked(bool checked);
    void selectAllButtonClicked();
    void deselectAllButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<NotificationWidgetPrivate> d;
};

// Keeps the section in step with the live manager's followees and switches, and sends the user's
// choices to it.
class NotificationWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit NotificationWidgetController(QObject* parent = nullptr);
    ~NotificationWidgetController() override;

    // Owned by the page it is put into; null once that page is gone.
    NotificationWidget* widget() const;

private:
    std::unique_ptr<NotificationWidgetControllerPrivate> d;
};

} // namespace ui::settings::live
