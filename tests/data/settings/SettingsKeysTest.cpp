/*
 * Checks the settings store against a hand-written catalogue of its single-value keys. keyCases()
 * gives a row per key with its text, area, default and the calls that read and write it; two tests
 * run once per row and others loop over the rows. They compare the catalogue with the store's own
 * table in both directions, then follow the values to the file and back, across a restart and a
 * change of user. A current user has to be set before per-user values are written, since without
 * one such writes are dropped.
 */
#include "SettingsTestSupport.h"

#include "data/settings/SettingsKeys.h"
#include "data/settings/SettingsMigration.h"
#include "tests/support/TestNames.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace brevont::data;
using brevont::domain::RoomMicButtonMode;
using brevont::domain::SettingsRepository;
using namespace settingstest;

namespace {

// A time in UTC with whole seconds: nothing is lost if the store keeps no fraction of a second,
// and the value read back does not hang on the machine's time zone.
const QDateTime kSomeTime = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

// Turns an absent optional into an invalid QVariant and a present one into a variant of its own
// type, so that one KeyCase field can hold both. VideoBarMinimized needs this: its default is
// absent and its stored value is false, and reading both as a plain bool would hide whether
// anything was stored.
template <typename T> QVariant optionalToVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

::testing::AssertionResult sameVariant(const QVariant& actual, const QVariant& expected)
{
    // Validity is compared as well as value, so that an absent setting cannot pass for a stored
    // false, 0 or empty text, whatever the equality operator makes of such a pair. For
    // AutoPublishWebcamInRoom this is the whole difference between the default and the value the
    // row stores.
    if (actual == expected && actual.isValid() == expected.isValid())
        return ::testing::AssertionSuccess();
    // QDebug prints a variant with its type, so a failure shows, for instance, that an int came
    // back where a bool was expected. Each QDebug is a temporary that ends with its statement, so
    // both strings are complete by the time they go into the failure message.
    QString a, e;
    QDebug(&a) << actual;
    QDebug(&e) << expected;
    return ::testing::AssertionFailure() << "got " << a.toStdString() << ", expected " << e.toStdString();
}

// Does for the mode what optionalToVariant does for other optionals, but stores the enumerator as
// a plain int. The row can then name its expected value as a number: it sets LockMic and expects
// 1, while a mode that was not chosen stays an invalid variant.
QVariant micModeToVariant(const std::optional<RoomMicButtonMode>& mode)
{
    return mode ? QVariant(static_cast<int>(*mode)) : QVariant();
}

// The catalogue as callers know it: getter, a setter storing a value other than the default,
// the key, its area and its default. Checked against the store's own key table.
struct KeyCase
{
    // Names the row in test names, in traces and in failure messages. GoogleTest accepts only
    // letters, digits and underscores in the name of a parameterised test and refuses duplicates,
    // so a new row needs a name of its own in that form.
    const char* name;
    // Ties the row to the store's table. MatchesTheStoreTable looks the store's entry up by it,
    // and the completeness check counts a plain key as covered when its id appears in some row.
    SettingsKey id;
    // The key as it reads within its area, without the prefix that the area adds. It is spelled
    // out here and not taken from the store's table, so a key renamed there fails a test. Such a
    // rename would otherwise pass unnoticed while values already in users' files were no longer
    // found.
    const char* key;
    // Decides where the value lies and how it behaves when the user changes. Root and Common
    // values are shared by the users; a User value has a copy per user id and cannot be written
    // while no user is current.
    SettingsArea area;
    // The type counts along with the value. QVariant(QString()) is a valid variant holding an
    // empty text and differs from QVariant(), which says that nothing is stored. A getter that
    // returns an optional therefore gets the latter as its default here.
    QVariant defaultValue; // invalid: absent optional
    // Wraps the typed getter, so that loops can treat an int, a colour and a JSON object alike.
    // Getters that return an optional go through one of the two helpers above.
    std::function<QVariant(SettingsRepository&)> get;
    // The value is fixed inside the function, so a loop only has to call it. It must be tested
    // before the call, since calling an empty std::function throws. Rows without one are written
    // by other means, as the install id is by ensureInstallId().
    std::function<void(SettingsRepository&)> set; // null: no setter
    // In rows with a setter this differs from defaultValue; otherwise a write that was lost would
    // read back as expected. Rows without a setter leave it invalid, and the loops that compare it
    // skip those rows.
    QVariant stored; // what get() returns after set()
};

// GoogleTest finds this function through the namespace of KeyCase, so it has to stay beside the
// type. Without it a failing parameter would be printed as the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows are built at the first call and shared by later ones. They copy kSomeTime, which is
// defined further up in the same source and is therefore already set if the first call comes from
// a later initialiser here.
const std::vector<KeyCase>& keyCases()
{
    // The rows follow a few patterns. Integers mostly store 4242, switches the opposite of their
    // default, texts "some text". Some setters take no argument and have one fixed effect: the
    // coach pop-ups become true, the two DefaultUsed flags become false, and
    // setAppsFlyerInitCount() brings the count from 0 to 1. ChatlogBlurPolicy stores 2 instead of
    // 4242, because a policy outside its range reads back as the default and the row would seem
    // not to have been written.
    static const std::vector<KeyCase> cases {
        { "LastLoggedUid", SettingsKey::LastLoggedUid, "last_logged_uid", SettingsArea::Root, QVariant(-1),
            [](SettingsRepository& r) { return QVariant(r.lastLoggedUid()); },
            [](SettingsRepository& r) { r.setLastLoggedUid(4242); }, QVariant(4242) },
        { "AutoLoginEnabled", SettingsKey::AutoLoginEnabled, "auto_login_enabled", SettingsArea::Root,
            QVariant(true), [](SettingsRepository& r) { return QVariant(r.autoLoginEnabled()); },
            [](SettingsRepository& r) { r.setAutoLoginEnabled(!true); }, QVariant(!true) },
        { "AutoLoginType", SettingsKey::AutoLoginType, "auto_login_type", SettingsArea::Root, QVariant(0),
            [](SettingsRepository& r) { return QVariant(r.autoLoginType()); },
            [](SettingsRepository& r) { r.setAutoLoginType(4242); }, QVariant(4242) },
        { "Advc", SettingsKey::Advc, "advc", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.advc()); },
            [](SettingsRepository& r) { r.setAdvc(QStringLiteral("some text")); },
            QVariant(QStringLiteral("some text")) },
        { "Refc", SettingsKey::Refc, "refc", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.refc()); },
            [](SettingsRepository& r) { r.setRefc(QStringLiteral("some text")); },
            QVariant(QStringLiteral("some text")) },
        { "InstallId", SettingsKey::InstallId, "install_id", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.installId()); }, nullptr, QVariant() },
        { "TrackingUuid", SettingsKey::TrackingUuid, "tracking_uuid", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.trackingUuid()); }, nullptr, QVariant() },
        { "Dcvr", SettingsKey::Dcvr, "dcvr", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.dcvr()); }, nullptr, QVariant() },
        { "AppsFlyerInitCount", SettingsKey::AppsFlyerInitCount, "apps_flyer_init_count", SettingsArea::Root,
            QVariant(0), [](SettingsRepository& r) { return QVariant(r.appsFlyerInitCount()); },
            [](SettingsRepository& r) { r.setAppsFlyerInitCount(); }, QVariant(1) },
        { "DeveloperConfigFilePath", SettingsKey::DeveloperConfigFilePath, "developer_config_file_path",
            SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.developerConfigFilePath()); },
            [](SettingsRepository& r) { r.setDeveloperConfigFilePath(QStringLiteral("some text")); },
            QVariant(QStringLiteral("some text")) },
        { "SaveConfigRuntimeOverride", SettingsKey::SaveConfigRuntimeOverride, "save_config_runtime_override",
            SettingsArea::Root, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.saveConfigRuntimeOverride()); },
            [](SettingsRepository& r) { r.setSaveConfigRuntimeOverride(!false); }, QVariant(!false) },
        { "ConfigRuntimeOverrideContents", SettingsKey::ConfigRuntimeOverrideContents,
            "config_runtime_override_contents", SettingsArea::Root, QVariant(QJsonObject()),
            [](SettingsRepository& r) { return QVariant(r.configRuntimeOverrideContents()); },
            [](SettingsRepository& r) {
                // The object is not empty, so it differs from the default, and its member is a
                // number: the value read back has to hold the number 1 and not the text "1", which
                // QJsonObject would count as different.
                r.setConfigRuntimeOverrideContents(QJsonObject { { QStringLiteral("k"), 1 } });
            },
            QVariant(QJsonObject { { QStringLiteral("k"), 1 } }) },
        { "RecentlyUsedConfigFilePaths", SettingsKey::RecentlyUsedConfigFilePaths,
            "recently_used_config_file_paths", SettingsArea::Root, QVariant(QStringList()),
            [](SettingsRepository& r) { return QVariant(r.recentlyUsedConfigFilePaths()); },
            [](SettingsRepository& r) {
                // Two entries and not one: QSettings writes a list of a single text to an ini file
                // just like the bare text, so a longer list is the clearer proof that a list is
                // stored. The comparison also covers the order of the entries.
                r.setRecentlyUsedConfigFilePaths(QStringList { QStringLiteral("a"), QStringLiteral("b") });
            },
            QVariant(QStringList { QStringLiteral("a"), QStringLiteral("b") }) },
        // Written with the secrets themselves (SecretIndexTest).
        { "WrittenSecretNames", SettingsKey::WrittenSecretNames, "secret_store_names", SettingsArea::Root,
            QVariant(QStringList()), [](SettingsRepository& r) { return QVariant(r.writtenSecretNames()); },
            nullptr, QVariant() },
        { "InstalledFromAup", SettingsKey::InstalledFromAup, "installed_from_aup", SettingsArea::Root,
            QVariant(false), [](SettingsRepository& r) { return QVariant(r.installedFromAup()); },
            [](SettingsRepository& r) { r.setInstalledFromAup(!false); }, QVariant(!false) },
        { "QtWebEngineProfileCacheVersion", SettingsKey::QtWebEngineProfileCacheVersion,
            "qt_web_engine_profile_cache_version", SettingsArea::Root, QVariant(0),
            [](SettingsRepository& r) { return QVariant(r.qtWebEngineProfileCacheVersion()); },
            [](SettingsRepository& r) { r.setQtWebEngineProfileCacheVersion(4242); }, QVariant(4242) },
        { "ReadStickerPacksCount", SettingsKey::ReadStickerPacksCount, "read_sticker_packs_count",
            SettingsArea::Root, QVariant(-1),
            [](SettingsRepository& r) { return QVariant(r.readStickerPacksCount()); },
            [](SettingsRepository& r) { r.setReadStickerPacksCount(4242); }, QVariant(4242) },
        { "SystemInfoLastCollected", SettingsKey::SystemInfoLastCollected, "core/system_info_last_collected",
            SettingsArea::Root, QVariant(QDateTime()),
            [](SettingsRepository& r) { return QVariant(r.systemInfoLastCollected()); },
            [](SettingsRepository& r) { r.setSystemInfoLastCollected(kSomeTime); }, QVariant(kSomeTime) },
        { "SettingsRevisionNumber", SettingsKey::SettingsRevisionNumber, "settings_revision_number",
            SettingsArea::Root, QVariant(0),
            [](SettingsRepository& r) { return QVariant(r.settingsRevisionNumber()); }, nullptr, QVariant() },
        { "UserOnlineStatus", SettingsKey::UserOnlineStatus, "user_online_status", SettingsArea::Root,
            QVariant(1), [](SettingsRepository& r) { return QVariant(r.userOnlineStatus()); },
            [](SettingsRepository& r) { r.setUserOnlineStatus(4242); }, QVariant(4242) },
        { "Language", SettingsKey::Language, "ui/language", SettingsArea::Root, QVariant(0),
            [](SettingsRepository& r) { return QVariant(r.language()); },
            [](SettingsRepository& r) { r.setLanguageId(4242); }, QVariant(4242) },
        { "UserDefaultOnlineStatus", SettingsKey::UserDefaultOnlineStatus, "user_default_online_status",
            SettingsArea::Root, QVariant(0),
            [](SettingsRepository& r) { return QVariant(r.userDefaultOnlineStatus()); },
            [](SettingsRepository& r) { r.setUserDefaultOnlineStatus(4242); }, QVariant(4242) },
        { "StartingPage", SettingsKey::StartingPage, "starting_page", SettingsArea::Root, QVariant(0),
            [](SettingsRepository& r) { return QVariant(r.startingPage()); },
            [](SettingsRepository& r) { r.setStartingPage(4242); }, QVariant(4242) },
        { "MultiWindowMode", SettingsKey::MultiWindowMode, "ui/multi_window_mode", SettingsArea::User,
            QVariant(false), [](SettingsRepository& r) { return QVariant(r.multiWindowMode()); },
            [](SettingsRepository& r) { r.setMultiWindowMode(!false); }, QVariant(!false) },
        { "MultiWindowModeDefaultUsed", SettingsKey::MultiWindowModeDefaultUsed,
            "ui/multi_window_mode_default_used", SettingsArea::Root, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.multiWindowModeDefaultUsed()); },
            [](SettingsRepository& r) { r.setMultiWindowModeDefaultUsed(); }, QVariant(false) },
        { "CompactMode", SettingsKey::CompactMode, "ui/compact_mode", SettingsArea::User, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.compactMode()); },
            [](SettingsRepository& r) { r.setCompactMode(!false); }, QVariant(!false) },
        { "CompactModeDefaultUsed", SettingsKey::CompactModeDefaultUsed, "ui/compact_mode_default_used",
            SettingsArea::Root, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.compactModeDefaultUsed()); },
            [](SettingsRepository& r) { r.setCompactModeDefaultUsed(); }, QVariant(false) },
        { "MainWindowGeometry", SettingsKey::MainWindowGeometry, "ui/main_window/geometry",
            SettingsArea::Root, QVariant(QByteArray()),
            [](SettingsRepository& r) { return QVariant(r.mainWindowGeometry()); },
            [](SettingsRepository& r) { r.setMainWindowGeometry(QByteArray("\x01\x02geometry", 10)); },
            QVariant(QByteArray("\x01\x02geometry", 10)) },
        { "RoomBrowserWidgetGeometry", SettingsKey::RoomBrowserWidgetGeometry,
            "ui/room_browser_widget_geometry", SettingsArea::Root, QVariant(QByteArray()),
            [](SettingsRepository& r) { return QVariant(r.roomBrowserWidgetGeometry()); },
            [](SettingsRepository& r) { r.setRoomBrowserWidgetGeometry(QByteArray("\x01\x02geometry", 10)); },
            QVariant(QByteArray("\x01\x02geometry", 10)) },
        { "HomePageWidgetGeometry", SettingsKey::HomePageWidgetGeometry, "ui/home_page_widget_geometry",
            SettingsArea::Root, QVariant(QByteArray()),
            [](SettingsRepository& r) { return QVariant(r.homePageWidgetGeometry()); },
            [](SettingsRepository& r) { r.setHomePageWidgetGeometry(QByteArray("\x01\x02geometry", 10)); },
            QVariant(QByteArray("\x01\x02geometry", 10)) },
        { "LeaderboardPageWidgetGeometry", SettingsKey::LeaderboardPageWidgetGeometry,
            "ui/leaderboard_page_widget_geometry", SettingsArea::Root, QVariant(QByteArray()),
            [](SettingsRepository& r) { return QVariant(r.leaderboardPageWidgetGeometry()); },
            [](SettingsRepository& r) {
                // The length is passed with the bytes: two control bytes and the eight letters of
                // "geometry" make 10. The second escape ends before the g, which is no hexadecimal
                // digit. Bytes that are no printable text show that the value passes through the
                // file as binary data, unchanged.
                r.setLeaderboardPageWidgetGeometry(QByteArray("\x01\x02geometry", 10));
            },
            QVariant(QByteArray("\x01\x02geometry", 10)) },
        { "DetachedRoomGeometry", SettingsKey::DetachedRoomGeometry, "ui/detached_room_geometry",
            SettingsArea::Root, QVariant(QByteArray()),
            [](SettingsRepository& r) { return QVariant(r.detachedRoomGeometry()); },
            [](SettingsRepository& r) { r.setDetachedRoomGeometry(QByteArray("\x01\x02geometry", 10)); },
            QVariant(QByteArray("\x01\x02geometry", 10)) },
        { "DetachedImGeometry", SettingsKey::DetachedImGeometry, "ui/detached_im_geometry",
            SettingsArea::Root, QVariant(QByteArray()),
            [](SettingsRepository& r) { return QVariant(r.detachedImGeometry()); },
            [](SettingsRepository& r) { r.setDetachedImGeometry(QByteArray("\x01\x02geometry", 10)); },
            QVariant(QByteArray("\x01\x02geometry", 10)) },
        { "SettingsWidgetGeometry", SettingsKey::SettingsWidgetGeometry, "ui/settings_widget_geometry",
            SettingsArea::Root, QVariant(QByteArray()),
            [](SettingsRepository& r) { return QVariant(r.settingsWidgetGeometry()); },
            [](SettingsRepository& r) { r.setSettingsWidgetGeometry(QByteArray("\x01\x02geometry", 10)); },
            QVariant(QByteArray("\x01\x02geometry", 10)) },
        { "PropsDashboardWasOpened", SettingsKey::PropsDashboardWasOpened, "ui/props_dashboard_was_opened",
            SettingsArea::Root, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.propsDashboardWasOpened()); },
            [](SettingsRepository& r) { r.setPropsDashboardWasOpened(!false); }, QVariant(!false) },
        { "VideoBarMinimized", SettingsKey::VideoBarMinimized, "ui/video_bar_minimized", SettingsArea::Root,
            QVariant(), [](SettingsRepository& r) { return optionalToVariant(r.videoBarMinimized()); },
            [](SettingsRepository& r) { r.setVideoBarMinimized(false); }, QVariant(false) },
        { "RoomVideoHowToShowed", SettingsKey::RoomVideoHowToShowed, "ui/room_video_how_to_showed",
            SettingsArea::Root, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.roomVideoHowToShowed()); },
            [](SettingsRepository& r) { r.setRoomVideoHowToShowed(); }, QVariant(true) },
        { "RoomLeftSplitterRightWidgetWidthForVideoCentricLayout",
            SettingsKey::RoomLeftSplitterRightWidgetWidthForVideoCentricLayout,
            "ui/room_left_splitter_right_widget_width_for_video_centric_layout", SettingsArea::Root,
            QVariant(0),
            [](SettingsRepository& r) {
                // This width and the one in the next row have keys under "ui/", while the
                // presentation-mode positions after them do not. The prefix is part of the stored
                // key and must be copied as it is.
                return QVariant(r.roomLeftSplitterRightWidgetWidthForVideoCentricLayout());
            },
            [](SettingsRepository& r) { r.setRoomLeftSplitterRightWidgetWidthForVideoCentricLayout(4242); },
            QVariant(4242) },
        { "RoomRightSplitterRightWidgetWidth", SettingsKey::RoomRightSplitterRightWidgetWidth,
            "ui/room_right_splitter_right_widget_width", SettingsArea::Root, QVariant(0),
            [](SettingsRepository& r) { return QVariant(r.roomRightSplitterRightWidgetWidth()); },
            [](SettingsRepository& r) { r.setRoomRightSplitterRightWidgetWidth(4242); }, QVariant(4242) },
        { "RoomLeftSplitterSeparatorPosFromLeftForPresentationMode",
            SettingsKey::RoomLeftSplitterSeparatorPosFromLeftForPresentationMode,
            "room_left_splitter_separator_pos_from_left_for_presentation_mode", SettingsArea::Root,
            QVariant(0),
            [](SettingsRepository& r) {
                // The key of this row has no "ui/" in front, nor have the next two. Adding it to
                // make them look like their neighbours would point the store at a different place,
                // and the positions already saved in users' files would read as 0.
                return QVariant(r.roomLeftSplitterSeparatorPosFromLeftForPresentationMode());
            },
            [](SettingsRepository& r) { r.setRoomLeftSplitterSeparatorPosFromLeftForPresentationMode(4242); },
            QVariant(4242) },
        { "RoomRightSplitterSeparatorPosFromRightForPresentationMode",
            SettingsKey::RoomRightSplitterSeparatorPosFromRightForPresentationMode,
            "room_right_splitter_separator_pos_from_right_for_presentation_mode", SettingsArea::Root,
            QVariant(0),
            [](SettingsRepository& r) {
                // This position is counted from the right edge, the one before it from the left
                // and the one after it from the bottom. The three are separate keys with the same
                // default, so changing one must not move the others.
                return QVariant(r.roomRightSplitterSeparatorPosFromRightForPresentationMode());
            },
            [](SettingsRepository& r) {
                r.setRoomRightSplitterSeparatorPosFromRightForPresentationMode(4242);
            },
            QVariant(4242) },
        { "RoomChatlogSplitterSeparatorPosFromBottomForPresentationMode",
            SettingsKey::RoomChatlogSplitterSeparatorPosFromBottomForPresentationMode,
            "room_chatlog_splitter_separator_pos_from_bottom_for_presentation_mode", SettingsArea::Root,
            QVariant(0),
            [](SettingsRepository& r) {
                return QVariant(r.roomChatlogSplitterSeparatorPosFromBottomForPresentationMode());
            },
            [](SettingsRepository& r) {
                // Stored as a plain number with no check against a window's size: 4242 has to come
                // back as it went in.
                r.setRoomChatlogSplitterSeparatorPosFromBottomForPresentationMode(4242);
            },
            QVariant(4242) },
        { "CoachAllRoomsTab", SettingsKey::CoachAllRoomsTab, "ui/read_coach_popups/all_rooms_tab",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsAllRoomsTab()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsAllRoomsTab(); }, QVariant(true) },
        { "CoachSearchRooms", SettingsKey::CoachSearchRooms, "ui/read_coach_popups/search_rooms",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsSearchRooms()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsSearchRooms(); }, QVariant(true) },
        { "CoachHomeButton", SettingsKey::CoachHomeButton, "ui/read_coach_popups/home_button",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsHomeButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsHomeButton(); }, QVariant(true) },
        { "CoachActiveRoomsNode", SettingsKey::CoachActiveRoomsNode, "ui/read_coach_popups/active_rooms_node",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsActiveRoomsNode()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsActiveRoomsNode(); }, QVariant(true) },
        { "CoachTalkingNow", SettingsKey::CoachTalkingNow, "ui/read_coach_popups/talking_now",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsTalkingNow()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsTalkingNow(); }, QVariant(true) },
        { "CoachRoomToggleAudioButton", SettingsKey::CoachRoomToggleAudioButton,
            "ui/read_coach_popups/room_toggle_audio_button", SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRoomToggleAudioButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRoomToggleAudioButton(); }, QVariant(true) },
        { "CoachRoomToggleVideoButton", SettingsKey::CoachRoomToggleVideoButton,
            "ui/read_coach_popups/room_toggle_video_button", SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRoomToggleVideoButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRoomToggleVideoButton(); }, QVariant(true) },
        { "CoachFollowRoomButton", SettingsKey::CoachFollowRoomButton,
            "ui/read_coach_popups/follow_room_button", SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsFollowRoomButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsFollowRoomButton(); }, QVariant(true) },
        { "CoachRoomMemberList", SettingsKey::CoachRoomMemberList, "ui/read_coach_popups/room_member_list",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRoomMemberList()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRoomMemberList(); }, QVariant(true) },
        { "CoachRoomChatlog", SettingsKey::CoachRoomChatlog, "ui/read_coach_popups/room_chatlog",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRoomChatlog()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRoomChatlog(); }, QVariant(true) },
        { "CoachWaitingList", SettingsKey::CoachWaitingList, "ui/read_coach_popups/waiting_list",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsWaitingList()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsWaitingList(); }, QVariant(true) },
        { "CoachMicButton", SettingsKey::CoachMicButton, "ui/read_coach_popups/mic_button",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsMicButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsMicButton(); }, QVariant(true) },
        { "CoachRoomMenuButton", SettingsKey::CoachRoomMenuButton, "ui/read_coach_popups/room_menu_button",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRoomMenuButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRoomMenuButton(); }, QVariant(true) },
        { "CoachRoomTitleInActiveRooms", SettingsKey::CoachRoomTitleInActiveRooms,
            "ui/read_coach_popups/room_title_in_active_rooms", SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRoomTitleInActiveRooms()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRoomTitleInActiveRooms(); }, QVariant(true) },
        { "CoachRearrangeVideoByDnd", SettingsKey::CoachRearrangeVideoByDnd,
            "ui/read_coach_popups/rearrange_video_by_dnd", SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRearrangeVideoByDnd()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRearrangeVideoByDnd(); }, QVariant(true) },
        { "CoachImAddZulButton", SettingsKey::CoachImAddZulButton, "ui/read_coach_popups/im_add_zul_button",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsImAddZulButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsImAddZulButton(); }, QVariant(true) },
        { "CoachRecentsNode", SettingsKey::CoachRecentsNode, "ui/read_coach_popups/recents_node",
            SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsRecentsNode()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsRecentsNode(); }, QVariant(true) },
        { "CoachImProfilePicture", SettingsKey::CoachImProfilePicture,
            "ui/read_coach_popups/im_profile_picture", SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsImProfilePicture()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsImProfilePicture(); }, QVariant(true) },
        { "CoachImSendGiftButton", SettingsKey::CoachImSendGiftButton,
            "ui/read_coach_popups/im_send_gift_button", SettingsArea::Common, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.readCoachPopupsImSendGiftButton()); },
            [](SettingsRepository& r) { r.setReadCoachPopupsImSendGiftButton(); }, QVariant(true) },
        { "MuteSpeakerOnRoomJoinEnabled", SettingsKey::MuteSpeakerOnRoomJoinEnabled,
            "mute_speaker_on_room_join_enabled", SettingsArea::Root, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.muteSpeakerOnRoomJoinEnabled()); },
            [](SettingsRepository& r) { r.setMuteSpeakerOnRoomJoinEnabled(!true); }, QVariant(!true) },
        { "MutedSpeakerOnRoomJoinNotificationAllowed", SettingsKey::MutedSpeakerOnRoomJoinNotificationAllowed,
            "muted_speaker_on_room_join_notification_allowed", SettingsArea::Root, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.mutedSpeakerOnRoomJoinNotificationAllowed()); },
            [](SettingsRepository& r) { r.setMutedSpeakerOnRoomJoinNotificationAllowed(!true); },
            QVariant(!true) },
        { "StartAppDefaultChanged", SettingsKey::StartAppDefaultChanged, "core/start_app_default_changed",
            SettingsArea::Root, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.startAppDefaultChanged()); },
            [](SettingsRepository& r) { r.setStartAppDefaultChanged(); }, QVariant(true) },
        { "MicHotkey", SettingsKey::MicHotkey, "core/mic_hotkey", SettingsArea::User, QVariant(0x5000021),
            [](SettingsRepository& r) { return QVariant(r.micHotkey()); },
            [](SettingsRepository& r) { r.setMicHotkey(4242); }, QVariant(4242) },
        { "SetStatusAwayAfterInactivity", SettingsKey::SetStatusAwayAfterInactivity,
            "core/set_status_away_after_inactivity", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.setStatusAwayAfterInactivity()); },
            [](SettingsRepository& r) { r.setSetStatusAwayAfterInactivity(!true); }, QVariant(!true) },
        { "DetachedVideoWindowSize", SettingsKey::DetachedVideoWindowSize, "core/detached_video_window_size",
            SettingsArea::User, QVariant(1),
            [](SettingsRepository& r) { return QVariant(r.detachedVideoWindowSize()); },
            [](SettingsRepository& r) { r.setDetachedVideoWindowSize(4242); }, QVariant(4242) },
        { "AutoPublishWebcamInRoom", SettingsKey::AutoPublishWebcamInRoom, "core/auto_publish_webcam_in_room",
            SettingsArea::User, QVariant(),
            [](SettingsRepository& r) { return optionalToVariant(r.autoPublishWebcamInRoom()); },
            [](SettingsRepository& r) { r.setAutoPublishWebcamInRoom(false); }, QVariant(false) },
        { "AutoOpenVideosInChatRoom", SettingsKey::AutoOpenVideosInChatRoom,
            "core/auto_open_videos_in_chat_room", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.autoOpenVideosInChatRoom()); },
            [](SettingsRepository& r) { r.setAutoOpenVideosInChatRoom(!true); }, QVariant(!true) },
        { "AutoOpenedVideosInChatRoomCount", SettingsKey::AutoOpenedVideosInChatRoomCount,
            "core/auto_opened_videos_in_chat_room_count", SettingsArea::User, QVariant(3),
            [](SettingsRepository& r) { return QVariant(r.autoOpenedVideosInChatRoomCount()); },
            [](SettingsRepository& r) { r.setAutoOpenedVideosInChatRoomCount(4242); }, QVariant(4242) },
        { "DailyCheckInClosedOn", SettingsKey::DailyCheckInClosedOn, "ui/daily_check_in_closed_on",
            SettingsArea::User, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.dailyCheckInClosedOn()); },
            [](SettingsRepository& r) { r.setDailyCheckInClosedOn(QStringLiteral("2026-12-31")); },
            QVariant(QStringLiteral("2026-12-31")) },
        { "ZulPriorityForAutoOpenedVideo", SettingsKey::ZulPriorityForAutoOpenedVideo,
            "core/zul_priority_for_auto_opened_video", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.zulPriorityForAutoOpenedVideo()); },
            [](SettingsRepository& r) { r.setZulPriorityForAutoOpenedVideo(!true); }, QVariant(!true) },
        { "NotifyWhenMuted", SettingsKey::NotifyWhenMuted, "notify_when_muted", SettingsArea::User,
            QVariant(true), [](SettingsRepository& r) { return QVariant(r.notifyWhenMuted()); },
            [](SettingsRepository& r) { r.setNotifyWhenMuted(!true); }, QVariant(!true) },
        { "RoomSystemMessagesFilter", SettingsKey::RoomSystemMessagesFilter,
            "core/room_system_messages_filter", SettingsArea::User, QVariant(23),
            [](SettingsRepository& r) { return QVariant(r.roomSystemMessagesFilter()); },
            [](SettingsRepository& r) { r.setRoomSystemMessagesFilter(4242); }, QVariant(4242) },
        { "WordsToHighlightInRoom", SettingsKey::WordsToHighlightInRoom, "core/words_to_highlight_in_room",
            SettingsArea::User, QVariant(QStringList()),
            [](SettingsRepository& r) { return QVariant(r.wordsToHighlightInRoom()); },
            [](SettingsRepository& r) {
                // Neither word is empty, and that matters: the getter leaves empty words out, so a
                // list containing one would come back shorter than it was stored and the
                // comparison would fail although the write was right.
                r.setWordsToHighlightInRoom(QStringList { QStringLiteral("a"), QStringLiteral("b") });
            },
            QVariant(QStringList { QStringLiteral("a"), QStringLiteral("b") }) },
        { "DoubleClickToDetachIm", SettingsKey::DoubleClickToDetachIm, "core/double_click_to_detach_im",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.doubleClickToDetachIm()); },
            [](SettingsRepository& r) { r.setDoubleClickToDetachIm(!true); }, QVariant(!true) },
        { "OnlineSortingMode", SettingsKey::OnlineSortingMode, "core/online_sorting_mode", SettingsArea::User,
            QVariant(1), [](SettingsRepository& r) { return QVariant(r.onlineSortingMode()); },
            [](SettingsRepository& r) { r.setOnlineSortingMode(4242); }, QVariant(4242) },
        { "OfflineZulsIsVisible", SettingsKey::OfflineZulsIsVisible, "core/offline_zuls_is_visible",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.offlineZulsIsVisible()); },
            [](SettingsRepository& r) { r.setOfflineZulsIsVisible(!true); }, QVariant(!true) },
        { "RecentFilter", SettingsKey::RecentFilter, "core/recent_filter", SettingsArea::User, QVariant(1),
            [](SettingsRepository& r) { return QVariant(r.recentFilter()); },
            [](SettingsRepository& r) { r.setRecentFilter(4242); }, QVariant(4242) },
        { "ChatlogAvatarsVisible", SettingsKey::ChatlogAvatarsVisible, "chatlog_avatars_visible",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.chatlogAvatarsVisible()); },
            [](SettingsRepository& r) { r.setChatlogAvatarsVisible(!true); }, QVariant(!true) },
        { "ChatlogFontSizePx", SettingsKey::ChatlogFontSizePx, "chatlog_font_size_px", SettingsArea::User,
            QVariant(15), [](SettingsRepository& r) { return QVariant(r.chatlogFontSizePx()); },
            [](SettingsRepository& r) { r.setChatlogFontSizePx(4242); }, QVariant(4242) },
        { "ChatlogMessageGroupsSpacing", SettingsKey::ChatlogMessageGroupsSpacing,
            "chatlog_message_groups_spacing", SettingsArea::User, QVariant(8),
            [](SettingsRepository& r) { return QVariant(r.chatlogMessageGroupsSpacing()); },
            [](SettingsRepository& r) { r.setChatlogMessageGroupsSpacing(4242); }, QVariant(4242) },
        { "ChatlogBlurPolicy", SettingsKey::ChatlogBlurPolicy, "chatlog_blur_policy", SettingsArea::User,
            QVariant(0), [](SettingsRepository& r) { return QVariant(r.chatlogBlurPolicy()); },
            [](SettingsRepository& r) { r.setChatlogBlurPolicy(2); }, QVariant(2) },
        { "ShowIncomingMessagesInBlack", SettingsKey::ShowIncomingMessagesInBlack,
            "show_incoming_messages_in_black", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.showIncomingMessagesInBlack()); },
            [](SettingsRepository& r) { r.setShowIncomingMessagesInBlack(!true); }, QVariant(!true) },
        { "MyTextColor", SettingsKey::MyTextColor, "my_text_color", SettingsArea::User, QVariant(),
            [](SettingsRepository& r) { return optionalToVariant(r.myOutgoingTextColor()); },
            [](SettingsRepository& r) { r.setMyOutgoingTextColor(QColor(10, 20, 30)); },
            QVariant(QColor(10, 20, 30)) },
        { "ShowCrownPoints", SettingsKey::ShowCrownPoints, "core/show_crown_points", SettingsArea::User,
            QVariant(true), [](SettingsRepository& r) { return QVariant(r.showCrownPoints()); },
            [](SettingsRepository& r) { r.setShowCrownPoints(!true); }, QVariant(!true) },
        { "ShowRecentGifts", SettingsKey::ShowRecentGifts, "core/show_recent_gifts", SettingsArea::User,
            QVariant(true), [](SettingsRepository& r) { return QVariant(r.showRecentGifts()); },
            [](SettingsRepository& r) { r.setShowRecentGifts(!true); }, QVariant(!true) },
        { "PrivateRoomsJoinWithVideo", SettingsKey::PrivateRoomsJoinWithVideo,
            "private_rooms_join_with_video", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.privateRoomsJoinWithVideo()); },
            [](SettingsRepository& r) { r.setPrivateRoomsJoinWithVideo(!true); }, QVariant(!true) },
        { "PrivateRoomsMuteMic", SettingsKey::PrivateRoomsMuteMic, "private_rooms_mute_mic",
            SettingsArea::User, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.privateRoomsMuteMic()); },
            [](SettingsRepository& r) { r.setPrivateRoomsMuteMic(!false); }, QVariant(!false) },
        { "PrivateRoomsAlwaysShowVideoPreview", SettingsKey::PrivateRoomsAlwaysShowVideoPreview,
            "private_rooms_always_show_video_preview", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.privateRoomsAlwaysShowVideoPreview()); },
            [](SettingsRepository& r) { r.setPrivateRoomsAlwaysShowVideoPreview(!true); }, QVariant(!true) },
        { "NotificationZulComesOnline", SettingsKey::NotificationZulComesOnline,
            "core/notification_zul_comes_online", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.notificationZulComesOnline()); },
            [](SettingsRepository& r) { r.setNotificationZulComesOnline(!true); }, QVariant(!true) },
        { "NotificationSendIm", SettingsKey::NotificationSendIm, "core/notification_send_im",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.notificationSendIm()); },
            [](SettingsRepository& r) { r.setNotificationSendIm(!true); }, QVariant(!true) },
        { "NotificationSendFile", SettingsKey::NotificationSendFile, "core/notification_send_file",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.notificationSendFile()); },
            [](SettingsRepository& r) { r.setNotificationSendFile(!true); }, QVariant(!true) },
        { "NotificationHighlightedWordUsed", SettingsKey::NotificationHighlightedWordUsed,
            "core/notification_highlighted_word_used", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.notificationHighlightedWordUsed()); },
            [](SettingsRepository& r) { r.setNotificationHighlightedWordUsed(!true); }, QVariant(!true) },
        { "PlaySoundIm", SettingsKey::PlaySoundIm, "core/play_sound_im", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.playSoundIm()); },
            [](SettingsRepository& r) { r.setPlaySoundIm(!true); }, QVariant(!true) },
        { "PlaySoundReceiveIm", SettingsKey::PlaySoundReceiveIm, "core/play_sound_receive_im",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.playSoundReceiveIm()); },
            [](SettingsRepository& r) { r.setPlaySoundReceiveIm(!true); }, QVariant(!true) },
        { "PlaySoundZulComesOnline", SettingsKey::PlaySoundZulComesOnline, "core/play_sound_zul_comes_online",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.playSoundZulComesOnline()); },
            [](SettingsRepository& r) { r.setPlaySoundZulComesOnline(!true); }, QVariant(!true) },
        { "PlaySoundZulGoesOffline", SettingsKey::PlaySoundZulGoesOffline, "core/play_sound_zul_goes_offline",
            SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.playSoundZulGoesOffline()); },
            [](SettingsRepository& r) { r.setPlaySoundZulGoesOffline(!true); }, QVariant(!true) },
        { "PlaySoundHighlightedWord", SettingsKey::PlaySoundHighlightedWord,
            "core/play_sound_highlighted_word", SettingsArea::User, QVariant(true),
            [](SettingsRepository& r) { return QVariant(r.playSoundHighlightedWord()); },
            [](SettingsRepository& r) { r.setPlaySoundHighlightedWord(!true); }, QVariant(!true) },
        { "StopAllSoundsWhenInChatRoom", SettingsKey::StopAllSoundsWhenInChatRoom,
            "core/stop_all_sounds_when_in_chat_room", SettingsArea::User, QVariant(false),
            [](SettingsRepository& r) { return QVariant(r.stopAllSoundsWhenInChatRoom()); },
            [](SettingsRepository& r) { r.setStopAllSoundsWhenInChatRoom(!false); }, QVariant(!false) },
        { "RoomMicButtonMode", SettingsKey::RoomMicButtonMode, "room_mic_button_mode", SettingsArea::Root,
            QVariant(), [](SettingsRepository& r) { return micModeToVariant(r.roomMicButtonMode()); },
            [](SettingsRepository& r) { r.setRoomMicButtonMode(RoomMicButtonMode::LockMic); }, QVariant(1) },
        { "JoinAsInvisible", SettingsKey::JoinAsInvisible, "core/join_as_invisible", SettingsArea::Root,
            QVariant(), [](SettingsRepository& r) { return optionalToVariant(r.joinAsInvisible()); },
            [](SettingsRepository& r) { r.setJoinAsInvisible(false); }, QVariant(false) },
        { "ChatlogImageDir", SettingsKey::ChatlogImageDir, "chatlog_image_dir", SettingsArea::Root,
            QVariant(QString()), [](SettingsRepository& r) { return QVariant(r.chatlogImageDir()); },
            [](SettingsRepository& r) { r.setChatlogImageDir(QStringLiteral("some text")); },
            QVariant(QStringLiteral("some text")) },
        { "SelectedAudioInputDevice", SettingsKey::SelectedAudioInputDevice,
            "core/selected_audio_input_device", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.selectedAudioInputDevice()); },
            [](SettingsRepository& r) { r.setSelectedAudioInputDevice(QStringLiteral("some text")); },
            QVariant(QStringLiteral("some text")) },
        { "SelectedAudioOutputDevice", SettingsKey::SelectedAudioOutputDevice,
            "core/selected_audio_output_device", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.selectedAudioOutputDevice()); },
            [](SettingsRepository& r) { r.setSelectedAudioOutputDevice(QStringLiteral("some text")); },
            QVariant(QStringLiteral("some text")) },
        { "SelectedVideoCaptureDevice", SettingsKey::SelectedVideoCaptureDevice,
            "core/selected_video_capture_device", SettingsArea::Root, QVariant(QString()),
            [](SettingsRepository& r) { return QVariant(r.selectedVideoCaptureDevice()); },
            [](SettingsRepository& r) { r.setSelectedVideoCaptureDevice(QStringLiteral("some text")); },
            QVariant(QStringLiteral("some text")) },
    };
    // The reference stays good for the rest of the program, so the tests can loop over the rows
    // without copying them and their functions.
    return cases;
}

