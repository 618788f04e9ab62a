/*
 * Gives the rest of the program one abstract interface for reading and writing settings, leaving
 * storage to the implementing class. setCurrentUserId picks the scope that the per-user getters
 * and setters work in, so it has to come before them. Plain values return at once, while work on
 * secrets and the server's mute value comes back through a Reply. Setters return nothing, so a
 * caller learns of a change from the signals or by reading the getter again.
 */
#pragma once

#include "domain/RoomId.h"
#include "domain/settings/RecentEmote.h"
#include "domain/settings/RoomMicButtonMode.h"
#include "domain/settings/SecretResult.h"
#include "domain/settings/UserLoginParams.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <vector>

namespace duzi::base {
// Naming the template is enough to return pointers to it; code that connects to a reply or reads
// its result needs the full definition.
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain {

// The application's settings: one typed operation per key. Per-user keys live in the scope of
// the current user; while none is set they read as their default and are not written.
// Secrets (saved passwords, room passwords) go to the system secret store, never to the settings
// file; those operations answer through a reply because the secret store is asynchronous.
// GUI thread only.
class SettingsRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // QObject's destructor is virtual, so deleting through this type, or by a QObject parent,
    // destroys the implementing object completely.
    ~SettingsRepository() override = default;

    // Current user
    virtual void setCurrentUserId(int userId) = 0;
    // Check this before writing a per-user key: without a user the write is dropped, and a void
    // setter cannot report that.
    virtual bool hasCurrentUser() const = 0;
    // Test for -1 before using the result as a key or sending it on, since it is an ordinary int
    // to the compiler.
    virtual int currentUserId() const = 0; // -1 while none is set

    // Accounts and identity
    virtual int lastLoggedUid() const = 0;
    virtual void setLastLoggedUid(int userId) = 0;
    // Nicknames and remember flags; passwords are left empty (see savedAccountPassword).
    virtual QVector<UserLoginParams> savedAccounts() const = 0;
    // Writes the list; a remembered password goes to the secret store, an account no longer
    // remembered (or gone from the list) loses its stored password. A remembered account with an
    // empty password keeps what the store holds. The reply tells whether every secret was handled.
    virtual duzi::base::Reply<SecretResult>* setSavedAccounts(const QVector<UserLoginParams>& accounts) = 0;
    // One result stands for the whole removal. A default SecretResult has status Unavailable, so
    // an outcome that was not filled in does not pass for success.
    virtual duzi::base::Reply<SecretResult>* removeSavedAccounts() = 0;
    // The remembered password of a saved account (NotFound when none is remembered).
    virtual duzi::base::Reply<SecretResult>* savedAccountPassword(const QString& nickname) = 0;
    // The names (never the values) of every secret the client may have in the secret store: those
    // it asked the store to keep and has not removed since, and the saved accounts' passwords.
    virtual QStringList writtenSecretNames() const = 0;
    virtual int userIdForNickname(const QString& nickname) const = 0;
    virtual void setUserIdForNickname(const QString& nickname, int userId) = 0;
    virtual void clearStoredUserIds() = 0;
    virtual void clearLoginCounts() = 0;
    virtual QString nicknameForUserId(int userId) const = 0;
    virtual bool autoLoginEnabled() const = 0;
    virtual void setAutoLoginEnabled(bool enabled) = 0;
    // A plain int, so the compiler checks no range; code that casts it to an enum must cope with a
    // number that has no enumerator.
    virtual int autoLoginType() const = 0;
    virtual void setAutoLoginType(int type) = 0;
    // Null while never stored; a stored empty text reads empty but not null.
    virtual QString advc() const = 0;
    virtual void setAdvc(const QString& value) = 0;
    virtual QString refc() const = 0;
    virtual void setRefc(const QString& value) = 0;
    // This interface offers no setter for the value, so callers can only read it.
    virtual QString installId() const = 0;
    virtual QString trackingUuid() const = 0;
    virtual void removeTrackingUuid() = 0;
    virtual QString dcvr() const = 0;
    virtual int appsFlyerInitCount() const = 0;
    // Counts on every call: with 2 stored, one call leaves 3 and a second leaves 4, so call it
    // once per event to be counted.
    virtual void setAppsFlyerInitCount() = 0; // stores the count plus one
    virtual QString developerConfigFilePath() const = 0;
    virtual void setDeveloperConfigFilePath(const QString& path) = 0;
    virtual bool saveConfigRuntimeOverride() const = 0;
    virtual void setSaveConfigRuntimeOverride(bool save) = 0;
    virtual QJsonObject configRuntimeOverrideContents() const = 0;
    virtual void setConfigRuntimeOverrideContents(const QJsonObject& contents) = 0;
    virtual QStringList recentlyUsedConfigFilePaths() const = 0;
    // Takes the complete list. To add one path, read the current list, change the copy and pass
    // all of it back, or the other entries are lost.
    virtual void setRecentlyUsedConfigFilePaths(const QStringList& paths) = 0;
    virtual bool installedFromAup() const = 0;
    virtual void setInstalledFromAup(bool installed) = 0;
    virtual int qtWebEngineProfileCacheVersion() const = 0;
    virtual void setQtWebEngineProfileCacheVersion(int version) = 0;
    virtual int readStickerPacksCount() const = 0;
    virtual void setReadStickerPacksCount(int count) = 0;
    virtual QDateTime systemInfoLastCollected() const = 0;
    virtual void setSystemInfoLastCollected(const QDateTime& time) = 0;
    // UserOnlineStatus and UserDefaultOnlineStatus agree on 1, 2 and 4 by name, but 0 is Offline
    // in the first and LastUsed in the second. Do not pass a number from one setting to the other
    // without handling 0.
    virtual int userOnlineStatus() const = 0;
    virtual void setUserOnlineStatus(int status) = 0;
    virtual int settingsRevisionNumber() const = 0;

    // Application and window
    virtual int language() const = 0;
    virtual void setLanguageId(int languageId) = 0;
    virtual int userDefaultOnlineStatus() const = 0;
    virtual void setUserDefaultOnlineStatus(int status) = 0;
    // StartPageType gives the page numbers, from 0 for Featured to 3 for Home.
    virtual int startingPage() const = 0;
    virtual void setStartingPage(int page) = 0;
    virtual bool multiWindowMode() const = 0;
    virtual void setMultiWindowMode(bool enabled) = 0;
    virtual bool multiWindowModeDefaultUsed() const = 0;
    // Takes no argument, so the flag can be raised through this interface but not lowered again.
    virtual void setMultiWindowModeDefaultUsed() = 0;
    virtual bool compactMode() const = 0;
    virtual void setCompactMode(bool enabled) = 0;
    virtual bool compactModeDefaultUsed() const = 0;
    virtual void setCompactModeDefaultUsed() = 0;
    // The geometry calls carry raw bytes that have no meaning here. Code that restores a window
    // should be ready for an empty array or one the window refuses, and then fall back to its own
    // default size.
    virtual QByteArray mainWindowGeometry() const = 0;
    virtual void setMainWindowGeometry(const QByteArray& geometry) = 0;
    virtual QByteArray roomBrowserWidgetGeometry() const = 0;
    virtual void setRoomBrowserWidgetGeometry(const QByteArray& geometry) = 0;
    virtual QByteArray homePageWidgetGeometry() const = 0;
    virtual void setHomePageWidgetGeometry(const QByteArray& geometry) = 0;
    virtual QByteArray leaderboardPageWidgetGeometry() const = 0;
    virtual void setLeaderboardPageWidgetGeometry(const QByteArray& geometry) = 0;
    virtual QByteArray detachedRoomGeometry() const = 0;
    virtual void setDetachedRoomGeometry(const QByteArray& geometry) = 0;
    virtual QByteArray detachedImGeometry() const = 0;
    virtual void setDetachedImGeometry(const QByteArray& geometry) = 0;
    virtual QByteArray settingsWidgetGeometry() const = 0;
    virtual void setSettingsWidgetGeometry(const QByteArray& geometry) = 0;
    virtual bool propsDashboardWasOpened() const = 0;
    virtual void setPropsDashboardWasOpened(bool opened) = 0;
    // Three states: absent, false and true. Testing the optional itself asks only whether a value
    // is present, so a stored false passes an if; use value_or or compare the content. The setter
    // takes a plain bool, so it cannot bring back the absent state.
    virtual std::optional<bool> videoBarMinimized() const = 0;
    virtual void setVideoBarMinimized(bool minimized) = 0;
    virtual bool roomVideoHowToShowed() const = 0;
    virtual void setRoomVideoHowToShowed() = 0;
    // Widths and positions: 0 or less when never stored.
    virtual int roomLeftSplitterRightWidgetWidthForVideoCentricLayout() const = 0;
    // Store positive widths only: 0 or a negative number reads as never stored, so a pane
    // collapsed to 0 would not be remembered as such.
    virtual void setRoomLeftSplitterRightWidgetWidthForVideoCentricLayout(int width) = 0;
    virtual int roomRightSplitterRightWidgetWidth() const = 0;
    virtual void setRoomRightSplitterRightWidgetWidth(int width) = 0;
    virtual int roomLeftSplitterSeparatorPosFromLeftForPresentationMode() const = 0;
    virtual void setRoomLeftSplitterSeparatorPosFromLeftForPresentationMode(int pos) = 0;
    // Measured from the right edge, unlike the left splitter's position. With 300 stored, the
    // separator sits at 900 in a 1200 pixel wide area and at 1300 in one of 1600, so the pane
    // beside it keeps its width.
    virtual int roomRightSplitterSeparatorPosFromRightForPresentationMode() const = 0;
    virtual void setRoomRightSplitterSeparatorPosFromRightForPresentationMode(int pos) = 0;
    virtual int roomChatlogSplitterSeparatorPosFromBottomForPresentationMode() const = 0;
    virtual void setRoomChatlogSplitterSeparatorPosFromBottomForPresentationMode(int pos) = 0;

    // Coach pop-ups already read (common area); each setter stores true.
    virtual bool readCoachPopupsAllRoomsTab() const = 0;
    // A pop-up marked as read cannot be marked unread through this interface. A new pop-up needs
    // its own getter and setter here and an override of both in each implementation, which
    // otherwise stays abstract and cannot be created.
    virtual void setReadCoachPopupsAllRoomsTab() = 0;
    virtual bool readCoachPopupsSearchRooms() const = 0;
    virtual void setReadCoachPopupsSearchRooms() = 0;
    virtual bool readCoachPopupsHomeButton() const = 0;
    virtual void setReadCoachPopupsHomeButton() = 0;
    virtual bool readCoachPopupsActiveRoomsNode() const = 0;
    virtual void setReadCoachPopupsActiveRoomsNode() = 0;
    virtual bool readCoachPopupsTalkingNow() const = 0;
    virtual void setReadCoachPopupsTalkingNow() = 0;
    virtual bool readCoachPopupsRoomToggleAudioButton() const = 0;
    virtual void setReadCoachPopupsRoomToggleAudioButton() = 0;
    virtual bool readCoachPopupsRoomToggleVideoButton() const = 0;
    virtual void setReadCoachPopupsRoomToggleVideoButton() = 0;
    virtual bool readCoachPopupsFollowRoomButton() const = 0;
    virtual void setReadCoachPopupsFollowRoomButton() = 0;
    virtual bool readCoachPopupsRoomMemberList() const = 0;
    virtual void setReadCoachPopupsRoomMemberList() = 0;
    virtual bool readCoachPopupsRoomChatlog() const = 0;
    virtual void setReadCoachPopupsRoomChatlog() = 0;
    virtual bool readCoachPopupsWaitingList() const = 0;
    virtual void setReadCoachPopupsWaitingList() = 0;
    virtual bool readCoachPopupsMicButton() const = 0;
    virtual void setReadCoachPopupsMicButton() = 0;
    virtual bool readCoachPopupsRoomMenuButton() const = 0;
    virtual void setReadCoachPopupsRoomMenuButton() = 0;
    virtual bool readCoachPopupsRoomTitleInActiveRooms() const = 0;
    virtual void setReadCoachPopupsRoomTitleInActiveRooms() = 0;
    virtual bool readCoachPopupsRearrangeVideoByDnd() const = 0;
    virtual void setReadCoachPopupsRearrangeVideoByDnd() = 0;
    virtual bool readCoachPopupsImAddZulButton() const = 0;
    virtual void setReadCoachPopupsImAddZulButton() = 0;
    virtual bool readCoachPopupsRecentsNode() const = 0;
    virtual void setReadCoachPopupsRecentsNode() = 0;
    virtual bool readCoachPopupsImProfilePicture() const = 0;
    virtual void setReadCoachPopupsImProfilePicture() = 0;
    virtual bool readCoachPopupsImSendGiftButton() const = 0;
    virtual void setReadCoachPopupsImSendGiftButton() = 0;

    virtual bool muteSpeakerOnRoomJoinEnabled() const = 0;
    virtual void setMuteSpeakerOnRoomJoinEnabled(bool enabled) = 0;
    virtual bool mutedSpeakerOnRoomJoinNotificationAllowed() const = 0;
    virtual void setMutedSpeakerOnRoomJoinNotificationAllowed(bool allowed) = 0;
    virtual bool startAppDefaultChanged() const = 0;
    virtual void setStartAppDefaultChanged() = 0;
    // The desktop session's autostart entry of this program.
    virtual bool isStartWithWindowsEnabled() const = 0;
    // Changes an entry outside the settings and reports no outcome; read
    // isStartWithWindowsEnabled() afterwards to show the state that really holds.
    virtual void setStartWithWindows(bool enabled) = 0;
    // Per OS user, outside the per-account settings.
    virtual bool isH264Published() const = 0;
    virtual void setH264Published() = 0;
    // The argument chooses which of two flags is read; it is not a default value.
    virtual bool h264ViewedCounts(bool free) const = 0;
    // The argument is the same selector as in the getter, so passing false marks the other flag
    // and does not clear anything.
    virtual void setH264ViewedCounts(bool free) = 0;

    // Per-user preferences
    virtual int micHotkey() const = 0;
    // One int has to hold the whole hotkey, so a QKeySequence made of several strokes does not
    // fit.
    virtual void setMicHotkey(int keySequence) = 0;
    // Reads the setting despite its prefix: "set" belongs to the setting's name, which is why the
    // writer below starts with it twice.
    virtual bool setStatusAwayAfterInactivity() const = 0;
    virtual void setSetStatusAwayAfterInactivity(bool enabled) = 0;
    // DetachedVideoSize gives the numbers, 0 for Small up to 3 for Huge; they are steps, not
    // pixels.
    virtual int detachedVideoWindowSize() const = 0;
    virtual void setDetachedVideoWindowSize(int size) = 0;
    // Absent until the user answered; callers treat absence as false.
    virtual std::optional<bool> autoPublishWebcamInRoom() const = 0;
    // Any call counts as an answer, false included, and there is no way back to unanswered. Call
    // it only for a real choice by the user.
    virtual void setAutoPublishWebcamInRoom(bool enabled) = 0;
    virtual bool autoOpenVideosInChatRoom() const = 0;
    virtual void setAutoOpenVideosInChatRoom(bool enabled) = 0;
    virtual int autoOpenedVideosInChatRoomCount() const = 0;
    virtual void setAutoOpenedVideosInChatRoomCount(int count) = 0;
    // The day ("yyyy-MM-dd") the user last closed the daily check-in card; empty when never.
    virtual QString dailyCheckInClosedOn() const = 0;
    // The day is plain text, so it matches another day only if both are written with padded month
    // and day. Format it with Qt::ISODate, which gives this layout.
    virtual void setDailyCheckInClosedOn(const QString& day) = 0;
    virtual bool zulPriorityForAutoOpenedVideo() const = 0;
    virtual void setZulPriorityForAutoOpenedVideo(bool enabled) = 0;
    virtual bool notifyWhenMuted() const = 0;
    virtual void setNotifyWhenMuted(bool enabled) = 0;
    virtual int roomSystemMessagesFilter() const = 0;
    // Several choices share one number, so test single bits with & and not the whole with ==. With
    // bits 1 and 4 set the value is 5, and adding bit 2 makes it 7.
    virtual void setRoomSystemMessagesFilter(int flags) = 0;
    virtual QStringList wordsToHighlightInRoom() const = 0;
    virtual void setWordsToHighlightInRoom(const QStringList& words) = 0;
    virtual bool doubleClickToDetachIm() const = 0;
    virtual void setDoubleClickToDetachIm(bool enabled) = 0;
    virtual int onlineSortingMode() const = 0;
    virtual void setOnlineSortingMode(int mode) = 0;
    virtual bool offlineZulsIsVisible() const = 0;
    virtual void setOfflineZulsIsVisible(bool visible) = 0;
    virtual int recentFilter() const = 0;
    virtual void setRecentFilter(int filter) = 0;
    virtual bool chatlogAvatarsVisible() const = 0;
    virtual void setChatlogAvatarsVisible(bool visible) = 0;
    virtual int chatlogFontSizePx() const = 0;
    virtual void setChatlogFontSizePx(int px) = 0;
    virtual int chatlogMessageGroupsSpacing() const = 0;
    virtual void setChatlogMessageGroupsSpacing(int px) = 0;
    // ChatlogImageBlurPolicy numbers run from strictest to loosest: 0 blurs all pictures and 2
    // blurs none. A zero is therefore not "off".
    virtual int chatlogBlurPolicy() const = 0;
    virtual void setChatlogBlurPolicy(int policy) = 0;
    virtual bool showIncomingMessagesInBlack() const = 0;
    virtual void setShowIncomingMessagesInBlack(bool enabled) = 0;
    // A stored value that is no colour reads as a present, invalid colour.
    virtual std::optional<QColor> myOutgoingTextColor() const = 0;
    // Passing nullopt says that no colour is chosen, which differs from passing an invalid QColor.
    // Readers need both checks, has_value() and then isValid(), before painting with the result.
    virtual void setMyOutgoingTextColor(const std::optional<QColor>& color) = 0;
    // A second name for the same value. It is not virtual and only forwards, so an implementation
    // overrides myOutgoingTextColor alone and the two names cannot disagree.
    std::optional<QColor> myTextColor() const { return myOutgoingTextColor(); }
    void setMyTextColor(const std::optional<QColor>& color) { setMyOutgoingTextColor(color); }
    virtual bool showCrownPoints() const = 0;
    virtual void setShowCrownPoints(bool show) = 0;
    virtual bool showRecentGifts() const = 0;
    virtual void setShowRecentGifts(bool show) = 0;
    virtual bool privateRoomsJoinWithVideo() const = 0;
    virtual void setPrivateRoomsJoinWithVideo(bool enabled) = 0;
    virtual bool privateRoomsMuteMic() const = 0;
    virtual void setPrivateRoomsMuteMic(bool enabled) = 0;
    virtual bool privateRoomsAlwaysShowVideoPreview() const = 0;
    virtual void setPrivateRoomsAlwaysShowVideoPreview(bool enabled) = 0;
    virtual bool notificationZulComesOnline() const = 0;
    virtual void setNotificationZulComesOnline(bool enabled) = 0;
    virtual bool notificationSendIm() const = 0;
    virtual void setNotificationSendIm(bool enabled) = 0;
    virtual bool notificationSendFile() const = 0;
    virtual void setNotificationSendFile(bool enabled) = 0;
    virtual bool notificationHighlightedWordUsed() const = 0;
    virtual void setNotificationHighlightedWordUsed(bool enabled) = 0;
    virtual bool playSoundIm() const = 0;
    virtual void setPlaySoundIm(bool enabled) = 0;
    virtual bool playSoundReceiveIm() const = 0;
    virtual void setPlaySoundReceiveIm(bool enabled) = 0;
    virtual bool playSoundZulComesOnline() const = 0;
    virtual void setPlaySoundZulComesOnline(bool enabled) = 0;
    virtual bool playSoundZulGoesOffline() const = 0;
    virtual void setPlaySoundZulGoesOffline(bool enabled) = 0;
    virtual bool playSoundHighlightedWord() const = 0;
    virtual void setPlaySoundHighlightedWord(bool enabled) = 0;
    virtual bool stopAllSoundsWhenInChatRoom() const = 0;
    virtual void setStopAllSoundsWhenInChatRoom(bool enabled) = 0;
    virtual std::optional<RoomMicButtonMode> roomMicButtonMode() const = 0;
    // Accepts nullopt, unlike the bool setters for optional settings, so the mode can be returned
    // to unset. PushToTalk is 0 but still a present value. Lock and LockMic are both 1, so a
    // switch may list only one of them.
    virtual void setRoomMicButtonMode(std::optional<RoomMicButtonMode> mode) = 0;
    virtual std::optional<bool> joinAsInvisible() const = 0;
    virtual void setJoinAsInvisible(bool invisible) = 0;
    virtual QString chatlogImageDir() const = 0;
    virtual void setChatlogImageDir(const QString& dir) = 0;
    virtual QString selectedAudioInputDevice() const = 0;
    virtual void setSelectedAudioInputDevice(const QString& device) = 0;
    virtual QString selectedAudioOutputDevice() const = 0;
    virtual void setSelectedAudioOutputDevice(const QString& device) = 0;
    virtual QString selectedVideoCaptureDevice() const = 0;
    virtual void setSelectedVideoCaptureDevice(const QString& device) = 0;
    virtual std::vector<int> ignoredUsers() const = 0;
    // Replaces the whole list. A vector does not stop duplicates, so check for an id before adding
    // it and remove every occurrence when taking it out.
    virtual void setIgnoredUsers(const std::vector<int>& userIds) = 0;
    // Holds one time per user id and iterates by id, not by time. Inserting an id again replaces
    // its time.
    virtual QMap<int, QDateTime> usersICanIm() const = 0;
    virtual void setUsersICanIm(const QMap<int, QDateTime>& users) = 0;
    virtual void clearUsersICanIm() = 0;
    virtual int notificationRule(int rule) const = 0;
    // Rule and value are both int, so swapped arguments compile without a warning; the rule comes
    // first.
    virtual void setNotificationRule(int rule, int value) = 0;
    virtual QVector<RecentEmote> recentEmojis() const = 0;
    // Callers update weight and timestamp themselves before passing the full list. RecentEmote
    // equality compares all three fields, so an entry with weight 2 does not equal the same code
    // with weight 3; search by code to find an existing one.
    virtual void setRecentEmojis(const QVector<RecentEmote>& emojis) = 0;
    virtual QVector<RecentEmote> recentStickers() const = 0;
    virtual void setRecentStickers(const QVector<RecentEmote>& stickers) = 0;
    // Remembered passwords of protected rooms, per user, in the secret store. An empty password
    // forgets the room.
    virtual duzi::base::Reply<SecretResult>* protectedRoomPassword(const RoomId& room) = 0;
    // Storing and forgetting share this call, so make sure an empty password is meant. The reply
    // can carry NoCurrentUser, as rooms are remembered per user.
    virtual duzi::base::Reply<SecretResult>* setProtectedRoomPassword(
        const RoomId& room, const QString& password)
        = 0;

    // Kept by the server, not here: how long mention notifications are muted (0: not muted).
    // The reply is answered by the server's next mute value; it fails without a connection to
    // the chat server.
    virtual duzi::base::Reply<unsigned int>* mentionsGlobalNotificationsMute() = 0;
    // Gives no reply, so a caller cannot tell from this call whether the server took the level;
    // mentionsGlobalNotificationsMute() is the way to ask.
    virtual void setMentionsGlobalNotificationsMute(unsigned int level) = 0;

signals:
    // Carries no id, so receivers read currentUserId() and then the per-user values. An
    // implementation should emit a signal only after its value is in place, because directly
    // connected slots run inside the emit and read the getter at once.
    void currentUserSpecified();
    void multiWindowModeChanged();
    void compactModeChanged(bool value);
    void languageIdChanged(int value);
    void chatlogAvatarsVisibleChanged();
    void chatlogFontSizeInPixelsChanged();
    void chatlogMessageGroupsSpacingChanged();
    void chatlogImageBlurPolicyChanged();
    void showIncomingMessagesInDefaultColorEnabledChanged();
    void myOutgoingTextColorChanged();
    void rewardsDashboardWasOpenedChanged();
    void roomMicButtonModeChanged();
    // Carries the new value, so a slot can use the argument without calling the getter, unlike the
    // signals without arguments.
    void privateRoomsJoinWithVideoChanged(bool value);
    void privateRoomsMuteMicChanged(bool value);
    void privateRoomsAlwaysShowVideoPreviewChanged(bool value);
    void showAchievementOnTheVideoChanged(bool value);
    void showRecentlyGiftedIndicatorOnTheVideoChanged(bool value);
};

} // namespace brevont::domain
