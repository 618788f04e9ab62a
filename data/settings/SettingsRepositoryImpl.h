/*
 * Gives the rest of the program typed getters and setters for local settings, and reply objects
 * for values that come from the secret store or the server. Plain settings are read and written
 * directly by value, whereas account passwords, room passwords and the mention mute level arrive
 * later through a Reply. All state sits behind one private pointer, which the const getters and
 * the setters share. At start-up the object is built first, then ensureInstallId() runs before any
 * reader; the server gateway is attached separately and dropped with null at shutdown.
 */
#pragma once

#include "domain/settings/SettingsRepository.h"

#include <memory>

namespace brevont::domain {
// A forward declaration is enough here: a shared_ptr to an incomplete type can be passed and held,
// because its deleter was fixed when the pointer was created.
class ServerGateway;
} // namespace brevont::domain

namespace brevont::data {

// Incomplete in this header. Code that builds or destroys a unique_ptr to this type or to
// SettingsGatewayQt, such as a caller of the constructors, must include the full definition, or
// the default deleter won't compile.
class PasswordStore;
class SettingsGatewayQt;

// Holds the data members, so adding or changing one leaves this class's layout alone and users of
// the header need no rebuild.
class SettingsRepositoryImplPrivate;

// The settings store over the settings file, with secrets in the system secret store. Migrates
// an older file on construction. GUI thread only.
class SettingsRepositoryImpl : public domain::SettingsRepository
{
    Q_OBJECT

public:
    // Takes over the gateway, so the caller passes it with std::move and is left with an empty
    // pointer. A literal nullptr as second argument picks this overload, since converting it to
    // QObject* ranks above converting it to a unique_ptr; the call then means "no parent", not "no
    // password store".
    explicit SettingsRepositoryImpl(std::unique_ptr<SettingsGatewayQt> gateway, QObject* parent = nullptr);
    // With another secret store in place of the system's.
    SettingsRepositoryImpl(std::unique_ptr<SettingsGatewayQt> gateway, std::unique_ptr<PasswordStore> passwords,
        QObject* parent = nullptr);
    // Declared here and defined where SettingsRepositoryImplPrivate is complete. Defaulting it in
    // the header would make the unique_ptr delete an incomplete type, which doesn't compile.
    ~SettingsRepositoryImpl() override;