// Every test starts and ends without a settings file.
template <typename Base> class SettingsFileFixture : public Base
{
protected:
    // The base is a template parameter so that the plain tests and those that run once per row get
    // the same cleaning. It is done before a test as well as after, because a run that was broken
    // off may have left a file whose values would be taken for defaults.
    void SetUp() override { removeSettingsFile(); }
    // Runs after a failed assertion too, so a failing test does not pass its values on to the next
    // one.
    void TearDown() override { removeSettingsFile(); }
};

using SettingsKeysTest = SettingsFileFixture<::testing::Test>;
using SettingsCatalogueKey = SettingsFileFixture<::testing::TestWithParam<KeyCase>>;

// Compares the row with the store's table directly and opens no repository, so a wrong key or area
// is reported as such and not as a value that reads wrongly. Together with the completeness check
// below it covers both directions: from the row to the table here, from the table to the rows
// there.
TEST_P(SettingsCatalogueKey, MatchesTheStoreTable)
{
    const KeyCase& c = GetParam();
    const SettingsKeyInfo& info = settingsKeyInfo(c.id);
    EXPECT_EQ(info.key, QString::fromLatin1(c.key));
    EXPECT_EQ(info.area, c.area);
    // A row describes one value with one getter, so its id must not belong to a group of keys.
    EXPECT_FALSE(info.isGroup);
}

