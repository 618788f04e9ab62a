/*
 * Reads and writes the program's preferences through one settings gateway and keeps passwords
 * apart in a secret store. The typed getters and setters end in read and write of the private
 * class, which look the key up in the key table, add its area prefix and refuse keys of the user
 * area while no user is set. So setCurrentUserId has to run before a per-user setting can be
 * stored; until then reads give defaults or empty results. Password calls return a Reply that is
 * finished later, and the name of a written secret is indexed in the settings so that it can be
 * found again for clearing. The constructor starts the settings migration, whose password moves
 * may still be waiting for the store when it returns. One value, the mention mute, is held by the
 * chat server and is asked for with a timeout.
 */
#include "data/settings/SettingsRepositoryImpl.h"
#include "data/settings/SettingsRepositoryImpl_p.h"

#include "data/analytics/AppsFlyerApi.h"
#include "data/settings/AutostartEntry.h"
#include "data/settings/PasswordStore.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsKeys.h"
#include "data/settings/SettingsMigration.h"
#include "domain/ServerGateway.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace brevont::data {

using domain::RecentEmote;
using domain::SecretResult;
using domain::SecretStatus;
using domain::UserLoginParams;
using K = SettingsKey;
using SecretReply = duzi::base::Reply<SecretResult>;

namespace {

// Gives callers an answer that needs no secret store, in the same asynchronous form as a real one.
// The caller can only subscribe after this has returned, which is why the reply is finished later
// and not on the spot.
SecretReply* finishedReply(SecretStatus status)
{
    auto* reply = new SecretReply;
    reply->setValue(SecretResult { status, QString() });
    reply->finishLater();
    return reply;
}

// Ranks outcomes so that combined can keep the worst. NotFound ranks with Ok because removing a
// secret that is not there has reached its goal.
int severity(SecretStatus status)
{
    switch (status) {
    case SecretStatus::Ok:
    case SecretStatus::NotFound:
        return 0;
    case SecretStatus::NoCurrentUser:
        return 1;
    case SecretStatus::Denied:
        return 2;
    case SecretStatus::Unavailable:
        return 3;
    }
    // Reached only by a value outside the enumerators; it ranks as badly as Unavailable. The
    // switch has no default label, so a compiler that checks enum switches can point here when a
    // status is added.
    return 3;
}

// One reply for several secret operations: Ok when every part succeeded, else the worst outcome.
SecretReply* combined(const QVector<SecretReply*>& parts)
{
    // With no parts no callback would ever count down to zero, and the reply would stay open.
    if (parts.isEmpty())
        return finishedReply(SecretStatus::Ok);
    auto* all = new SecretReply;
    struct State
    {
        int remaining;
        SecretStatus worst = SecretStatus::Ok;
    };
    // Shared by the callbacks of the parts, which outlive this call; the last one to run releases
    // it. For two parts answering Denied and then NotFound, worst goes from Ok to Denied and stays
    // there, because severity 0 is not above 2.
    auto state = std::make_shared<State>(State { static_cast<int>(parts.size()) });
    for (SecretReply* part : parts) {
        part->subscribe(all, [all, state](SecretReply* done) {
            // A part that finished without a value counts as Unavailable, so a silent failure
            // cannot pass for success.
            const SecretStatus status = done->hasValue() ? done->value().status : SecretStatus::Unavailable;
            if (severity(status) > severity(state->worst))
                state->worst = status;
            // The parts may answer in any order; the one that brings the count to zero finishes
            // the common reply.
            if (--state->remaining == 0) {
                all->setValue(SecretResult { state->worst, QString() });
                all->finishLater();
            }
        });
    }
    return all;
}

// Holds the number of saved accounts, next to the numbered entries of the same group.
const QString kCredsSize = QStringLiteral("size");

} // namespace

SettingsRepositoryImplPrivate::SettingsRepositoryImplPrivate(std::unique_ptr<SettingsGatewayQt> g)
    : gateway(std::move(g))
{
}

// Stores a secret and records two things about it: its name in the settings index, and the number
// of this request, which removeSecret compares with its own. Writes that bypass this method leave
// a pending removal unaware of them.
SecretReply* SettingsRepositoryImplPrivate::writeSecret(const QString& name, const QString& secret)
{
    // Writes and removals draw from one counter, so a larger number means asked later, whatever
    // order the store answers in.
    lastSecretWrite.insert(name, ++secretRequests);
    // Indexed before the store answers: a name listed in vain costs one NotFound when clearing.
    addIndexedSecretName(*gateway, name);
    return passwords->write(name, secret);
}

// Asks the store to delete a secret and drops its name from the index once the store confirms. The
// caller gets the same reply and can subscribe to it as well.
SecretReply* SettingsRepositoryImplPrivate::removeSecret(const QString& name)
{
    // Taken before the store is asked, so a write made while the removal is under way gets a
    // higher number.
    const quint64 asked = ++secretRequests;
    SecretReply* reply = passwords->remove(name);
    reply->subscribe(&indexAnswers, [this, name, asked](SecretReply* done) {
        const SecretStatus status = done->hasValue() ? done->value().status : SecretStatus::Unavailable;
        // After a refusal or a failure the secret may still exist, so its name has to stay indexed
        // for a later clearing.
        if (status != SecretStatus::Ok && status != SecretStatus::NotFound)
            return;
        // Drops the name only if no write followed this removal. Write 1, remove 2, write 3: the
        // answer to 2 finds 3, which is not below 2, and the name stays. Without the second write
        // it finds 1 and the name goes. A name with no recorded write reads as 0, below any
        // request number.
        if (lastSecretWrite.value(name) < asked) {
            lastSecretWrite.remove(name);
            removeIndexedSecretName(*gateway, name);
        }
    });
    return reply;
}

// User id 0 counts as a user; setCurrentUserId turns every negative id into -1, which stands for
// nobody.
bool SettingsRepositoryImplPrivate::hasUser() const
{
    return userId >= 0;
}

// Keys of the root and common areas can be used at any time; those of the user area need a current
// user, since the id is part of their path.
bool SettingsRepositoryImplPrivate::available(K id) const
{
    return settingsKeyInfo(id).area != SettingsArea::User || hasUser();
}

// Builds the path from the current user id without checking it. For a key of the user area,
// callers test available or hasUser first, or the path would be built with -1.
QString SettingsRepositoryImplPrivate::key(K id) const
{
    const SettingsKeyInfo& info = settingsKeyInfo(id);
    return settingsPhysicalKey(info.area, info.key, userId);
}

// Gives the table's default both when nothing is stored and when a per-user key is asked for
// without a user. Callers that must tell a stored value from a default use has.
QVariant SettingsRepositoryImplPrivate::read(K id) const
{
    const SettingsKeyInfo& info = settingsKeyInfo(id);
    if (!available(id))
        return info.defaultValue;
    return gateway->value(key(id), info.defaultValue);
}

// Tests available first, so that no path is built for a missing user.
bool SettingsRepositoryImplPrivate::has(K id) const
{
    return available(id) && gateway->contains(key(id));
}