    void setCurrentUserId(int userId) override;
    // Ask this before currentUserId(): that one returns a plain int, which has no separate state
    // for "nobody is logged in".
    bool hasCurrentUser() const override;
    int currentUserId() const override;
    int lastLoggedUid() const override;
    void setLastLoggedUid(int userId) override;
    // Answers at once with plain values, so it has no way to report a secret store result; the
    // password of one account is asked for by nickname through savedAccountPassword().
    QVector<domain::UserLoginParams> savedAccounts() const override;
    // Takes the accounts as one list; there is no call here to add or drop a single account, so to
    // change one, read the list, edit it and pass it all. The outcome comes through the reply, and
    // the call's return alone doesn't mean the secrets are written.
    duzi::base::Reply<domain::SecretResult>* setSavedAccounts(
        const QVector<domain::UserLoginParams>& accounts) override;
    duzi::base::Reply<domain::SecretResult>* removeSavedAccounts() override;
    duzi::base::Reply<domain::SecretResult>* savedAccountPassword(const QString& nickname) override;
    QStringList writtenSecretNames() const override;
    int userIdForNickname(const QString& nickname) const override;
    void setUserIdForNickname(const QString& nickname, int userId) override;
    void clearStoredUserIds() override;
    void clearLoginCounts() override;
    // The reverse lookup of userIdForNickname(). It has no setter of its own, as pairs come in
    // through setUserIdForNickname(). If two nicknames share an id, only one of them can be
    // returned.
    QString nicknameForUserId(int userId) const override;
    bool autoLoginEnabled() const override;
    void setAutoLoginEnabled(bool enabled) override;
    int autoLoginType() const override;
    void setAutoLoginType(int type) override;
    QString advc() const override;
    void setAdvc(const QString& value) override;
    QString refc() const override;
    void setRefc(const QString& value) override;
    // Only reads. The id is created by ensureInstallId(), which isn't an override, so start-up
    // code must call it on this concrete type before passing the object on as a
    // domain::SettingsRepository.
    QString installId() const override;
    // Makes the installation's id once (the installation's uuid) and keeps it; a stored id stays.
    // Returns the id. Called at start-up, before anything reads it.
    QString ensureInstallId();
    QString trackingUuid() const override;
    void removeTrackingUuid() override;
    QString dcvr() const override;
    int appsFlyerInitCount() const override;
    // Takes no number, so the caller can't choose the count; compare
    // setAutoOpenedVideosInChatRoomCount(), where the caller supplies it.
    void setAppsFlyerInitCount() override;
    QString developerConfigFilePath() const override;
    void setDeveloperConfigFilePath(const QString& path) override;
    bool saveConfigRuntimeOverride() const override;
    void setSaveConfigRuntimeOverride(bool save) override;
    QJsonObject configRuntimeOverrideContents() const override;
    void setConfigRuntimeOverrideContents(const QJsonObject& contents) override;
    QStringList recentlyUsedConfigFilePaths() const override;
    void setRecentlyUsedConfigFilePaths(const QStringList& paths) override;
    bool installedFromAup() const override;
    void setInstalledFromAup(bool installed) override;
    int qtWebEngineProfileCacheVersion() const override;
    void setQtWebEngineProfileCacheVersion(int version) override;
    int readStickerPacksCount() const override;
    void setReadStickerPacksCount(int count) override;
    // A QDateTime can be invalid, so check isValid() before working out how much time has passed.
    QDateTime systemInfoLastCollected() const override;
    void setSystemInfoLastCollected(const QDateTime& time) override;
    int userOnlineStatus() const override;
    void setUserOnlineStatus(int status) override;
    int settingsRevisionNumber() const override;
    int language() const override;
    void setLanguageId(int languageId) override;
    int userDefaultOnlineStatus() const override;
    void setUserDefaultOnlineStatus(int status) override;
    int startingPage() const override;
    void setStartingPage(int page) override;
    bool multiWindowMode() const override;
    void setMultiWindowMode(bool enabled) override;
    bool multiWindowModeDefaultUsed() const override;
    // Takes no value, so a caller can mark the default as used but can't take the mark back
    // through this setter. The compact mode marker below has the same shape.
    void setMultiWindowModeDefaultUsed() override;
    bool compactMode() const override;
    void setCompactMode(bool enabled) override;
    bool compactModeDefaultUsed() const override;
    void setCompactModeDefaultUsed() override;
    // QByteArray is also what QWidget::restoreGeometry() accepts. That function returns false for
    // an empty array, so a window still needs a default size for the case where nothing was
    // stored.
    QByteArray mainWindowGeometry() const override;
    void setMainWindowGeometry(const QByteArray& geometry) override;
    QByteArray roomBrowserWidgetGeometry() const override;
    void setRoomBrowserWidgetGeometry(const QByteArray& geometry) override;
    QByteArray homePageWidgetGeometry() const override;
    void setHomePageWidgetGeometry(const QByteArray& geometry) override;
    QByteArray leaderboardPageWidgetGeometry() const override;
    void setLeaderboardPageWidgetGeometry(const QByteArray& geometry) override;
    QByteArray detachedRoomGeometry() const override;
    void setDetachedRoomGeometry(const QByteArray& geometry) override;
    QByteArray detachedImGeometry() const override;
    void setDetachedImGeometry(const QByteArray& geometry) override;
    QByteArray settingsWidgetGeometry() const override;
    void setSettingsWidgetGeometry(const QByteArray& geometry) override;
    bool propsDashboardWasOpened() const override;
    void setPropsDashboardWasOpened(bool opened) override;
    // Has three states: unset, false and true. Testing the optional itself asks only whether a
    // choice exists: with a stored false, "if (videoBarMinimized())" is taken. Use value_or() with
    // the wanted default. The setter takes a plain bool, so it can't return the setting to unset.
    std::optional<bool> videoBarMinimized() const override;
    void setVideoBarMinimized(bool minimized) override;
    bool roomVideoHowToShowed() const override;
    void setRoomVideoHowToShowed() override;
    int roomLeftSplitterRightWidgetWidthForVideoCentricLayout() const override;
    void setRoomLeftSplitterRightWidgetWidthForVideoCentricLayout(int width) override;
    int roomRightSplitterRightWidgetWidth() const override;
    void setRoomRightSplitterRightWidgetWidth(int width) override;
    // This position and the two after it are named for different edges (left, right and bottom),
    // so a value from one can't be passed to another. In a splitter 1000 px wide, 300 from the
    // right is 700 from the left, ignoring the handle.
    int roomLeftSplitterSeparatorPosFromLeftForPresentationMode() const override;
    void setRoomLeftSplitterSeparatorPosFromLeftForPresentationMode(int pos) override;
    int roomRightSplitterSeparatorPosFromRightForPresentationMode() const override;
    void setRoomRightSplitterSeparatorPosFromRightForPresentationMode(int pos) override;
    int roomChatlogSplitterSeparatorPosFromBottomForPresentationMode() const override;
    void setRoomChatlogSplitterSeparatorPosFromBottomForPresentationMode(int pos) override;
    // Each popup has its own getter and argument-less setter, so showing one doesn't mark another
    // as read. A new popup needs its pair in domain::SettingsRepository as well, because override
    // is rejected without a matching base virtual.
    bool readCoachPopupsAllRoomsTab() const override;
    void setReadCoachPopupsAllRoomsTab() override;
    bool readCoachPopupsSearchRooms() const override;
    void setReadCoachPopupsSearchRooms() override;
    bool readCoachPopupsHomeButton() const override;
    void setReadCoachPopupsHomeButton() override;
    bool readCoachPopupsActiveRoomsNode() const override;
    void setReadCoachPopupsActiveRoomsNode() override;
    bool readCoachPopupsTalkingNow() const override;
    void setReadCoachPopupsTalkingNow() override;
    bool readCoachPopupsRoomToggleAudioButton() const override;
    void setReadCoachPopupsRoomToggleAudioButton() override;
    bool readCoachPopupsRoomToggleVideoButton() const override;
    void setReadCoachPopupsRoomToggleVideoButton() override;
    bool readCoachPopupsFollowRoomButton() const override;
    void setReadCoachPopupsFollowRoomButton() override;
    bool readCoachPopupsRoomMemberList() const override;
    void setReadCoachPopupsRoomMemberList() override;
    bool readCoachPopupsRoomChatlog() const override;
    void setReadCoachPopupsRoomChatlog() override;
    bool readCoachPopupsWaitingList() const override;
    void setReadCoachPopupsWaitingList() override;
    bool readCoachPopupsMicButton() const override;
    void setReadCoachPopupsMicButton() override;
    bool readCoachPopupsRoomMenuButton() const override;
    void setReadCoachPopupsRoomMenuButton() override;
    bool readCoachPopupsRoomTitleInActiveRooms() const override;
    void setReadCoachPopupsRoomTitleInActiveRooms() override;
    bool readCoachPopupsRearrangeVideoByDnd() const override;
    void setReadCoachPopupsRearrangeVideoByDnd() override;
    bool readCoachPopupsImAddZulButton() const override;
    void setReadCoachPopupsImAddZulButton() override;
    bool readCoachPopupsRecentsNode() const override;
    void setReadCoachPopupsRecentsNode() override;
    bool readCoachPopupsImProfilePicture() const override;
    void setReadCoachPopupsImProfilePicture() override;
    bool readCoachPopupsImSendGiftButton() const override;
    void setReadCoachPopupsImSendGiftButton() override;
    bool muteSpeakerOnRoomJoinEnabled() const override;
    void setMuteSpeakerOnRoomJoinEnabled(bool enabled) override;
    bool mutedSpeakerOnRoomJoinNotificationAllowed() const override;
    void setMutedSpeakerOnRoomJoinNotificationAllowed(bool allowed) override;
    bool startAppDefaultChanged() const override;
    void setStartAppDefaultChanged() override;
    bool isStartWithWindowsEnabled() const override;
    void setStartWithWindows(bool enabled) override;
    bool isH264Published() const override;
    void setH264Published() override;
    // Answers yes or no despite the plural name. In both methods the bool selects the free or
    // non-free case and isn't the value: setH264ViewedCounts(false) addresses the non-free case,
    // it doesn't clear anything.
    bool h264ViewedCounts(bool free) const override;
    void setH264ViewedCounts(bool free) override;
    // One int, whereas a QKeySequence can hold up to four key combinations, so a longer sequence
    // doesn't fit.
    int micHotkey() const override;
    void setMicHotkey(int keySequence) override;
    // This is the getter, although its name starts with "set"; the setter is the doubled
    // setSetStatusAwayAfterInactivity(). Calling this one as a statement changes no setting.
    bool setStatusAwayAfterInactivity() const override;
    void setSetStatusAwayAfterInactivity(bool enabled) override;
    int detachedVideoWindowSize() const override;
    void setDetachedVideoWindowSize(int size) override;
    std::optional<bool> autoPublishWebcamInRoom() const override;
    void setAutoPublishWebcamInRoom(bool enabled) override;
    bool autoOpenVideosInChatRoom() const override;
    void setAutoOpenVideosInChatRoom(bool enabled) override;
    // The caller does the counting: read the value, add one and pass the total, so 4 becomes a
    // call with 5.
    int autoOpenedVideosInChatRoomCount() const override;
    // The day is text, so the code that writes it and the code that compares it must use the same
    // format.
    QString dailyCheckInClosedOn() const override;
    void setDailyCheckInClosedOn(const QString& day) override;
    void setAutoOpenedVideosInChatRoomCount(int count) override;
    bool zulPriorityForAutoOpenedVideo() const override;
    void setZulPriorityForAutoOpenedVideo(bool enabled) override;
    bool notifyWhenMuted() const override;
    void setNotifyWhenMuted(bool enabled) override;
    int roomSystemMessagesFilter() const override;
    // Takes the whole set of flags, not a single one to add. To switch on the flag 2 when 5 is
    // stored, pass 5 | 2 = 7; passing 2 alone would lose the other bits.
    void setRoomSystemMessagesFilter(int flags) override;
    QStringList wordsToHighlightInRoom() const override;
    void setWordsToHighlightInRoom(const QStringList& words) override;
    bool doubleClickToDetachIm() const override;
    void setDoubleClickToDetachIm(bool enabled) override;
    int onlineSortingMode() const override;
    void setOnlineSortingMode(int mode) override;
    bool offlineZulsIsVisible() const override;
    void setOfflineZulsIsVisible(bool visible) override;
    int recentFilter() const override;
    void setRecentFilter(int filter) override;
    bool chatlogAvatarsVisible() const override;
    void setChatlogAvatarsVisible(bool visible) override;
    int chatlogFontSizePx() const override;
    void setChatlogFontSizePx(int px) override;
    int chatlogMessageGroupsSpacing() const override;
    void setChatlogMessageGroupsSpacing(int px) override;
    int chatlogBlurPolicy() const override;
    void setChatlogBlurPolicy(int policy) override;
    bool showIncomingMessagesInBlack() const override;
    void setShowIncomingMessagesInBlack(bool enabled) override;
    std::optional<QColor> myOutgoingTextColor() const override;
    // Pass std::nullopt to express "no colour chosen". A default QColor() would be wrapped into an
    // optional that has a value, and the getter's callers would then be handling an invalid colour
    // as a choice.
    void setMyOutgoingTextColor(const std::optional<QColor>& color) override;
    bool showCrownPoints() const override;
    void setShowCrownPoints(bool show) override;
    bool showRecentGifts() const override;
    void setShowRecentGifts(bool show) override;
    bool privateRoomsJoinWithVideo() const override;
    void setPrivateRoomsJoinWithVideo(bool enabled) override;
    bool privateRoomsMuteMic() const override;
    void setPrivateRoomsMuteMic(bool enabled) override;
    bool privateRoomsAlwaysShowVideoPreview() const override;
    void setPrivateRoomsAlwaysShowVideoPreview(bool enabled) override;
    bool notificationZulComesOnline() const override;
    void setNotificationZulComesOnline(bool enabled) override;
    bool notificationSendIm() const override;
    void setNotificationSendIm(bool enabled) override;
    bool notificationSendFile() const override;
    void setNotificationSendFile(bool enabled) override;
    bool notificationHighlightedWordUsed() const override;
    void setNotificationHighlightedWordUsed(bool enabled) override;
    bool playSoundIm() const override;
    void setPlaySoundIm(bool enabled) override;
    bool playSoundReceiveIm() const override;
    void setPlaySoundReceiveIm(bool enabled) override;
    bool playSoundZulComesOnline() const override;
    void setPlaySoundZulComesOnline(bool enabled) override;
    bool playSoundZulGoesOffline() const override;
    void setPlaySoundZulGoesOffline(bool enabled) override;
    bool playSoundHighlightedWord() const override;
    void setPlaySoundHighlightedWord(bool enabled) override;
    bool stopAllSoundsWhenInChatRoom() const override;
    void setStopAllSoundsWhenInChatRoom(bool enabled) override;
    std::optional<domain::RoomMicButtonMode> roomMicButtonMode() const override;
    // Unlike setJoinAsInvisible(), this accepts an empty optional, so the mode can be put back to
    // "not chosen".
    void setRoomMicButtonMode(std::optional<domain::RoomMicButtonMode> mode) override;
    std::optional<bool> joinAsInvisible() const override;
    void setJoinAsInvisible(bool invisible) override;
    QString chatlogImageDir() const override;
    void setChatlogImageDir(const QString& dir) override;
    QString selectedAudioInputDevice() const override;
    void setSelectedAudioInputDevice(const QString& device) override;
    QString selectedAudioOutputDevice() const override;
    void setSelectedAudioOutputDevice(const QString& device) override;
    QString selectedVideoCaptureDevice() const override;
    void setSelectedVideoCaptureDevice(const QString& device) override;
    std::vector<int> ignoredUsers() const override;
    // Takes the whole list. To ignore one more user, read ignoredUsers(), append and pass the
    // result; the vector type itself doesn't keep out duplicates.
    void setIgnoredUsers(const std::vector<int>& userIds) override;
    // The map is ordered by user id, not by time, so finding the oldest entry means going through
    // all of them. Look up with value() or contains(), since operator[] on a non-const QMap
    // inserts a missing id.
    QMap<int, QDateTime> usersICanIm() const override;
    void setUsersICanIm(const QMap<int, QDateTime>& users) override;
    void clearUsersICanIm() override;
    int notificationRule(int rule) const override;
    // Both arguments are ints, so swapping them compiles: (3, 1) sets rule 3 to 1, while (1, 3)
    // sets rule 1 to 3.
    void setNotificationRule(int rule, int value) override;
    QVector<domain::RecentEmote> recentEmojis() const override;
    void setRecentEmojis(const QVector<domain::RecentEmote>& emojis) override;
    QVector<domain::RecentEmote> recentStickers() const override;
    void setRecentStickers(const QVector<domain::RecentEmote>& stickers) override;
    duzi::base::Reply<domain::SecretResult>* protectedRoomPassword(const domain::RoomId& room) override;
    duzi::base::Reply<domain::SecretResult>* setProtectedRoomPassword(
        const domain::RoomId& room, const QString& password) override;
    // Asks the server, hence the reply and the missing const. The reply can fail, either when the
    // answer timeout runs out or when the gateway is dropped while the question waits, so callers
    // must handle failure as well as a level. The setter returns nothing, so its caller gets no
    // result to check.
    duzi::base::Reply<unsigned int>* mentionsGlobalNotificationsMute() override;
    void setMentionsGlobalNotificationsMute(unsigned int level) override;

    // The chat-protocol gateway that the server-kept settings go through; null drops it (at
    // shutdown), failing the questions still waiting for an answer.
    void setServerGateway(std::shared_ptr<domain::ServerGateway> gateway);
    // How long a mention-mute question waits for the server before it fails (10 s by default).
    void setMentionMuteAnswerTimeout(int milliseconds);

private:
    // Sole owner of the private state. A unique_ptr doesn't pass constness on, so a const getter
    // can still change what it points to without the compiler objecting.
    std::unique_ptr<SettingsRepositoryImplPrivate> d;
};

} // namespace brevont::data