// Shows what a new user of a new installation gets. No setter is called, so the defaults come from
// the store's side and are compared with those written in the rows. The getters must not create
// anything either: InstallId, for one, still reads as an empty text here, since only
// ensureInstallId() makes one.
TEST_P(SettingsCatalogueKey, ReadsItsDefaultOnAFreshStore)
{
    const KeyCase& c = GetParam();
    auto repo = makeRepository();
    // With a user set, the per-user getters look for that user's keys and find none. The case with
    // no user at all, which also gives defaults, has its own test further down.
    repo->setCurrentUserId(7);
    // The one row whose default cannot be seen through a repository: opening it on a new file
    // already brings the revision up to the current one. The row's 0 is what a file without the
    // key means, so the expected value is replaced here and the row is left as it is.
    const QVariant expected = c.id == SettingsKey::SettingsRevisionNumber
        ? QVariant(SettingsMigration::kCurrentRevision)
        : c.defaultValue;
    EXPECT_TRUE(sameVariant(c.get(*repo), expected));
}

// Makes a test of each TEST_P above for each row, named after the row, so one wrong key fails
// under its own name and does not hide the rest. A new row in keyCases() is picked up without a
// change here.
INSTANTIATE_TEST_SUITE_P(Catalogue, SettingsCatalogueKey, ::testing::ValuesIn(keyCases()),
    testsupport::rowNamedBy(&KeyCase::name));

