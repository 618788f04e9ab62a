// Refused requests: the generic failure event routed by the type of the request it names.

#include "tests/data/gateway/GatewayHarness.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

#include <optional>

using namespace gatewaytest;
using brevont::domain::RoomJoinFailure;
using brevont::domain::UserId;
using brevont::domain::ZezMessageContext;

namespace {

using Check = std::function<void(const QVector<Emission>&)>;
using SearchResults = std::vector<std::tuple<QString, UserId, brevont::domain::UserOnlineStatus>>;

// Both indexes are used as given, so a caller must know how many signals the row produced and at
// which position its own one stands. QVariant::value() returns a default-constructed T when the
// stored type cannot be converted, so a mismatch reads as 0 or an empty value.
template <typename T> T argOf(const QVector<Emission>& e, int signal, int arg)
{
    return e[signal].args[arg].value<T>();
}

// An unset optional or a null pointer leaves the field out of the event, while an empty string is
// written as a present but empty field. The rows depend on that difference: a url of "" still asks
// for e-mail verification, a null url does not. Rows fill this struct by position, so the order of
// the members must stay as it is.
struct Failure
{
    std::optional<int> request;
    const char* text = nullptr;
    bool show = false;
    const char* code = nullptr;
    const char* url = nullptr;
    const char* details = nullptr; // Base64 text of field 12
};

// Copies all the texts into the serialized bytes, so the borrowed pointers in the struct need to
// live only until this returns.
std::string failureBytes(const Failure& f)
{
    SvrEventFailed m;
    if (f.request)
        m.set_request_type(*f.request);
    if (f.text)
        m.set_text(f.text);
    // A false flag is left out rather than written as false, so the "not shown" rows cover an
    // event without the field.
    if (f.show)
        m.set_show_text(true);
    if (f.code)
        m.set_code(f.code);
    if (f.url)
        m.set_url(f.url);
    if (f.details)
        m.set_details_base64(f.details);
    return eventBytes(m, Svr_EventFailed);
}

// Reads up to the terminating zero and does not check the input, which lets a row encode text that
// is deliberately not JSON.
std::string base64(const char* json)
{
    return QByteArray(json).toBase64().toStdString();
}

// The default notice: the error text, an empty header and no context.
void expectNotice(const QVector<Emission>& e, int i, const char* text)
{
    // A failed ASSERT leaves only this function, before the argument reads below could run past
    // the end of the list. The check that called it goes on.
    ASSERT_EQ(e[i].signal, QByteArray("zezMessageReceived"));
    ASSERT_EQ(e[i].args.size(), 3);
    EXPECT_EQ(argOf<QString>(e, i, 0), QString::fromUtf8(text));
    EXPECT_TRUE(argOf<QString>(e, i, 1).isEmpty());
    EXPECT_FALSE(argOf<std::optional<ZezMessageContext>>(e, i, 2).has_value());
}

// The returned check keeps the bare pointer and runs long after the rows are built, so pass string
// literals.
Check textArg(int signal, const char* text)
{
    return [signal, text](const QVector<Emission>& e) {
        EXPECT_EQ(argOf<QString>(e, signal, 0), QString::fromUtf8(text));
    };
}

// The notice is expected as the first signal, so the follow-up check has to read its own arguments
// from index 1 on. An empty follow-up is skipped.
Check noticeThen(const char* text, Check more = {})
{
    return [text, more](const QVector<Emission>& e) {
        expectNotice(e, 0, text);
        if (more)
            more(e);
    };
}

// The failure is serialized right here, so callers may pass a temporary or a struct whose strings
// go away afterwards. The check and the preparation are stored and run later, so they must own
// what they use.
InboundRow row(const char* label, const Failure& f, QList<QByteArray> expected, Check check = {},
    std::function<void(GatewayRig&)> prepare = {})
{
    InboundRow r;
    r.label = QStringLiteral("failure, ") + QLatin1String(label);
    r.type = Svr_EventFailed;
    r.bytes = failureBytes(f);
    r.expected = std::move(expected);
    r.check = std::move(check);
    r.prepare = std::move(prepare);
    return r;
}

// Presence and value are compared separately, because an id of 0 can be a real one. With table 0
// the check wants hasTableId() true and tableId() 0; with nullopt it wants false and 0. The table
// comes before the group here, the reverse of the column order in joinRows().
Check joinFailure(
    std::optional<int> table, std::optional<int> group, int kind, const char* message, const char* code)
{
    return [=](const QVector<Emission>& e) {
        const auto f = argOf<RoomJoinFailure>(e, 0, 0);
        EXPECT_EQ(f.roomId.hasTableId(), table.has_value());
        EXPECT_EQ(f.roomId.tableId(), table.value_or(0));
        EXPECT_EQ(f.roomId.hasGroupId(), group.has_value());
        EXPECT_EQ(f.roomId.groupId(), group.value_or(0));
        EXPECT_FALSE(f.roomId.hasPrivateId());
        EXPECT_EQ(f.kind, kind);
        EXPECT_EQ(f.message, QString::fromUtf8(message));
        EXPECT_EQ(f.code, QString::fromUtf8(code));
    };
}

std::vector<InboundRow> joinRows()
{
    std::vector<InboundRow> rows;
    // The codes are expected to match exactly: "password_incorrect" gives WrongPassword, but
    // "Password_Incorrect" gives Other, as does a missing code. Group and table are both optional,
    // and the rows cover both ids, one id and neither.
    const struct
    {
        const char* label;
        int request;
        const char* code;
        std::optional<int> group;
        std::optional<int> table;
        int kind;
    } joins[] = {
        { "join by table id, banned", Cli_GroupJoinByTableID, "you_were_banned", 9001, 812,
            RoomJoinFailure::Banned },
        { "join by group id, bounced", Cli_JoinGroup, "you_were_bounced", 9002, std::nullopt,
            RoomJoinFailure::Bounced },
        { "admin join, wrong password", Cli_GroupJoinAsAdminByTableID, "password_incorrect", std::nullopt, 0,
            RoomJoinFailure::WrongPassword },
        { "private join, code in other letter case", Cli_JoinPrivateGroup, "Password_Incorrect", std::nullopt,
            std::nullopt, RoomJoinFailure::Other },
        { "join, no code", Cli_GroupJoinByTableID, nullptr, 0, 5, RoomJoinFailure::Other },
    };
    for (const auto& j : joins) {
        SvrEventFailed m;
        m.set_request_type(j.request);
        m.set_text("You cannot enter");
        m.set_show_text(true); // the join failure is shown by the room, not as a notice
        if (j.code)
            m.set_code(j.code);
        // Calling mutable_group_failed() is enough to make the block present, so it is touched
        // only when there is an id to put in it. The private join row therefore carries no block
        // at all.
        if (j.group || j.table) {
            auto* block = m.mutable_group_failed();
            if (j.group)
                block->set_group_id(*j.group);
            if (j.table)
                block->set_table_id(*j.table);
        }
        InboundRow r;
        r.label = QStringLiteral("failure, ") + QLatin1String(j.label);
        r.type = Svr_EventFailed;
        r.bytes = eventBytes(m, Svr_EventFailed);
        r.expected = { "failedToJoinRoom" };
        // A missing code is expected to arrive as an empty string, not as a separate state.
        r.check = joinFailure(j.table, j.group, j.kind, "You cannot enter", j.code ? j.code : "");
        rows.push_back(r);
    }

    // Another kind of detail block leaves the room id empty.
    SvrEventFailed other;
    other.set_request_type(Cli_GroupJoinByTableID);
    other.set_code("you_were_banned");
    // Setting no field is enough: the mutable accessor alone marks this block as present. No text
    // is set either, so the expected message is empty, while the code still decides the kind.
    other.mutable_generic_failed();
    rows.push_back({ QStringLiteral("failure, join with another detail block"), Svr_EventFailed,
        eventBytes(other, Svr_EventFailed), { "failedToJoinRoom" },
        joinFailure(std::nullopt, std::nullopt, RoomJoinFailure::Banned, "", "you_were_banned"), {} });
    return rows;
}

std::vector<InboundRow> failureRows()
{
    std::vector<InboundRow> rows = joinRows();
    // Starts an upload on the row's gateway before the failure arrives, so that the refusal finds
    // an id to report. The lambda keeps the pointer, so the id must be a literal.
    const auto pendingUpload = [](const char* id) {
        return [id](GatewayRig& rig) { rig.gateway.webFileTransferV2(UserId(5), QString::fromUtf8(id), 1); };
    };

    // Video publishing
    rows.push_back(row("video publishing, shown", { Cli_StartVideoPublishing, "No camera slot", true },
        { "zezMessageReceived", "videoPublishingFailed" }, noticeThen("No camera slot")));
    // Without the show flag the notice disappears but the request's own signal stays. The next row
    // gets the same result from a set flag with an empty text, so a notice takes both the flag and
    // some text.
    rows.push_back(row("video publishing, not shown", { Cli_StartVideoPublishing, "No camera slot", false },
        { "videoPublishingFailed" }));
    rows.push_back(row("video publishing, shown without text", { Cli_StartVideoPublishing, "", true },
        { "videoPublishingFailed" }));

    // User search: the empty result follows later (see the timer tests below).
    rows.push_back(row("user search", { Cli_SearchForUser, "Try later", true }, {}));

    // Image upload
    rows.push_back(row("image upload, none pending", { Cli_WebFileTransferV2, "Too big", true },
        { "zezMessageReceived" }, noticeThen("Too big")));
    rows.push_back(row("image upload, pending", { Cli_WebFileTransferV2, "Too big", true },
        { "zezMessageReceived", "imageSendError" },
        noticeThen("Too big",
            [](const QVector<Emission>& e) {
                // The notice occupies index 0 here. In the hidden variant below there is no
                // notice, so the same signal moves to index 0.
                EXPECT_EQ(argOf<QString>(e, 1, 0), QStringLiteral("upload-1"));
                EXPECT_EQ(argOf<QString>(e, 1, 1), QStringLiteral("Too big"));
            }),
        pendingUpload("upload-1")));
    rows.push_back(row(
        "image upload, pending, not shown", { Cli_WebFileTransferV2, "Too big", false }, { "imageSendError" },
        [](const QVector<Emission>& e) {
            EXPECT_EQ(argOf<QString>(e, 0, 0), QStringLiteral("upload-2"));
            EXPECT_EQ(argOf<QString>(e, 0, 1), QStringLiteral("Too big"));
        },
        pendingUpload("upload-2")));
    // An empty upload id counts as no pending upload, so the notice is the only signal.
    rows.push_back(row("image upload, pending id empty", { Cli_WebFileTransferV2, "Too big", true },
        { "zezMessageReceived" }, noticeThen("Too big"), pendingUpload("")));

    // Two-step and one-time code: no notice, whatever the show flag says
    rows.push_back(row("two-step change confirmation", { Cli_Auth2faUpdateStatus, "Bad code", true },
        { "otpValidationFailed" }, textArg(0, "")));
    // This is the one validation failure here that passes the server's text on. The change
    // confirmation above and the one-time code validation below emit the same signal with an empty
    // text, although their events also carry "Bad code".
    rows.push_back(row("two-step challenge", { Cli_Challenge2FA, "Bad code", true },
        { "otpValidationFailed" }, textArg(0, "Bad code")));
    rows.push_back(row("one-time code request", { Cli_InitiateCustomAuth, "Unknown address", true },
        { "otpRequestFailed" }, textArg(0, "Unknown address")));
    // Neither text nor flag is set, and the signal still has to come, with an empty string.
    rows.push_back(row("one-time code request without text", { Cli_InitiateCustomAuth },
        { "otpRequestFailed" }, textArg(0, "")));
    rows.push_back(row("one-time code validation", { Cli_ValidateCustomAuth, "Bad code", true },
        { "otpValidationFailed" }, textArg(0, "")));

    // Call invitation
    const struct
    {
        const char* label;
        std::string details;
        UserId invited;
    } calls[] = {
        { "call invitation", base64("{\"invited_uid\":4242,\"x\":1}"), 4242 },
        { "call invitation without invited user", base64("{\"other\":1}"), 0 },
        { "call invitation, user id as text", base64("{\"invited_uid\":\"77\"}"), 0 },
        { "call invitation, user id not whole", base64("{\"invited_uid\":7.5}"), 0 },
        { "call invitation, details not JSON", base64("not json"), 0 },
        { "call invitation, details not Base64", "%%%", 0 },
        { "call invitation, no details", std::string(), 0 },
    };
    for (const auto& c : calls) {
        Failure f { Cli_InviteToPrivateTransientRoom, "User is busy", true };
        // An empty string stands for "no details" and leaves the field out. The pointer borrows
        // from the array entry, which outlives the call to row() that serializes it.
        f.details = c.details.empty() ? nullptr : c.details.c_str();
        // Copied into a local so that the check holds its own value; the array is gone by the time
        // the check runs.
        const UserId invited = c.invited;
        rows.push_back(
            row(c.label, f, { "failedToInitiateOutgoingCall" }, [invited](const QVector<Emission>& e) {
                EXPECT_EQ(argOf<UserId>(e, 0, 0), invited);
                EXPECT_EQ(argOf<QString>(e, 0, 1), QStringLiteral("User is busy"));
            }));
    }

    // Clearing a room's history
    rows.push_back(row("clear history, shown", { Cli_AdminClearHistory, "Not allowed", true },
        { "zezMessageReceived", "clearChatHistoryFailed" }, noticeThen("Not allowed")));
    rows.push_back(row("clear history, not shown", { Cli_AdminClearHistory, "Not allowed", false },
        { "clearChatHistoryFailed" }));

    // Any other request: the default notice only
    rows.push_back(row("other request, shown", { Cli_GroupMessage, "Slow down", true },
        { "zezMessageReceived" }, noticeThen("Slow down")));
    // With no reaction of its own and no notice, such a request must stay silent, hence the empty
    // signal list.
    rows.push_back(row("other request, not shown", { Cli_GroupMessage, "Slow down", false }, {}));
    rows.push_back(row("other request, shown without text", { Cli_GroupMessage, "", true }, {}));
    // Without a request type the event is handled like an unlisted request and still shows its
    // text.
    rows.push_back(row("no request type", { std::nullopt, "Something failed", true },
        { "zezMessageReceived" }, noticeThen("Something failed")));

    // E-mail verification comes first, then the request's own reaction
    const auto verification = [](const char* url, Check more = {}) {
        return [url, more](const QVector<Emission>& e) {
            EXPECT_EQ(argOf<QUrl>(e, 0, 0), QUrl(QString::fromUtf8(url)));
            if (more)
                more(e);
        };
    };
    Failure unverified { Cli_StartVideoPublishing, "Verify first", true, "email_unverified",
        "https://a.test/v?x=1" };
    rows.push_back(row("e-mail unverified", unverified,
        { "zezEmailVerificationRequired", "zezMessageReceived", "videoPublishingFailed" },
        verification(
            "https://a.test/v?x=1", [](const QVector<Emission>& e) { expectNotice(e, 1, "Verify first"); })));
    // Here letter case does not matter, unlike the join codes: the capitals must still trigger
    // verification. Clearing the flag drops the notice, so the publishing failure follows
    // directly.
    Failure shouted = unverified;
    shouted.code = "EMAIL_UNVERIFIED";
    shouted.show = false;
    rows.push_back(row("e-mail unverified in capitals", shouted,
        { "zezEmailVerificationRequired", "videoPublishingFailed" }, verification("https://a.test/v?x=1")));
    // A link that is present but empty still triggers the signal, with an empty QUrl.
    Failure emptyLink { Cli_GroupMessage, nullptr, false, "Email_Unverified", "" };
    rows.push_back(row("e-mail unverified with an empty link", emptyLink, { "zezEmailVerificationRequired" },
        verification("")));
    // Without the url field the code alone triggers nothing extra, and only the request's own
    // reaction remains.
    Failure noLink { Cli_StartVideoPublishing, nullptr, false, "email_unverified" };
    rows.push_back(row("e-mail unverified without a link", noLink, { "videoPublishingFailed" }));
    // The whole code has to match; sharing the beginning "email_unverified" is not enough, even
    // with a link.
    Failure otherCode { Cli_GroupMessage, nullptr, false, "email_unverified_later", "https://a.test/" };
    rows.push_back(row("other code with a link", otherCode, {}));
    // The verification code is not a join code, so the join failure carries the kind Other. The
    // show flag is set, yet no notice is expected, as with the other joins.
    Failure joinUnverified { Cli_GroupJoinByTableID, "Verify first", true, "email_unverified",
        "https://a.test/j" };
    rows.push_back(row("e-mail unverified on a join", joinUnverified,
        { "zezEmailVerificationRequired", "failedToJoinRoom" },
        verification("https://a.test/j", [](const QVector<Emission>& e) {
            EXPECT_EQ(argOf<RoomJoinFailure>(e, 1, 0).kind, RoomJoinFailure::Other);
        })));
    return rows;
}

// Only the function pointer is stored during static initialization; the rows, with their protobuf
// messages, are built when the factory is called.
const RegisterInboundRows registered(&failureRows);

// The search-failure timer of a gateway, once one has been started.
QTimer* searchFailureTimer(GatewayRig& rig)
{
    // The lookup goes by object name and returns null when there is no such child, so the tests
    // assert the pointer before using it.
    return rig.gateway.findChild<QTimer*>(QStringLiteral("searchFailureTimer"));
}

// Looks at the content as well as the name, so a search result that lists users is not counted.
// Reading through value(0) gives an invalid variant instead of an out-of-range access if the
// signal had no argument.
int emptySearchResults(const GatewayRig& rig)
{
    int count = 0;
    for (const Emission& e : rig.recorder.emissions) {
        if (e.signal == "searchForUsersResultReceived" && e.args.value(0).value<SearchResults>().empty())
            ++count;
    }
    return count;
}

} // namespace