// Returns false, with nothing stored, when the key needs a user and there is none. Setters that
// emit a change signal use this result to stay quiet in that case.
bool SettingsRepositoryImplPrivate::write(K id, const QVariant& value)
{
    if (!available(id))
        return false;
    // The store writes an empty list as "@Invalid()"; with no entry it reads as the empty list all
    // the same.
    if (value.userType() == QMetaType::QStringList && value.toStringList().isEmpty())
        gateway->remove(key(id));
    else
        gateway->setValue(key(id), value);
    // Synced after each write, so a change does not wait in memory for a later flush.
    gateway->sync();
    return true;
}

// Takes group keys too, as clearStoredUserIds and clearUsersICanIm do, and forgets the entries
// below them. False means that the user is missing, not that there was nothing to remove.
bool SettingsRepositoryImplPrivate::remove(K id)
{
    if (!available(id))
        return false;
    gateway->remove(key(id));
    gateway->sync();
    return true;
}

// Keeps "never chosen" apart from a stored false, which a plain toBool would merge.
std::optional<bool> SettingsRepositoryImplPrivate::optionalBool(K id) const
{
    if (!has(id))
        return std::nullopt;
    return read(id).toBool();
}

// Lists the accounts from entries numbered from 1. The password field of the result is left unset,
// because passwords are fetched one by one through savedAccountPassword.
QVector<UserLoginParams> SettingsRepositoryImplPrivate::accounts() const
{
    // The logical key is used here without an area prefix, as the migration does with its own
    // constant for this group.
    const QString group = settingsKeyInfo(K::SavedAccounts).key;
    const int size = gateway->value(group + kCredsSize, 0).toInt();
    // The stored size is not trusted beyond the entries really present.
    const int entries = qMin(size, gateway->childGroups(group).size());
    QVector<UserLoginParams> list;
    for (int i = 1; i <= entries; ++i) {
        const QString entry = group + QString::number(i) + QLatin1Char('/');
        UserLoginParams account;
        account.nickname = gateway->value(entry + QStringLiteral("nickname")).toString();
        account.rememberPassword
            = gateway->value(entry + QStringLiteral("remember_password"), false).toBool();
        // Entries without a nickname are skipped, so a position in the result need not match the
        // number of the entry in the file.
        if (!account.nickname.isEmpty())
            list.append(account);
    }
    return list;
}

// Reads one of the current user's recent lists; array is the subgroup, "emoji" or "sticker". The
// layout is that of the saved accounts, a size and entries numbered from 1, but entries with an
// empty code are kept.
QVector<RecentEmote> SettingsRepositoryImplPrivate::emotes(const QString& array) const
{
    QVector<RecentEmote> list;
    if (!hasUser())
        return list;
    const QString group = key(K::RecentEmote) + array + QLatin1Char('/');
    const int size = gateway->value(group + QStringLiteral("size"), 0).toInt();
    // Caps the loop at the entries present, so a damaged size cannot produce a long run of blank
    // emotes.
    const int entries = qMin(size, gateway->childGroups(group).size());
    for (int i = 1; i <= entries; ++i) {
        const QString entry = group + QString::number(i) + QLatin1Char('/');
        RecentEmote emote;
        emote.code = gateway->value(entry + QStringLiteral("code")).toString();
        // Entries without a weight count as used once, those without a timestamp get 0.
        emote.weight = gateway->value(entry + QStringLiteral("weight"), 1u).toUInt();
        emote.timestamp = gateway->value(entry + QStringLiteral("timestamp"), 0).toLongLong();
        list.append(emote);
    }
    return list;
}

// Replaces the whole list. A caller that wants to add one emote reads the list, changes it and
// passes it back.
void SettingsRepositoryImplPrivate::setEmotes(const QString& array, const QVector<RecentEmote>& list)
{
    if (!hasUser())
        return;
    const QString group = key(K::RecentEmote) + array + QLatin1Char('/');
    // Cleared first, or a shorter list would leave the tail of the old one behind: going from five
    // entries to two would keep 3 to 5 in the file.
    gateway->remove(group);
    gateway->setValue(group + QStringLiteral("size"), list.size());
    for (int i = 0; i < list.size(); ++i) {
        // Index 0 in the list is entry 1 in the file, the numbering that emotes expects.
        const QString entry = group + QString::number(i + 1) + QLatin1Char('/');
        gateway->setValue(entry + QStringLiteral("code"), list.at(i).code);
        gateway->setValue(entry + QStringLiteral("weight"), list.at(i).weight);
        gateway->setValue(entry + QStringLiteral("timestamp"), static_cast<qlonglong>(list.at(i).timestamp));
    }
    gateway->sync();
}

// Opens a second settings store, apart from the main one, on first use. Even a mere question such
// as isH264Published creates it, and it then lives as long as the private object.
SettingsGatewayQt& SettingsRepositoryImplPrivate::h264()
{
    if (!h264Gateway)
        h264Gateway = std::make_unique<SettingsGatewayQt>(
            QStringLiteral("Kelmar"), QStringLiteral("h264"), [](const QString& key, const QVariant& value) {
                // Accepts the three keys used by the methods below and no others. A new key for
                // this store has to be added here as well.
                return value.isValid()
                    && (key == QLatin1String("published") || key == QLatin1String("viewed_free")
                        || key == QLatin1String("viewed_paid"));
            });
    return *h264Gateway;
}

// Uses a PasswordStore of its own making; the other constructor lets the caller supply one.
SettingsRepositoryImpl::SettingsRepositoryImpl(std::unique_ptr<SettingsGatewayQt> gateway, QObject* parent)
    : SettingsRepositoryImpl(std::move(gateway), std::make_unique<PasswordStore>(), parent)
{
}

// Takes ownership of both stores and starts the migration. A secret store that answers later
// leaves the migration unfinished when this returns, so the object is already in use while old
// passwords are still moving.
SettingsRepositoryImpl::SettingsRepositoryImpl(
    std::unique_ptr<SettingsGatewayQt> gateway, std::unique_ptr<PasswordStore> passwords, QObject* parent)
    : domain::SettingsRepository(parent)
    , d(std::make_unique<SettingsRepositoryImplPrivate>(std::move(gateway)))
{
    // Has to be in place before the migration is built, which keeps references to both the gateway
    // and the password store.
    d->passwords = std::move(passwords);
    // Neither store may be null: both are dereferenced on the next line, and Q_ASSERT does nothing
    // in release builds.
    Q_ASSERT(d->passwords);
    d->migration = std::make_unique<SettingsMigration>(*d->gateway, *d->passwords);
    d->migration->run();
}

// Mute questions still open are finished without a value while the private object exists, so those
// waiting get an end instead of silence.
SettingsRepositoryImpl::~SettingsRepositoryImpl()
{
    // Nobody will answer them any more.
    d->answerMuteQuestions(std::nullopt);
}

// ---- Simple typed keys ----------------------------------------------------------------------

#define BREVONT_GETTER(Type, getter, conv, id)                                                               \
    Type SettingsRepositoryImpl::getter() const                                                              \
    {                                                                                                        \
        return d->read(K::id).conv();                                                                        \
    }
