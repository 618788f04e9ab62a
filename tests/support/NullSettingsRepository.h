/*
 * Fills in the whole settings interface without a single field. Plain setters drop their argument,
 * and getters return a value-initialised result, which means false, 0, an empty text or container,
 * or an unset optional depending on the return type. The operations that answer through a Reply
 * hand out a new one that finishes later without a value. Since nothing is remembered, writing a
 * key and reading it back does not give the written value unless a subclass overrides both halves.
 */
#pragma once

// A settings repository that stores nothing: every getter answers its type's empty value and
// every secret operation fails on the next event-loop turn. Tests derive from it and override
// the few keys the code under test reads and writes.

#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

namespace testsupport {

// With no state of its own, one instance behaves like another, and the order of calls makes no
// difference to the answers.
class NullSettingsRepository : public brevont::domain::SettingsRepository
{
public:
    // Choosing a user has no effect: after setCurrentUserId(7), hasCurrentUser() is still false
    // and currentUserId() still 0. A test with a signed-in user overrides both getters so that
    // they agree.
    void setCurrentUserId(int) override { }
    bool hasCurrentUser() const override { return {}; }
    int currentUserId() const override { return {}; }
    int lastLoggedUid() const override { return {}; }
    void setLastLoggedUid(int) override { }
    // An empty list means no accounts are known, and it is returned at once, while a single
    // password is asked for through a reply. Supplying accounts here does not make
    // savedAccountPassword() succeed; that needs an override too.
    QVector<brevont::domain::UserLoginParams> savedAccounts() const override { return {}; }
    // The accounts are ignored and the outcome is a failure, so code under test takes its error
    // path here by default. A test of successful saving has to return a reply that carries a
    // value.
    duzi::base::Reply<brevont::domain::SecretResult>* setSavedAccounts(
        const QVector<brevont::domain::UserLoginParams>&) override
    {
        return failedSecretReply();
    }
    duzi::base::Reply<brevont::domain::SecretResult>* removeSavedAccounts() override
    {
        return failedSecretReply();
    }
    // The argument is not looked at, so the answer is the same for known and unknown names.
    duzi::base::Reply<brevont::domain::SecretResult>* savedAccountPassword(const QString&) override
    {
        return failedSecretReply();
    }
    QStringList writtenSecretNames() const override { return {}; }
    // Answers 0 for every nickname, and nicknameForUserId() answers an empty text for every id. A
    // test that overrides one direction usually needs the other to match.
    int userIdForNickname(const QString&) const override { return {}; }
    void setUserIdForNickname(const QString&, int) override { }
    void clearStoredUserIds() override { }
    void clearLoginCounts() override { }
    QString nicknameForUserId(int) const override { return {}; }
    bool autoLoginEnabled() const override { return {}; }
    void setAutoLoginEnabled(bool) override { }
    int autoLoginType() const override { return {}; }
    void setAutoLoginType(int) override { }
    QString advc() const override { return {}; }
    void setAdvc(const QString&) override { }
    QString refc() const override { return {}; }
    void setRefc(const QString&) override { }
    // No identifier is generated on first reading: this and trackingUuid() give a null QString
    // each time, for which both isNull() and isEmpty() hold.
    QString installId() const override { return {}; }
    QString trackingUuid() const override { return {}; }
    void removeTrackingUuid() override { }
    QString dcvr() const override { return {}; }
    int appsFlyerInitCount() const override { return {}; }
    // Unlike the usual setter it takes no value, and here it does not count either: the getter
    // stays at 0 however often this is called.
    void setAppsFlyerInitCount() override { }
    QString developerConfigFilePath() const override { return {}; }
    void setDeveloperConfigFilePath(const QString&) override { }
    bool saveConfigRuntimeOverride() const override { return {}; }
    void setSaveConfigRuntimeOverride(bool) override { }
    // An empty object: isEmpty() is true and looking up a key gives an undefined value, so it
    // overrides nothing.
    QJsonObject configRuntimeOverrideContents() const override { return {}; }
    void setConfigRuntimeOverrideContents(const QJsonObject&) override { }
    QStringList recentlyUsedConfigFilePaths() const override { return {}; }
    void setRecentlyUsedConfigFilePaths(const QStringList&) override { }
    bool installedFromAup() const override { return {}; }
    void setInstalledFromAup(bool) override { }
    int qtWebEngineProfileCacheVersion() const override { return {}; }
    void setQtWebEngineProfileCacheVersion(int) override { }
    int readStickerPacksCount() const override { return {}; }
    void setReadStickerPacksCount(int) override { }
    // A default-built QDateTime is null and invalid. Callers have to check isValid() before they
    // work out an age, as secsTo() answers 0 when either date is invalid.
    QDateTime systemInfoLastCollected() const override { return {}; }
    void setSystemInfoLastCollected(const QDateTime&) override { }
    // Zero here and in userDefaultOnlineStatus(), whereas NullSessionSettings answers 1 to both. A
    // test that moves from one stub to the other starts from a different status.
    int userOnlineStatus() const override { return {}; }
    void setUserOnlineStatus(int) override { }
    int settingsRevisionNumber() const override { return {}; }
    int language() const override { return {}; }
    void setLanguageId(int) override { }
    int userDefaultOnlineStatus() const override { return {}; }
    void setUserDefaultOnlineStatus(int) override { }
    int startingPage() const override { return {}; }
    void setStartingPage(int) override { }
    bool multiWindowMode() const override { return {}; }
    void setMultiWindowMode(bool) override { }
    // A one-way mark whose setter takes no argument. As the mark is not kept, code that applies a
    // default once and guards it with this flag applies it again on each pass.
    // compactModeDefaultUsed() works the same way.
    bool multiWindowModeDefaultUsed() const override { return {}; }
    void setMultiWindowModeDefaultUsed() override { }
    bool compactMode() const override { return {}; }
    void setCompactMode(bool) override { }
    bool compactModeDefaultUsed() const override { return {}; }
    void setCompactModeDefaultUsed() override { }
    // An empty byte array is no saved geometry: QWidget::restoreGeometry() returns false for it
    // and leaves the widget as it was. The same goes for the other geometry getters below.
    QByteArray mainWindowGeometry() const override { return {}; }
    void setMainWindowGeometry(const QByteArray&) override { }
    QByteArray roomBrowserWidgetGeometry() const override { return {}; }
    void setRoomBrowserWidgetGeometry(const QByteArray&) override { }
    QByteArray homePageWidgetGeometry() const override { return {}; }
    void setHomePageWidgetGeometry(const QByteArray&) override { }
    QByteArray leaderboardPageWidgetGeometry() const override { return {}; }
    void setLeaderboardPageWidgetGeometry(const QByteArray&) override { }
    QByteArray detachedRoomGeometry() const override { return {}; }
    void setDetachedRoomGeometry(const QByteArray&) override { }
    QByteArray detachedImGeometry() const override { return {}; }
    void setDetachedImGeometry(const QByteArray&) override { }
    QByteArray settingsWidgetGeometry() const override { return {}; }
    void setSettingsWidgetGeometry(const QByteArray&) override { }
    bool propsDashboardWasOpened() const override { return {}; }
    void setPropsDashboardWasOpened(bool) override { }
    // For an optional, the empty braces give nullopt and not an optional holding false. The caller
    // sees that no choice was stored; value_or(true) would give true here, and value() would
    // throw.
    std::optional<bool> videoBarMinimized() const override { return {}; }
    void setVideoBarMinimized(bool) override { }
    bool roomVideoHowToShowed() const override { return {}; }
    void setRoomVideoHowToShowed() override { }
    // A plain int has no unset state, so the 0 returned by these splitter getters cannot be told
    // from a stored 0.
    int roomLeftSplitterRightWidgetWidthForVideoCentricLayout() const override { return {}; }
    void setRoomLeftSplitterRightWidgetWidthForVideoCentricLayout(int) override { }
    int roomRightSplitterRightWidgetWidth() const override { return {}; }
    void setRoomRightSplitterRightWidgetWidth(int) override { }
    int roomLeftSplitterSeparatorPosFromLeftForPresentationMode() const override { return {}; }
    void setRoomLeftSplitterSeparatorPosFromLeftForPresentationMode(int) override { }
    int roomRightSplitterSeparatorPosFromRightForPresentationMode() const override { return {}; }
    void setRoomRightSplitterSeparatorPosFromRightForPresentationMode(int) override { }
    int roomChatlogSplitterSeparatorPosFromBottomForPresentationMode() const override { return {}; }
    void setRoomChatlogSplitterSeparatorPosFromBottomForPresentationMode(int) override { }
    // The coach popup flags can only be set, as their setters take no argument, and here they read
    // false even after that. A popup marked as read therefore still counts as unread the next time
    // it is asked about. A test that wants one out of the way overrides that popup's getter; the
    // flags are independent, so the others keep answering false.
    bool readCoachPopupsAllRoomsTab() const override { return {}; }
    void setReadCoachPopupsAllRoomsTab() override { }
    bool readCoachPopupsSearchRooms() const override { return {}; }
    void setReadCoachPopupsSearchRooms() override { }
    bool readCoachPopupsHomeButton() const override { return {}; }
    void setReadCoachPopupsHomeButton() override { }
    bool readCoachPopupsActiveRoomsNode() const override { return {}; }
    void setReadCoachPopupsActiveRoomsNode() override { }
    bool readCoachPopupsTalkingNow() const override { return {}; }
    void setReadCoachPopupsTalkingNow() override { }
    bool readCoachPopupsRoomToggleAudioButton() const override { return {}; }
    void setReadCoachPopupsRoomToggleAudioButton() override { }
    bool readCoachPopupsRoomToggleVideoButton() const override { return {}; }
    void setReadCoachPopupsRoomToggleVideoButton() override { }
    bool readCoachPopupsFollowRoomButton() const override { return {}; }
    void setReadCoachPopupsFollowRoomButton() override { }
    bool readCoachPopupsRoomMemberList() const override { return {}; }
    void setReadCoachPopupsRoomMemberList() override { }
    bool readCoachPopupsRoomChatlog() const override { return {}; }
    void setReadCoachPopupsRoomChatlog() override { }
    bool readCoachPopupsWaitingList() const override { return {}; }
    void setReadCoachPopupsWaitingList() override { }
    bool readCoachPopupsMicButton() const override { return {}; }
    void setReadCoachPopupsMicButton() override { }
    bool readCoachPopupsRoomMenuButton() const override { return {}; }
    void setReadCoachPopupsRoomMenuButton() override { }
    bool readCoachPopupsRoomTitleInActiveRooms() const override { return {}; }
    void setReadCoachPopupsRoomTitleInActiveRooms() override { }
    bool readCoachPopupsRearrangeVideoByDnd() const override { return {}; }
    void setReadCoachPopupsRearrangeVideoByDnd() override { }
    bool readCoachPopupsImAddZulButton() const override { return {}; }
    void setReadCoachPopupsImAddZulButton() override { }
    bool readCoachPopupsRecentsNode() const override { return {}; }
    void setReadCoachPopupsRecentsNode() override { }
    bool readCoachPopupsImProfilePicture() const override { return {}; }
    void setReadCoachPopupsImProfilePicture() override { }
    bool readCoachPopupsImSendGiftButton() const override { return {}; }
    void setReadCoachPopupsImSendGiftButton() override { }
    // False, so code that follows this setting does not mute on joining. The notification flag
    // below is separate and is also false, so a test of the notice has to override both if the
    // code asks for both.
    bool muteSpeakerOnRoomJoinEnabled() const override { return {}; }
    void setMuteSpeakerOnRoomJoinEnabled(bool) override { }
    bool mutedSpeakerOnRoomJoinNotificationAllowed() const override { return {}; }
    void setMutedSpeakerOnRoomJoinNotificationAllowed(bool) override { }
    bool startAppDefaultChanged() const override { return {}; }
    void setStartAppDefaultChanged() override { }
    bool isStartWithWindowsEnabled() const override { return {}; }
    // The body is empty, so toggling this in a test registers nothing with the system, and
    // isStartWithWindowsEnabled() does not follow it.
    void setStartWithWindows(bool) override { }
    bool isH264Published() const override { return {}; }
    void setH264Published() override { }
    // The getter takes an argument as well, which selects between two flags. It is ignored:
    // h264ViewedCounts(true) and h264ViewedCounts(false) are both false.
    bool h264ViewedCounts(bool) const override { return {}; }
    void setH264ViewedCounts(bool) override { }
    int micHotkey() const override { return {}; }
    void setMicHotkey(int) override { }
    // A getter in spite of its first word, which belongs to the setting's name; the setter is the
    // one with the doubled "Set". Override this one to change what the code under test reads.
    bool setStatusAwayAfterInactivity() const override { return {}; }
    void setSetStatusAwayAfterInactivity(bool) override { }
    int detachedVideoWindowSize() const override { return {}; }
    void setDetachedVideoWindowSize(int) override { }
    // Unset, the same answer as in NullSessionSettings. The setter takes a plain bool, so the
    // unset state can be read but not written back through this interface.
    std::optional<bool> autoPublishWebcamInRoom() const override { return {}; }
    void setAutoPublishWebcamInRoom(bool) override { }
    bool autoOpenVideosInChatRoom() const override { return {}; }
    void setAutoOpenVideosInChatRoom(bool) override { }
    int autoOpenedVideosInChatRoomCount() const override { return {}; }
    void setAutoOpenedVideosInChatRoomCount(int) override { }
    // The day is kept as text, not as a QDate, and the empty text equals no formatted date, so a
    // comparison with today's date fails.
    QString dailyCheckInClosedOn() const override { return {}; }
    void setDailyCheckInClosedOn(const QString&) override { }
    bool zulPriorityForAutoOpenedVideo() const override { return {}; }
    void setZulPriorityForAutoOpenedVideo(bool) override { }
    bool notifyWhenMuted() const override { return {}; }
    void setNotifyWhenMuted(bool) override { }
    int roomSystemMessagesFilter() const override { return {}; }
    void setRoomSystemMessagesFilter(int) override { }
    QStringList wordsToHighlightInRoom() const override { return {}; }
    void setWordsToHighlightInRoom(const QStringList&) override { }
    bool doubleClickToDetachIm() const override { return {}; }
    void setDoubleClickToDetachIm(bool) override { }
    int onlineSortingMode() const override { return {}; }
    void setOnlineSortingMode(int) override { }
    bool offlineZulsIsVisible() const override { return {}; }
    void setOfflineZulsIsVisible(bool) override { }
    int recentFilter() const override { return {}; }
    void setRecentFilter(int) override { }
    bool chatlogAvatarsVisible() const override { return {}; }
    void setChatlogAvatarsVisible(bool) override { }
    // Zero is just the empty value and no usable size: QFont::setPixelSize() rejects it with a
    // warning. A test that lays out or draws the chat log with this number should override it.
    int chatlogFontSizePx() const override { return {}; }
    void setChatlogFontSizePx(int) override { }
    int chatlogMessageGroupsSpacing() const override { return {}; }
    void setChatlogMessageGroupsSpacing(int) override { }
    int chatlogBlurPolicy() const override { return {}; }
    void setChatlogBlurPolicy(int) override { }
    bool showIncomingMessagesInBlack() const override { return {}; }
    void setShowIncomingMessagesInBlack(bool) override { }
    // Nullopt, which is different from an optional that holds an invalid QColor. Here the setter
    // takes an optional too, so the interface can express clearing the colour.
    std::optional<QColor> myOutgoingTextColor() const override { return {}; }
    void setMyOutgoingTextColor(const std::optional<QColor>&) override { }
    bool showCrownPoints() const override { return {}; }
    void setShowCrownPoints(bool) override { }
    bool showRecentGifts() const override { return {}; }
    void setShowRecentGifts(bool) override { }
    bool privateRoomsJoinWithVideo() const override { return {}; }
    void setPrivateRoomsJoinWithVideo(bool) override { }
    bool privateRoomsMuteMic() const override { return {}; }
    void setPrivateRoomsMuteMic(bool) override { }
    bool privateRoomsAlwaysShowVideoPreview() const override { return {}; }
    void setPrivateRoomsAlwaysShowVideoPreview(bool) override { }
    // These notification switches are off, so code that consults them stays quiet. A test that
    // expects a notification overrides the one switch it is about, and the others remain off.
    bool notificationZulComesOnline() const override { return {}; }
    void setNotificationZulComesOnline(bool) override { }
    bool notificationSendIm() const override { return {}; }
    void setNotificationSendIm(bool) override { }
    bool notificationSendFile() const override { return {}; }
    void setNotificationSendFile(bool) override { }
    bool notificationHighlightedWordUsed() const override { return {}; }
    void setNotificationHighlightedWordUsed(bool) override { }
    bool playSoundIm() const override { return {}; }
    void setPlaySoundIm(bool) override { }
    bool playSoundReceiveIm() const override { return {}; }
    void setPlaySoundReceiveIm(bool) override { }
    bool playSoundZulComesOnline() const override { return {}; }
    void setPlaySoundZulComesOnline(bool) override { }
    bool playSoundZulGoesOffline() const override { return {}; }
    void setPlaySoundZulGoesOffline(bool) override { }
    bool playSoundHighlightedWord() const override { return {}; }
    void setPlaySoundHighlightedWord(bool) override { }
    // False means that this switch silences nothing by itself; with the stub's defaults it is the
    // separate sound switches above that are off. A test of a sound needs just its own switch
    // overridden and can leave this one alone.
    bool stopAllSoundsWhenInChatRoom() const override { return {}; }
    void setStopAllSoundsWhenInChatRoom(bool) override { }
    // Nullopt and not the enum's zero value, so the caller has to supply its own default mode.
    std::optional<brevont::domain::RoomMicButtonMode> roomMicButtonMode() const override { return {}; }
    void setRoomMicButtonMode(std::optional<brevont::domain::RoomMicButtonMode>) override { }
    std::optional<bool> joinAsInvisible() const override { return {}; }
    void setJoinAsInvisible(bool) override { }
    QString chatlogImageDir() const override { return {}; }
    void setChatlogImageDir(const QString&) override { }
    // An empty name for each of the three devices, so no stored choice is there to match against a
    // device list.
    QString selectedAudioInputDevice() const override { return {}; }
    void setSelectedAudioInputDevice(const QString&) override { }
    QString selectedAudioOutputDevice() const override { return {}; }
    void setSelectedAudioOutputDevice(const QString&) override { }
    QString selectedVideoCaptureDevice() const override { return {}; }
    void setSelectedVideoCaptureDevice(const QString&) override { }
    std::vector<int> ignoredUsers() const override { return {}; }
    void setIgnoredUsers(const std::vector<int>&) override { }
    // An empty map: contains() is false for every id, and value() gives an invalid QDateTime, so
    // callers should not take a looked-up date as proof of an entry.
    QMap<int, QDateTime> usersICanIm() const override { return {}; }
    void setUsersICanIm(const QMap<int, QDateTime>&) override { }
    void clearUsersICanIm() override { }
    // The argument is ignored and the answer is 0 for each one. Rules set through
    // setNotificationRule() are dropped, so a test with differing rules keeps its own map in the
    // override.
    int notificationRule(int) const override { return {}; }
    void setNotificationRule(int, int) override { }
    QVector<brevont::domain::RecentEmote> recentEmojis() const override { return {}; }
    void setRecentEmojis(const QVector<brevont::domain::RecentEmote>&) override { }
    QVector<brevont::domain::RecentEmote> recentStickers() const override { return {}; }
    void setRecentStickers(const QVector<brevont::domain::RecentEmote>&) override { }
    // Fails for every room, including one whose password was just passed to
    // setProtectedRoomPassword(), which fails as well.
    duzi::base::Reply<brevont::domain::SecretResult>* protectedRoomPassword(
        const brevont::domain::RoomId&) override
    {
        return failedSecretReply();
    }
    duzi::base::Reply<brevont::domain::SecretResult>* setProtectedRoomPassword(
        const brevont::domain::RoomId&, const QString&) override
    {
        return failedSecretReply();
    }
    // Builds its reply here because failedSecretReply() has a different result type. It finishes
    // without a value, which is not the same as a reply holding 0: a subscriber has to check
    // hasValue() before reading.
    duzi::base::Reply<unsigned int>* mentionsGlobalNotificationsMute() override
    {
        auto* reply = new duzi::base::Reply<unsigned int>();
        reply->finishLater();
        return reply;
    }
    void setMentionsGlobalNotificationsMute(unsigned int) override { }

private:
    // Makes a new reply for each call, since a shared one would already be finished for the second
    // caller.
    static duzi::base::Reply<brevont::domain::SecretResult>* failedSecretReply()
    {
        auto* reply = new duzi::base::Reply<brevont::domain::SecretResult>();
        // The end is put off to a later event-loop turn, so the caller still has time to subscribe
        // to the returned reply. A test has to let events run before it can see the failure.
        reply->finishLater();
        return reply;
    }
};

} // namespace testsupport
