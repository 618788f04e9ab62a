#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

class QDebug;

namespace brevont::domain {

// Identity of a room: a public room has a table id, a room of a group a group id, a private room a private
// id. A transient private room may have no number at all.
class RoomId
{
public:
    RoomId() = default;

    static RoomId fromTableId(int tableId);
    static RoomId fromGroupId(int groupId);
    static RoomId fromPrivateId(int privateId);
    static RoomId transientPrivate();

    bool hasTableId() const { return hasTableId_; }
    bool hasGroupId() const { return hasGroupId_; }
    bool hasPrivateId() const { return hasPrivateId_; }

    // The numbers; 0 when absent.
    int tableId() const { return hasTableId_ ? tableId_ : 0; }
    int groupId() const { return hasGroupId_ ? groupId_ : 0; }
    int privateId() const { return hasPrivateId_ ? privateId_ : 0; }

    // Each sets one number and its presence flag and leaves the others alone.
    void setTableId(int tableId)
    {
        tableId_ = tableId;
        hasTableId_ = true;
    }
    void setGroupId(int groupId)
    {
        groupId_ = groupId;
        hasGroupId_ = true;
    }
    void setPrivateId(int privateId)
    {
        privateId_ = privateId;
        hasPrivateId_ = true;
    }

    bool isTransientPrivate() const { return isTransientPrivate_; }
    void setTransientPrivate(bool transient) { isTransientPrivate_ = transient; }

    bool isPrivate() const { return hasPrivateId_ || isTransientPrivate_; }
    bool isEmpty() const { return !hasTableId_ && !hasGroupId_ && !hasPrivateId_; }

    // Equal when one of the three numbers is present in both and the same.
    bool operator==(const RoomId& other) const;
    bool operator!=(const RoomId& other) const { return !(*this == other); }

    // "Id (tableId:%1; groupId:%2; privateId:%3; isTransientPrivate:%4)", an absent number as
    // "nullopt": the form log lines use.
    QString toString() const;

private:
    int tableId_ = 0;
    int groupId_ = 0;
    int privateId_ = 0;
    bool hasTableId_ = false;
    bool hasGroupId_ = false;
    bool hasPrivateId_ = false;
    bool isTransientPrivate_ = false;
};

QDebug operator<<(QDebug debug, const RoomId& id);

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::RoomId)