// Guards against a key that is added to the store and forgotten here. It walks the store's table
// and asks for a row for each plain key, so a new plain key fails this test until keyCases() has
// one. It also checks two rules of the table itself: how groups are marked, and that no two
// entries share a place.
TEST_F(SettingsKeysTest, EveryPlainKeyOfTheStoreTableIsInTheCatalogue)
{
    // The ids are kept as int because a QSet needs a hash function for its elements, which int
    // has.
    QSet<int> covered;
    for (const KeyCase& c : keyCases())
        covered.insert(static_cast<int>(c.id));
    // Full keys met so far, with the area's prefix, to find two entries that would overwrite each
    // other.
    QSet<QString> physical;
    for (const SettingsKeyInfo& info : settingsKeyTable()) {
        // Every plain key has a getter under test; groups are covered by their own tests.
        EXPECT_TRUE(info.isGroup || covered.contains(static_cast<int>(info.id))) << info.key.toStdString();
        // Comparing the two conditions for equality checks both ways at once: a group whose key
        // lacks the final slash fails, and so does a plain key that ends in one. The slash is
        // needed for a group because its members' names are added straight after it.
        EXPECT_EQ(info.isGroup, info.key.endsWith(QLatin1Char('/'))) << info.key.toStdString();
        // Full keys are compared, not the short ones of the table: the same short key in two areas
        // is no clash as long as the areas put it in different places. One user id is enough,
        // since it has the same part in each per-user key.
        const QString key = settingsPhysicalKey(info.area, info.key, 1);
        EXPECT_FALSE(physical.contains(key)) << "duplicate " << key.toStdString();
        physical.insert(key);
    }
}

