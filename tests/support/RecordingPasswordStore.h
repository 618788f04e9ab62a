#pragma once

#include "data/settings/PasswordStore.h"
#include "domain/settings/SecretResult.h"
#include "duzi/base/Reply.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVector>

namespace testsupport {

// A secret store in memory that records every request. It answers on a later turn, or holds its
// answers until the test releases them (perhaps never).
class RecordingPasswordStore : public brevont::data::PasswordStore
{
public:
    using SecretReply = duzi::base::Reply<brevont::domain::SecretResult>;

    ~RecordingPasswordStore() override
    {
        for (const QPointer<SecretReply>& reply : qAsConst(unanswered_))
            delete reply.data();
    }

    SecretReply* read(const QString& account) override
    {
        requests << QStringLiteral("read ") + account;
        const auto it = secrets.constFind(account);
        if (it == secrets.cend())
            return answer(brevont::domain::SecretStatus::NotFound);
        return answer(brevont::domain::SecretStatus::Ok, it.value());
    }

    SecretReply* write(const QString& account, const QString& secret) override
    {
        requests << QStringLiteral("write ") + account;
        secrets.insert(account, secret);
        return answer(brevont::domain::SecretStatus::Ok);
    }

    // An unknown name answers NotFound (the system's store says Ok then; both must count as done).
    SecretReply* remove(const QString& account) override
    {
        requests << QStringLiteral("remove ") + account;
        return answer(secrets.remove(account) > 0 ? brevont::domain::SecretStatus::Ok
                                                  : brevont::domain::SecretStatus::NotFound);
    }

    // Gives the oldest held answer; the reply it returns is gone once delivered.
    QPointer<SecretReply> releaseOne()
    {
        while (!unanswered_.isEmpty()) {
            const QPointer<SecretReply> reply = unanswered_.takeFirst();
            if (reply) {
                reply->finishLater();
                return reply;
            }
        }
        return nullptr;
    }
    int heldCount() const { return unanswered_.size(); }

    bool holdAnswers = false;
    QMap<QString, QString> secrets;
    QStringList requests;

private:
    SecretReply* answer(brevont::domain::SecretStatus status, const QString& secret = QString())
    {
        auto* reply = new SecretReply;
        brevont::domain::SecretResult result;
        result.status = status;
        result.secret = secret;
        reply->setValue(result);
        if (!holdAnswers)
            reply->finishLater();
        else
            unanswered_.append(reply);
        return reply;
    }

    QVector<QPointer<SecretReply>> unanswered_;
};

} // namespace testsupport