// Drops the result of write: for a per-user key without a current user the call does nothing and
// the caller is not told. No macro emits a signal; setters that must do so are written out below.
#define BREVONT_SETTER(Type, setter, id)                                                                     \
    void SettingsRepositoryImpl::setter(Type value)                                                          \
    {                                                                                                        \
        d->write(K::id, value);                                                                              \
    }
// The id has to be an enumerator of SettingsKey, since the macros put K:: in front of it. The
// conversion is the name of a QVariant method.
#define BREVONT_PAIR(Type, getter, setter, conv, id)                                                         \
    BREVONT_GETTER(Type, getter, conv, id)                                                                   \
    BREVONT_SETTER(Type, setter, id)
#define BREVONT_BOOL(getter, setter, id) BREVONT_PAIR(bool, getter, setter, toBool, id)
#define BREVONT_INT(getter, setter, id) BREVONT_PAIR(int, getter, setter, toInt, id)
// Takes the value by const reference but returns a copy, which is why it is not built on
// BREVONT_PAIR with its single type for both.
#define BREVONT_BYTES(getter, setter, id)                                                                    \
    BREVONT_GETTER(QByteArray, getter, toByteArray, id)                                                      \
    BREVONT_SETTER(const QByteArray&, setter, id)
#define BREVONT_TEXT(getter, setter, id)                                                                     \
    BREVONT_GETTER(QString, getter, toString, id)                                                            \
    BREVONT_SETTER(const QString&, setter, id)
// Flags that only ever become true.
#define BREVONT_FLAG(getter, setter, id)                                                                     \
    BREVONT_GETTER(bool, getter, toBool, id)                                                                 \
    void SettingsRepositoryImpl::setter()                                                                    \
    {                                                                                                        \
        d->write(K::id, true);                                                                               \
    }

// A key with just a getter or a setter here may have its other half below, where that half has to
// emit a signal, tell "not stored" from a default or compute the value. A type given here must
// match the declaration in the class.
BREVONT_INT(lastLoggedUid, setLastLoggedUid, LastLoggedUid)
BREVONT_TEXT(dailyCheckInClosedOn, setDailyCheckInClosedOn, DailyCheckInClosedOn)
BREVONT_BOOL(autoLoginEnabled, setAutoLoginEnabled, AutoLoginEnabled)
BREVONT_INT(autoLoginType, setAutoLoginType, AutoLoginType)
BREVONT_SETTER(const QString&, setAdvc, Advc)
BREVONT_SETTER(const QString&, setRefc, Refc)
BREVONT_GETTER(QString, installId, toString, InstallId)
BREVONT_GETTER(QString, trackingUuid, toString, TrackingUuid)
BREVONT_GETTER(QString, dcvr, toString, Dcvr)
BREVONT_GETTER(int, appsFlyerInitCount, toInt, AppsFlyerInitCount)
BREVONT_TEXT(developerConfigFilePath, setDeveloperConfigFilePath, DeveloperConfigFilePath)
BREVONT_BOOL(saveConfigRuntimeOverride, setSaveConfigRuntimeOverride, SaveConfigRuntimeOverride)
BREVONT_GETTER(QStringList, recentlyUsedConfigFilePaths, toStringList, RecentlyUsedConfigFilePaths)
BREVONT_SETTER(const QStringList&, setRecentlyUsedConfigFilePaths, RecentlyUsedConfigFilePaths)
BREVONT_BOOL(installedFromAup, setInstalledFromAup, InstalledFromAup)
BREVONT_INT(qtWebEngineProfileCacheVersion, setQtWebEngineProfileCacheVersion, QtWebEngineProfileCacheVersion)
BREVONT_INT(readStickerPacksCount, setReadStickerPacksCount, ReadStickerPacksCount)
BREVONT_GETTER(QDateTime, systemInfoLastCollected, toDateTime, SystemInfoLastCollected)
BREVONT_SETTER(const QDateTime&, setSystemInfoLastCollected, SystemInfoLastCollected)
BREVONT_INT(userOnlineStatus, setUserOnlineStatus, UserOnlineStatus)
BREVONT_GETTER(int, settingsRevisionNumber, toInt, SettingsRevisionNumber)

BREVONT_INT(userDefaultOnlineStatus, setUserDefaultOnlineStatus, UserDefaultOnlineStatus)
BREVONT_INT(startingPage, setStartingPage, StartingPage)
BREVONT_GETTER(bool, multiWindowModeDefaultUsed, toBool, MultiWindowModeDefaultUsed)
BREVONT_GETTER(bool, compactModeDefaultUsed, toBool, CompactModeDefaultUsed)
BREVONT_BYTES(mainWindowGeometry, setMainWindowGeometry, MainWindowGeometry)
BREVONT_BYTES(roomBrowserWidgetGeometry, setRoomBrowserWidgetGeometry, RoomBrowserWidgetGeometry)
BREVONT_BYTES(homePageWidgetGeometry, setHomePageWidgetGeometry, HomePageWidgetGeometry)
BREVONT_BYTES(leaderboardPageWidgetGeometry, setLeaderboardPageWidgetGeometry, LeaderboardPageWidgetGeometry)
BREVONT_BYTES(detachedRoomGeometry, setDetachedRoomGeometry, DetachedRoomGeometry)
BREVONT_BYTES(detachedImGeometry, setDetachedImGeometry, DetachedImGeometry)
BREVONT_BYTES(settingsWidgetGeometry, setSettingsWidgetGeometry, SettingsWidgetGeometry)
BREVONT_GETTER(bool, propsDashboardWasOpened, toBool, PropsDashboardWasOpened)
BREVONT_FLAG(roomVideoHowToShowed, setRoomVideoHowToShowed, RoomVideoHowToShowed)
BREVONT_INT(roomLeftSplitterRightWidgetWidthForVideoCentricLayout,
    setRoomLeftSplitterRightWidgetWidthForVideoCentricLayout,
    RoomLeftSplitterRightWidgetWidthForVideoCentricLayout)
BREVONT_INT(roomRightSplitterRightWidgetWidth, setRoomRightSplitterRightWidgetWidth,
    RoomRightSplitterRightWidgetWidth)
BREVONT_INT(roomLeftSplitterSeparatorPosFromLeftForPresentationMode,
    setRoomLeftSplitterSeparatorPosFromLeftForPresentationMode,
    RoomLeftSplitterSeparatorPosFromLeftForPresentationMode)
BREVONT_INT(roomRightSplitterSeparatorPosFromRightForPresentationMode,
    setRoomRightSplitterSeparatorPosFromRightForPresentationMode,
    RoomRightSplitterSeparatorPosFromRightForPresentationMode)
BREVONT_INT(roomChatlogSplitterSeparatorPosFromBottomForPresentationMode,
    setRoomChatlogSplitterSeparatorPosFromBottomForPresentationMode,
    RoomChatlogSplitterSeparatorPosFromBottomForPresentationMode)

BREVONT_FLAG(readCoachPopupsAllRoomsTab, setReadCoachPopupsAllRoomsTab, CoachAllRoomsTab)
BREVONT_FLAG(readCoachPopupsSearchRooms, setReadCoachPopupsSearchRooms, CoachSearchRooms)
BREVONT_FLAG(readCoachPopupsHomeButton, setReadCoachPopupsHomeButton, CoachHomeButton)
BREVONT_FLAG(readCoachPopupsActiveRoomsNode, setReadCoachPopupsActiveRoomsNode, CoachActiveRoomsNode)
BREVONT_FLAG(readCoachPopupsTalkingNow, setReadCoachPopupsTalkingNow, CoachTalkingNow)
BREVONT_FLAG(
    readCoachPopupsRoomToggleAudioButton, setReadCoachPopupsRoomToggleAudioButton, CoachRoomToggleAudioButton)
