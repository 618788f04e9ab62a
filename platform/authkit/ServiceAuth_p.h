#pragma once

#include "platform/authkit/Auth.h"

#include <QJsonObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brevont::platform::authkit {

class ServiceAuthPrivate
{
public:
    // One call to the identity provider: the answer's JSON, or an error message.
    Outcome<QJsonObject> call(const QString& operation, const QJsonObject& body) const;
    void post(std::function<void()> job);
    void workLoop();
    void storeUser(const User& user, const QByteArray& refreshToken);
    void loadUser();
    Outcome<User> signIn(const QString& operation, const QJsonObject& body);

    QString authUrl;
    QString apiKey;
    QString userFile;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    User user;
    QByteArray refreshToken;
    QByteArray cachedIdToken;
    std::thread worker;
};

} // namespace brevont::platform::authkit
