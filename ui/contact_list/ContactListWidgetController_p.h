/*
 * Keeps what the contact list controller works with: the models, the delegate, the list widget,
 * the popup and the links to the interactor and the adapter. The public class owns this object
 * through a unique_ptr, and q points back to it without owning it. The handlers receive a user id,
 * a room id or a model index to say which row or person an event is about.
 */
#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "ui/contact_list/ContactListWidgetController.h"

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>

namespace ui::contact_list {

class ContactListGlobalSearch;
class ContactListItemDelegate;
class ContactListModel;
class ContactListSearchModel;
class ContactListSortFilterModel;
class RoomBroadcastStatusPopup;
class ZulManagerAdapter;

class ContactListWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    // Construction only stores q. The models, delegate, widget and interactor stay null until
    // assigned, so code that uses them has to run after the create steps.
    explicit ContactListWidgetControllerPrivate(ContactListWidgetController* q)
        : q(q)
    {
    }
    ~ContactListWidgetControllerPrivate() override;

    void createModels();
    void createGlobalSearch();
    void createDelegate();
    void createWidget();
    void connectCore();
    void applyUserSettings();
    void setSearchText(const QString& text);
    bool showsContactList() const;

    void onUserItemClicked(brevont::domain::UserId userId, const QModelIndex& index);
    void onUserItemDoubleClicked(brevont::domain::UserId userId, bool fromLocalSearch);
    // The index is persistent because it follows its row through inserts, moves and removals, and
    // turns invalid if the row goes. A plain QModelIndex, as in onUserItemClicked, is good only
    // until the model changes.
    void onUserContextMenuRequested(
        brevont::domain::UserId userId, QPoint pos, const QPersistentModelIndex& index);
    void onRoomContextMenuRequested(const brevont::domain::RoomId& roomId);
    void onRecentTitleContextMenuRequested();
    void onOnlineTitleContextMenuRequested();
    void onBroadcastIconMouseEntered(brevont::domain::UserId userId, QPoint point);
    void onBroadcastIconMouseLeft();
    void onBroadcastStatusClicked(brevont::domain::UserId userId);
    void onZulStatusChanged(int userId, int oldStatus, int newStatus);
    void onCompactModeChanged();
    void onMultiWindowModeChanged();
    void onLoggedOut();

    ContactListWidgetController* q;
    // Reads as null once the widget is destroyed, so test it before use.
    QPointer<ContactListWidget> widget;
    QPointer<RoomBroadcastStatusPopup> broadcastPopup;
    // The interactor, read as none once the object behind it is gone.
    ContactListInteractor* interactor() const { return interactorObject ? interactorInterface : nullptr; }
    // Read this through interactor(), since the raw pointer does not turn null by itself. Set it
    // together with interactorObject, which tracks the lifetime of the same object.
    ContactListInteractor* interactorInterface = nullptr;
    QPointer<QObject> interactorObject;
    std::shared_ptr<ImWidgetManager> imWidgetManager;
    std::shared_ptr<widgets::ZulContextMenu> contextMenu;
    std::shared_ptr<ZulManagerAdapter> adapter;
    std::shared_ptr<ContactListModel> model;
    std::shared_ptr<ContactListSearchModel> searchModel;
    std::shared_ptr<ContactListSortFilterModel> proxy;
    ContactListGlobalSearch* globalSearch = nullptr;
    std::shared_ptr<ContactListItemDelegate> delegate;
    QString searchText;
};

} // namespace ui::contact_list
