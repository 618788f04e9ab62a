#pragma once

#include "domain/chatlog/MentionCandidates.h"

#include <QObject>
#include <QSet>
#include <QVector>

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

class MentionCandidatesGateway;

class MentionCandidatesGatewayPrivate : public QObject
{
public:
    MentionCandidatesGatewayPrivate(
        MentionCandidatesGateway* q, helpers::UserInfoQuery* userInfoQuery, web::WebServices* webServices)
        : q(q)
        , userInfoQuery(userInfoQuery)
        , webServices(webServices)
    {
    }

    bool hasNickname(const QString& nickname) const { return nicknames.contains(nickname); }
    void append(const brevont::domain::MentionCandidate& candidate);

    MentionCandidatesGateway* q;
    helpers::UserInfoQuery* userInfoQuery;
    web::WebServices* webServices;
    QVector<brevont::domain::MentionCandidate> candidates;
    // Answers not given yet; they fail when the gateway goes, so no caller waits for ever.
    QSet<duzi::base::Reply<brevont::domain::MentionCandidates>*> pending;
    // The nicknames of candidates: every joining member asks, so a room of thousands stays linear.
    QSet<QString> nicknames;
};

} // namespace core::rooms
