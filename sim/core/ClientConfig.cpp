/*
 * Builds the client's local configuration as JSON on one base address and puts it on disk.
 * writeClientConfiguration() is the outer step: it calls clientConfiguration(), which embeds the
 * result of bootstrapDocument(), and saves the JSON and a small environment file through
 * saveFile(). bootstrapForSet() and bootstrapSetOf() work on a finished bootstrap text and on an
 * endpoint address, so an answer can differ by endpoint set. The functions here keep no state of
 * their own between calls.
 */
#include "sim/core/ClientConfig.h"

#include "sim/core/AnalyticsCollector.h"
#include "sim/core/AttributionService.h"
#include "sim/core/AuthKitService.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

namespace sim {

namespace {

// Page keys served by the one page template (/pages/<key>).
const char* const kPageKeys[] = {
    "home_dashboard_url",
    "leaderboard_url",
    "props_rewards_url",
    "discover_url",
    "user_miniprofile_url",
    "create_my_room_url",
    "daily_check_in_page_url",
    "vgifts",
    "get_sticker_self",
    "received_vgift_info",
    "buy_credits_url",
    "buy_vgift_sub",
    "upgrade_subscription_url",
    "upgrade_room_url",
    "sign_up_url",
    "support_url",
    "support_sqsa_url",
    "reset_password_url",
    "terms_of_service_url",
    "edit_profile_url",
    "edit_my_room_url",
    "report_bug_url",
    "mpt_url",
    "room_ratings_url",
    "etiquette_url",
    "about_vgifts_url",
    "download_bv_webpage_url",
    "kv_otl_webpage",
    "branch_desktop_fallback_url",
};

// Writes all of `bytes` or leaves the old file as it was: the data goes to a temporary file, and
// the target is replaced in commit(). After a failed open or a short write commit() is not
// reached, and QSaveFile drops its temporary file when it goes out of scope. `error` must point to
// a string; it is written on failure alone.
bool saveFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}

} // namespace