BREVONT_FLAG(
    readCoachPopupsRoomToggleVideoButton, setReadCoachPopupsRoomToggleVideoButton, CoachRoomToggleVideoButton)
BREVONT_FLAG(readCoachPopupsFollowRoomButton, setReadCoachPopupsFollowRoomButton, CoachFollowRoomButton)
BREVONT_FLAG(readCoachPopupsRoomMemberList, setReadCoachPopupsRoomMemberList, CoachRoomMemberList)
BREVONT_FLAG(readCoachPopupsRoomChatlog, setReadCoachPopupsRoomChatlog, CoachRoomChatlog)
BREVONT_FLAG(readCoachPopupsWaitingList, setReadCoachPopupsWaitingList, CoachWaitingList)
BREVONT_FLAG(readCoachPopupsMicButton, setReadCoachPopupsMicButton, CoachMicButton)
BREVONT_FLAG(readCoachPopupsRoomMenuButton, setReadCoachPopupsRoomMenuButton, CoachRoomMenuButton)
BREVONT_FLAG(readCoachPopupsRoomTitleInActiveRooms, setReadCoachPopupsRoomTitleInActiveRooms,
    CoachRoomTitleInActiveRooms)
BREVONT_FLAG(
    readCoachPopupsRearrangeVideoByDnd, setReadCoachPopupsRearrangeVideoByDnd, CoachRearrangeVideoByDnd)
BREVONT_FLAG(readCoachPopupsImAddZulButton, setReadCoachPopupsImAddZulButton, CoachImAddZulButton)
BREVONT_FLAG(readCoachPopupsRecentsNode, setReadCoachPopupsRecentsNode, CoachRecentsNode)
BREVONT_FLAG(readCoachPopupsImProfilePicture, setReadCoachPopupsImProfilePicture, CoachImProfilePicture)
BREVONT_FLAG(readCoachPopupsImSendGiftButton, setReadCoachPopupsImSendGiftButton, CoachImSendGiftButton)

BREVONT_BOOL(muteSpeakerOnRoomJoinEnabled, setMuteSpeakerOnRoomJoinEnabled, MuteSpeakerOnRoomJoinEnabled)
BREVONT_BOOL(mutedSpeakerOnRoomJoinNotificationAllowed, setMutedSpeakerOnRoomJoinNotificationAllowed,
    MutedSpeakerOnRoomJoinNotificationAllowed)
BREVONT_FLAG(startAppDefaultChanged, setStartAppDefaultChanged, StartAppDefaultChanged)

BREVONT_INT(micHotkey, setMicHotkey, MicHotkey)
BREVONT_BOOL(setStatusAwayAfterInactivity, setSetStatusAwayAfterInactivity, SetStatusAwayAfterInactivity)
BREVONT_INT(detachedVideoWindowSize, setDetachedVideoWindowSize, DetachedVideoWindowSize)
BREVONT_SETTER(bool, setAutoPublishWebcamInRoom, AutoPublishWebcamInRoom)
BREVONT_BOOL(autoOpenVideosInChatRoom, setAutoOpenVideosInChatRoom, AutoOpenVideosInChatRoom)
BREVONT_INT(
    autoOpenedVideosInChatRoomCount, setAutoOpenedVideosInChatRoomCount, AutoOpenedVideosInChatRoomCount)
BREVONT_BOOL(zulPriorityForAutoOpenedVideo, setZulPriorityForAutoOpenedVideo, ZulPriorityForAutoOpenedVideo)
BREVONT_BOOL(notifyWhenMuted, setNotifyWhenMuted, NotifyWhenMuted)
BREVONT_INT(roomSystemMessagesFilter, setRoomSystemMessagesFilter, RoomSystemMessagesFilter)
BREVONT_SETTER(const QStringList&, setWordsToHighlightInRoom, WordsToHighlightInRoom)
BREVONT_BOOL(doubleClickToDetachIm, setDoubleClickToDetachIm, DoubleClickToDetachIm)
BREVONT_INT(onlineSortingMode, setOnlineSortingMode, OnlineSortingMode)
BREVONT_BOOL(offlineZulsIsVisible, setOfflineZulsIsVisible, OfflineZulsIsVisible)
BREVONT_INT(recentFilter, setRecentFilter, RecentFilter)
BREVONT_GETTER(bool, chatlogAvatarsVisible, toBool, ChatlogAvatarsVisible)
BREVONT_GETTER(int, chatlogFontSizePx, toInt, ChatlogFontSizePx)
BREVONT_GETTER(int, chatlogMessageGroupsSpacing, toInt, ChatlogMessageGroupsSpacing)
int SettingsRepositoryImpl::chatlogBlurPolicy() const
{
    // A stored value outside the three policies would switch the picture filter off: read the default.
    bool ok = false;
    // ok is false for text that is no number, such as "abc"; 7 converts but fails the range test.
    // Both give the table's default. The setter stores what it is given, so this is where the
    // range is enforced.
    const int policy = d->read(K::ChatlogBlurPolicy).toInt(&ok);
    return ok && policy >= 0 && policy <= 2 ? policy
                                            : settingsKeyInfo(K::ChatlogBlurPolicy).defaultValue.toInt();
}
// Getters from here on follow the plain pattern again. Those without a setter beside them have one
// further down that emits a change signal.
BREVONT_GETTER(bool, showIncomingMessagesInBlack, toBool, ShowIncomingMessagesInBlack)
BREVONT_GETTER(bool, showCrownPoints, toBool, ShowCrownPoints)
BREVONT_GETTER(bool, showRecentGifts, toBool, ShowRecentGifts)
BREVONT_GETTER(bool, privateRoomsJoinWithVideo, toBool, PrivateRoomsJoinWithVideo)
BREVONT_GETTER(bool, privateRoomsMuteMic, toBool, PrivateRoomsMuteMic)
BREVONT_GETTER(bool, privateRoomsAlwaysShowVideoPreview, toBool, PrivateRoomsAlwaysShowVideoPreview)
BREVONT_BOOL(notificationZulComesOnline, setNotificationZulComesOnline, NotificationZulComesOnline)
BREVONT_BOOL(notificationSendIm, setNotificationSendIm, NotificationSendIm)
BREVONT_BOOL(notificationSendFile, setNotificationSendFile, NotificationSendFile)
BREVONT_BOOL(
    notificationHighlightedWordUsed, setNotificationHighlightedWordUsed, NotificationHighlightedWordUsed)
