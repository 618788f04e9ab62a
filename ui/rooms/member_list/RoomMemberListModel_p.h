/*
 * Holds the rows of the member list and the working state behind its model, apart from the public
 * class. Each row is a tree item tagged with its type; titles, buttons and members add one key of
 * their own, while the placeholder and the no-results row are plain items. The private object
 * points back to the model that owns it and keeps the room-wide switches, the member objects and
 * the look-up maps that the model's setters, the queue and the talkers feed.
 */
#pragma once

#include "duzi/models/TreeItem.h"
#include "ui/rooms/member_list/RoomMemberListModel.h"

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace core::rooms {
class ICurrentTalkers;
class IMember;
// The fixed underlying type makes the enum complete here, so it can be passed by value without its
// definition.
enum class MemberChange : int;
}

namespace ui::rooms::member_list {

class MicQueueProxy;

struct DataItem : duzi::models::TreeItem
{
    explicit DataItem(ModelItemType t)
        : type(t)
    {
    }
    // Tells which struct the row is: the derived constructors set Title, Button and Member
    // themselves, so a downcast can rely on it.
    ModelItemType type;
    // A hidden row stays in the tree and only reports this flag through a role.
    bool visible = true;
};

struct TitleDataItem : DataItem
{
    explicit TitleDataItem(ModelTitleType t)
        : DataItem(ModelItemType::Title)
        , titleType(t)
    {
    }
    ModelTitleType titleType;
};

struct ButtonDataItem : DataItem
{
    explicit ButtonDataItem(ModelButtonType t)
        : DataItem(ModelItemType::Button)
        , buttonType(t)
    {
    }
    ModelButtonType buttonType;
};

struct MemberDataItem : DataItem
{
    explicit MemberDataItem(int id)
        : DataItem(ModelItemType::Member)
        , userId(id)
    {
    }
    int userId;
    // The member object of `userId`, kept here so that sorting needs no look-up.
    core::rooms::IMember* member = nullptr;
};

class RoomMemberListModelPrivate : public QObject
{
public:
    RoomMemberListModelPrivate(RoomMemberListModel* q, QSharedPointer<MicQueueProxy> micQueue,
        core::rooms::ICurrentTalkers* talkers);

    void reset();
    TitleDataItem* sectionFor(const core::rooms::IMember& member) const;
    bool matchesSearch(const core::rooms::IMember& member) const;
    bool memberLess(const core::rooms::IMember& a, const core::rooms::IMember& b) const;
    bool rowLess(
        const duzi::models::TreeItem* a, const duzi::models::TreeItem* b, const TitleDataItem* title) const;
    int queuePosition(int userId) const;
    void sortSection(TitleDataItem* title);
    void sortBatch(QVector<duzi::models::TreeItem*>& batch, const TitleDataItem* title) const;
    int upperBound(const TitleDataItem* title, const duzi::models::TreeItem* item) const;
    void placeRow(MemberDataItem* item);
    void replace(int userId);
    void updateTitle(TitleDataItem* title);
    // Const, so it only works out the answer; evaluate() is the non-const counterpart that takes
    // the same row.
    bool computeVisible(const DataItem* item) const;
    void evaluate(DataItem* item);
    void evaluateAll();
    void scheduleTitleRefresh();
    void emitRoles(duzi::models::TreeItem* item, const QVector<int>& roles);
    void emitRolesForAllMembers(const QVector<int>& roles);
    void onQueueChanged();
    void onTalker(int userId);
    void onMemberChanged(int userId, core::rooms::MemberChange what);
    int ownUserId() const;
    int visibleChildCount(const duzi::models::TreeItem* title) const;
    MicQueueTitleStateData titleState() const;
    QVariant memberData(const MemberDataItem& item, int role) const;

    // The model owns this object through its unique_ptr, so the plain back pointer needs no guard.
    RoomMemberListModel* q;
    QSharedPointer<MicQueueProxy> micQueue;
    core::rooms::ICurrentTalkers* talkers = nullptr;
    QVector<int> queuedUserIds;
    bool isAdmin = false;
    bool isInvisible = false;
    bool presentationMode = false;
    // Empty means no presenter, which keeps every int usable as an id.
    std::optional<int> presenterId;
    QMap<int, QSharedPointer<core::rooms::IMember>> members;
    TitleDataItem* speakersTitle = nullptr;
    TitleDataItem* micQueueTitle = nullptr;
    TitleDataItem* onCamTitle = nullptr;
    TitleDataItem* chattingTitle = nullptr;
    ButtonDataItem* restrictAllSpeakersButton = nullptr;
    DataItem* searchFieldPlaceholder = nullptr;
    DataItem* noResultsFound = nullptr;
    // Plain pointers: dropping an entry here frees no row.
    QMap<int, MemberDataItem*> memberItems;
    QMap<duzi::models::TreeItem*, QMap<int, MemberDataItem*>> sectionMembers;
    bool searchActive = false;
    QString searchPattern;
    QMap<int, MemberDataItem*> searchResults;
    QMap<int, int> subscriptionRank;
    bool titleStatePending = false;
    std::function<int()> ownUserIdSource;
};

} // namespace ui::rooms::member_list
