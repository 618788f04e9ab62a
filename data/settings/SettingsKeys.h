#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace brevont::data {

// Where a key lives in the settings file.
enum class SettingsArea {
    Root, // no prefix
    Common, // "common_settings/"
    User, // "user_settings/<current user id>/"
};

enum class SettingsKey {
    // Accounts and identity
    LastLoggedUid,
    SavedAccounts,
    StoredUserIds,
    LoginCounts,
    AutoLoginEnabled,
    AutoLoginType,
    Advc,
    Refc,
    InstallId,
    TrackingUuid,
    Dcvr,
    AppsFlyerInitCount,
    DeveloperConfigFilePath,
    SaveConfigRuntimeOverride,
    ConfigRuntimeOverrideContents,
    RecentlyUsedConfigFilePaths,
    InstalledFromAup,
    QtWebEngineProfileCacheVersion,
    ReadStickerPacksCount,
    SystemInfoLastCollected,
    SettingsRevisionNumber,
    UserOnlineStatus,
    // Application and window
    Language,
    UserDefaultOnlineStatus,
    StartingPage,
    MultiWindowMode,
    MultiWindowModeDefaultUsed,
    CompactMode,
    CompactModeDefaultUsed,
    MainWindowGeometry,
    RoomBrowserWidgetGeometry,
    HomePageWidgetGeometry,
    LeaderboardPageWidgetGeometry,
    DetachedRoomGeometry,
    DetachedImGeometry,
    SettingsWidgetGeometry,
    PropsDashboardWasOpened,
    VideoBarMinimized,
    RoomVideoHowToShowed,
    RoomLeftSplitterRightWidgetWidthForVideoCentricLayout,
    RoomRightSplitterRightWidgetWidth,
    RoomLeftSplitterSeparatorPosFromLeftForPresentationMode,
    RoomRightSplitterSeparatorPosFromRightForPresentationMode,
    RoomChatlogSplitterSeparatorPosFromBottomForPresentationMode,
    CoachAllRoomsTab,
    CoachSearchRooms,
    CoachHomeButton,
    CoachActiveRoomsNode,
    CoachTalkingNow,
    CoachRoomToggleAudioButton,
    CoachRoomToggleVideoButton,
    CoachFollowRoomButton,
    CoachRoomMemberList,
    CoachRoomChatlog,
    CoachWaitingList,
    CoachMicButton,
    CoachRoomMenuButton,
    CoachRoomTitleInActiveRooms,
    CoachRearrangeVideoByDnd,
    CoachImAddZulButton,
    CoachRecentsNode,
    CoachImProfilePicture,
    CoachImSendGiftButton,
    MuteSpeakerOnRoomJoinEnabled,
    MutedSpeakerOnRoomJoinNotificationAllowed,
    StartAppDefaultChanged,
    // Per-user preferences
    MicHotkey,
    SetStatusAwayAfterInactivity,
    DetachedVideoWindowSize,
    AutoPublishWebcamInRoom,
    AutoOpenVideosInChatRoom,
    AutoOpenedVideosInChatRoomCount,
    DailyCheckInClosedOn,
    ZulPriorityForAutoOpenedVideo,
    NotifyWhenMuted,
    RoomSystemMessagesFilter,
    WordsToHighlightInRoom,
    DoubleClickToDetachIm,
    OnlineSortingMode,
    OfflineZulsIsVisible,
    RecentFilter,
    ChatlogAvatarsVisible,
    ChatlogFontSizePx,
    ChatlogMessageGroupsSpacing,
    ChatlogBlurPolicy,
    ShowIncomingMessagesInBlack,
    MyTextColor,
    ShowCrownPoints,
    ShowRecentGifts,
    PrivateRoomsJoinWithVideo,
    PrivateRoomsMuteMic,
    PrivateRoomsAlwaysShowVideoPreview,
    NotificationZulComesOnline,
    NotificationSendIm,
    NotificationSendFile,
    NotificationHighlightedWordUsed,
    PlaySoundIm,
    PlaySoundReceiveIm,
    PlaySoundZulComesOnline,
    PlaySoundZulGoesOffline,
    PlaySoundHighlightedWord,
    StopAllSoundsWhenInChatRoom,
    RoomMicButtonMode,
    JoinAsInvisible,
    ChatlogImageDir,
    SelectedAudioInputDevice,
    SelectedAudioOutputDevice,
    SelectedVideoCaptureDevice,
    IgnoredUsers,
    UsersICanIm,
    NotificationRules,
    RecentEmote,
    ProtectedRoomPasswords,
    WrittenSecretNames,
};

struct SettingsKeyInfo
{
    SettingsKey id;
    QString key; // logical key; groups end with '/'
    SettingsArea area;
    QVariant defaultValue; // invalid for optional values and groups
    bool isGroup = false;
};

// Every key the store knows, in the order of SettingsKey.
const QVector<SettingsKeyInfo>& settingsKeyTable();
const SettingsKeyInfo& settingsKeyInfo(SettingsKey id);

// Physical key: area prefix (with the user id for the user area) plus the logical key.
QString settingsPhysicalKey(SettingsArea area, const QString& key, int userId);

// Whether a physical key and its value, as read from the settings file, are something the program
// writes there: a key of the table in its area with a value of its default's type, a key inside
// one of the table's groups, or a key another part of the program keeps in the same file.
bool isKnownSetting(const QString& physicalKey, const QVariant& value);

} // namespace brevont::data
