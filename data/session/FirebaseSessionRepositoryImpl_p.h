#pragma once

#include "domain/session/FirebaseSessionRepository.h"
#include "duzi/base/Reply.h"
#include "platform/authkit/Auth.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

namespace brevont::data {

class FirebaseSessionRepositoryImpl;

class FirebaseSessionRepositoryImplPrivate : public QObject
{
    Q_OBJECT

public:
    using SessionReply = duzi::base::Reply<domain::FirebaseSession>;

    FirebaseSessionRepositoryImplPrivate(
        FirebaseSessionRepositoryImpl* q, std::shared_ptr<platform::authkit::Auth> kit, int timeoutMs);

    SessionReply* signIn(const std::function<void(platform::authkit::Auth::UserCompletion)>& start);
    void armTimeout(QPointer<SessionReply> reply);
    void fetchToken(QPointer<SessionReply> reply);
    void fail(QPointer<SessionReply> reply, const QString& message);
    // The operation of this reply is over once the reply holds its answer (a time-out, a failure,
    // a success): whatever the kit says about it later changes nothing.
    static bool isOpen(const QPointer<SessionReply>& reply) { return reply && !reply->hasValue(); }
    void track(SessionReply* reply);
    void finishOpenReplies();

    FirebaseSessionRepositoryImpl* q;
    QString token;
    QTimer timeout;
    std::shared_ptr<platform::authkit::Auth> kit;
    // The replies handed out and not answered yet, oldest first.
    QVector<QPointer<SessionReply>> openReplies;
};

} // namespace brevont::data