// Paths begin with "/", so a `base` with a trailing slash would give doubled slashes. Bracketed
// names such as [LANG] stay in the text as they are; nothing here fills them in.
QJsonObject bootstrapDocument(const QString& base, bool showKvOtlPage)
{
    const QString lkLang = QStringLiteral("?lk=[LK]&lang=[LANG]");
    QJsonObject b;
    b.insert(QStringLiteral("websvc_url"), base + QStringLiteral("/ws/mobile/"));
    b.insert(QStringLiteral("room_history_url"), base + QStringLiteral("/"));
    b.insert(QStringLiteral("livesearch_url"), base);
    b.insert(QStringLiteral("url_reputation_service_url"), base + QStringLiteral("/validate/v1"));
    b.insert(QStringLiteral("image_upload_url"), base + QStringLiteral("/upload/base/"));
    // Public upload key of the simulated image service; not a secret.
    b.insert(QStringLiteral("qvrmo_jgehlm_biixfo_ucz_k8"), QStringLiteral("0123456789abcdef0123"));
    b.insert(QStringLiteral("client_webapp_url"), base + QStringLiteral("/client/"));
    b.insert(QStringLiteral("report_room_url"),
        base + QStringLiteral("/client/desktop/api/report/group?lang=[LANG]&bn=[BN]&ct=[CT]&ek=[LK]"));
    b.insert(QStringLiteral("report_user_url"),
        base + QStringLiteral("/client/desktop/api/report/profile?lang=[LANG]&bn=[BN]&ct=[CT]&ek=[LK]"));
    b.insert(QStringLiteral("daily_check_in_api_url"),
        base
            + QStringLiteral(
                "/rewards/api/wallet/streak/"
                "dailyCheckIn?lang=[LANG]&ver=[VER]&bn=[CLIENT_BUILD]&ct=[CLIENT_TYPE]&lk=[LK]"));
    // The daily check-in is on here (the client's own default is off); "checkin" sets its answer.
    b.insert(QStringLiteral("daily_check_in_enabled"), true);
    b.insert(QStringLiteral("new_rewards_enabled"), false);
    // The navigation panel's rewards button shows (the client's own default hides it).
    b.insert(QStringLiteral("main_props_btn_enabled"), true);
    // These three count seconds: 20 minutes, one hour and 10 minutes.
    b.insert(QStringLiteral("reg_nag_delay_before_first_sec"), 1200);
    b.insert(QStringLiteral("reg_nag_delay_between_latter_sec"), 3600);
    b.insert(QStringLiteral("reg_nag_idle_sec"), 600);
    b.insert(QStringLiteral("download_tracker_url"),
        base + QStringLiteral("/reg/ControllerServlet?RequestId=Register.DLTracker"));
    b.insert(QStringLiteral("json_file_versions"), base + QStringLiteral("/manifests/versions.json"));
    b.insert(QStringLiteral("achievements_json_url"), base + QStringLiteral("/manifests/achievements.json"));
    b.insert(QStringLiteral("stickers_json_url"), base + QStringLiteral("/manifests/stickers.json"));
    b.insert(QStringLiteral("flair_icon_url"), base + QStringLiteral("/manifests/flairs.json"));
    b.insert(QStringLiteral("gift_icon_url"), base + QStringLiteral("/manifests/gifts.json"));
    b.insert(QStringLiteral("big_spenders_json_url"), base + QStringLiteral("/f/files/adornments.json"));
    b.insert(QStringLiteral("assets_domain"), base + QStringLiteral("/assets/"));
    b.insert(QStringLiteral("group_image_url_v2"),
        base + QStringLiteral("/pictures/group/size[SIZE]/[IMAGE_NAME]"));
    b.insert(QStringLiteral("private_group_image_url"),
        base + QStringLiteral("/pictures/private/size[SIZE]/[IMAGE_NAME]"));
    b.insert(QStringLiteral("profile_image_url_v2"),
        base + QStringLiteral("/pictures/user/size[SIZE]/[IMAGE_NAME]"));
    b.insert(QStringLiteral("youtube_search_videos_api_url"),
        base + QStringLiteral("/client/youtube/v3/search?lang=[LANG]&ver=[VER]&bn=[BN]&ct=[CT]&lk=[LK]"));
    b.insert(QStringLiteral("youtube_most_popular_api_url"),
        base + QStringLiteral("/client/youtube/v3/videos?lang=[LANG]&ver=[VER]&bn=[BN]&ct=[CT]&lk=[LK]"));
    b.insert(QStringLiteral("youtube_player_url"), base + QStringLiteral("/yt/player.html"));
    b.insert(QStringLiteral("advert_config_url"), base + QStringLiteral("/ads/config.json"));
    b.insert(QStringLiteral("big_query_api_url"), base + QStringLiteral("/bq/v2/core"));
    b.insert(QStringLiteral("backend_app_url"), base);
    b.insert(QStringLiteral("qos_url"), base + QStringLiteral("/qos/client"));
    b.insert(QStringLiteral("apple_redirect_url"), base + QStringLiteral("/_auth/apple"));
    b.insert(QStringLiteral("facebook_redirect_url"), base + QStringLiteral("/_auth/facebook"));
    b.insert(QStringLiteral("linkcheck_url"), base + QStringLiteral("/pages/linkcheck?url=[URL]"));
    // A page key doubles as the last part of its path: "support_url" becomes base +
    // "/pages/support_url?lk=[LK]&lang=[LANG]". insert() replaces the value of a key that is
    // already there, so user_miniprofile_url, which gets its plain address below, must stay after
    // this loop.
    for (const char* key : kPageKeys) {
        const QString k = QString::fromLatin1(key);
        b.insert(k, base + QStringLiteral("/pages/") + k + lkLang);
    }
    // The client adds the mini-profile's query items itself.
    b.insert(QStringLiteral("user_miniprofile_url"), base + QStringLiteral("/pages/user_miniprofile_url"));
    // Joined with + and not with arg(), which would replace the "%1" that this address carries.
    b.insert(QStringLiteral("user_fullprofile_url"),
        base + QStringLiteral("/pages/user_fullprofile_url?nickname=%1&lk=[LK]&lang=[LANG]"));
    b.insert(QStringLiteral("room_profile_url"),
        base + QStringLiteral("/pages/room_profile_url?room=%1&lk=[LK]&lang=[LANG]"));
    b.insert(QStringLiteral("privacy_policy_url"), base + QStringLiteral("/pages/privacy_policy_url"));
    b.insert(QStringLiteral("big_spenders_learn_more_url"),
        base + QStringLiteral("/pages/big_spenders_learn_more_url"));
    b.insert(QStringLiteral("protos"), QJsonArray { QStringLiteral("sim") });
    b.insert(QStringLiteral("secure_protos"), QJsonArray {});
    b.insert(QStringLiteral("room_history_ws"), QString());
    // The unit is part of the key: 1440 minutes is one day, while the 600 of the next key counts
    // seconds.
    b.insert(QStringLiteral("aup_check_interval_minutes"), 1440);
    b.insert(QStringLiteral("idle_monitor_timeout_in_seconds"), 600);
    b.insert(QStringLiteral("topmost_after_login"), false);
    b.insert(QStringLiteral("topmost_after_login_delayed_sec"), 0);
    b.insert(QStringLiteral("max_password_len"), 25);
    b.insert(QStringLiteral("max_mentions_per_message"), 5);
    b.insert(QStringLiteral("colored_text_v1_enabled"), true);
    b.insert(QStringLiteral("av_connect_retry"), 3);
    b.insert(QStringLiteral("qos_level"), 30);
    b.insert(QStringLiteral("video_devices_blacklist"), QJsonArray {});
    // With the flag off the key is left out, not written as false.
    if (showKvOtlPage)
        b.insert(QStringLiteral("show_kv_otl_webpage"), true);
    return b;
}

