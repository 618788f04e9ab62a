#pragma once

#include "duzi/models/TwoLevelTreeModel.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <optional>

namespace core::rooms {
class ICurrentTalkers;
class IMember;
}

namespace ui::rooms::member_list {

class MicQueueProxy;
class RoomMemberListModelPrivate;

enum class ModelItemType : int {
    Title = 0,
    Button = 1,
    Member = 2,
};

// A room's members as a two-level tree: the microphone queue first (in queue order), then everybody
// else by nickname; a search pattern keeps the members whose nickname contains it.
class RoomMemberListModel : public duzi::models::TwoLevelTreeModel
{
    Q_OBJECT

public:
    enum Role {
        ItemTypeRole = 256,
        NicknameRole = 257,
        NameColorRole = 258,
        UserIdRole = 262,
        TalkingRole = 263,
        RestrictedRole = 264,
        QueuedRole = 265,
        PresenterRole = 266,
        IgnoredRole = 267,
        PublishingRole = 269,
        ViewedNowRole = 270,
        // On title rows: the row's group ("queue" or "members"), the count and whether the user
        // is an admin of the room.
        TitleDataRole = 281,
    };

    RoomMemberListModel(QSharedPointer<MicQueueProxy> micQueue, core::rooms::ICurrentTalkers* talkers,
        QObject* parent = nullptr);
    ~RoomMemberListModel() override;

    void addMembers(const QVector<QSharedPointer<core::rooms::IMember>>& members);
    void removeMember(int userId);
    void setAdmin(bool admin);
    bool isAdmin() const;
    void setInvisible(bool invisible);
    void setPresentationMode(bool on);
    void setPresenterId(std::optional<int> userId);
    void setSearchPattern(const QString& pattern);
    QString searchPattern() const;
    int memberCount() const;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    friend class RoomMemberListModelPrivate;
    std::unique_ptr<RoomMemberListModelPrivate> d;
};

// The item type of a model value: the enumeration's int, or 0 when the value holds none.
ModelItemType itemTypeOf(const QVariant& value);

} // namespace ui::rooms::member_list

Q_DECLARE_METATYPE(ui::rooms::member_list::ModelItemType)
