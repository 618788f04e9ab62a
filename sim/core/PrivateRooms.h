#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace sim {

struct PrivateRoom
{
    int privateId = 0;
    int groupId = 0;
    QString joinToken;
    QString name;
    int ownerUid = 0;
    QString lockword; // empty: not locked
    QString imageName; // empty: no picture uploaded
    // A call's room: no join token, in nobody's room list, named by its group id alone.
    bool transient = false;
};

// The private rooms users created while the service runs. Shared by the relay and HTTP threads.
class PrivateRooms
{
public:
    PrivateRoom create(int ownerUid, const QString& name, const QString& lockword);
    // The room of an accepted one-to-one call.
    PrivateRoom createTransient(int ownerUid, const QString& name);
    bool byToken(const QString& joinToken, PrivateRoom* out) const;
    bool byPrivateId(int privateId, PrivateRoom* out) const;
    bool byGroupId(int groupId, PrivateRoom* out) const;
    // The user's own rooms in the order they were made.
    QVector<PrivateRoom> ownedBy(int ownerUid) const;
    // Replaces the stored room of the same private id; false when there is none.
    bool replace(const PrivateRoom& room);
    bool remove(int privateId);
    void clear();

    // A fresh join token (the old one stops admitting).
    static QString newJoinToken();

    // The next admin request of `kind` (update, lockword, clear-lockword, regenerate, delete,
    // clear-history) fails with `text`; false for another kind.
    bool failNext(const QString& kind, const QString& text);
    // The failure set for the request type, taken; none when there is none.
    std::optional<QString> takeFailure(int requestType);

private:
    mutable std::mutex mutex_;
    QVector<PrivateRoom> rooms_;
    QVector<QPair<int, QString>> failures_;
    int lastPrivateId_ = 4000;
};

// The fixture's bad words ("badword", "rude"), anywhere in the name, in any case.
bool privateRoomNameHasBadWord(const QString& name);

// True for an admin request of a private room that names no join token.
bool privateRoomAdminRequestLacksToken(int type, const google::protobuf::MessageLite& request);

// True for the chat requests answered by answerPrivateRoomRequest.
bool isPrivateRoomRequest(int type);

// The serialized events that answer one private-room request of user `uid` (name its
// nickname for the room lists); `summary` says what was asked, for the recorder.
std::vector<std::string> answerPrivateRoomRequest(PrivateRooms& rooms, int uid, const QString& nickname,
    int type, const google::protobuf::MessageLite& request, QString* summary);

} // namespace sim
