/*
 * Answers mention searches in two steps and keeps the room-wide candidate list. A request first
 * asks the web service for a page of user ids, then queries those users' general information, and
 * its reply finishes when the second step ends. Replies under way sit in a pending set so that the
 * destructor can finish them. Found users also join the room-wide list, next to those added
 * directly, with a set of nicknames beside it for quick lookups.
 */
#include "core/rooms/MentionCandidatesGateway.h"

#include "core/AggregateHelper.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/MentionCandidatesGateway_p.h"
#include "core/web/WebServices.h"
#include "duzi/base/Reply.h"

#include <utility>

namespace core::rooms {

namespace {

using UserInfos = QVector<brevont::domain::UserGeneralInfo>;

// The achievement travels in value3 of the general information.
brevont::domain::MentionCandidate mentionCandidateFromUser(const brevont::domain::UserGeneralInfo& info)
{
    brevont::domain::MentionCandidate candidate;
    candidate.userId = info.userId;
    candidate.nickname = info.nickname;
    candidate.achievement = brevont::domain::Achievement(info.value3);
    candidate.nameColor = info.color;
    candidate.flairIcon = info.iconName;
    return candidate;
}

} // namespace

// Keeps list and set in step. It does not look for duplicates, so callers that want a nickname
// once have to check first.
void MentionCandidatesGatewayPrivate::append(const brevont::domain::MentionCandidate& candidate)
{
    candidates << candidate;
    nicknames.insert(candidate.nickname);
}

MentionCandidatesGateway::MentionCandidatesGateway(
    helpers::UserInfoQuery* userInfoQuery, web::WebServices* webServices)
    : QObject(nullptr)
    , d(std::make_unique<MentionCandidatesGatewayPrivate>(this, userInfoQuery, webServices))
{
}

MentionCandidatesGateway::~MentionCandidatesGateway()
{
    // Emptying the set first keeps the loop on its own copy, so code run by a finishing reply
    // cannot change what is being walked.
    for (auto* result : std::exchange(d->pending, {}))
        result->finishLater();
}

duzi::base::Reply<brevont::domain::MentionCandidates>* MentionCandidatesGateway::requestMentionCandidates(
    const Id& roomId, const QString& filter, int page)
{
    using Result = duzi::base::Reply<brevont::domain::MentionCandidates>;
    auto* result = new Result();
    // Not entered in pending, since it is finished right here and the destructor must not finish
    // it again.
    if (!d->webServices || !d->userInfoQuery) {
        result->finishLater();
        return result;
    }
    d->pending.insert(result);
    auto* webAnswer = d->webServices->getMentionCandidates(roomId, filter, page);
    webAnswer->subscribe(d.get(), [this, result](duzi::base::Reply<web::MentionCandidatesResponse>* answer) {
        // The page is read whether or not the answer holds a value.
        const web::MentionCandidatesResponse response = answer->value();
        const int answeredPage = response.page;
        const bool hasMore = response.hasMore;

        auto* users = new duzi::base::Reply<UserInfos>();
        auto* helper = new AggregateHelper<brevont::domain::UserGeneralInfo>(
            d->userInfoQuery->query(response.userIds), [users](std::optional<UserInfos> infos) {
                // Without infos the reply finishes empty, and the subscriber below takes that as
                // failure.
                if (infos)
                    users->setValue(*infos);
                users->finishLater();
            });
        // The helper lives as long as the reply it completes.
        connect(users, &QObject::destroyed, helper, &QObject::deleteLater);

        users->subscribe(
            d.get(), [this, result, answeredPage, hasMore](duzi::base::Reply<UserInfos>* collected) {
                // From here on this callback finishes the reply on both paths, so the destructor
                // must no longer find it.
                d->pending.remove(result);
                if (!collected->hasValue()) {
                    result->finishLater();
                    return;
                }
                brevont::domain::MentionCandidates value;
                for (const brevont::domain::UserGeneralInfo& info : collected->value()) {
                    const brevont::domain::MentionCandidate candidate = mentionCandidateFromUser(info);
                    // The page lists everybody found; the room-wide list takes new nicknames only.
                    // With Ann known, a page of Ann and Bob returns both and adds Bob.
                    value.candidates << candidate;
                    if (!d->hasNickname(candidate.nickname))
                        d->append(candidate);
                }
                value.page = answeredPage;
                value.hasMore = hasMore;
                result->setValue(value);
                result->finishLater();
            });
    });
    return result;
}

void MentionCandidatesGateway::addCandidate(const brevont::domain::MentionCandidate& candidate)
{
    d->append(candidate);
}

bool MentionCandidatesGateway::addCandidateIfNew(const brevont::domain::MentionCandidate& candidate)
{
    // The set's growth tells whether the nickname is new: 5 before and 5 after means known, 6
    // means new.
    const int before = d->nicknames.size();
    d->nicknames.insert(candidate.nickname);
    if (d->nicknames.size() == before)
        return false;
    d->candidates << candidate;
    return true;
}

QVector<brevont::domain::MentionCandidate> MentionCandidatesGateway::candidates() const
{
    return d->candidates;
}

bool MentionCandidatesGateway::containsNickname(const QString& nickname) const
{
    return d->hasNickname(nickname);
}

} // namespace core::rooms