// Writes the whole catalogue in one go and then checks two things per row: that the value lies at
// the place its area demands, and that a new repository reads it back. The first repository lives
// in a block of its own, so it has ended before the reading starts and cannot answer from memory.
TEST_F(SettingsKeysTest, EveryKeyIsStoredUnderItsAreaAndSurvivesARestart)
{
    {
        auto repo = makeRepository();
        // Has to come before the setters: with no current user the per-user ones would write
        // nothing.
        repo->setCurrentUserId(1);
        for (const KeyCase& c : keyCases()) {
            // Rows that can only be read have an empty function here and are left out; the second
            // loop skips the same rows.
            if (c.set)
                c.set(*repo);
        }
    }
    // The file is read in two ways: directly for the place of a key, and through a repository for
    // its typed value. A key written and read under the same wrong name would pass the second
    // check but not the first.
    auto reader = fileReader();
    auto repo = makeRepository();
    repo->setCurrentUserId(1);
    for (const KeyCase& c : keyCases()) {
        if (!c.set)
            continue;
        SCOPED_TRACE(c.name);
        // The user id in the full key must be the one set before writing. MicHotkey, for example,
        // is a User key with the text core/mic_hotkey, so for user 1 it is looked for at
        // user_settings/1/core/mic_hotkey. The same key with a different id would be another
        // user's value and is not found.
        EXPECT_TRUE(reader->contains(settingsPhysicalKey(c.area, QString::fromLatin1(c.key), 1)));
        // Type and value both have to survive. An ini file holds text, so a stored false comes
        // back from it as characters, and the getter has to turn them into a bool again before the
        // comparison succeeds.
        EXPECT_TRUE(sameVariant(c.get(*repo), c.stored));
    }
}

