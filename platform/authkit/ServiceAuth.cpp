#include "platform/authkit/ServiceAuth.h"
#include "platform/authkit/ServiceAuth_p.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

#include <httplib.h>

namespace brevont::platform::authkit {

namespace {

constexpr time_t kitTimeoutSeconds = 20;
constexpr qint64 maxUserFileBytes = 64 * 1024;

QJsonObject userJson(const User& user, const QByteArray& refreshToken)
{
    return QJsonObject { { QStringLiteral("uid"), QString::fromUtf8(user.uid) },
        { QStringLiteral("email"), QString::fromUtf8(user.email) },
        { QStringLiteral("display_name"), QString::fromUtf8(user.displayName) },
        { QStringLiteral("refresh_token"), QString::fromUtf8(refreshToken) } };
}

User userFromJson(const QJsonObject& json)
{
    return User { json.value(QLatin1String("uid")).toString().toUtf8(),
        json.value(QLatin1String("email")).toString().toUtf8(),
        json.value(QLatin1String("display_name")).toString().toUtf8() };
}

} // namespace

std::unique_ptr<Auth> createAuth(const QByteArray& optionsJson, const QString& userFile)
{
    return std::make_unique<ServiceAuth>(optionsJson, userFile);
}

ServiceAuth::ServiceAuth(const QByteArray& optionsJson, const QString& userFile)
    : d(std::make_unique<ServiceAuthPrivate>())
{
    const QJsonObject options = QJsonDocument::fromJson(optionsJson).object();
    d->authUrl = options.value(QLatin1String("auth_url")).toString();
    d->apiKey = options.value(QLatin1String("api_key")).toString();
    d->userFile = userFile;
    d->loadUser();
    d->worker = std::thread([p = d.get()] { p->workLoop(); });
}

ServiceAuth::~ServiceAuth()
{
    shutdown();
}

void ServiceAuth::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
        d->jobs.clear();
    }
    d->wake.notify_all();
    if (d->worker.joinable())
        d->worker.join();
}

User ServiceAuth::currentUser() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->user;
}

void ServiceAuth::signInWithCredential(const Credential& credential, UserCompletion done)
{
    const QJsonObject body { { QStringLiteral("provider_id"), QString::fromUtf8(credential.providerId) },
        { QStringLiteral("id_token"), QString::fromUtf8(credential.idToken) },
        { QStringLiteral("raw_nonce"), QString::fromUtf8(credential.rawNonce) },
        { QStringLiteral("access_token"), QString::fromUtf8(credential.accessToken) } };
    d->post([this, body, done = std::move(done)] { done(d->signIn(QStringLiteral("signInWithIdp"), body)); });
}

void ServiceAuth::signInWithCustomToken(const QByteArray& token, UserCompletion done)
{
    const QJsonObject body { { QStringLiteral("token"), QString::fromUtf8(token) } };
    d->post([this, body, done = std::move(done)] {
        done(d->signIn(QStringLiteral("signInWithCustomToken"), body));
    });
}

void ServiceAuth::idToken(const User& user, bool forceRefresh, TokenCompletion done)
{
    d->post([this, user, forceRefresh, done = std::move(done)] {
        QByteArray refresh;
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            if (d->user.uid != user.uid || !user.isValid())
                return done({ false, QStringLiteral("No user is signed in"), {} });
            if (!forceRefresh && !d->cachedIdToken.isEmpty())
                return done({ true, {}, d->cachedIdToken });
            refresh = d->refreshToken;
        }
        const auto answer = d->call(
            QStringLiteral("token"), { { QStringLiteral("refresh_token"), QString::fromUtf8(refresh) } });
        if (!answer.ok)
            return done({ false, answer.errorMessage, {} });
        const QByteArray token = answer.value.value(QLatin1String("id_token")).toString().toUtf8();
        {
            std::lock_guard<std::mutex> lock(d->mutex);
            if (d->user.uid == user.uid)
                d->cachedIdToken = token;
        }
        done({ true, {}, token });
    });
}

void ServiceAuth::signOut()
{
    d->storeUser(User(), QByteArray());
}

void ServiceAuthPrivate::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping)
            return;
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void ServiceAuthPrivate::workLoop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}

Outcome<QJsonObject> ServiceAuthPrivate::call(const QString& operation, const QJsonObject& body) const
{
    const QUrl base(authUrl);
    const bool web = base.scheme() == QLatin1String("http") || base.scheme() == QLatin1String("https");
    if (!base.isValid() || !web || base.host().isEmpty())
        return { false, QStringLiteral("The sign-in kit has no identity provider"), {} };
    QJsonObject request = body;
    request.insert(QStringLiteral("api_key"), apiKey);
    const std::string origin
        = base.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toStdString();
    httplib::Client client(origin);
    client.set_connection_timeout(kitTimeoutSeconds);
    client.set_read_timeout(kitTimeoutSeconds);
    client.set_write_timeout(kitTimeoutSeconds);
    const std::string path = (base.path() + QLatin1Char('/') + operation).toStdString();
    const auto result = client.Post(path.c_str(),
        QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString(), "application/json");
    if (!result)
        return { false, QStringLiteral("The identity provider cannot be reached"), {} };
    const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    const QString error = answer.value(QLatin1String("error")).toString();
    if (result->status != 200 || !error.isEmpty())
        return { false, error.isEmpty() ? QStringLiteral("The identity provider refused the request") : error,
            {} };
    return { true, {}, answer };
}

Outcome<User> ServiceAuthPrivate::signIn(const QString& operation, const QJsonObject& body)
{
    const auto answer = call(operation, body);
    if (!answer.ok)
        return { false, answer.errorMessage, {} };
    const User signedIn = userFromJson(answer.value);
    if (!signedIn.isValid())
        return { false, QStringLiteral("The identity provider named no user"), {} };
    storeUser(signedIn, answer.value.value(QLatin1String("refresh_token")).toString().toUtf8());
    return { true, {}, signedIn };
}

void ServiceAuthPrivate::storeUser(const User& signedIn, const QByteArray& refresh)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        user = signedIn;
        refreshToken = refresh;
        cachedIdToken.clear();
    }
    if (userFile.isEmpty())
        return;
    if (!signedIn.isValid()) {
        QFile::remove(userFile);
        return;
    }
    QDir().mkpath(QFileInfo(userFile).absolutePath());
    QSaveFile file(userFile);
    // The refresh token signs in as this user: the file is for the user alone.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning() << "The sign-in kit cannot keep its user";
        return;
    }
    const QByteArray bytes = QJsonDocument(userJson(signedIn, refresh)).toJson(QJsonDocument::Compact);
    // The flush writes the last buffered bytes: commit would not notice that failing and would
    // leave a short file in place of the user kept before.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        qWarning() << "The sign-in kit cannot keep its user";
    } else if (!file.commit())
        qWarning() << "The sign-in kit cannot keep its user";
}

void ServiceAuthPrivate::loadUser()
{
    QFile file(userFile);
    if (userFile.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > maxUserFileBytes)
        return;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    user = userFromJson(json);
    refreshToken = json.value(QLatin1String("refresh_token")).toString().toUtf8();
    if (refreshToken.isEmpty())
        user = User();
}

} // namespace brevont::platform::authkit
