// Server notices, web-page requests, message casts, live notifications and the mention mute:
// inbound rows for the table test, and the requests of the matching operations.

#include "tests/data/gateway/GatewayHarness.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace gatewaytest;
using brevont::data::BvlibGateway;
using brevont::domain::MessageCastData;
using brevont::domain::RoomId;
using brevont::domain::ZezButton;
using brevont::domain::ZezMessageContext;
using testsupport::unhex;

using OptionalContext = std::optional<ZezMessageContext>;
using Buttons = std::vector<ZezButton>;
using LiveUsers = std::vector<std::pair<brevont::domain::UserId, bool>>;

namespace {

// Builds the bytes of a plain notice. The event type goes in beside the message, and the two must
// name the same event, because the caller's row states the type once more.
std::string infoDialog(const std::string& message)
{
    SvrInfoDialog m;
    m.set_text(message);
    return eventBytes(m, Svr_InfoDialog);
}

// The three lists go into separate repeated fields, so they may differ in length, and an empty
// caption still takes up an entry. The first button row relies on this: captions Open, an empty
// one and Later, with two addresses and the kinds browser and EMBED, must yield two buttons. Later
// then takes the second address and the second kind, because the empty caption uses up neither.
std::string dialogWithButtons(const std::vector<std::string>& captions, const std::vector<std::string>& urls,
    const std::vector<std::string>& kinds, const std::optional<std::string>& action)
{
    SvrInfoDialogWUrl m;
    // The text is fixed because buttonsAre compares against the same word; change both together.
    m.set_text("Choose");
    for (const std::string& c : captions)
        m.add_button_labels(c);
    for (const std::string& u : urls)
        m.add_button_urls(u);
    for (const std::string& k : kinds)
        m.add_button_targets(k);
    // Without an action the field stays unset, which is a different message from one with an empty
    // action.
    if (action)
        m.set_action(*action);
    return eventBytes(m, Svr_InfoDialogWUrl);
}

// Builds a page request whose address and 400 by 300 size are the same for every kind. The address
// has to match the page constant in noticeRows, which the checks compare against.
std::string showUrl(std::optional<SvrShowUrlMode> mode, bool sson, bool defaultBrowser)
{
    SvrShowUrlInBrowser m;
    m.set_url("https://pages.test/offer?x=1");
    m.set_use_sson(sson);
    m.set_use_default_browser(defaultBrowser);
    m.set_width(400);
    m.set_height(300);
    // An absent mode and an explicit default mode are different on the wire, so the field is
    // touched only when the caller gives a value. The rows for opening a page cover both.
    if (mode)
        m.set_mode(*mode);
    return eventBytes(m, Svr_ShowUrlInBrowser);
}

// A plain notice: the three-argument form with an empty header and no context.
std::function<void(const Emissions&)> plainNotice(const QString& expected)
{
    // The expected text is captured by value, since the check is stored in a row and runs after
    // this call has returned. A reference would dangle by then.
    return [expected](const Emissions& e) {
        // ASSERT stops this lambda before the arguments are indexed. It needs a function that
        // returns void, which the std::function type here provides.
        ASSERT_EQ(e[0].args.size(), 3);
        EXPECT_EQ(e[0].args[0].toString(), expected);
        EXPECT_EQ(e[0].args[1].toString(), QString());
        EXPECT_FALSE(e[0].args[2].value<OptionalContext>().has_value());
    };
}

// What one button should look like once decoded. The address is kept as text and turned into a
// QUrl at comparison, so an empty string stands for an empty address.
struct ExpectedButton
{
    QString text;
    QString url;
    bool embedded;
};

// Checks the whole button list in order, plus the logout flag in the third argument. It expects
// the text set by dialogWithButtons, so it fits events built there.
std::function<void(const Emissions&)> buttonsAre(std::vector<ExpectedButton> expected, bool logout)
{
    return [expected, logout](const Emissions& e) {
        EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("Choose"));
        const Buttons buttons = e[0].args[1].value<Buttons>();
        // The sizes must agree before the loop starts, because the loop runs over the expected
        // list and indexes the received one with the same counter.
        ASSERT_EQ(buttons.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(buttons[i].text, expected[i].text);
            EXPECT_EQ(buttons[i].url, QUrl(expected[i].url));
            EXPECT_EQ(buttons[i].embedded, expected[i].embedded);
        }
        EXPECT_EQ(e[0].args[2].toBool(), logout);
    };
}