// Follows two users through one repository without a restart. User 1 writes the whole catalogue,
// then user 2 reads it: MicHotkey has to be back at its default 0x5000021, while LastLoggedUid, a
// Root key, still gives the 4242 that was written under user 1.
TEST_F(SettingsKeysTest, PerUserKeysAreKeptApartPerUser)
{
    auto repo = makeRepository();
    repo->setCurrentUserId(1);
    for (const KeyCase& c : keyCases()) {
        if (c.set)
            c.set(*repo);
    }
    repo->setCurrentUserId(2);
    for (const KeyCase& c : keyCases()) {
        // A row without a setter has no stored value to compare with.
        if (!c.set)
            continue;
        SCOPED_TRACE(c.name);
        // Root and common keys are shared; per-user keys start again from their default.
        EXPECT_TRUE(sameVariant(c.get(*repo), c.area == SettingsArea::User ? c.defaultValue : c.stored));
    }
    // Changing the user only changes which keys are looked at. The values of user 1 must still be
    // there after the visit to user 2, and reading defaults as user 2 must not have overwritten
    // them.
    repo->setCurrentUserId(1);
    for (const KeyCase& c : keyCases()) {
        // Shared values were already compared while user 2 was current, so only the per-user ones
        // are left to check.
        if (c.set && c.area == SettingsArea::User) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(sameVariant(c.get(*repo), c.stored));
        }
    }
}

