#pragma once

#include "domain/RoomId.h"
#include "domain/gateway/RoomListRecords.h"

#include <QObject>
#include <QPair>
#include <QVector>

namespace brevont::domain::analytics {

// The events the program reports about its use. Every operation does nothing by default, so a
// back end overrides only the events it sends. Created without a parent.
class Analytics : public QObject
{
    Q_OBJECT

public:
    Analytics();
    ~Analytics() override;

    // Room visits, from the room manager.
    virtual void roomEntered(const brevont::domain::RoomInfoModel& room);
    virtual void roomLeft(const brevont::domain::RoomInfoModel& room);
    virtual void bouncedFromRoom(const brevont::domain::RoomInfoModel& room, int adminUserId);
    virtual void bannedFromRoom(const brevont::domain::RoomInfoModel& room, int adminUserId);
    virtual void publicRoomVisitStarted();
    virtual void publicRoomVisitEnded();
    virtual void privateRoomVisitStarted();
    virtual void privateRoomVisitEnded();
    virtual void microphoneTakenInRoom(const brevont::domain::RoomId& roomId);
    virtual void microphoneReleasedInRoom(const brevont::domain::RoomId& roomId);
    // A message, sticker or whisper went out to a room.
    virtual void roomMessageSent();
    // A text, sticker or picture went out in a private conversation.
    virtual void privateMessageSent();
    // The room directory answered a search the user made from `source` with `count` rooms.
    virtual void roomSearchCompleted(int source, const QString& term, int count);
    // Webcams opened in a room from `source`, each user with the nickname.
    virtual void roomVideoViewed(const brevont::domain::RoomInfoModel& room, int source,
        const QVector<QPair<int, QString>>& users);

    // The main window's pages, from the interactor; the source names the place of the click.
    virtual void homeOpened(int source);
    virtual void rewardsOpened(int source);
    virtual void upgradePageOpened(int source);

    // The sign-in pages: a page shown (after a second on it), a way to sign in chosen.
    virtual void signUpMethodsPageOpened();
    virtual void emailSignUpPageOpened();
    virtual void emailLoginPageOpened();
    virtual void phoneLoginPageOpened();
    virtual void logInMethodsPageOpened();
    virtual void createNickPageOpened();
    virtual void nickPassLoginPageOpened();
    virtual void enter2faCodePageOpened();
    virtual void enterEmailCodePageOpened();
    virtual void enterPhoneCodePageOpened();
    virtual void selectNickPageOpened();
    virtual void acceptPolicyPageOpened();
    virtual void nicknameButtonClicked();
    virtual void logInEmailOrPhoneClicked();
    virtual void logInFacebookClicked();
    virtual void logInGoogleClicked();
    virtual void logInAppleClicked();
    virtual void signUpEmailOrPhoneClicked();
    virtual void signUpFacebookClicked();
    virtual void signUpGoogleClicked();
    virtual void signUpAppleClicked();
    // The credits purchase page was opened from the given place.
    virtual void buyCreditsClicked(int source);
};

} // namespace brevont::domain::analytics
