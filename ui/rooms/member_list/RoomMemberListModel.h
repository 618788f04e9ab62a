#pragma once

#include "duzi/models/TwoLevelTreeModel.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace core::rooms {
class ICurrentTalkers;
class IMember;
class MemberChanges;
}

namespace ui::rooms::member_list {

class MicQueueProxy;
class RoomMemberListModelPrivate;

enum class ModelItemType : int {
    Title = 0,
    Button = 1,
    Member = 2,
    SearchFieldPlaceholder = 3,
    NoResultsFound = 4,
};

enum class ModelTitleType : int {
    Speakers = 0,
    MicQueue = 1,
    OnCam = 2,
    Chatting = 3,
};

enum class ModelButtonType : int {
    RestrictAllSpeakers = 0,
};

enum class MicQueueMode : int {
    Queue = 0,
    Requests = 1,
};

// What the microphone-queue title shows; computed afresh on every request.
struct MicQueueTitleStateData
{
    MicQueueMode titleMode = MicQueueMode::Queue;
    bool searchButtonVisible = false;
    MicQueueMode joinButtonMode = MicQueueMode::Queue;
    bool joinButtonVisible = false;
    bool joinButtonEnabled = false;
    MicQueueMode leaveButtonMode = MicQueueMode::Queue;
    bool leaveButtonVisible = false;
    bool clearButtonVisible = false;
    bool unrestrictAllButtonVisible = false;
    bool hasQueuedMembers = true;
};

// A joined room's members in four sections (speakers, microphone queue, on camera, everybody
// else) under seven fixed top rows, each section sorted; rows are hidden through a role, never
// removed to hide them, and the model never resets after construction.
class RoomMemberListModel : public duzi::models::TwoLevelTreeModel
{
    Q_OBJECT

public:
    enum ModelRole {
        ItemTypeRole = Qt::UserRole,
        VisibleRole,
        TitleTypeRole,
        TitleMemberCountRole,
        MicQueueTitleStateRole,
        ButtonTypeRole,
        UserIdRole,
        DisplayNameRole,
        NameColorRole,
        AchievementRole,
        GiftRole,
        FlairIconRole,
        AdminLevelRole,
        PublishingRole,
        ViewedNowRole,
        RestrictedRole,
        InMicQueueRole,
        SubscriptionLevelRole,
        IgnoredRole,
        MicQueuePositionRole,
        IsMeRole,
        BigSpenderTierRole,
        PresenterRole,
        CanRestrictRole,
        CanUnrestrictRole,
        SearchPatternRole,
    };

    // Member changes arrive through `memberChanges`, the room's one stream of them.
    RoomMemberListModel(QSharedPointer<MicQueueProxy> micQueue, core::rooms::ICurrentTalkers* talkers,
        core::rooms::MemberChanges* memberChanges, QObject* parent = nullptr);
    ~RoomMemberListModel() override;

    void addMembers(const QVector<QSharedPointer<core::rooms::IMember>>& members);
    void removeMember(int userId);
    void setAdmin(bool admin);
    void setInvisible(bool invisible);
    void setPresentationMode(bool on);
    void setPresenterId(std::optional<int> userId);
    void setSearchPattern(const QString& pattern);
    // The signed-in user's id; by default read from the core's user information.
    void setOwnUserIdSource(std::function<int()> source);

    bool isAdmin() const;
    QString searchPattern() const;
    int memberCount() const;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    friend class RoomMemberListModelPrivate;
    std::unique_ptr<RoomMemberListModelPrivate> d;
};

// Readers of role values: the registered type, or 0 (a default record) when the value holds another.
ModelItemType itemTypeOf(const QVariant& value);
ModelTitleType titleTypeOf(const QVariant& value);
ModelButtonType buttonTypeOf(const QVariant& value);
MicQueueTitleStateData micQueueTitleStateOf(const QVariant& value);

} // namespace ui::rooms::member_list

Q_DECLARE_METATYPE(ui::rooms::member_list::ModelItemType)
Q_DECLARE_METATYPE(ui::rooms::member_list::ModelTitleType)
Q_DECLARE_METATYPE(ui::rooms::member_list::ModelButtonType)
Q_DECLARE_METATYPE(ui::rooms::member_list::MicQueueMode)
Q_DECLARE_METATYPE(ui::rooms::member_list::MicQueueTitleStateData)