BREVONT_BOOL(playSoundIm, setPlaySoundIm, PlaySoundIm)
BREVONT_BOOL(playSoundReceiveIm, setPlaySoundReceiveIm, PlaySoundReceiveIm)
BREVONT_BOOL(playSoundZulComesOnline, setPlaySoundZulComesOnline, PlaySoundZulComesOnline)
BREVONT_BOOL(playSoundZulGoesOffline, setPlaySoundZulGoesOffline, PlaySoundZulGoesOffline)
BREVONT_BOOL(playSoundHighlightedWord, setPlaySoundHighlightedWord, PlaySoundHighlightedWord)
BREVONT_BOOL(stopAllSoundsWhenInChatRoom, setStopAllSoundsWhenInChatRoom, StopAllSoundsWhenInChatRoom)
BREVONT_SETTER(bool, setJoinAsInvisible, JoinAsInvisible)
BREVONT_TEXT(chatlogImageDir, setChatlogImageDir, ChatlogImageDir)
BREVONT_TEXT(selectedAudioInputDevice, setSelectedAudioInputDevice, SelectedAudioInputDevice)
BREVONT_TEXT(selectedAudioOutputDevice, setSelectedAudioOutputDevice, SelectedAudioOutputDevice)
BREVONT_TEXT(selectedVideoCaptureDevice, setSelectedVideoCaptureDevice, SelectedVideoCaptureDevice)

#undef BREVONT_FLAG
#undef BREVONT_TEXT
#undef BREVONT_BYTES
#undef BREVONT_INT
#undef BREVONT_BOOL
#undef BREVONT_PAIR
#undef BREVONT_SETTER
#undef BREVONT_GETTER

// ---- Current user -------------------------------------------------------------------------

void SettingsRepositoryImpl::setCurrentUserId(int userId)
{
    // Any negative id means signed out and is stored as -1. No signal is sent for it, so listeners
    // learn only of a user arriving.
    if (userId < 0) {
        d->userId = -1;
        return;
    }
    // Set before the signal, so that a listener reading a per-user setting gets the new user's
    // value. The signal is sent even when the same id is set again.
    d->userId = userId;
    emit currentUserSpecified();
}

bool SettingsRepositoryImpl::hasCurrentUser() const
{
    return d->hasUser();
}

int SettingsRepositoryImpl::currentUserId() const
{
    return d->userId;
}

// ---- Accounts and identity ----------------------------------------------------------------

QVector<UserLoginParams> SettingsRepositoryImpl::savedAccounts() const
{
    // The passwords are not included; see savedAccountPassword.
    return d->accounts();
}

// Replaces the list of accounts and brings the secret store in line with it: passwords given are
// written, and those of accounts that are dropped or no longer remembered are removed. The list in
// the file is complete when this returns; the reply tells how the secrets fared.
duzi::base::Reply<SecretResult>* SettingsRepositoryImpl::setSavedAccounts(
    const QVector<UserLoginParams>& accounts)
{
    // Read before the group is removed, since it is the only record of which accounts had a
    // secret.
    const QVector<UserLoginParams> before = d->accounts();
    const QString group = settingsKeyInfo(K::SavedAccounts).key;
    d->gateway->remove(group);
    d->gateway->setValue(group + kCredsSize, accounts.size());
    QVector<SecretReply*> secrets;
    // Two entries of one account in other letter cases share its secret: one that remembers it
    // keeps it, whatever the other says.
    QSet<QString> kept;
    // A pass of its own, because an entry that forgets may stand before the one that remembers:
    // with "anna" not remembered at 1 and "Anna" remembered at 2, the loop below must already know
    // at 1 that the secret stays.
    for (const UserLoginParams& account : accounts) {
        if (account.rememberPassword)
            kept.insert(savedAccountSecretName(account.nickname));
    }
    // Names already asked to be removed in this call, so that two entries sharing a secret cause
    // one removal.
    QSet<QString> forgotten;
    for (int i = 0; i < accounts.size(); ++i) {
        const UserLoginParams& account = accounts.at(i);
        const QString entry = group + QString::number(i + 1) + QLatin1Char('/');
        d->gateway->setValue(entry + QStringLiteral("nickname"), account.nickname);
        // The format keeps the field; the password itself lives in the secret store.
        d->gateway->setValue(entry + QStringLiteral("password"), QString());
        d->gateway->setValue(entry + QStringLiteral("remember_password"), account.rememberPassword);
        const QString secretName = savedAccountSecretName(account.nickname);
        if (account.rememberPassword) {
            // An empty password means "unchanged", not "erase". A list that came from
            // savedAccounts has no passwords, and saving it again must not wipe the stored ones.
            if (!account.password.isEmpty())
                secrets.append(d->writeSecret(secretName, account.password));
        } else if (!kept.contains(secretName) && !forgotten.contains(secretName)) {
            forgotten.insert(secretName);
            secrets.append(d->removeSecret(secretName));
        }
    }
    // From here on kept means "dealt with": names that stay and names already being removed.
    kept.unite(forgotten);
    d->gateway->sync();
    // Catches accounts that vanished from the list. If Anna and Bob were saved and remembered and
    // only Anna is passed now, Bob's secret is removed here.
    for (const UserLoginParams& old : before) {
        const QString secretName = savedAccountSecretName(old.nickname);
        if (old.rememberPassword && !kept.contains(secretName)) {
            // Marks the name as done, so a second old entry in another letter case does not ask
            // again.
            kept.insert(secretName);
            secrets.append(d->removeSecret(secretName));
        }
    }
    // When no secret had to change, this is a reply that reports Ok.
    return combined(secrets);
}

// Removes the accounts and asks for the removal of their secrets. Unlike setSavedAccounts it does
// not look at the remember flag, so a password left over from an account that no longer remembers
// it goes too; one that is not there does not spoil the result.
duzi::base::Reply<SecretResult>* SettingsRepositoryImpl::removeSavedAccounts()
{
    // Taken first, as the nicknames are needed to name the secrets after the group is gone.
    const QVector<UserLoginParams> before = d->accounts();
    d->gateway->remove(settingsKeyInfo(K::SavedAccounts).key);
    d->gateway->sync();
    QVector<SecretReply*> secrets;
    QSet<QString> seen;
    for (const UserLoginParams& old : before) {
        const QString secretName = savedAccountSecretName(old.nickname);
        if (!seen.contains(secretName)) {
            seen.insert(secretName);
            secrets.append(d->removeSecret(secretName));
        }
    }
    return combined(secrets);
}

// Asks the store only if a saved account of that name, in any letter case, remembers its password.
// Otherwise the answer is NotFound, even if a secret of that name should still lie in the store.
duzi::base::Reply<SecretResult>* SettingsRepositoryImpl::savedAccountPassword(const QString& nickname)
{
    const QString wanted = nickname.toCaseFolded();
    for (const UserLoginParams& account : d->accounts()) {
        if (account.rememberPassword && account.nickname.toCaseFolded() == wanted)
            return d->passwords->read(savedAccountSecretName(nickname));
    }
    return finishedReply(SecretStatus::NotFound);
}

// Names of the secrets that may exist, for clearing them. The list can hold names whose secret is
// gone or was never stored, because writeSecret indexes before the store answers.
QStringList SettingsRepositoryImpl::writtenSecretNames() const
{
    QStringList names = indexedSecretNames(*d->gateway);
    // Saved accounts may hold passwords stored before the index was kept.
    for (const UserLoginParams& account : d->accounts()) {
        // Room passwords have no such second source: their names come from the index alone.
        const QString name = savedAccountSecretName(account.nickname);
        if (account.rememberPassword && !names.contains(name))
            names.append(name);
    }
    return names;
}

