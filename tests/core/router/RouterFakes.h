#pragma once

#include "domain/UrlProcessor.h"
#include "domain/config/ConfigSettings.h"
#include "domain/config/LocalConfigSource.h"
#include "tests/support/RecordingServerGateway.h"

#include <QMap>
#include <QUrlQuery>

#include <vector>

namespace routertest {

class FakeGateway : public testsupport::RecordingServerGateway
{
    Q_OBJECT

public:
    void startupData(const brevont::domain::StartupDataRequest& request) override
    {
        // Requests are kept in the order of the calls and nothing answers them. A test that wants
        // a reply emits the gateway's signals itself.
        requests.push_back(request);
    }
    // The sign-in operations play no part in the configuration.
    void setLoginPreferences(const brevont::domain::LoginPreferences&) override { }
    void modeChange(brevont::domain::UserOnlineStatus, const QString&) override { }
    void setShowGroupsImIn(bool) override { }
    void privacyChange(brevont::domain::PrivacyLevel) override { }
    void secretAnswer(const QString&) override { }
    void clientControl3(const QVector<int>&) override { }
    void initOTLSession(const QString&) override { }
    void initSession(int, const QString&, const QString&) override { }
    void reInitSession() override { }
    void shutdownSession() override { }
    void clientCapabilities(const QString&) override { }
    void authFirebaseValidation(const QString&) override { }
    void authFirebaseLogin(const QString&, int) override { }
    void authFirebaseRegistration(const QString&, const QString&, const QString&, bool, bool) override { }

    std::vector<brevont::domain::StartupDataRequest> requests;
};

class FakeSettings : public brevont::domain::ConfigSettings
{
public:
    QString developerConfigFilePath() const override { return developerPath; }
    void setDeveloperConfigFilePath(const QString& path) override { developerPath = path; }
    QStringList recentlyUsedConfigFilePaths() const override { return recent; }
    void setRecentlyUsedConfigFilePaths(const QStringList& paths) override { recent = paths; }
    bool saveConfigRuntimeOverride() const override { return saveOverride; }
    QJsonObject configRuntimeOverrideContents() const override { return savedOverride; }
    bool autoLoginEnabled() const override { return autoLogin; }
    QString installId() const override { return install; }
    QString advc() const override { return advcValue; }
    QString refc() const override { return refcValue; }

    // These fields are the storage behind the getters and setters above, so a path set through the
    // interface can be read back here directly.
    QString developerPath;
    QStringList recent;
    bool saveOverride = false;
    QJsonObject savedOverride;
    bool autoLogin = false;
    QString install = QStringLiteral("install-1");
    // Null until a test assigns it. Null and empty differ here: the router tests treat a null text
    // as not stored and an empty one as stored.
    QString advcValue;
    QString refcValue;
};

class FakeLocalConfig : public brevont::domain::LocalConfigSource
{
public:
    // The object alone decides the state: with an empty one there is no path and hasConfig() is
    // false, while a single unrelated member is enough to count as a config.
    explicit FakeLocalConfig(QJsonObject object = {})
        : object_(std::move(object))
    {
    }
    std::optional<QString> configFilePath() const override
    {
        // The path is just a label for the interface; this class opens no file and serves
        // contents() from the object.
        return object_.isEmpty() ? std::nullopt
                                 : std::optional<QString>(QStringLiteral("/tmp/dev.brevontkv"));
    }
    QJsonObject contents() const override { return object_; }
    bool hasConfig() const override { return !object_.isEmpty(); }

private:
    QJsonObject object_;
};

// Fills whole query values the way the client's URL processor does, with fixed values.
class FakeUrlProcessor : public brevont::domain::UrlProcessor
{
public:
    QUrl process(const QUrl& url) const override
    {
        static const QMap<QString, QString> values {
            { QStringLiteral("[LK]"), QStringLiteral("SECRETKEY") },
            { QStringLiteral("[LANG]"), QStringLiteral("en") },
            { QStringLiteral("[VER]"), QStringLiteral("130") },
            { QStringLiteral("[BN]"), QStringLiteral("1.2.3.4") },
            { QStringLiteral("[CLIENT_BUILD]"), QStringLiteral("1.2.3.4") },
            { QStringLiteral("[CT]"), QStringLiteral("43") },
            { QStringLiteral("[CLIENT_TYPE]"), QStringLiteral("43") },
            { QStringLiteral("[UID]"), QStringLiteral("77") },
        };
        QUrlQuery query(url);
        QUrlQuery filled;
        // A value is replaced when it equals a table key as a whole: lk=[LK] becomes lk=SECRETKEY,
        // while a value such as x[LK] or an unknown placeholder passes through unchanged. Item
        // names and their order are kept.
        for (const auto& item : query.queryItems())
            filled.addQueryItem(item.first, values.value(item.second, item.second));
        QUrl result = url;
        // A URL without query items is returned as it came.
        if (!query.isEmpty())
            result.setQuery(filled);
        return result;
    }
};

} // namespace routertest
