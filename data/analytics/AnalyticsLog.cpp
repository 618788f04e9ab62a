/*
 * Writes analytics events to Qt's debug output, one line per event. Each method turns its
 * arguments into a short text and hands it, with the event's name, to logEvent, which alone does
 * the output. Room events share describeRoom, so their lines begin with the same fields. No state
 * is kept between calls, so events may come in any order and repeats are logged again.
 */
#include "data/analytics/AnalyticsLog.h"

#include <QDebug>

namespace brevont::data::analytics {

using domain::RoomId;
using domain::RoomInfoModel;

namespace {

// Goes out at debug level, so a build with QT_NO_DEBUG_OUTPUT or a logging rule that turns debug
// off silences every event. Names are literals typed in each method: renaming a method leaves its
// logged name unchanged.
void logEvent(const char* event, const QString& details = QString())
{
    // Streaming an empty string would still add a separating space. With details "3", homeOpened
    // gives "Analytics: homeOpened 3"; noquote keeps quotation marks off the QString.
    if (details.isEmpty())
        qDebug().noquote() << "Analytics:" << event;
    else
        qDebug().noquote() << "Analytics:" << event << details;
}

// A join source of 2 gives the id's text followed by " source:2". Fields added here appear in all
// four events that describe a room.
QString describeRoom(const RoomInfoModel& room)
{
    return room.id.toString() + QStringLiteral(" source:") + QString::number(room.joinSource);
}

} // namespace

AnalyticsLog::AnalyticsLog() = default;
AnalyticsLog::~AnalyticsLog() = default;

void AnalyticsLog::roomEntered(const RoomInfoModel& room)
{
    logEvent("roomEntered", describeRoom(room));
}

void AnalyticsLog::roomLeft(const RoomInfoModel& room)
{
    logEvent("roomLeft", describeRoom(room));
}

void AnalyticsLog::bouncedFromRoom(const RoomInfoModel& room, int adminUserId)
{
    // The admin follows the room fields: join source 2 and admin 15 end the line with "source:2
    // admin:15".
    logEvent(
        "bouncedFromRoom", describeRoom(room) + QStringLiteral(" admin:") + QString::number(adminUserId));
}

void AnalyticsLog::bannedFromRoom(const RoomInfoModel& room, int adminUserId)
{
    logEvent("bannedFromRoom", describeRoom(room) + QStringLiteral(" admin:") + QString::number(adminUserId));
}

void AnalyticsLog::publicRoomVisitStarted()
{
    // The visit events carry no room id, so the line alone does not tell which room was visited.
    logEvent("publicRoomVisitStarted");
}

void AnalyticsLog::publicRoomVisitEnded()
{
    logEvent("publicRoomVisitEnded");
}

void AnalyticsLog::privateRoomVisitStarted()
{
    logEvent("privateRoomVisitStarted");
}

void AnalyticsLog::privateRoomVisitEnded()
{
    logEvent("privateRoomVisitEnded");
}

void AnalyticsLog::microphoneTakenInRoom(const RoomId& roomId)
{
    // Just the id is at hand here, so the line has no "source:" field.
    logEvent("microphoneTakenInRoom", roomId.toString());
}

void AnalyticsLog::microphoneReleasedInRoom(const RoomId& roomId)
{
    logEvent("microphoneReleasedInRoom", roomId.toString());
}

void AnalyticsLog::privateMessageSent()
{
    // The empty string equals the default argument, so the name is logged alone, with nothing
    // about the message or its recipient.
    logEvent("privateMessageSent", QString());
}

void AnalyticsLog::homeOpened(int source)
{
    // A source of 0 becomes the text "0", which is not empty, so it is still printed.
    logEvent("homeOpened", QString::number(source));
}

void AnalyticsLog::rewardsOpened(int source)
{
    logEvent("rewardsOpened", QString::number(source));
}

void AnalyticsLog::upgradePageOpened(int source)
{
    logEvent("upgradePageOpened", QString::number(source));
}

void AnalyticsLog::buyCreditsClicked(int source)
{
    logEvent("buyCreditsClicked", QString::number(source));
}

void AnalyticsLog::signUpMethodsPageOpened()
{
    logEvent("signUpMethodsPageOpened");
}

void AnalyticsLog::emailSignUpPageOpened()
{
    logEvent("emailSignUpPageOpened");
}

void AnalyticsLog::emailLoginPageOpened()
{
    logEvent("emailLoginPageOpened");
}

void AnalyticsLog::phoneLoginPageOpened()
{
    logEvent("phoneLoginPageOpened");
}

void AnalyticsLog::logInMethodsPageOpened()
{
    logEvent("logInMethodsPageOpened");
}

void AnalyticsLog::createNickPageOpened()
{
    logEvent("createNickPageOpened");
}

void AnalyticsLog::nickPassLoginPageOpened()
{
    logEvent("nickPassLoginPageOpened");
}

void AnalyticsLog::enter2faCodePageOpened()
{
    logEvent("enter2faCodePageOpened");
}

void AnalyticsLog::enterEmailCodePageOpened()
{
    logEvent("enterEmailCodePageOpened");
}

void AnalyticsLog::enterPhoneCodePageOpened()
{
    logEvent("enterPhoneCodePageOpened");
}

void AnalyticsLog::selectNickPageOpened()
{
    logEvent("selectNickPageOpened");
}

void AnalyticsLog::acceptPolicyPageOpened()
{
    logEvent("acceptPolicyPageOpened");
}

void AnalyticsLog::nicknameButtonClicked()
{
    logEvent("nicknameButtonClicked");
}

void AnalyticsLog::logInEmailOrPhoneClicked()
{
    logEvent("logInEmailOrPhoneClicked");
}

void AnalyticsLog::logInFacebookClicked()
{
    logEvent("logInFacebookClicked");
}

void AnalyticsLog::logInGoogleClicked()
{
    logEvent("logInGoogleClicked");
}

void AnalyticsLog::logInAppleClicked()
{
    logEvent("logInAppleClicked");
}

void AnalyticsLog::signUpEmailOrPhoneClicked()
{
    logEvent("signUpEmailOrPhoneClicked");
}

void AnalyticsLog::signUpFacebookClicked()
{
    logEvent("signUpFacebookClicked");
}

void AnalyticsLog::signUpGoogleClicked()
{
    logEvent("signUpGoogleClicked");
}

void AnalyticsLog::signUpAppleClicked()
{
    logEvent("signUpAppleClicked");
}

} // namespace brevont::data::analytics
