/*
 * Describes the settings in one static table and answers two kinds of question from it. To reach a
 * setting, settingsKeyInfo() turns an id into its row, and settingsPhysicalKey() turns the row's
 * area and key, with a user id, into the full key in the file. The other way round,
 * isKnownSetting() takes a full key and a value, strips the area's prefix, looks the remainder up
 * in per-area indexes built from the same table, and checks the value against the row's default.
 * Both ways must agree on the prefixes and the table order.
 */
#include "data/settings/SettingsKeys.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace brevont::data {

// Built on the first call and unchanged afterwards, so references and pointers to its rows stay
// good while the program runs. Rows must stand in the order of the SettingsKey values, because
// settingsKeyInfo() uses the id as an index. A key is written without its area's prefix, and a
// group's key ends in a slash. The default also fixes the type hasTypeOf() demands: QVariant(0)
// asks for a whole number, QVariant(QString()) is a valid variant and asks for text, while
// QVariant() lets a value of another type through.
const QVector<SettingsKeyInfo>& settingsKeyTable()
{
    // Optional values (absent until stored) have an invalid default.
    static const QVector<SettingsKeyInfo> table {
        { SettingsKey::LastLoggedUid, QStringLiteral("last_logged_uid"), SettingsArea::Root, QVariant(-1),
            false },
        { SettingsKey::SavedAccounts, QStringLiteral("core/users/creds/"), SettingsArea::Root, QVariant(),
            true },
        { SettingsKey::StoredUserIds, QStringLiteral("core/users/uids/"), SettingsArea::Root, QVariant(),
            true },
        { SettingsKey::LoginCounts, QStringLiteral("core/users/login_count/"), SettingsArea::Root, QVariant(),
            true },
        { SettingsKey::AutoLoginEnabled, QStringLiteral("auto_login_enabled"), SettingsArea::Root,
            QVariant(true), false },
        { SettingsKey::AutoLoginType, QStringLiteral("auto_login_type"), SettingsArea::Root, QVariant(0),
            false },
        { SettingsKey::Advc, QStringLiteral("advc"), SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::Refc, QStringLiteral("refc"), SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::InstallId, QStringLiteral("install_id"), SettingsArea::Root, QVariant(QString()),
            false },
        { SettingsKey::TrackingUuid, QStringLiteral("tracking_uuid"), SettingsArea::Root, QVariant(QString()),
            false },
        { SettingsKey::Dcvr, QStringLiteral("dcvr"), SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::AppsFlyerInitCount, QStringLiteral("apps_flyer_init_count"), SettingsArea::Root,
            QVariant(0), false },
        { SettingsKey::DeveloperConfigFilePath, QStringLiteral("developer_config_file_path"),
            SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::SaveConfigRuntimeOverride, QStringLiteral("save_config_runtime_override"),
            SettingsArea::Root, QVariant(false), false },
        { SettingsKey::ConfigRuntimeOverrideContents, QStringLiteral("config_runtime_override_contents"),
            SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::RecentlyUsedConfigFilePaths, QStringLiteral("recently_used_config_file_paths"),
            SettingsArea::Root, QVariant(QStringList()), false },
        { SettingsKey::InstalledFromAup, QStringLiteral("installed_from_aup"), SettingsArea::Root,
            QVariant(false), false },
        { SettingsKey::QtWebEngineProfileCacheVersion, QStringLiteral("qt_web_engine_profile_cache_version"),
            SettingsArea::Root, QVariant(0), false },
        { SettingsKey::ReadStickerPacksCount, QStringLiteral("read_sticker_packs_count"), SettingsArea::Root,
            QVariant(-1), false },
        { SettingsKey::SystemInfoLastCollected, QStringLiteral("core/system_info_last_collected"),
            SettingsArea::Root, QVariant(QDateTime()), false },
        { SettingsKey::SettingsRevisionNumber, QStringLiteral("settings_revision_number"), SettingsArea::Root,
            QVariant(0), false },
        { SettingsKey::UserOnlineStatus, QStringLiteral("user_online_status"), SettingsArea::Root,
            QVariant(1), false },
        { SettingsKey::Language, QStringLiteral("ui/language"), SettingsArea::Root, QVariant(0), false },
        { SettingsKey::UserDefaultOnlineStatus, QStringLiteral("user_default_online_status"),
            SettingsArea::Root, QVariant(0), false },
        { SettingsKey::StartingPage, QStringLiteral("starting_page"), SettingsArea::Root, QVariant(0),
            false },
        { SettingsKey::MultiWindowMode, QStringLiteral("ui/multi_window_mode"), SettingsArea::User,
            QVariant(false), false },
        { SettingsKey::MultiWindowModeDefaultUsed, QStringLiteral("ui/multi_window_mode_default_used"),
            SettingsArea::Root, QVariant(true), false },
        { SettingsKey::CompactMode, QStringLiteral("ui/compact_mode"), SettingsArea::User, QVariant(false),
            false },
        { SettingsKey::CompactModeDefaultUsed, QStringLiteral("ui/compact_mode_default_used"),
            SettingsArea::Root, QVariant(true), false },
        { SettingsKey::MainWindowGeometry, QStringLiteral("ui/main_window/geometry"), SettingsArea::Root,
            QVariant(QByteArray()), false },
        { SettingsKey::RoomBrowserWidgetGeometry, QStringLiteral("ui/room_browser_widget_geometry"),
            SettingsArea::Root, QVariant(QByteArray()), false },
        { SettingsKey::HomePageWidgetGeometry, QStringLiteral("ui/home_page_widget_geometry"),
            SettingsArea::Root, QVariant(QByteArray()), false },
        { SettingsKey::LeaderboardPageWidgetGeometry, QStringLiteral("ui/leaderboard_page_widget_geometry"),
            SettingsArea::Root, QVariant(QByteArray()), false },
        { SettingsKey::DetachedRoomGeometry, QStringLiteral("ui/detached_room_geometry"), SettingsArea::Root,
            QVariant(QByteArray()), false },
        { SettingsKey::DetachedImGeometry, QStringLiteral("ui/detached_im_geometry"), SettingsArea::Root,
            QVariant(QByteArray()), false },
        { SettingsKey::SettingsWidgetGeometry, QStringLiteral("ui/settings_widget_geometry"),
            SettingsArea::Root, QVariant(QByteArray()), false },
        { SettingsKey::PropsDashboardWasOpened, QStringLiteral("ui/props_dashboard_was_opened"),
            SettingsArea::Root, QVariant(false), false },
        { SettingsKey::VideoBarMinimized, QStringLiteral("ui/video_bar_minimized"), SettingsArea::Root,
            QVariant(), false },
        { SettingsKey::RoomVideoHowToShowed, QStringLiteral("ui/room_video_how_to_showed"),
            SettingsArea::Root, QVariant(false), false },
        { SettingsKey::RoomLeftSplitterRightWidgetWidthForVideoCentricLayout,
            QStringLiteral("ui/room_left_splitter_right_widget_width_for_video_centric_layout"),
            SettingsArea::Root, QVariant(0), false },
        { SettingsKey::RoomRightSplitterRightWidgetWidth,
            QStringLiteral("ui/room_right_splitter_right_widget_width"), SettingsArea::Root, QVariant(0),
            false },
        { SettingsKey::RoomLeftSplitterSeparatorPosFromLeftForPresentationMode,
            QStringLiteral("room_left_splitter_separator_pos_from_left_for_presentation_mode"),
            SettingsArea::Root, QVariant(0), false },
        { SettingsKey::RoomRightSplitterSeparatorPosFromRightForPresentationMode,
            QStringLiteral("room_right_splitter_separator_pos_from_right_for_presentation_mode"),
            SettingsArea::Root, QVariant(0), false },
        { SettingsKey::RoomChatlogSplitterSeparatorPosFromBottomForPresentationMode,
            QStringLiteral("room_chatlog_splitter_separator_pos_from_bottom_for_presentation_mode"),
            SettingsArea::Root, QVariant(0), false },
        { SettingsKey::CoachAllRoomsTab, QStringLiteral("ui/read_coach_popups/all_rooms_tab"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachSearchRooms, QStringLiteral("ui/read_coach_popups/search_rooms"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachHomeButton, QStringLiteral("ui/read_coach_popups/home_button"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachActiveRoomsNode, QStringLiteral("ui/read_coach_popups/active_rooms_node"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachTalkingNow, QStringLiteral("ui/read_coach_popups/talking_now"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachRoomToggleAudioButton,
            QStringLiteral("ui/read_coach_popups/room_toggle_audio_button"), SettingsArea::Common,
            QVariant(false), false },
        { SettingsKey::CoachRoomToggleVideoButton,
            QStringLiteral("ui/read_coach_popups/room_toggle_video_button"), SettingsArea::Common,
            QVariant(false), false },
        { SettingsKey::CoachFollowRoomButton, QStringLiteral("ui/read_coach_popups/follow_room_button"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachRoomMemberList, QStringLiteral("ui/read_coach_popups/room_member_list"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachRoomChatlog, QStringLiteral("ui/read_coach_popups/room_chatlog"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachWaitingList, QStringLiteral("ui/read_coach_popups/waiting_list"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachMicButton, QStringLiteral("ui/read_coach_popups/mic_button"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachRoomMenuButton, QStringLiteral("ui/read_coach_popups/room_menu_button"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachRoomTitleInActiveRooms,
            QStringLiteral("ui/read_coach_popups/room_title_in_active_rooms"), SettingsArea::Common,
            QVariant(false), false },
        { SettingsKey::CoachRearrangeVideoByDnd,
            QStringLiteral("ui/read_coach_popups/rearrange_video_by_dnd"), SettingsArea::Common,
            QVariant(false), false },
        { SettingsKey::CoachImAddZulButton, QStringLiteral("ui/read_coach_popups/im_add_zul_button"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachRecentsNode, QStringLiteral("ui/read_coach_popups/recents_node"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachImProfilePicture, QStringLiteral("ui/read_coach_popups/im_profile_picture"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::CoachImSendGiftButton, QStringLiteral("ui/read_coach_popups/im_send_gift_button"),
            SettingsArea::Common, QVariant(false), false },
        { SettingsKey::MuteSpeakerOnRoomJoinEnabled, QStringLiteral("mute_speaker_on_room_join_enabled"),
            SettingsArea::Root, QVariant(true), false },
        { SettingsKey::MutedSpeakerOnRoomJoinNotificationAllowed,
            QStringLiteral("muted_speaker_on_room_join_notification_allowed"), SettingsArea::Root,
            QVariant(true), false },
        { SettingsKey::StartAppDefaultChanged, QStringLiteral("core/start_app_default_changed"),
            SettingsArea::Root, QVariant(false), false },
        { SettingsKey::MicHotkey, QStringLiteral("core/mic_hotkey"), SettingsArea::User, QVariant(0x5000021),
            false },
        { SettingsKey::SetStatusAwayAfterInactivity, QStringLiteral("core/set_status_away_after_inactivity"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::DetachedVideoWindowSize, QStringLiteral("core/detached_video_window_size"),
            SettingsArea::User, QVariant(1), false },
        { SettingsKey::AutoPublishWebcamInRoom, QStringLiteral("core/auto_publish_webcam_in_room"),
            SettingsArea::User, QVariant(), false },
        { SettingsKey::AutoOpenVideosInChatRoom, QStringLiteral("core/auto_open_videos_in_chat_room"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::AutoOpenedVideosInChatRoomCount,
            QStringLiteral("core/auto_opened_videos_in_chat_room_count"), SettingsArea::User, QVariant(3),
            false },
        { SettingsKey::DailyCheckInClosedOn, QStringLiteral("ui/daily_check_in_closed_on"),
            SettingsArea::User, QVariant(QString()), false },
        { SettingsKey::ZulPriorityForAutoOpenedVideo,
            QStringLiteral("core/zul_priority_for_auto_opened_video"), SettingsArea::User, QVariant(true),
            false },
        { SettingsKey::NotifyWhenMuted, QStringLiteral("notify_when_muted"), SettingsArea::User,
            QVariant(true), false },
        { SettingsKey::RoomSystemMessagesFilter, QStringLiteral("core/room_system_messages_filter"),
            SettingsArea::User, QVariant(23), false },
        { SettingsKey::WordsToHighlightInRoom, QStringLiteral("core/words_to_highlight_in_room"),
            SettingsArea::User, QVariant(QStringList()), false },
        { SettingsKey::DoubleClickToDetachIm, QStringLiteral("core/double_click_to_detach_im"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::OnlineSortingMode, QStringLiteral("core/online_sorting_mode"), SettingsArea::User,
            QVariant(1), false },
        { SettingsKey::OfflineZulsIsVisible, QStringLiteral("core/offline_zuls_is_visible"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::RecentFilter, QStringLiteral("core/recent_filter"), SettingsArea::User, QVariant(1),
            false },
        { SettingsKey::ChatlogAvatarsVisible, QStringLiteral("chatlog_avatars_visible"), SettingsArea::User,
            QVariant(true), false },
        { SettingsKey::ChatlogFontSizePx, QStringLiteral("chatlog_font_size_px"), SettingsArea::User,
            QVariant(15), false },
        { SettingsKey::ChatlogMessageGroupsSpacing, QStringLiteral("chatlog_message_groups_spacing"),
            SettingsArea::User, QVariant(8), false },
        { SettingsKey::ChatlogBlurPolicy, QStringLiteral("chatlog_blur_policy"), SettingsArea::User,
            QVariant(0), false },
        { SettingsKey::ShowIncomingMessagesInBlack, QStringLiteral("show_incoming_messages_in_black"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::MyTextColor, QStringLiteral("my_text_color"), SettingsArea::User, QVariant(), false },
        { SettingsKey::ShowCrownPoints, QStringLiteral("core/show_crown_points"), SettingsArea::User,
            QVariant(true), false },
        { SettingsKey::ShowRecentGifts, QStringLiteral("core/show_recent_gifts"), SettingsArea::User,
            QVariant(true), false },
        { SettingsKey::PrivateRoomsJoinWithVideo, QStringLiteral("private_rooms_join_with_video"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::PrivateRoomsMuteMic, QStringLiteral("private_rooms_mute_mic"), SettingsArea::User,
            QVariant(false), false },
        { SettingsKey::PrivateRoomsAlwaysShowVideoPreview,
            QStringLiteral("private_rooms_always_show_video_preview"), SettingsArea::User, QVariant(true),
            false },
        { SettingsKey::NotificationZulComesOnline, QStringLiteral("core/notification_zul_comes_online"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::NotificationSendIm, QStringLiteral("core/notification_send_im"), SettingsArea::User,
            QVariant(true), false },
        { SettingsKey::NotificationSendFile, QStringLiteral("core/notification_send_file"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::NotificationHighlightedWordUsed,
            QStringLiteral("core/notification_highlighted_word_used"), SettingsArea::User, QVariant(true),
            false },
        { SettingsKey::PlaySoundIm, QStringLiteral("core/play_sound_im"), SettingsArea::User, QVariant(true),
            false },
        { SettingsKey::PlaySoundReceiveIm, QStringLiteral("core/play_sound_receive_im"), SettingsArea::User,
            QVariant(true), false },
        { SettingsKey::PlaySoundZulComesOnline, QStringLiteral("core/play_sound_zul_comes_online"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::PlaySoundZulGoesOffline, QStringLiteral("core/play_sound_zul_goes_offline"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::PlaySoundHighlightedWord, QStringLiteral("core/play_sound_highlighted_word"),
            SettingsArea::User, QVariant(true), false },
        { SettingsKey::StopAllSoundsWhenInChatRoom, QStringLiteral("core/stop_all_sounds_when_in_chat_room"),
            SettingsArea::User, QVariant(false), false },
        { SettingsKey::RoomMicButtonMode, QStringLiteral("room_mic_button_mode"), SettingsArea::Root,
            QVariant(), false },
        { SettingsKey::JoinAsInvisible, QStringLiteral("core/join_as_invisible"), SettingsArea::Root,
            QVariant(), false },
        { SettingsKey::ChatlogImageDir, QStringLiteral("chatlog_image_dir"), SettingsArea::Root,
            QVariant(QString()), false },
        { SettingsKey::SelectedAudioInputDevice, QStringLiteral("core/selected_audio_input_device"),
            SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::SelectedAudioOutputDevice, QStringLiteral("core/selected_audio_output_device"),
            SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::SelectedVideoCaptureDevice, QStringLiteral("core/selected_video_capture_device"),
            SettingsArea::Root, QVariant(QString()), false },
        { SettingsKey::IgnoredUsers, QStringLiteral("ignored_users/"), SettingsArea::User, QVariant(), true },
        { SettingsKey::UsersICanIm, QStringLiteral("core/users_i_can_im/"), SettingsArea::User, QVariant(),
            true },
        { SettingsKey::NotificationRules, QStringLiteral("core/notification_rules/"), SettingsArea::User,
            QVariant(), true },
        { SettingsKey::RecentEmote, QStringLiteral("core/recent_emote/"), SettingsArea::User, QVariant(),
            true },
        { SettingsKey::ProtectedRoomPasswords, QStringLiteral("protected_rooms/passwords/"),
            SettingsArea::User, QVariant(), true },
        { SettingsKey::WrittenSecretNames, QStringLiteral("secret_store_names"), SettingsArea::Root,
            QVariant(QStringList()), false },
    };
    return table;
}

// Finds the row by position, without a search: the id with value 5 must be the sixth row. A row
// inserted, moved or left out shifts those after it, and their ids would then give another
// setting's key and default. The assertion compares the row's own id to catch this, but only in
// builds that have assertions on.
const SettingsKeyInfo& settingsKeyInfo(SettingsKey id)
{
    const auto& table = settingsKeyTable();
    const int index = static_cast<int>(id);
    Q_ASSERT(index >= 0 && index < table.size() && table.at(index).id == id);
    return table.at(index);
}

// The user id matters for the User area alone; the other areas ignore it. "chatlog_font_size_px"
// for user 42 becomes "user_settings/42/chatlog_font_size_px". A group's key keeps its closing
// slash, so a member's name can be appended directly: "ignored_users/" for user 7 gives
// "user_settings/7/ignored_users/".
QString settingsPhysicalKey(SettingsArea area, const QString& key, int userId)
{
    switch (area) {
    case SettingsArea::Root:
        return key;
    case SettingsArea::Common:
        return QStringLiteral("common_settings/") + key;
    case SettingsArea::User:
        // The key is joined on after arg() has run, so a percent sign in it cannot be taken for a
        // place marker.
        return QStringLiteral("user_settings/%1/").arg(userId) + key;
    }
    // Reached only by a value that is none of the enumerators. The switch has no default label,
    // which lets the compiler point out an area added later and not handled here.
    return key;
}

namespace {

// Written into the same file through QSettings by the session (the version of the last run).
const QString kLastRunVersionKey = QStringLiteral("last_run_version");

// Both prefixes must match what settingsPhysicalKey() puts in front of a key. If they differ,
// isKnownSetting() looks for the key in the wrong area, and the value is left out when a damaged
// file is rebuilt.
const QString kCommonPrefix = QStringLiteral("common_settings/");
const QString kUserPrefix = QStringLiteral("user_settings/");

// The INI file gives numbers and flags back as text; the type is what the text reads as.
bool hasTypeOf(const QVariant& value, const QVariant& model)
{
    // Comes before the test of the model, so that a missing value is refused even for a setting
    // whose type is open.
    if (!value.isValid())
        return false;
    // An optional value: the type its writer chose.
    if (!model.isValid())
        return true;
    const int type = value.userType();
    switch (model.userType()) {
    case QMetaType::Bool: {
        if (type == QMetaType::Bool)
            return true;
        // Compared exactly and with letter case: "true" and "0" pass, "True", "yes" and "2" do
        // not. A number is turned into text first, so an integer 1 passes too.
        const QString text = value.toString();
        return text == QLatin1String("true") || text == QLatin1String("false") || text == QLatin1String("1")
            || text == QLatin1String("0");
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
            || type == QMetaType::ULongLong)
            return true;
        // Stays false unless the text converts completely to a decimal 64-bit integer. "15" and
        // "-1" pass; "15px", "1.5" and an empty text fail, and so does a value of some other type,
        // such as a list.
        bool number = false;
        if (type == QMetaType::QString)
            value.toString().toLongLong(&number);
        return number;
    }
    // No conversion is tried here. A text with an unquoted comma is read by QSettings as a list,
    // so it does not pass for a plain text setting.
    case QMetaType::QString:
        return type == QMetaType::QString;
    // A list of one reads back as its one text.
    case QMetaType::QStringList:
        return type == QMetaType::QStringList || type == QMetaType::QString;
    // QSettings marks byte arrays in the file and restores them as such; a value without the mark
    // arrives as text, and that is accepted as well.
    case QMetaType::QByteArray:
        return type == QMetaType::QByteArray || type == QMetaType::QString;
    // Other types must match exactly. The default of SystemInfoLastCollected is an empty
    // QDateTime, still a valid variant with that type, so a stored date passes and a plain text
    // does not.
    default:
        return type == model.userType();
    }
}

// The rest of a key inside a group: names and numbers, never control characters.
bool isCleanMemberKey(const QStringRef& rest)
{
    // The test goes through UTF-16 units one by one. A character outside the basic plane, such as
    // an emoji, arrives as two surrogates, neither of which counts as printable alone, so they are
    // let through explicitly; without that, a nickname with an emoji would be refused. Spaces and
    // slashes are printable, so members with deeper levels pass. An empty remainder means the key
    // is the bare group, which holds no member.
    return !rest.isEmpty()
        && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

// One area's rows, split by how they are matched: single settings by their exact key through the
// hash, groups by prefix, one after the other. The pointers lead into the table of
// settingsKeyTable() and own nothing.
struct AreaKeys
{
    QHash<QString, const SettingsKeyInfo*> values;
    QVector<const SettingsKeyInfo*> groups;
};

const AreaKeys& areaKeys(SettingsArea area)
{
    // Filled once, on the first call, and only read from then on. The pointers stored here stay
    // good because the table they lead into is static too and never changes.
    static const QVector<AreaKeys> areas = [] {
        // One slot for each area, indexed by the enumerator's number, so Root, Common and User
        // must number 0 to 2. Another area needs a larger size here, or the index below runs past
        // the end.
        QVector<AreaKeys> all(3);
        // The loop variable has to be a reference: its address is kept, and the address of a copy
        // would dangle after each round.
        for (const SettingsKeyInfo& info : settingsKeyTable()) {
            AreaKeys& keys = all[static_cast<int>(info.area)];
            if (info.isGroup)
                keys.groups.append(&info);
            else
                keys.values.insert(info.key, &info);
        }
        return all;
    }();
    return areas.at(static_cast<int>(area));
}

// Expects the key without its area's prefix, and for the User area without the user id as well.
// The same key under another area is not found: "ui/language" is known in Root but not in User.
bool isKnownInArea(SettingsArea area, const QStringRef& key, const QVariant& value)
{
    const AreaKeys& keys = areaKeys(area);
    // value() gives a null pointer for a key the hash lacks, which leads on to the groups. A key
    // found here is settled by its type alone; a wrong type is refused without trying the groups.
    if (const SettingsKeyInfo* info = keys.values.value(key.toString()))
        return hasTypeOf(value, info->defaultValue);
    // The table says nothing about the types of a group's members, so a member's value only has to
    // be valid.
    return value.isValid()
        && std::any_of(keys.groups.cbegin(), keys.groups.cend(), [&key](const SettingsKeyInfo* group) {
               // The closing slash in the group's key keeps similar names apart:
               // "ignored_users_old/5" does not start with "ignored_users/". For "ignored_users/5"
               // the part checked as the member's name is "5".
               return key.startsWith(group->key) && isCleanMemberKey(key.mid(group->key.size()));
           });
}

} // namespace

// Serves as the filter of the main settings file: when that file is found damaged, each key read
// from it comes through here, and those answered with false are not carried into the new file. A
// setting that the table lacks is therefore lost in such a rebuild, unless it gets a test of its
// own as the last run's version does. Each prefix branch gives the final answer, so a key under
// "common_settings/" or "user_settings/" is never tried as a Root key.
bool isKnownSetting(const QString& physicalKey, const QVariant& value)
{
    // This key has no row in the table, so the lookup at the end would refuse it.
    if (physicalKey == kLastRunVersionKey)
        return value.userType() == QMetaType::QString;
    // "common_settings/ui/read_coach_popups/mic_button" is looked up as
    // "ui/read_coach_popups/mic_button". midRef() only points into physicalKey, which outlives the
    // call.
    if (physicalKey.startsWith(kCommonPrefix))
        return isKnownInArea(SettingsArea::Common, physicalKey.midRef(kCommonPrefix.size()), value);
    if (physicalKey.startsWith(kUserPrefix)) {
        // For "user_settings/42/core/recent_filter" the remainder is "42/core/recent_filter" and
        // the slash is at 2, so "42" is tested as the id and "core/recent_filter" is looked up.
        const QStringRef rest = physicalKey.midRef(kUserPrefix.size());
        const int slash = rest.indexOf(QLatin1Char('/'));
        // Stays false when there is no slash (index -1), when the id is empty (index 0), or when
        // the text is not a number that fits an int. Whether such a user has ever signed in is not
        // asked.
        bool isId = false;
        if (slash > 0)
            rest.left(slash).toInt(&isId);
        // The id is tested first, so a key with a garbled one is refused even if the rest names a
        // real setting.
        return isId && isKnownInArea(SettingsArea::User, rest.mid(slash + 1), value);
    }
    // Whatever has neither prefix can only belong to Root, whose keys stand in the file exactly as
    // in the table; a garbled prefix ends up here and finds no row.
    return isKnownInArea(SettingsArea::Root, QStringRef(&physicalKey), value);
}

} // namespace brevont::data
