#pragma once

#include "diduda/ListItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>

namespace ui::settings {

class BlockedUserListItemPrivate;
class BlockedUserListWidgetPrivate;

// One blocked member; the cross to unblock shows while the mouse is over the row, or once the keys
// brought the keyboard to it, where Delete, Return or Space unblocks.
class BlockedUserListItem : public diduda::ListItem
{
    Q_OBJECT

public:
    BlockedUserListItem(int userId, const QString& nickname, QWidget* parent = nullptr);
    ~BlockedUserListItem() override;

    int userId() const;

signals:
    void unblockButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<BlockedUserListItemPrivate> d;
};

// The blocked members, or a text when there are none; never shorter than three rows.
class BlockedUserListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BlockedUserListWidget(QWidget* parent = nullptr);
    ~BlockedUserListWidget() override;

    // A full fill when empty; afterwards only the rows of added and removed members change.
    void setUsers(const std::map<int, QString>& users);
    int rowCount() const;

signals:
    void unblockButtonClicked(int userId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<BlockedUserListWidgetPrivate> d;
};

// Keeps the list in step with the signed-in user's block list and unblocks from it.
class BlockedUsersListController : public QObject
{
    Q_OBJECT

public:
    explicit BlockedUsersListController(QObject* parent = nullptr);
    ~BlockedUsersListController() override;

    // Taken over by the page's layout; null once the page is gone.
    QWidget* listWidget() const;

private:
    QPointer<BlockedUserListWidget> widget_;
};

} // namespace ui::settings
