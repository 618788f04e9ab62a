#pragma once

#include "domain/analytics/Analytics.h"

#include <QStringList>

namespace testsupport {

// Writes each analytics event it receives as one line ("roomEntered(5,src 3)", "publicRoomVisitEnded").
// Rooms are named by table id, else private id, else group id.
class RecordingAnalytics : public brevont::domain::analytics::Analytics
{
public:
    explicit RecordingAnalytics(QStringList* sink = nullptr, QString prefix = QString())
        : log(sink ? sink : &own)
        , prefix_(std::move(prefix))
    {
    }

    static int number(const brevont::domain::RoomId& id)
    {
        return id.hasTableId() ? id.tableId() : id.hasPrivateId() ? id.privateId() : id.groupId();
    }
    static QString room(const brevont::domain::RoomInfoModel& r)
    {
        return QStringLiteral("%1,src %2").arg(number(r.id)).arg(r.joinSource);
    }

    void roomEntered(const brevont::domain::RoomInfoModel& r) override
    {
        add("roomEntered(" + room(r) + ")");
    }
    void roomLeft(const brevont::domain::RoomInfoModel& r) override { add("roomLeft(" + room(r) + ")"); }
    void bouncedFromRoom(const brevont::domain::RoomInfoModel& r, int admin) override
    {
        add(QStringLiteral("bouncedFromRoom(%1,admin %2)").arg(room(r)).arg(admin));
    }
    void bannedFromRoom(const brevont::domain::RoomInfoModel& r, int admin) override
    {
        add(QStringLiteral("bannedFromRoom(%1,admin %2)").arg(room(r)).arg(admin));
    }
    void publicRoomVisitStarted() override { add("publicRoomVisitStarted"); }
    void publicRoomVisitEnded() override { add("publicRoomVisitEnded"); }
    void privateRoomVisitStarted() override { add("privateRoomVisitStarted"); }
    void privateRoomVisitEnded() override { add("privateRoomVisitEnded"); }
    void microphoneTakenInRoom(const brevont::domain::RoomId& id) override
    {
        add(QStringLiteral("microphoneTakenInRoom(%1)").arg(number(id)));
    }
    void microphoneReleasedInRoom(const brevont::domain::RoomId& id) override
    {
        add(QStringLiteral("microphoneReleasedInRoom(%1)").arg(number(id)));
    }
    void roomMessageSent() override { add("roomMessageSent"); }
    void privateMessageSent() override { add("privateMessageSent"); }
    void roomSearchCompleted(int source, const QString& term, int count) override
    {
        add(QStringLiteral("roomSearchCompleted(%1,%2,%3)").arg(source).arg(term).arg(count));
    }
    void roomVideoViewed(
        const brevont::domain::RoomInfoModel& r, int source, const QVector<QPair<int, QString>>& users) override
    {
        QStringList seen;
        for (const auto& user : users)
            seen << QStringLiteral("%1:%2").arg(user.first).arg(user.second);
        add(QStringLiteral("roomVideoViewed(%1,from %2,%3)").arg(number(r.id)).arg(source).arg(seen.join(' ')));
    }
    // The sign-in pages.
    void signUpMethodsPageOpened() override { add("signUpMethodsPageOpened"); }
    void emailSignUpPageOpened() override { add("emailSignUpPageOpened"); }
    void emailLoginPageOpened() override { add("emailLoginPageOpened"); }
    void phoneLoginPageOpened() override { add("phoneLoginPageOpened"); }
    void logInMethodsPageOpened() override { add("logInMethodsPageOpened"); }
    void createNickPageOpened() override { add("createNickPageOpened"); }
    void nickPassLoginPageOpened() override { add("nickPassLoginPageOpened"); }
    void enter2faCodePageOpened() override { add("enter2faCodePageOpened"); }
    void enterEmailCodePageOpened() override { add("enterEmailCodePageOpened"); }
    void enterPhoneCodePageOpened() override { add("enterPhoneCodePageOpened"); }
    void selectNickPageOpened() override { add("selectNickPageOpened"); }
    void acceptPolicyPageOpened() override { add("acceptPolicyPageOpened"); }
    void nicknameButtonClicked() override { add("nicknameButtonClicked"); }
    void logInEmailOrPhoneClicked() override { add("logInEmailOrPhoneClicked"); }
    void logInFacebookClicked() override { add("logInFacebookClicked"); }
    void logInGoogleClicked() override { add("logInGoogleClicked"); }
    void logInAppleClicked() override { add("logInAppleClicked"); }
    void signUpEmailOrPhoneClicked() override { add("signUpEmailOrPhoneClicked"); }
    void signUpFacebookClicked() override { add("signUpFacebookClicked"); }
    void signUpGoogleClicked() override { add("signUpGoogleClicked"); }
    void signUpAppleClicked() override { add("signUpAppleClicked"); }
    void buyCreditsClicked(int source) override { add(QStringLiteral("buyCreditsClicked(%1)").arg(source)); }

    QStringList* log;

private:
    void add(const QString& line) { *log << prefix_ + line; }

    QStringList own;
    QString prefix_;
};

} // namespace testsupport