// Nicknames match without regard to case, and the settings file's keys do not: the key is the
// case-folded nickname. Ids stored under the nickname as typed by earlier versions are still read
// and move to the folded key when written again.
int SettingsRepositoryImpl::userIdForNickname(const QString& nickname) const
{
    const QString group = settingsKeyInfo(K::StoredUserIds).key;
    // The invalid default tells a missing entry from a stored id. For "Anna" the key "anna" is
    // tried first, then "Anna"; if neither exists the result is -1.
    const QVariant folded = d->gateway->value(group + nickname.toCaseFolded(), QVariant());
    return folded.isValid() ? folded.toInt() : d->gateway->value(group + nickname, -1).toInt();
}

void SettingsRepositoryImpl::setUserIdForNickname(const QString& nickname, int userId)
{
    const QString group = settingsKeyInfo(K::StoredUserIds).key;
    // Only the spelling given here is cleaned up. An id left under "ANNA" stays when "Anna" is
    // written, but the folded key is read first and wins.
    if (nickname != nickname.toCaseFolded())
        d->gateway->remove(group + nickname);
    d->gateway->setValue(group + nickname.toCaseFolded(), userId);
    d->gateway->sync();
}

void SettingsRepositoryImpl::clearStoredUserIds()
{
    // This goes through the physical key, while the two methods above use the logical one as it
    // is. Both reach the same entries only as long as the key has no area prefix.
    d->remove(K::StoredUserIds);
}

void SettingsRepositoryImpl::clearLoginCounts()
{
    d->remove(K::LoginCounts);
}

QString SettingsRepositoryImpl::nicknameForUserId(int userId) const
{
    // -1 is "no id stored": it must not match every account without one.
    if (userId < 0)
        return QString();
    // Searches the saved accounts in their order and returns the first match; an id stored for a
    // nickname that is not a saved account is not found.
    for (const UserLoginParams& account : d->accounts()) {
        if (userIdForNickname(account.nickname) == userId)
            return account.nickname;
    }
    return QString();
}

// Null while never stored, so that a stored empty text still counts as stored.
QString SettingsRepositoryImplPrivate::storedText(K id) const
{
    if (!has(id))
        return QString();
    // Text read back may be a null string, which would look like "never stored" to the caller; it
    // is replaced by one that is empty but not null.
    const QString value = read(id).toString();
    return value.isNull() ? QString(QLatin1String("")) : value;
}

QString SettingsRepositoryImpl::advc() const
{
    return d->storedText(K::Advc);
}

QString SettingsRepositoryImpl::refc() const
{
    return d->storedText(K::Refc);
}

QString SettingsRepositoryImpl::ensureInstallId()
{
    // Returns the stored id and creates it on the first call. Later calls give the same text even
    // if the installation's uuid should change.
    QString id = installId();
    if (id.isEmpty()) {
        // The start-up report sends it as the device's id, which is the installation's uuid.
        id = installationUuid();
        d->write(K::InstallId, id);
    }
    return id;
}

void SettingsRepositoryImpl::removeTrackingUuid()
{
    d->remove(K::TrackingUuid);
}

void SettingsRepositoryImpl::setAppsFlyerInitCount()
{
    // Takes no count but adds one to the stored one: 4 becomes 5. The first call starts from the
    // table's default.
    d->write(K::AppsFlyerInitCount, appsFlyerInitCount() + 1);
}

QJsonObject SettingsRepositoryImpl::configRuntimeOverrideContents() const
{
    // Text that is not valid JSON, or whose top level is no object, gives an empty object, so a
    // caller cannot tell it from an empty override.
    return QJsonDocument::fromJson(d->read(K::ConfigRuntimeOverrideContents).toString().toUtf8()).object();
}

void SettingsRepositoryImpl::setConfigRuntimeOverrideContents(const QJsonObject& contents)
{
    // Kept as compact JSON text in a single key, the form the getter parses.
    d->write(K::ConfigRuntimeOverrideContents,
        QString::fromUtf8(QJsonDocument(contents).toJson(QJsonDocument::Compact)));
}

// ---- Application and window ---------------------------------------------------------------

int SettingsRepositoryImpl::language() const
{
    return d->read(K::Language).toInt();
}

void SettingsRepositoryImpl::setLanguageId(int languageId)
{
    // Compares only with a stored language. Choosing the one that is already the default for the
    // first time is still written, so the choice holds even if the default changes later.
    if (d->has(K::Language) && language() == languageId)
        return;
    d->write(K::Language, languageId);
    // Sent after the write, so listeners that call language() get the new id.
    emit languageIdChanged(languageId);
}

bool SettingsRepositoryImpl::multiWindowMode() const
{
    return d->read(K::MultiWindowMode).toBool();
}

void SettingsRepositoryImpl::setMultiWindowMode(bool enabled)
{
    // Sent on each successful write, even if the mode stays the same, unlike compactModeChanged.
    if (d->write(K::MultiWindowMode, enabled))
        emit multiWindowModeChanged();
}

void SettingsRepositoryImpl::setMultiWindowModeDefaultUsed()
{
    // Stores false, where the setters made by BREVONT_FLAG store true. The same holds for
    // setCompactModeDefaultUsed.
    d->write(K::MultiWindowModeDefaultUsed, false);
}

bool SettingsRepositoryImpl::compactMode() const
{
    return d->read(K::CompactMode).toBool();
}

void SettingsRepositoryImpl::setCompactMode(bool enabled)
{
    // available comes first because compactMode() gives the default when no user is set, and that
    // says nothing about what could be stored. An unchanged value returns early, so choosing the
    // default leaves no entry in the file.
    if (!d->available(K::CompactMode) || compactMode() == enabled)
        return;
    d->write(K::CompactMode, enabled);
    emit compactModeChanged(enabled);
}

void SettingsRepositoryImpl::setCompactModeDefaultUsed()
{
    d->write(K::CompactModeDefaultUsed, false);
}

void SettingsRepositoryImpl::setPropsDashboardWasOpened(bool opened)
{
    d->write(K::PropsDashboardWasOpened, opened);
    emit rewardsDashboardWasOpenedChanged();
}

std::optional<bool> SettingsRepositoryImpl::videoBarMinimized() const
{
    // Empty until the bar has been minimized or restored once, which lets the caller choose the
    // initial state.
    return d->optionalBool(K::VideoBarMinimized);
}

void SettingsRepositoryImpl::setVideoBarMinimized(bool minimized)
{
    d->write(K::VideoBarMinimized, minimized);
}

bool SettingsRepositoryImpl::isStartWithWindowsEnabled() const
{
    // The state is that of the autostart entry, not of a settings key, so it also reflects changes
    // made to that entry from elsewhere.
    return d->autostart.isEnabled();
}

void SettingsRepositoryImpl::setStartWithWindows(bool enabled)
{
    d->autostart.setEnabled(enabled);
}

bool SettingsRepositoryImpl::isH264Published() const
{
    // Being present is what counts; the stored 1 is never looked at. Writing 0 would still read as
    // published.
    return d->h264().contains(QStringLiteral("published"));
}

