#pragma once

#include "core/rooms/Id.h"
#include "domain/chatlog/MentionCandidates.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace core::web {
class WebServices;
} // namespace core::web

namespace core::rooms {

class MentionCandidatesGatewayPrivate;

// The users that can be mentioned in one room: pages from the mention search, completed with each
// user's general information, and a room-wide list that only grows.
class MentionCandidatesGateway : public QObject
{
    Q_OBJECT

public:
    // Neither is owned.
    MentionCandidatesGateway(helpers::UserInfoQuery* userInfoQuery, web::WebServices* webServices);
    ~MentionCandidatesGateway() override;

    duzi::base::Reply<brevont::domain::MentionCandidates>* requestMentionCandidates(
        const Id& roomId, const QString& filter, int page);
    // Appended without any check.
    void addCandidate(const brevont::domain::MentionCandidate& candidate);
    // Appended unless a candidate has that nickname already; true when appended. One lookup, so a
    // room of thousands pays once per member.
    bool addCandidateIfNew(const brevont::domain::MentionCandidate& candidate);
    QVector<brevont::domain::MentionCandidate> candidates() const;
    // Exact, case-sensitive.
    bool containsNickname(const QString& nickname) const;

private:
    std::unique_ptr<MentionCandidatesGatewayPrivate> d;
};

} // namespace core::rooms