// A row holds a label, the event type, the bytes, the names of the signals expected and a check on
// what was emitted. An empty signal list with a null check means that nothing may be emitted.
// Several blocks reuse one message object for more than one row. Each row keeps the bytes
// serialised at its push_back, so a later change to the object does not alter earlier rows, but
// the order of changes decides what the later rows contain.
std::vector<InboundRow> noticeRows()
{
    std::vector<InboundRow> rows;

    // Plain notices and the three phrases the client drops.
    rows.push_back({ "info dialog is shown", Svr_InfoDialog, infoDialog("Server restarts in 5 minutes"),
        { "zezMessageReceived" }, plainNotice(QStringLiteral("Server restarts in 5 minutes")) });
    // A message with no text set must still reach the user interface as an empty notice; missing
    // text is no reason to drop it.
    rows.push_back({ "info dialog without text is shown empty", Svr_InfoDialog,
        eventBytes(SvrInfoDialog(), Svr_InfoDialog), { "zezMessageReceived" }, plainNotice(QString()) });
    // This shares the words "search produced" with two of the dropped texts below but is shown, so
    // a partial match must not be enough to suppress a notice.
    rows.push_back({ "info dialog with only part of a phrase is shown", Svr_InfoDialog,
        infoDialog("Your search produced nothing"), { "zezMessageReceived" },
        plainNotice(QStringLiteral("Your search produced nothing")) });
    // The first text has other words before and after the phrase and the second is in capitals, so
    // the match has to look inside the message and ignore case. Comparing the whole text for
    // equality would let the first one through.
    for (const char* dropped : { "Sorry: Search produced no results, try again.",
             "SEARCH PRODUCED TOO MANY RESULTS", "too many quick room joins in succession" }) {
        rows.push_back({ QStringLiteral("info dialog dropped: %1").arg(QLatin1String(dropped)),
            Svr_InfoDialog, infoDialog(dropped), {}, nullptr });
    }

    // Notices with buttons.
    rows.push_back({ "buttons: an empty caption shifts later addresses and kinds", Svr_InfoDialogWUrl,
        dialogWithButtons({ "Open", "", "Later" }, { "https://a.test/1", "https://a.test/2" },
            { "browser", "EMBED" }, std::nullopt),
        { "zezMessageWithButtonsReceived" },
        buttonsAre(
            { { "Open", "https://a.test/1", false }, { "Later", "https://a.test/2", true } }, false) });
    // Captions decide how many buttons there are. One caption with two addresses and two kinds
    // gives one button, built from the first address and the first kind. The action "logoff" sets
    // the logout flag.
    rows.push_back({ "buttons: surplus addresses and kinds are dropped", Svr_InfoDialogWUrl,
        dialogWithButtons({ "Only" }, { "https://a.test/1", "https://a.test/2" }, { "embed", "embed" },
            std::string("logoff")),
        { "zezMessageWithButtonsReceived" }, buttonsAre({ { "Only", "https://a.test/1", true } }, true) });
    // The second button has no address and neither has a kind, so they come out as not embedded
    // and the second with an empty address. The action in capitals leaves the logout flag false:
    // the action is matched by case, although the kind EMBED above is accepted in capitals.
    rows.push_back({ "buttons: missing addresses leave them empty", Svr_InfoDialogWUrl,
        dialogWithButtons({ "One", "Two" }, { "https://a.test/1" }, {}, std::string("LOGOFF")),
        { "zezMessageWithButtonsReceived" },
        buttonsAre({ { "One", "https://a.test/1", false }, { "Two", "", false } }, false) });
    // The word is searched for inside the action, not compared with the whole of it. The row also
    // shows that a dialog without buttons is still emitted, with an empty list.
    rows.push_back({ "buttons: logoff inside a longer action", Svr_InfoDialogWUrl,
        dialogWithButtons({}, {}, {}, std::string("notify_then_logoff_now")),
        { "zezMessageWithButtonsReceived" }, buttonsAre({}, true) });
    // The bracket of the IPv6 host is never closed, so QUrl cannot parse the address. The button
    // must survive with an invalid URL, and code that opens it has to expect that.
    rows.push_back({ "buttons: an address that does not parse still emits", Svr_InfoDialogWUrl,
        dialogWithButtons({ "Bad" }, { "http://[::1" }, {}, std::nullopt),
        { "zezMessageWithButtonsReceived" }, [](const Emissions& e) {
            const Buttons buttons = e[0].args[1].value<Buttons>();
            ASSERT_EQ(buttons.size(), 1u);
            EXPECT_FALSE(buttons[0].url.isValid());
        } });

    // Generic notification: the context is there exactly when the event has one.
    {
        // Three rows come from this one message: a filled context, no context, and a context block
        // with nothing in it. The receiver must be able to tell the last two apart.
        SvrNotificationGeneric m;
        m.set_title("Header");
        m.set_text("Body");
        m.mutable_context()->set_rule_id(7);
        m.mutable_context()->set_max_displays(3);
        rows.push_back({ "generic notification with context", Svr_NotificationGeneric,
            eventBytes(m, Svr_NotificationGeneric), { "zezMessageReceived" }, [](const Emissions& e) {
                ASSERT_EQ(e[0].args.size(), 3);
                EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("Body"));
                EXPECT_EQ(e[0].args[1].toString(), QStringLiteral("Header"));
                const OptionalContext context = e[0].args[2].value<OptionalContext>();
                ASSERT_TRUE(context.has_value());
                EXPECT_EQ(context->ruleId, 7);
                // The maximum number of displays in the event arrives under the name maxCount.
                EXPECT_EQ(context->maxCount, 3);
            } });
        m.clear_context();
        rows.push_back({ "generic notification without context", Svr_NotificationGeneric,
            eventBytes(m, Svr_NotificationGeneric), { "zezMessageReceived" }, [](const Emissions& e) {
                ASSERT_EQ(e[0].args.size(), 3);
                EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("Body"));
                EXPECT_FALSE(e[0].args[2].value<OptionalContext>().has_value());
            } });
        // Calling mutable_context marks the block as present even though no field in it is set.
        // The optional must therefore hold a value whose fields read 0, where the row before
        // expects no value at all.
        m.mutable_context();
        rows.push_back({ "generic notification with an empty context block", Svr_NotificationGeneric,
            eventBytes(m, Svr_NotificationGeneric), { "zezMessageReceived" }, [](const Emissions& e) {
                const OptionalContext context = e[0].args[2].value<OptionalContext>();
                ASSERT_TRUE(context.has_value());
                EXPECT_EQ(context->ruleId, 0);
                EXPECT_EQ(context->maxCount, 0);
            } });
    }

    // Web page requests by kind.
    const QUrl page(QStringLiteral("https://pages.test/offer?x=1"));
    // Both flags are true here, so this row cannot show which of them the second argument carries.
    // The size is taken from the event's width and height.
    rows.push_back(
        { "show url: slider of the given size", Svr_ShowUrlInBrowser, showUrl(SvrShowUrl_Slider, true, true),
            { "zezOpenUrlInSliderRequested" }, [page](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toUrl(), page);
                EXPECT_TRUE(e[0].args[1].toBool());
                EXPECT_EQ(e[0].args[2].toSize(), QSize(400, 300));
            } });
    // The hidden browser request is checked for its address alone, although the event also carries
    // a size and both flags.
    rows.push_back({ "show url: hidden browser", Svr_ShowUrlInBrowser, showUrl(SvrShowUrl_Hidden, true, true),
        { "zezOpenUrlInHiddenBrowser" },
        [page](const Emissions& e) { EXPECT_EQ(e[0].args[0].toUrl(), page); } });
    // An absent mode, the default mode and the gift mode all have to end in the same open request.
    // The two flags differ, sson false and default browser true, so swapping the second and third
    // arguments would fail.
    for (const auto& kind : std::vector<std::pair<QString, std::optional<SvrShowUrlMode>>> {
             { "absent", std::nullopt }, { "default", SvrShowUrl_Default }, { "gift", SvrShowUrl_Vgift } }) {
        rows.push_back({ "show url: open, kind " + kind.first, Svr_ShowUrlInBrowser,
            showUrl(kind.second, false, true), { "zezOpenUrlRequested" }, [page](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toUrl(), page);
                EXPECT_FALSE(e[0].args[1].toBool());
                EXPECT_TRUE(e[0].args[2].toBool());
            } });
    }
    {
        // The default browser flag is left unset, so the bytes are built with
        // incompleteEventBytes. Nothing may be emitted, not even a request with an assumed flag.
        SvrShowUrlInBrowser m;
        m.set_url("https://pages.test/");
        m.set_use_sson(true);
        rows.push_back({ "show url without its browser flag is dropped", Svr_ShowUrlInBrowser,
            incompleteEventBytes(m, Svr_ShowUrlInBrowser), {}, nullptr });
    }

    // Page refresh.
    {
        SvrRefreshWebPage m;
        m.set_target("store");
        m.set_url("https://pages.test/store");
        rows.push_back({ "refresh web page", Svr_RefreshWebPage, eventBytes(m, Svr_RefreshWebPage),
            { "refreshWebPageRequested" }, [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toString(), QStringLiteral("store"));
                EXPECT_EQ(e[0].args[1].toString(), QStringLiteral("https://pages.test/store"));
            } });
        // With the address cleared only the target remains, and that is not enough for a refresh:
        // no signal may follow.
        m.clear_url();
        rows.push_back({ "refresh web page without address is dropped", Svr_RefreshWebPage,
            incompleteEventBytes(m, Svr_RefreshWebPage), {}, nullptr });
    }

    // Message casts.
    {
        // The three buttons differ on purpose so that one event covers the style, target and flag
        // rules. Note that the cast buttons do not follow the same matching rules as the dialog
        // buttons above.
        SvrMsgCast m;
        m.set_banner_text("Big news");
        m.set_message_html("<b>details</b>");
        SvrMsgCastButton* first = m.add_buttons();
        first->set_label("Go");
        first->set_url("https://cast.test/go");
        // An unknown style must fall back to "general". A style that is not set at all becomes
        // "regular" instead, as the second button shows.
        first->set_style("shiny");
        first->set_target("embed");
        SvrMsgCastButton* second = m.add_buttons();
        second->set_label("Later");
        second->set_url("https://cast.test/later");
        // Only the capital letter differs from the first button's target, and it is enough to make
        // this one not embedded. In the dialog buttons, EMBED in capitals does count.
        second->set_target("Embed");
        // Set to false explicitly, which gives a false buttonFlag. The first button leaves the
        // field unset and must read true, so the default is true.
        second->set_sson(false);
        SvrMsgCastButton* third = m.add_buttons();
        third->set_label("Buy");
        third->set_url("https://cast.test/buy");
        // A style that is passed through unchanged. With no target set, the button counts as not
        // embedded.
        third->set_style("accent");
        m.mutable_context()->set_rule_id(12);
        m.mutable_context()->set_max_displays(4);
        m.set_show_banner(true);
        rows.push_back({ "message cast with buttons and rule", Svr_MsgCast, eventBytes(m, Svr_MsgCast),
            { "messageCastReceived" }, [](const Emissions& e) {
                const MessageCastData data = e[0].args[0].value<MessageCastData>();
                EXPECT_EQ(data.primaryText, QStringLiteral("Big news"));
                EXPECT_EQ(data.secondaryText, QStringLiteral("<b>details</b>"));
                ASSERT_EQ(data.buttons.size(), 3);
                EXPECT_EQ(data.buttons[0].caption, QStringLiteral("Go"));
                EXPECT_EQ(data.buttons[0].url, QUrl(QStringLiteral("https://cast.test/go")));
                EXPECT_EQ(data.buttons[0].style, QStringLiteral("general"));
                EXPECT_TRUE(data.buttons[0].isEmbed);
                EXPECT_TRUE(data.buttons[0].buttonFlag);
                EXPECT_EQ(data.buttons[1].caption, QStringLiteral("Later"));
                EXPECT_EQ(data.buttons[1].style, QStringLiteral("regular"));
                EXPECT_FALSE(data.buttons[1].isEmbed);
                EXPECT_FALSE(data.buttons[1].buttonFlag);
                EXPECT_EQ(data.buttons[2].style, QStringLiteral("accent"));
                EXPECT_FALSE(data.buttons[2].isEmbed);
                EXPECT_EQ(data.context.ruleId, 12);
                EXPECT_EQ(data.context.maxCount, 4);
                EXPECT_TRUE(data.castFlag);
            } });
    }
    {
        SvrMsgCast m;
        m.set_banner_text("Plain");
        // The text is set to an empty string, not left out, so the field is present in the event.
        m.set_message_html("");
        SvrMsgCastButton* only = m.add_buttons();
        only->set_label("Read");
        only->set_url("https://cast.test/read");
        only->set_style("regular");
        rows.push_back({ "message cast without rule or banner flag", Svr_MsgCast, eventBytes(m, Svr_MsgCast),
            { "messageCastReceived" }, [](const Emissions& e) {
                const MessageCastData data = e[0].args[0].value<MessageCastData>();
                ASSERT_EQ(data.buttons.size(), 1);
                EXPECT_EQ(data.buttons[0].style, QStringLiteral("regular"));
                // The context of a cast is not optional: without a rule in the event both numbers
                // read 0. A generic notification reports the same situation as a missing value.
                EXPECT_EQ(data.context.ruleId, 0);
                EXPECT_EQ(data.context.maxCount, 0);
                EXPECT_FALSE(data.castFlag);
            } });
        // The message still holds its complete first button. The new one has a label but no
        // address, and that must drop the whole cast rather than just the bad button.
        m.add_buttons()->set_label("no address");
        rows.push_back({ "message cast with an incomplete button is dropped", Svr_MsgCast,
            incompleteEventBytes(m, Svr_MsgCast), {}, nullptr });
    }

    // Live notifications.
    {
        SvrLiveNotifications m;
        m.set_send_enabled(true);
        m.set_receive_enabled(false);
        // The ids are neither ascending nor descending, so the comparison below also proves that
        // the order of the event is kept.
        for (const auto& user : LiveUsers { { 501, true }, { 77, false }, { 9001, true } }) {
            SvrLiveNotifications::UserInfo* info = m.add_users();
            info->set_uid(user.first);
            info->set_enabled(user.second);
        }
        rows.push_back({ "live notification settings", Svr_LiveNotifications,
            eventBytes(m, Svr_LiveNotifications), { "liveNotificationsUpdated" }, [](const Emissions& e) {
                EXPECT_TRUE(e[0].args[0].toBool());
                EXPECT_FALSE(e[0].args[1].toBool());
                // The extra parentheses keep the preprocessor from splitting the braced list into
                // several macro arguments at its commas.
                EXPECT_EQ(e[0].args[2].value<LiveUsers>(),
                    (LiveUsers { { 501, true }, { 77, false }, { 9001, true } }));
            } });
        // The two switches have the opposite values of the row above, so a decoder that swapped or
        // fixed them would fail one of the rows. An empty user list must still be reported.
        SvrLiveNotifications empty;
        empty.set_send_enabled(false);
        empty.set_receive_enabled(true);
        rows.push_back({ "live notification settings without users", Svr_LiveNotifications,
            eventBytes(empty, Svr_LiveNotifications), { "liveNotificationsUpdated" }, [](const Emissions& e) {
                EXPECT_FALSE(e[0].args[0].toBool());
                EXPECT_TRUE(e[0].args[1].toBool());
                EXPECT_TRUE(e[0].args[2].value<LiveUsers>().empty());
            } });
    }

    // A followed user went live.
    {
        SvrUserYouAreFollowingWentLive m;
        m.set_uid(4242);
        m.set_nickname("streamer");
        m.set_table_id(880);
        m.set_group_name("Night Talk");
        rows.push_back({ "followed user went live", Svr_UserYouAreFollowingWentLive,
            eventBytes(m, Svr_UserYouAreFollowingWentLive), { "followingUserWentLive" },
            [](const Emissions& e) {
                EXPECT_EQ(e[0].args[0].toInt(), 4242);
                EXPECT_EQ(e[0].args[1].toString(), QStringLiteral("streamer"));
                // The room is identified by its table id alone. The event has a group name but no
                // group id, so hasGroupId must stay false and the name travels as a separate
                // argument.
                const RoomId room = e[0].args[2].value<RoomId>();
                EXPECT_TRUE(room.hasTableId());
                EXPECT_EQ(room.tableId(), 880);
                EXPECT_FALSE(room.hasGroupId());
                EXPECT_EQ(e[0].args[3].toString(), QStringLiteral("Night Talk"));
            } });
        // A missing room name must not hold back the signal; the name just arrives empty.
        m.clear_group_name();
        rows.push_back({ "followed user went live without room name", Svr_UserYouAreFollowingWentLive,
            eventBytes(m, Svr_UserYouAreFollowingWentLive), { "followingUserWentLive" },
            [](const Emissions& e) { EXPECT_EQ(e[0].args[3].toString(), QString()); } });
    }

    // Mention mute level.
    {
        SvrMentionsGlobalNotificationsMute m;
        m.set_mute_setting(2);
        rows.push_back({ "mention mute level", Svr_MentionsGlobalNotificationsMute,
            eventBytes(m, Svr_MentionsGlobalNotificationsMute),
            { "mentionsGlobalNotificationsSettingsReceived" },
            [](const Emissions& e) { EXPECT_EQ(e[0].args[0].toUInt(), 2u); } });
        // The event carries no level at all. It is still reported, with 0, so a receiver cannot
        // tell an absent level from a level of 0.
        rows.push_back({ "mention mute level absent reads 0", Svr_MentionsGlobalNotificationsMute,
            eventBytes(SvrMentionsGlobalNotificationsMute(), Svr_MentionsGlobalNotificationsMute),
            { "mentionsGlobalNotificationsSettingsReceived" },
            [](const Emissions& e) { EXPECT_EQ(e[0].args[0].toUInt(), 0u); } });
    }
    return rows;
}