void SettingsRepositoryImpl::setH264Published()
{
    d->h264().setValue(QStringLiteral("published"), 1);
    d->h264().sync();
}

bool SettingsRepositoryImpl::h264ViewedCounts(bool free) const
{
    // The two viewed counts have a mark each, chosen by free; as with "published", presence alone
    // decides.
    return d->h264().contains(free ? QStringLiteral("viewed_free") : QStringLiteral("viewed_paid"));
}

void SettingsRepositoryImpl::setH264ViewedCounts(bool free)
{
    d->h264().setValue(free ? QStringLiteral("viewed_free") : QStringLiteral("viewed_paid"), 1);
    d->h264().sync();
}

// ---- Per-user preferences -----------------------------------------------------------------

std::optional<bool> SettingsRepositoryImpl::autoPublishWebcamInRoom() const
{
    // Empty while the user has not chosen, and also when there is no current user.
    return d->optionalBool(K::AutoPublishWebcamInRoom);
}

QStringList SettingsRepositoryImpl::wordsToHighlightInRoom() const
{
    QStringList words = d->read(K::WordsToHighlightInRoom).toStringList();
    // An entry stored as empty text converts to a list with one empty word; dropping those gives
    // an empty list instead. removeAll with a null string also matches empty ones, as Qt compares
    // the two as equal.
    words.removeAll(QString());
    return words;
}

void SettingsRepositoryImpl::setChatlogAvatarsVisible(bool visible)
{
    // The signal carries no value: listeners read the getter, so it must follow the write. Without
    // a user nothing is stored and no signal is sent. The next four setters work the same way.
    if (d->write(K::ChatlogAvatarsVisible, visible))
        emit chatlogAvatarsVisibleChanged();
}

void SettingsRepositoryImpl::setChatlogFontSizePx(int px)
{
    if (d->write(K::ChatlogFontSizePx, px))
        emit chatlogFontSizeInPixelsChanged();
}

void SettingsRepositoryImpl::setChatlogMessageGroupsSpacing(int px)
{
    if (d->write(K::ChatlogMessageGroupsSpacing, px))
        emit chatlogMessageGroupsSpacingChanged();
}

void SettingsRepositoryImpl::setChatlogBlurPolicy(int policy)
{
    if (d->write(K::ChatlogBlurPolicy, policy))
        emit chatlogImageBlurPolicyChanged();
}

void SettingsRepositoryImpl::setShowIncomingMessagesInBlack(bool enabled)
{
    if (d->write(K::ShowIncomingMessagesInBlack, enabled))
        emit showIncomingMessagesInDefaultColorEnabledChanged();
}

std::optional<QColor> SettingsRepositoryImpl::myOutgoingTextColor() const
{
    // Empty means that the user has set no colour of their own, which is different from any stored
    // colour.
    if (!d->has(K::MyTextColor))
        return std::nullopt;
    const QVariant stored = d->read(K::MyTextColor);
    // The setter stores text, but the file may also hold a real QColor; that one is taken as it
    // is, not by way of text.
    if (stored.userType() == QMetaType::QColor)
        return stored.value<QColor>();
    // Text that names no colour gives an invalid colour, still present.
    return QColor(stored.toString());
}

void SettingsRepositoryImpl::setMyOutgoingTextColor(const std::optional<QColor>& color)
{
    // An empty optional removes the entry, so the getter is empty again. A colour is stored as
    // #AARRGGBB, opaque red for instance as #ffff0000, which keeps its alpha.
    const bool stored
        = color ? d->write(K::MyTextColor, color->name(QColor::HexArgb)) : d->remove(K::MyTextColor);
    if (stored)
        emit myOutgoingTextColorChanged();
}

void SettingsRepositoryImpl::setShowCrownPoints(bool show)
{
    // The value sent is read back through the getter, so listeners get what a later read would
    // give them.
    if (d->write(K::ShowCrownPoints, show))
        emit showAchievementOnTheVideoChanged(showCrownPoints());
}

void SettingsRepositoryImpl::setShowRecentGifts(bool show)
{
    if (d->write(K::ShowRecentGifts, show))
        emit showRecentlyGiftedIndicatorOnTheVideoChanged(showRecentGifts());
}

void SettingsRepositoryImpl::setPrivateRoomsJoinWithVideo(bool enabled)
{
    // Stops without a user, and when the value would not change. Past this point the write cannot
    // be refused for lack of a user, so its result is not checked. The two setters below follow
    // the same pattern.
    if (!d->available(K::PrivateRoomsJoinWithVideo) || privateRoomsJoinWithVideo() == enabled)
        return;
    d->write(K::PrivateRoomsJoinWithVideo, enabled);
    emit privateRoomsJoinWithVideoChanged(enabled);
}

void SettingsRepositoryImpl::setPrivateRoomsMuteMic(bool enabled)
{
    if (!d->available(K::PrivateRoomsMuteMic) || privateRoomsMuteMic() == enabled)
        return;
    d->write(K::PrivateRoomsMuteMic, enabled);
    emit privateRoomsMuteMicChanged(enabled);
}

void SettingsRepositoryImpl::setPrivateRoomsAlwaysShowVideoPreview(bool enabled)
{
    if (!d->available(K::PrivateRoomsAlwaysShowVideoPreview)
        || privateRoomsAlwaysShowVideoPreview() == enabled)
        return;
    d->write(K::PrivateRoomsAlwaysShowVideoPreview, enabled);
    emit privateRoomsAlwaysShowVideoPreviewChanged(enabled);
}

std::optional<domain::RoomMicButtonMode> SettingsRepositoryImpl::roomMicButtonMode() const
{
    if (!d->has(K::RoomMicButtonMode))
        return std::nullopt;
    // The mode is stored as the number of its enumerator, so renumbering the enum would change the
    // meaning of existing settings files.
    return static_cast<domain::RoomMicButtonMode>(d->read(K::RoomMicButtonMode).toInt());
}

void SettingsRepositoryImpl::setRoomMicButtonMode(std::optional<domain::RoomMicButtonMode> mode)
{
    // An empty mode removes the entry, and roomMicButtonMode is then empty again.
    if (mode)
        d->write(K::RoomMicButtonMode, static_cast<int>(*mode));
    else
        d->remove(K::RoomMicButtonMode);
    emit roomMicButtonModeChanged();
}

std::optional<bool> SettingsRepositoryImpl::joinAsInvisible() const
{
    return d->optionalBool(K::JoinAsInvisible);
}

std::vector<int> SettingsRepositoryImpl::ignoredUsers() const
{
    std::vector<int> ids;
    if (!d->hasUser())
        return ids;
    // The ids are the names of the keys and the values mean nothing. Names that are no number are
    // skipped.
    for (const QString& child : d->gateway->childKeys(d->key(K::IgnoredUsers))) {
        bool ok = false;
        const int id = child.toInt(&ok);
        if (ok)
            ids.push_back(id);
    }
    return ids;
}

