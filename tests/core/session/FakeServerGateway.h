#pragma once

#include "tests/support/RecordingServerGateway.h"

#include <QStringList>
#include <QVector>

#include <vector>

namespace sessiontest {

// Records every operation by name (in call order) with the arguments the tests look at.
// Session-opening requests emit loginStarted first, as the real gateway does.
class FakeServerGateway : public testsupport::RecordingServerGateway
{
    Q_OBJECT

public:
    void startupData(const brevont::domain::StartupDataRequest&) override
    {
        calls << QStringLiteral("startupData");
    }

    void setLoginPreferences(const brevont::domain::LoginPreferences& preferences) override
    {
        calls << QStringLiteral("setLoginPreferences");
        loginPreferences = preferences;
    }
    void modeChange(brevont::domain::UserOnlineStatus status, const QString& message) override
    {
        calls << QStringLiteral("modeChange");
        modeChanges.push_back({ static_cast<int>(status), message });
    }
    void setShowGroupsImIn(bool show) override
    {
        calls << QStringLiteral("setShowGroupsImIn");
        showGroupsImIn.push_back(show);
    }
    void privacyChange(brevont::domain::PrivacyLevel level) override
    {
        calls << QStringLiteral("privacyChange");
        privacyChanges.push_back(level);
    }
    void secretAnswer(const QString& answer) override
    {
        calls << QStringLiteral("secretAnswer");
        lastSecretAnswer = answer;
    }
    void clientControl3(const QVector<int>&) override { calls << QStringLiteral("clientControl3"); }
    void initOTLSession(const QString& token) override
    {
        calls << QStringLiteral("initOTLSession");
        lastToken = token;
        emit loginStarted();
    }
    void initSession(int userId, const QString& nickname, const QString& credential) override
    {
        calls << QStringLiteral("initSession");
        lastUserId = userId;
        lastNickname = nickname;
        lastCredential = credential;
        emit loginStarted();
    }
    void reInitSession() override
    {
        calls << QStringLiteral("reInitSession");
        emit loginStarted();
    }
    void shutdownSession() override { calls << QStringLiteral("shutdownSession"); }
    void clientCapabilities(const QString& capabilities) override
    {
        calls << QStringLiteral("clientCapabilities");
        sentCapabilities << capabilities;
    }
    void authFirebaseValidation(const QString& token) override
    {
        calls << QStringLiteral("authFirebaseValidation");
        lastToken = token;
    }
    void authFirebaseLogin(const QString& token, int userId) override
    {
        calls << QStringLiteral("authFirebaseLogin");
        lastToken = token;
        lastUserId = userId;
        emit loginStarted();
    }
    void authFirebaseRegistration(
        const QString& token, const QString& nickname, const QString&, bool, bool) override
    {
        calls << QStringLiteral("authFirebaseRegistration");
        lastToken = token;
        lastNickname = nickname;
        emit loginStarted();
    }

    QStringList calls;
    brevont::domain::LoginPreferences loginPreferences;
    std::vector<std::pair<int, QString>> modeChanges;
    std::vector<bool> showGroupsImIn;
    std::vector<brevont::domain::PrivacyLevel> privacyChanges;
    QStringList sentCapabilities;
    QString lastSecretAnswer;
    QString lastToken;
    QString lastNickname;
    QString lastCredential;
    int lastUserId = -1;
};

} // namespace sessiontest