// An object at namespace scope, so its constructor runs during static initialisation. It is given
// the address of noticeRows, not the finished rows.
RegisterInboundRows noticeRowsRegistered(&noticeRows);

using NoticeRequest = testsupport::OutboundCase<BvlibGateway>;
using NoticeRequestBytes = testsupport::OutboundTest<BvlibGateway>;

// Pairs each gateway call with the exact bytes it must send. Numbers are protobuf varints, seven
// bits to a byte with the low bits first: user 1234 is 9 * 128 + 82 and goes out as D2 09. The
// rows for all users expect the id -1, which protobuf sign-extends to 64 bits and therefore writes
// in ten bytes. False and 0 are written out as 00 instead of being left out, so the server can
// tell them from an unset field.
std::vector<NoticeRequest> noticeRequests()
{
    return {
        { "getLiveNotifications", [](BvlibGateway& g) { g.getLiveNotifications(); }, unhex("08 7A") },
        { "master switch on/off", [](BvlibGateway& g) { g.updateMasterLiveNotificationsSwitch(true, false); },
            unhex("08 7C 10 01 18 00") },
        { "master switch off/on", [](BvlibGateway& g) { g.updateMasterLiveNotificationsSwitch(false, true); },
            unhex("08 7C 10 00 18 01") },
        { "one user on", [](BvlibGateway& g) { g.updateLiveNotification(1234, true); },
            unhex("08 7B 10 D2 09 18 01") },
        { "one user off", [](BvlibGateway& g) { g.updateLiveNotification(5, false); },
            unhex("08 7B 10 05 18 00") },
        { "all users on", [](BvlibGateway& g) { g.updateAllLiveNotifications(true); },
            unhex("08 7B 10 FF FF FF FF FF FF FF FF FF 01 18 01") },
        { "all users off", [](BvlibGateway& g) { g.updateAllLiveNotifications(false); },
            unhex("08 7B 10 FF FF FF FF FF FF FF FF FF 01 18 00") },
        { "get mention mute", [](BvlibGateway& g) { g.getMentionsGlobalNotificationsMute(); },
            unhex("08 CA 01") },
        { "set mention mute 3", [](BvlibGateway& g) { g.setMentionsGlobalNotificationsMute(3); },
            unhex("08 CB 01 10 03") },
        { "set mention mute 0 is still sent",
            [](BvlibGateway& g) { g.setMentionsGlobalNotificationsMute(0); }, unhex("08 CB 01 10 00") },
    };
}

// The suite uses the alias because gtest's macros build class names from this word, which would
// not work with a template written out in full.
TEST_P(NoticeRequestBytes, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

// The instances are named from the row labels, so a failure points at the operation concerned.
INSTANTIATE_TEST_SUITE_P(Requests, NoticeRequestBytes, ::testing::ValuesIn(noticeRequests()),
    testsupport::rowNamedBy(&NoticeRequest::label));

} // namespace