// The exact text "alt" is the one case that parses the document; otherwise the input comes back
// untouched. For "alt" the text is parsed, extended and written again in compact form, so its
// spacing is lost. Text that is no JSON object parses to an empty one, and the result is then
// {"sim_set":"alt"} alone.
QString bootstrapForSet(const QString& bootstrapJson, const QString& set)
{
    if (set != QLatin1String("alt"))
        return bootstrapJson;
    QJsonObject document = QJsonDocument::fromJson(bootstrapJson.toUtf8()).object();
    document.insert(QStringLiteral("sim_set"), QStringLiteral("alt"));
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

// An address ending in "/sim/bootstrap?set=alt" gives "alt", the value bootstrapForSet() tests
// for.
QString bootstrapSetOf(const QString& endpointUrl)
{
    return QUrlQuery(QUrl(endpointUrl.trimmed())).queryItemValue(QStringLiteral("set"));
}

QJsonObject clientConfiguration(const QString& base, const QString& logFile, bool showKvOtlPage)
{
    QJsonObject client;
    client.insert(QStringLiteral("service_base_url"), base);
    // "current" holds the name of one of the sets beside it. Set name and query value differ:
    // "sim-alt" is reached with "set=alt", and the query value is what bootstrapSetOf() reads.
    client.insert(QStringLiteral("bootstrap_endpoints"),
        QJsonObject { { QStringLiteral("current"), QStringLiteral("sim") },
            { QStringLiteral("sim"), QJsonArray { base + QStringLiteral("/sim/bootstrap") } },
            { QStringLiteral("sim-alt"), QJsonArray { base + QStringLiteral("/sim/bootstrap?set=alt") } } });
    client.insert(QStringLiteral("qt_log_file"), logFile);
    client.insert(QStringLiteral("autologin"), false);
    client.insert(
        QStringLiteral("oauth_apple_authorize_url"), base + QStringLiteral("/oauth/apple/authorize"));
    client.insert(
        QStringLiteral("oauth_facebook_dialog_url"), base + QStringLiteral("/oauth/facebook/dialog"));
    // The sign-in kit's options, in place of the compiled-in ones (the port is known only now).
    client.insert(
        QStringLiteral("google_services"), QJsonDocument::fromJson(authKitOptions(base).toUtf8()).object());
    client.insert(QStringLiteral("oauth_apple_client_id"), QStringLiteral("test.brevont.sim.signin"));
    client.insert(QStringLiteral("oauth_facebook_app_id"), QStringLiteral("100000000000001"));
    // The two endpoint addresses follow `base`; the other values are fixed, and the redirect
    // address names no port.
    client.insert(QStringLiteral("google_oauth"),
        QJsonObject { { QStringLiteral("installed"),
            QJsonObject {
                { QStringLiteral("client_id"),
                    QStringLiteral("318274650912-brevontsimclient0000000000000000.apps.example.test") },
                { QStringLiteral("project_id"), QStringLiteral("brevont-sim") },
                { QStringLiteral("auth_uri"), base + QStringLiteral("/oauth/google/auth") },
                { QStringLiteral("token_uri"), base + QStringLiteral("/oauth/google/token") },
                { QStringLiteral("client_secret"), QStringLiteral("SIMCLI-brevont-sim-not-a-secret-000") },
                { QStringLiteral("redirect_uris"), QJsonArray { QStringLiteral("http://localhost") } } } } });
    // These entries take the whole base, scheme and port included, although their names speak of a
    // host.
    client.insert(QStringLiteral("youtube_thumbnail_host"), base);
    client.insert(QStringLiteral("attribution_events_host"), base);
    client.insert(QStringLiteral("attribution_onelink_api_host"), base);
    client.insert(QStringLiteral("attribution_onelink_domain"), base + QStringLiteral("/onelink"));
    // The identifiers are read from the fixture and collector classes instead of being repeated as
    // text, so a change there needs no edit here.
    client.insert(QStringLiteral("attribution_app_id"), AttributionFixture::appId());
    client.insert(QStringLiteral("attribution_dev_key"), AttributionFixture::devKey());
    client.insert(QStringLiteral("attribution_onelink_template_id"), AttributionFixture::templateId());
    client.insert(QStringLiteral("attribution_shortlink_token"), AttributionFixture::shortLinkToken());
    client.insert(QStringLiteral("analytics_app_key"), AnalyticsCollector::appKey());
    return QJsonObject { { QStringLiteral("bootstrap"), bootstrapDocument(base, showKvOtlPage) },
        { QStringLiteral("client"), client } };
}

// The two files are replaced one after the other, not as a pair: if the second save fails, the new
// configuration is already in place and the function still returns false. `error` then holds the
// reason of the step that failed, and on success it is not touched.
bool writeClientConfiguration(
    const QString& file, const QString& baseUrl, quint16 relayPort, QString* error, bool showKvOtlPage)
{
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) {
        *error = QStringLiteral("cannot create %1").arg(info.absolutePath());
        return false;
    }
    // The path is absolute, so the log's place does not depend on the directory the client starts
    // in. Nothing here creates the log file.
    const QString logFile = QDir(info.absolutePath()).filePath(QStringLiteral("client.log"));
    const QByteArray config
        = QJsonDocument(clientConfiguration(baseUrl, logFile, showKvOtlPage)).toJson(QJsonDocument::Indented);
    const QByteArray env = "BREVONTKV_SIM_ENDPOINT=127.0.0.1:" + QByteArray::number(relayPort) + "\n";
    // The suffix goes after the full name: "sim.json" gets "sim.json.env". Once the first save has
    // failed, && skips the second, which also keeps the first error text.
    return saveFile(file, config, error) && saveFile(file + QStringLiteral(".env"), env, error);
}

} // namespace sim
