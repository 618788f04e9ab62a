#pragma once

// A room session whose mention search the test controls: every page asked is recorded; unless
// held, it is answered on a later turn from the session's own candidates (users whose name starts
// with the filter, any case), 20 a page.

#include "core/rooms/Session.h"
#include "domain/chatlog/MentionCandidates.h"
#include "duzi/base/Reply.h"

#include <QPointer>
#include <QVector>

namespace mentionpagestest {

using MentionPageReply = duzi::base::Reply<brevont::domain::MentionCandidates>;

class MentionPagesSession : public core::rooms::Session
{
public:
    using Session::Session;

    // Pages never answered go with the session.
    ~MentionPagesSession() override
    {
        for (const Asked& a : asked)
            delete a.reply.data();
    }

    struct Asked
    {
        QString filter;
        int page = 0;
        QPointer<MentionPageReply> reply;
    };

    duzi::base::Reply<brevont::domain::MentionCandidates>* requestMentionCandidates(
        const QString& filter, int page) override
    {
        auto* reply = new MentionPageReply();
        asked.append({ filter, page, reply });
        if (!holdAnswers)
            answer(asked.size() - 1, pageOfMembers(filter, page));
        return reply;
    }

    brevont::domain::MentionCandidates pageOfMembers(const QString& filter, int page) const
    {
        QVector<brevont::domain::MentionCandidate> matching;
        for (const brevont::domain::MentionCandidate& c : mentionCandidates()) {
            if (c.mentionType == brevont::domain::MentionType::User
                && c.nickname.startsWith(filter, Qt::CaseInsensitive))
                matching << c;
        }
        brevont::domain::MentionCandidates result;
        result.page = page;
        result.candidates = matching.mid(page * kPageSize, kPageSize);
        result.hasMore = (page + 1) * kPageSize < matching.size();
        return result;
    }

    // Completes the n-th request asked (on a later turn, as every reply).
    void answer(int n, const brevont::domain::MentionCandidates& value)
    {
        if (MentionPageReply* reply = asked.value(n).reply) {
            reply->setValue(value);
            reply->finishLater();
        }
    }

    void fail(int n)
    {
        if (MentionPageReply* reply = asked.value(n).reply)
            reply->finishLater();
    }

    static constexpr int kPageSize = 20;
    bool holdAnswers = false;
    QVector<Asked> asked;
};

} // namespace mentionpagestest
