#pragma once

#include "duzi/models/TreeItem.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <optional>

namespace core::rooms {
class ICurrentTalkers;
class IMember;
}

namespace ui::rooms::member_list {

class MicQueueProxy;
class RoomMemberListModel;

struct MemberListGroupItem : duzi::models::TreeItem
{
    QString group;
};

struct MemberListMemberItem : duzi::models::TreeItem
{
    QSharedPointer<core::rooms::IMember> member;
};

class RoomMemberListModelPrivate : public QObject
{
public:
    RoomMemberListModelPrivate(RoomMemberListModel* q, QSharedPointer<MicQueueProxy> micQueue,
        core::rooms::ICurrentTalkers* talkers);

    void rebuild();
    bool matches(const core::rooms::IMember& member) const;
    void memberChanged(int userId);

    RoomMemberListModel* q;
    QSharedPointer<MicQueueProxy> micQueue;
    core::rooms::ICurrentTalkers* talkers = nullptr;
    QVector<QSharedPointer<core::rooms::IMember>> members;
    QHash<int, QVector<QMetaObject::Connection>> watches;
    QHash<int, MemberListMemberItem*> items;
    bool admin = false;
    bool invisible = false;
    bool presentationMode = false;
    std::optional<int> presenterId;
    QString pattern;
};

} // namespace ui::rooms::member_list
