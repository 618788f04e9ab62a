#pragma once

#include "domain/session/FirebaseSessionRepository.h"
#include "duzi/base/Reply.h"
#include "platform/authkit/Auth.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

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

    FirebaseSessionRepositoryImpl* q;
    QString token;
    QTimer timeout;
    std::shared_ptr<platform::authkit::Auth> kit;
};

} // namespace brevont::data