// The refusal is silent at first. A single-shot timer of 2000 ms then reports an empty result,
// once, so that the search ends without users.
TEST(FailureRouting, RefusedSearchReportsNoUsersAfterTwoSeconds)
{
    GatewayRig rig;
    rig.deliver(failureBytes({ Cli_SearchForUser, "Try later", false }));
    EXPECT_TRUE(rig.recorder.emissions.isEmpty());
    QTimer* timer = searchFailureTimer(rig);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 2000);
    // The spy has to be attached while the timer is still running. The 5000 ms limit leaves 3
    // seconds of slack over the interval.
    QSignalSpy fired(timer, &QTimer::timeout);
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_EQ(rig.recorder.names(), QStringList({ "searchForUsersResultReceived" }));
    EXPECT_EQ(emptySearchResults(rig), 1);
}

// The timer is not expected to stop when an answer arrives: it must still fire, and only its empty
// result is held back.
TEST(FailureRouting, LateSearchAnswerSuppressesTheEmptyResult)
{
    GatewayRig rig;
    rig.deliver(failureBytes({ Cli_SearchForUser }));
    QTimer* timer = searchFailureTimer(rig);
    ASSERT_NE(timer, nullptr);
    QSignalSpy fired(timer, &QTimer::timeout);
    // Its arrival is stamped whether or not its own handler can read it.
    rig.deliver(eventBytes(SvrSearchForUID(), Svr_SearchForUID));
    // Counted after the answer was delivered, so signals caused by the answer itself do not
    // disturb the comparison.
    const int before = rig.recorder.emissions.size();
    ASSERT_TRUE(fired.wait(5000));
    // Whatever the answer itself emitted, the timer adds nothing.
    EXPECT_EQ(rig.recorder.emissions.size(), before);
}
