#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "ui/widgets/BaseItemDelegate.h"

#include <QDateTime>
#include <QPoint>

#include <memory>

namespace ui::contact_list {

class ContactListItemDelegatePrivate;

// "%1d", "%1h", "%1m" since the time; "1m" for anything up to a minute, also for a time ahead.
QString contactListTimeText(const QDateTime& time, const QDateTime& now);

// Every contact-list row as a live widget of its kind, fed role by role; row actions come out as
// signals with the row's user or room id, read when the action happens.
class ContactListItemDelegate : public widgets::BaseItemDelegate
{
    Q_OBJECT

public:
    explicit ContactListItemDelegate(QObject* parent = nullptr);
    ~ContactListItemDelegate() override;

signals:
    void roomItemClicked(brevont::domain::RoomId roomId);
    void roomContextMenuRequested(brevont::domain::RoomId roomId);
    void closeRoomButtonClicked(brevont::domain::RoomId roomId);
    void userItemClicked(brevont::domain::UserId userId, QModelIndex index);
    void userItemDoubleClicked(brevont::domain::UserId userId, bool fromLocalSearch);
    void userContextMenuRequested(brevont::domain::UserId userId, QPoint pos, QModelIndex index);
    void addZulButtonClicked(brevont::domain::UserId userId);
    void removeRecentButtonClicked(brevont::domain::UserId userId);
    void userItemRoomBroadcastStatusClicked(brevont::domain::UserId userId);
    void userItemRoomBroadcastIconMouseEntered(brevont::domain::UserId userId, QPoint pointForPopup);
    void userItemRoomBroadcastIconMouseLeft(brevont::domain::UserId userId);
    void recentTitleContextMenuRequested();
    void onlineTitleContextMenuRequested();
    void browseRoomButtonClicked();
    void searchChatRoomButtonClicked();
    void searchBrevontButtonClicked();
    // The button of an empty contact list.
    void addZulListButtonClicked();

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(
        QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;

private:
    std::unique_ptr<ContactListItemDelegatePrivate> d;
};

} // namespace ui::contact_list
