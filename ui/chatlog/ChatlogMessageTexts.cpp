/*
 * Turns the system and whisper entries of the chat log into translated, displayable text. Each
 * function is a pure mapping from one message struct to a QString, so the caller may ask again
 * whenever the language or the message changes. Names pass through displayedText before they enter
 * a sentence, and numbers and dates follow the current language. Where a switch on a message's
 * kind finds no matching case, the result is an empty string.
 */
#include "ui/chatlog/ChatlogMessageTexts.h"

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/CallInfo.h"
#include "core/chatlog/messages/HighlightedInfo.h"
#include "core/chatlog/messages/HistoryCleared.h"
#include "core/chatlog/messages/LocalWarning.h"
#include "core/chatlog/messages/RoomFeed.h"
#include "core/chatlog/messages/Whisper.h"
#include "core/chatlog/messages/YouTubeVideoInfo.h"
#include "core/languages/Languages.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/MessageToTextConverter.h"

#include <QCoreApplication>

#include <algorithm>

namespace ui::chatlog {

namespace msg = core::chatlog::messages;

// Splits the seconds by integer division. With 3725: 3725 / 3600 gives 1 hour, 3725 / 60 % 60
// gives 2 minutes and 3725 % 60 gives 5 seconds, so the text is 1:02:05. With 65 the hour is 0 and
// the text is 1:05, the minutes unpadded.
QString callLengthText(int seconds)
{
    // A negative length reads as 0:00; without this, the remainders below would be negative too.
    seconds = std::max(seconds, 0);
    // Two places, in the language's digits.
    const auto twoPlaces = [](int n) {
        // The padding zero is itself a localized digit, so a language with its own numerals does
        // not get a mixed pair.
        return n < 10 ? core::localNumberText(0) + core::localNumberText(n) : core::localNumberText(n);
    };
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const QString rest = twoPlaces(seconds % 60);
    if (hours == 0)
        return core::localNumberText(minutes) + QLatin1Char(':') + rest;
    return core::localNumberText(hours) + QLatin1Char(':') + twoPlaces(minutes) + QLatin1Char(':') + rest;
}

// The length is optional in an answered call: the sentence that mentions it is used just when a
// value is there, and a length of 0 counts as a value.
QString callInfoText(const msg::CallInfo& message)
{
    switch (message.callType) {
    case msg::CallInfo::Type::Missed:
        return QCoreApplication::translate(
            "InstantMessage", "A call was started in this conversation, but it wasn't answered.");
    case msg::CallInfo::Type::Answered:
        // Its length once it has ended.
        if (message.lengthSeconds)
            return QCoreApplication::translate(
                "InstantMessage", "A call was started in this conversation and answered. It lasted %1.")
                .arg(core::isolatedText(callLengthText(*message.lengthSeconds)));
        // Reached while no length is known yet.
        return QCoreApplication::translate(
            "InstantMessage", "A call was started in this conversation and answered.");
    }
    return {};
}

QString highlightedInfoText(const msg::HighlightedInfo& message)
{
    return QCoreApplication::translate("Gifts", "Your text chat messages are now highlighted for %1")
        .arg(duzi::utils::displayedText(message.receiverName));
}

// Works with a missing sender and an invalid time: either one leaves its place in the sentence
// empty instead of failing.
QString historyClearedText(const msg::HistoryCleared& message)
{
    // senderInfo may be null, so it is tested before its name is read.
    const QString name
        = duzi::utils::displayedText(message.senderInfo ? message.senderInfo->name : QString());
    const QLocale locale = core::localeForLanguage(core::currentLanguage());
    // The short date, and the time as the rows of the same log write it: one hour reads one way
    // in one window, whatever the language. Each part keeps its own reading order.
    const QString when = message.time.isValid()
        ? locale.toString(message.time.date(), QLocale::ShortFormat) + QLatin1Char(' ') + messageTimeText(message.time)
        : QString();
    // Both values go into one arg call, which replaces the markers in a single pass. With two
    // chained calls, a name that contains "%2" would receive the time inside itself.
    return QCoreApplication::translate("General", "%1 cleared history at %2")
        .arg(core::isolatedText(name), core::isolatedText(when));
}

QString localWarningText(const msg::LocalWarning& message)
{
    switch (message.warning) {
    case msg::LocalWarning::Kind::HistoryUnavailable:
        return QCoreApplication::translate("General", "Chat history is off or not available in this room");
    case msg::LocalWarning::Kind::NoMatchingMembers:
        return QCoreApplication::translate(
            "General", "No matching members in this room, please check your spelling");
    }
    // A warning kind without a case above gives an empty text.
    return {};
}

// The name is optional; without one, the sentences that use it are built around an empty name. The
// two webcam notices without a name leave it unused.
QString roomFeedText(const msg::RoomFeed& message)
{
    // Names stand in their own isolate: an override in one cannot turn the notice's own words.
    const QString name = duzi::utils::displayedText(message.userName.value_or(QString()));
    // A repeated join or leave shares the wording of the first one, so the two cannot be told
    // apart by their text.
    switch (message.feedType) {
    case msg::RoomFeed::Type::Joined:
    case msg::RoomFeed::Type::JoinedAgain:
        return QCoreApplication::translate("General", "%1 joined the chat room").arg(name);
    case msg::RoomFeed::Type::Left:
    case msg::RoomFeed::Type::LeftAgain:
        return QCoreApplication::translate("General", "%1 left the chat room").arg(name);
    case msg::RoomFeed::Type::Followed:
        return QCoreApplication::translate("General", "%1 followed the room").arg(name);
    case msg::RoomFeed::Type::SomeoneViewedWebcam:
        return QCoreApplication::translate("General", "Someone viewed your webcam");
    case msg::RoomFeed::Type::AnonymousViewedWebcam:
        return QCoreApplication::translate("General", "Anonymous viewed your webcam");
    case msg::RoomFeed::Type::ViewedWebcam:
        return QCoreApplication::translate("General", "%1 viewed your webcam").arg(name);
    case msg::RoomFeed::Type::NowLive:
        return QCoreApplication::translate("General", "%1 is now live!").arg(name);
    }
    return {};
}

// An empty user name is replaced by the translated word for Admin. Stopped has its own sentence;
// any other action reads as started.
QString youTubeVideoInfoText(const msg::YouTubeVideoInfo& message)
{
    const QString user = message.userName.isEmpty() ? QCoreApplication::translate("General", "Admin")
                                                    : duzi::utils::displayedText(message.userName);
    const QString title = duzi::utils::displayedText(message.videoTitle);
    // User and title are filled in together, so a "%1" or "%2" within a video title stays as it
    // is.
    if (message.action == msg::YouTubeVideoInfo::Action::Stopped)
        return QCoreApplication::translate("General", "%1 stopped playing \"%2\"").arg(user, title);
    return QCoreApplication::translate("General", "%1 has started YouTube: Now Playing \"%2\"")
        .arg(user, title);
}

// The translated patterns carry braces around the names, and these are stripped at the end. A
// sender called A{b} first gives "{A{b}} to You" and finally reads "Ab to You".
QString whisperDirectionText(const msg::Whisper& message, int ownUserId)
{
    QString line;
    switch (message.direction) {
    case msg::Whisper::Direction::ToMe:
        line = QCoreApplication::translate("General", "{%1} to You")
                   .arg(duzi::utils::displayedText(message.senderName));
        break;
    case msg::Whisper::Direction::FromMe:
        line = QCoreApplication::translate("General", "You to {%1}")
                   .arg(duzi::utils::displayedText(message.receiverName.value_or(QString())));
        break;
    case msg::Whisper::Direction::ToAdmins:
        // The sender sees a line about himself, while other readers see the sender's name;
        // ownUserId decides which of the two applies.
        line = message.senderId == ownUserId ? QCoreApplication::translate("General", "You to {Admins}")
                                             : QCoreApplication::translate("General", "{%1} to Admins")
                                                   .arg(duzi::utils::displayedText(message.senderName));
        break;
    }
    // Stripping comes after the names are filled in and therefore reaches braces from both the
    // pattern and the name. A direction without a case arrives here as an empty line and stays
    // empty.
    line.remove(QLatin1Char('{'));
    line.remove(QLatin1Char('}'));
    return line;
}

} // namespace ui::chatlog