// Covers the time before a sign-in and after a sign-out. Per-user setters may be called then
// without harm to the file: the value is dropped, the getter goes on giving the default, and
// nothing is kept for whoever signs in next.
TEST_F(SettingsKeysTest, WithoutCurrentUserPerUserKeysReadDefaultsAndAreNotWritten)
{
    auto repo = makeRepository();
    // The test rests on this: a repository on a new file has no current user. If it had one, the
    // writes below would be kept and the later checks would fail for the wrong reason.
    ASSERT_FALSE(repo->hasCurrentUser());
    for (const KeyCase& c : keyCases()) {
        // Only per-user setters are called. Root and Common values are written without a user as
        // well and would say nothing about this rule.
        if (c.set && c.area == SettingsArea::User)
            c.set(*repo);
    }
    for (const KeyCase& c : keyCases()) {
        if (c.area != SettingsArea::User)
            continue;
        SCOPED_TRACE(c.name);
        // Had a setter kept its value in memory only, the file would stay empty but the getter
        // would give the new value. This check rules that out, and the search of the file after it
        // covers the opposite case.
        EXPECT_TRUE(sameVariant(c.get(*repo), c.defaultValue));
    }
    // Nothing of a user reached the file, under any id.
    EXPECT_FALSE(settingsFileBytes().contains("user_settings"));
    // Dropping the current user (a negative id) hides a user's values again.
    repo->setCurrentUserId(3);
    // Now the values are really stored, for user 3. Without this step the defaults read further
    // down would prove nothing, since there would be no values to hide.
    for (const KeyCase& c : keyCases()) {
        if (c.set && c.area == SettingsArea::User)
            c.set(*repo);
    }
    // A negative id means no user and does not name one, so hasCurrentUser() turns false. User 3's
    // values are not asked for any more, and the getters fall back to the defaults just as they
    // did before a user was set.
    repo->setCurrentUserId(-1);
    EXPECT_FALSE(repo->hasCurrentUser());
    for (const KeyCase& c : keyCases()) {
        if (c.area == SettingsArea::User) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(sameVariant(c.get(*repo), c.defaultValue));
        }
    }
}