void SettingsRepositoryImpl::setIgnoredUsers(const std::vector<int>& userIds)
{
    if (!d->hasUser())
        return;
    const QString group = d->key(K::IgnoredUsers);
    // Cleared first, so that users no longer in the list do not stay ignored.
    d->gateway->remove(group);
    // Each id becomes a key with an empty value. An id given twice ends up as one key, and the
    // getter returns it once.
    for (int id : userIds)
        d->gateway->setValue(group + QString::number(id), QString());
    d->gateway->sync();
}

QMap<int, QDateTime> SettingsRepositoryImpl::usersICanIm() const
{
    QMap<int, QDateTime> users;
    if (!d->hasUser())
        return users;
    const QString group = d->key(K::UsersICanIm);
    // Here the key is the user's id and the value the date that belongs to it. A value that is no
    // date gives an invalid QDateTime but keeps its user in the map.
    for (const QString& child : d->gateway->childKeys(group)) {
        bool ok = false;
        const int id = child.toInt(&ok);
        if (ok)
            users.insert(id, d->gateway->value(group + child).toDateTime());
    }
    return users;
}

void SettingsRepositoryImpl::setUsersICanIm(const QMap<int, QDateTime>& users)
{
    if (!d->hasUser())
        return;
    const QString group = d->key(K::UsersICanIm);
    // The map replaces what was stored; it is not merged with it.
    d->gateway->remove(group);
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        d->gateway->setValue(group + QString::number(it.key()), it.value());
    d->gateway->sync();
}

void SettingsRepositoryImpl::clearUsersICanIm()
{
    d->remove(K::UsersICanIm);
}

int SettingsRepositoryImpl::notificationRule(int rule) const
{
    // 0 stands for both "no user" and "no value stored for this rule".
    if (!d->hasUser())
        return 0;
    return d->gateway->value(d->key(K::NotificationRules) + QString::number(rule), 0).toInt();
}

void SettingsRepositoryImpl::setNotificationRule(int rule, int value)
{
    if (!d->hasUser())
        return;
    // Rules are kept one key each, so changing one leaves the others alone, unlike the lists
    // above.
    d->gateway->setValue(d->key(K::NotificationRules) + QString::number(rule), value);
    d->gateway->sync();
}

QVector<RecentEmote> SettingsRepositoryImpl::recentEmojis() const
{
    // Emojis and stickers share the format and differ only in the subgroup name, which the getter
    // and the setter have to spell alike.
    return d->emotes(QStringLiteral("emoji"));
}

void SettingsRepositoryImpl::setRecentEmojis(const QVector<RecentEmote>& emojis)
{
    d->setEmotes(QStringLiteral("emoji"), emojis);
}

QVector<RecentEmote> SettingsRepositoryImpl::recentStickers() const
{
    return d->emotes(QStringLiteral("sticker"));
}

void SettingsRepositoryImpl::setRecentStickers(const QVector<RecentEmote>& stickers)
{
    d->setEmotes(QStringLiteral("sticker"), stickers);
}

duzi::base::Reply<SecretResult>* SettingsRepositoryImpl::protectedRoomPassword(const domain::RoomId& room)
{
    // Room passwords belong to a user: the id is part of the secret's name, so two users of one
    // installation do not share them.
    if (!d->hasUser())
        return finishedReply(SecretStatus::NoCurrentUser);
    return d->passwords->read(roomPasswordSecretName(d->userId, roomIdText(room)));
}

duzi::base::Reply<SecretResult>* SettingsRepositoryImpl::setProtectedRoomPassword(
    const domain::RoomId& room, const QString& password)
{
    if (!d->hasUser())
        return finishedReply(SecretStatus::NoCurrentUser);
    const QString name = roomPasswordSecretName(d->userId, roomIdText(room));
    // An empty password means "forget it" here, whereas in setSavedAccounts it means "unchanged".
    // Both branches go through the helpers that keep the index in step.
    if (password.isEmpty())
        return d->removeSecret(name);
    return d->writeSecret(name, password);
}

// ---- Settings kept by the server ----------------------------------------------------------

void SettingsRepositoryImplPrivate::answerMuteQuestions(std::optional<unsigned int> level)
{
    // Empties the list before any reply is touched, so a question asked while these are being
    // finished waits for an answer of its own.
    const auto waiting = std::exchange(pendingMuteReplies, {});
    for (const QPointer<duzi::base::Reply<unsigned int>>& reply : waiting) {
        // The caller may have deleted its reply in the meantime; the QPointer is then null.
        if (!reply)
            continue;
        // Without a level the reply is finished with no value, which tells the caller that no
        // answer came.
        if (level)
            reply->setValue(*level);
        reply->finishLater();
    }
}

void SettingsRepositoryImpl::setServerGateway(std::shared_ptr<domain::ServerGateway> gateway)
{
    // Cut first, so a late signal from the old gateway cannot answer questions that are put to the
    // new one.
    QObject::disconnect(d->muteAnswers);
    d->serverGateway = std::move(gateway);
    // With no server left, open questions end at once without a value. When one gateway replaces
    // another they stay open, until the new one reports a level or their timeout runs out.
    if (!d->serverGateway) {
        d->answerMuteQuestions(std::nullopt);
        return;
    }
    // The signal names no question, so one level answers all that are waiting. With two questions
    // open, the first answer settles both and the second finds an empty list.
    d->muteAnswers
        = connect(d->serverGateway.get(), &domain::ServerGateway::mentionsGlobalNotificationsSettingsReceived,
            this, [this](uint level) { d->answerMuteQuestions(level); });
}

duzi::base::Reply<unsigned int>* SettingsRepositoryImpl::mentionsGlobalNotificationsMute()
{
    auto* reply = new duzi::base::Reply<unsigned int>;
    if (!d->serverGateway) {
        qWarning() << "Settings: no chat server to ask for the mention notification mute";
        reply->finishLater();
        return reply;
    }
    // Listed before the server is asked, so that an answer arriving during the call still finds
    // its question.
    d->pendingMuteReplies.append(reply);
    d->serverGateway->getMentionsGlobalNotificationsMute();
    // A server that never answers must not leave the question open for good.
    const QPointer<duzi::base::Reply<unsigned int>> guarded = reply;
    // Bound to this object, so the timer does not fire once the repository is gone; the destructor
    // has ended the question by then.
    QTimer::singleShot(d->muteAnswerTimeoutMs, this, [this, guarded] {
        // removeOne finds nothing if the question was already answered, which keeps a reply from
        // being finished twice.
        if (!guarded || !d->pendingMuteReplies.removeOne(guarded))
            return;
        qWarning() << "Settings: the chat server did not answer the mention notification mute question";
        guarded->finishLater();
    });
    return reply;
}

void SettingsRepositoryImpl::setMentionMuteAnswerTimeout(int milliseconds)
{
    // Applies to questions asked from now on; timers already running keep the time they were
    // started with.
    d->muteAnswerTimeoutMs = milliseconds;
}

void SettingsRepositoryImpl::setMentionsGlobalNotificationsMute(unsigned int level)
{
    if (!d->serverGateway) {
        qWarning() << "Settings: no chat server to set the mention notification mute on";
        return;
    }
    // Nothing is stored locally, so a later read asks the server again.
    d->serverGateway->setMentionsGlobalNotificationsMute(level);
}

} // namespace brevont::data