// The range is enforced when the value is read, so a file that was edited by hand, or holds a
// number this program does not know, still gives a policy that callers can handle.
TEST_F(SettingsKeysTest, ABlurPolicyOutsideTheThreeReadsAsTheDefault)
{
    // The full key is built for user 4, the same id that is made current before reading. With two
    // different ids each row would read the default, and the first two would fail.
    const QString key = settingsPhysicalKey(SettingsArea::User, QStringLiteral("chatlog_blur_policy"), 4);
    // Each pair is the value in the file and the value read from it. 2 and 1 lie within 0 to 2 and
    // come back as they are. 3 and -1 are one step outside at either end and give 0, and so does
    // "two", a text that is no number. A file that holds 0 needs no row, as it could not be told
    // from the default.
    for (const auto& [stored, read] : std::vector<std::pair<QVariant, int>> {
             { 2, 2 }, { 1, 1 }, { 3, 0 }, { -1, 0 }, { QStringLiteral("two"), 0 } }) {
        SCOPED_TRACE(stored.toString().toStdString());
        // Written past the repository, so the outcome depends on the getter alone and not on what
        // setChatlogBlurPolicy() would accept. The reader is a temporary and is gone at the end of
        // the statement, before the repository opens the file.
        fileReader()->setValue(key, stored);
        // A new repository for each pair, so that no value read for the pair before can be handed
        // out again.
        auto repo = makeRepository();
        repo->setCurrentUserId(4);
        EXPECT_EQ(repo->chatlogBlurPolicy(), read);
    }
}

} // namespace
