// Private rooms: creation, the information list and the owner's administration, as request
// bytes and as answers through the wrapper road.

#include "tests/data/gateway/GatewayHarness.h"

#include "domain/gateway/PrivateRoomRecords.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

using namespace gatewaytest;
using brevont::data::BvlibGateway;
using namespace brevont::domain::rooms;

namespace {

// Quotes surround a value that is present, so an empty string prints as '' and an absent one as
// none. Many expectations below depend on that difference.
std::string optText(const std::optional<QString>& value)
{
    return value ? "'" + value->toStdString() + "'" : "none";
}

std::string optInt(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : "none";
}

// Flattens the answer into one line, so a single comparison covers all four fields and a failure
// prints the complete answer. The expected strings in createCases must follow this format to the
// letter.
std::string createText(const CreateResponse& r)
{
    return "status=" + std::to_string(r.status) + " token=" + optText(r.joinToken)
        + " error=" + optText(r.errorMessage) + " private=" + optInt(r.privateId);
}

// Name, token and private id are plain values and print even when empty or 0; the optional fields
// print none when absent. The word locked appears only for a locked room.
std::string infoText(const RoomInfo& r)
{
    return "'" + r.name.toStdString() + "' p" + std::to_string(r.privateId) + " token='"
        + r.joinToken.toStdString() + "' pic=" + optText(r.profilePictureName)
        + " members=" + optInt(r.memberCount) + " publishers=" + optInt(r.publisherCount)
        + " nick=" + optText(r.ownerNickname) + " owner=" + optInt(r.ownerId) + (r.isLocked ? " locked" : "");
}

// A null pointer or an empty optional leaves the field unset, while "" sets it to an empty text.
// The request id is a signed int here, as in the event, so ids above the signed range have to be
// given as negative numbers.
std::string creation(std::optional<int> code, const char* token, const char* error,
    std::optional<int> privateId, int requestId)
{
    SvrCreatePrivateGroupOut m;
    if (code)
        m.set_result_code(*code);
    if (token)
        m.set_join_token(token);
    if (error)
        m.set_error_text(error);
    if (privateId)
        m.set_private_id(*privateId);
    m.set_request_id(requestId);
    return eventBytes(m, Svr_CreatePrivateGroupOut);
}

// The shared layout of the admin answers.
template <typename M>
std::string adminAnswer(SvrMsgType type, std::optional<int> result, std::optional<int> code,
    const char* error, int privateId, int requestId)
{
    // M can be any answer type that has the setters used below; the type number is passed
    // separately and has to fit M.
    M m;
    // A recognisable filler. None of the expected results contains it, so it would show up if the
    // decoder took this field for an error text.
    m.set_string_2("tok-not-read");
    if (result)
        m.set_result(*result);
    // result and code are separate fields, and callers set them to conflicting values on purpose
    // to prove which of the two the decoder reads.
    if (code)
        m.set_result_code(*code);
    if (error)
        m.set_error_text(error);
    m.set_private_id(privateId);
    m.set_request_id(requestId);
    return eventBytes(m, type);
}

// The private id 71 and request id 12 are fixed, and the check for a granted token expects exactly
// these.
std::string regenerate(std::optional<int> result, const char* token, const char* error)
{
    SvrPrivateRoomAdmin_RegenerateToken m;
    if (result)
        m.set_result(*result);
    if (token)
        m.set_join_token(token);
    if (error)
        m.set_error_text(error);
    m.set_private_id(71);
    m.set_request_id(12);
    return eventBytes(m, Svr_PrivateRoomAdmin_RegenerateToken);
}

// Uses request id 13, unlike regenerate, so the two kinds of answer cannot be confused in the
// checks.
std::string lockword(std::optional<int> result, const char* password, const char* error)
{
    SvrPrivateRoomAdmin_GetLockword m;
    if (result)
        m.set_result(*result);
    if (password)
        m.set_lockword(password);
    if (error)
        m.set_error_text(error);
    m.set_private_id(71);
    m.set_request_id(13);
    return eventBytes(m, Svr_PrivateRoomAdmin_GetLockword);
}

// Emission's request id argument.
uint requestIdOf(const Emission& e)
{
    // Valid for answers that carry the request id as their second argument. The information list
    // checks do not use it.
    return e.args[1].toUInt();
}

std::vector<InboundRow> privateRoomRows()
{
    std::vector<InboundRow> rows;

    // ---- creation
    struct CreateCase
    {
        // The expected text is in the format of createText. The request id is unsigned here,
        // although the event carries it signed.
        const char* label;
        std::string bytes;
        std::string expected;
        uint requestId;
    };
    // Success keeps the token and the private id and drops the error text; a refusal does the
    // reverse. Code 2610 with token "tok" and id 71 must give status 2 and the error alone. Fields
    // that belong to the outcome but are missing from the event come back as an empty text or 0,
    // not as absent. In the last case the id -1 returns as 4294967295, the same 32 bits read as
    // unsigned.
    const std::vector<CreateCase> createCases {
        { "creation: created", creation(0, "tok-71", "ignored", 71, 11),
            "status=0 token='tok-71' error=none private=71", 11 },
        { "creation: refused code carries only the error", creation(2610, "tok", "name taken", 71, 12),
            "status=2 token=none error='name taken' private=none", 12 },
        { "creation: created without a token gives an empty token",
            creation(0, nullptr, nullptr, std::nullopt, 13), "status=0 token='' error=none private=0", 13 },
        { "creation: refusal without text gives an empty error",
            creation(6801, nullptr, nullptr, std::nullopt, 14), "status=3 token=none error='' private=none",
            14 },
        { "creation: request id beyond the signed range comes back unchanged",
            creation(0, "t", nullptr, 1, -1), "status=0 token='t' error=none private=1", 4294967295u },
    };
    for (const CreateCase& c : createCases) {
        // Copied out of the case so that the lambda can hold its own values. createCases is local
        // and is gone by the time the check runs.
        const std::string expected = c.expected;
        const uint requestId = c.requestId;
        rows.push_back({ c.label, Svr_CreatePrivateGroupOut, c.bytes, { "privateRoomCreationResult" },
            [expected, requestId](const QVector<Emission>& e) {
                EXPECT_EQ(createText(e[0].args[0].value<CreateResponse>()), expected);
                EXPECT_EQ(requestIdOf(e[0]), requestId);
            } });
    }

    // ---- information list
    {
        SvrGetPrivateGroupInfoListOut m;
        PrivateGroupInfo* full = m.add_group_infos();
        full->set_join_token("tok-71");
        // The two escapes are the UTF-8 bytes of one accented letter. A hex escape takes in every
        // hex digit that follows, so the next character must not be one; here it is the closing
        // quote.
        full->set_group_name("Den \xC3\xA9");
        full->set_private_id(71);
        full->set_image_name("den.png");
        full->set_member_count(12);
        full->set_owner_nickname("Owner");
        full->set_owner_uid(4242);
        // This field and the two int fields with numbers in their names are filled with values
        // that appear nowhere in the expected text, so a decoder that read the wrong field would
        // be noticed.
        full->set_string_8("x");
        full->set_int_9(9);
        full->set_publisher_count(3);
        full->set_int_11(11);
        full->set_locked(true);
        // The second element has its join token and nothing else. Its name and private id read as
        // empty and 0, the rest as none.
        m.add_group_infos()->set_join_token("tok-72");
        rows.push_back({ "information list: elements in order, absent fields without value",
            Svr_GetPrivateGroupInfoListOut, eventBytes(m, Svr_GetPrivateGroupInfoListOut),
            { "privateRoomInfoListResult" }, [](const QVector<Emission>& e) {
                // Elements are turned into text and collected in order, so one comparison checks
                // their number, order and content.
                std::vector<std::string> got;
                for (const RoomInfo& r : e[0].args[0].value<QVector<RoomInfo>>())
                    got.push_back(infoText(r));
                EXPECT_EQ(got,
                    (std::vector<std::string> {
                        "'Den \xC3\xA9' p71 token='tok-71' pic='den.png' members=12 publishers=3 "
                        "nick='Owner' owner=4242 locked",
                        "'' p0 token='tok-72' pic=none members=none publishers=none nick=none "
                        "owner=none",
                    }));
            } });
    }
    // An empty list is a valid answer and must be reported; otherwise the caller would wait for a
    // result that never comes.
    rows.push_back({ "information list: an empty list is still reported", Svr_GetPrivateGroupInfoListOut,
        eventBytes(SvrGetPrivateGroupInfoListOut(), Svr_GetPrivateGroupInfoListOut),
        { "privateRoomInfoListResult" },
        [](const QVector<Emission>& e) { EXPECT_TRUE(e[0].args[0].value<QVector<RoomInfo>>().isEmpty()); } });
    {
        SvrGetPrivateGroupInfoListOut m;
        m.add_group_infos()->set_group_name("no token");
        // The type is set by hand because this message is serialised directly.
        // SerializePartialAsString is used because the element lacks its join token, and the
        // normal call checks that required fields are set.
        m.set_type(Svr_GetPrivateGroupInfoListOut);
        rows.push_back({ "information list: an element without its join token drops the list",
            Svr_GetPrivateGroupInfoListOut, m.SerializePartialAsString(), {}, nullptr });
    }

    // ---- new join token
    rows.push_back(
        { "new token: granted", Svr_PrivateRoomAdmin_RegenerateToken, regenerate(1, "tok-new", nullptr),
            { "privateRoomRegenerateTokenResult" }, [](const QVector<Emission>& e) {
                // Only result 1 counts as granted, as the refusal with result 2 below shows. The
                // event had no error text, so the optional stays empty.
                const auto r = e[0].args[0].value<RegenerateJoinTokenResponse>();
                EXPECT_TRUE(r.success);
                EXPECT_EQ(r.privateId, 71);
                EXPECT_EQ(optText(r.joinToken), "'tok-new'");
                EXPECT_EQ(optText(r.errorMessage), "none");
                EXPECT_EQ(requestIdOf(e[0]), 12u);
            } });
    rows.push_back({ "new token: refused with an empty error text, no token",
        Svr_PrivateRoomAdmin_RegenerateToken, regenerate(2, nullptr, ""),
        { "privateRoomRegenerateTokenResult" }, [](const QVector<Emission>& e) {
            const auto r = e[0].args[0].value<RegenerateJoinTokenResponse>();
            EXPECT_FALSE(r.success);
            // The event had no token, yet the optional holds an empty one. The error text was sent
            // as "" and must also come back as present but empty. A caller should therefore look
            // at success, not at whether a token is there.
            EXPECT_EQ(optText(r.joinToken), "''");
            EXPECT_EQ(optText(r.errorMessage), "''");
        } });

    // ---- delete, clear password, clear history: success only for 1
    struct SuccessCase
    {
        // An absent result is a case of its own. A null error means the field is not sent, which
        // differs from an empty text.
        std::optional<int> result;
        const char* error;
        bool success;
    };
    // Result 1 alone means success; 2, 0 and an absent result all fail. The error text is
    // independent of that: the case with 0 fails without one, and the case without a result fails
    // with an empty one.
    const std::vector<SuccessCase> successCases { { 1, nullptr, true }, { 2, "refused", false },
        { 0, nullptr, false }, { std::nullopt, "", false } };
    // Builds a label from operation and result, so that the rows produced by the loop can be told
    // apart.
    auto resultLabel = [](const char* what, const SuccessCase& c) {
        return QStringLiteral("%1: result %2")
            .arg(what)
            .arg(c.result ? QString::number(*c.result) : QStringLiteral("absent"));
    };
    // Each case yields three rows, one per operation, twelve in all. The result code is passed as
    // 1 every time, so a decoder that looked there would wrongly report success for three of the
    // four cases.
    for (const SuccessCase& c : successCases) {
        // The null pointer has to be tested first. QString::fromUtf8 accepts null and returns a
        // null string, but the optional would then hold a value and print as '' instead of none.
        const std::optional<QString> error
            = c.error ? std::optional<QString>(QString::fromUtf8(c.error)) : std::nullopt;
        const bool success = c.success;
        rows.push_back({ resultLabel("delete", c), Svr_PrivateRoomAdmin_DeleteRoom,
            adminAnswer<SvrPrivateRoomAdmin_DeleteRoom>(
                Svr_PrivateRoomAdmin_DeleteRoom, c.result, 1, c.error, 71, 21),
            { "privateRoomDeleteResult" }, [error, success](const QVector<Emission>& e) {
                const auto r = e[0].args[0].value<DeleteRoomResponse>();
                EXPECT_EQ(r.success, success);
                EXPECT_EQ(r.privateId, 71);
                EXPECT_EQ(optText(r.errorMessage), optText(error));
                EXPECT_EQ(requestIdOf(e[0]), 21u);
            } });
        // Private id and request id differ from those of the delete row, so an answer sent to the
        // wrong signal or with mixed-up ids would fail.
        rows.push_back({ resultLabel("clear password", c), Svr_PrivateRoomAdmin_ClearLockword,
            adminAnswer<SvrPrivateRoomAdmin_ClearLockword>(
                Svr_PrivateRoomAdmin_ClearLockword, c.result, 1, c.error, 72, 22),
            { "privateRoomClearPasswordResult" }, [error, success](const QVector<Emission>& e) {
                const auto r = e[0].args[0].value<ClearPasswordResponse>();
                EXPECT_EQ(r.success, success);
                EXPECT_EQ(r.privateId, 72);
                EXPECT_EQ(optText(r.errorMessage), optText(error));
                EXPECT_EQ(requestIdOf(e[0]), 22u);
            } });
        rows.push_back({ resultLabel("clear history", c), Svr_PrivateRoomAdmin_ClearHistory,
            adminAnswer<SvrPrivateRoomAdmin_ClearHistory>(
                Svr_PrivateRoomAdmin_ClearHistory, c.result, 1, c.error, 73, 23),
            { "clearPrivateRoomRoomHistoryResult" }, [error, success](const QVector<Emission>& e) {
                // The check covers success, error and request id, but not the private id that the
                // event carries.
                const auto r = e[0].args[0].value<ClearRoomHistoryResponse>();
                EXPECT_EQ(r.success, success);
                EXPECT_EQ(optText(r.errorMessage), optText(error));
                EXPECT_EQ(requestIdOf(e[0]), 23u);
            } });
    }

    // ---- read the password
    rows.push_back({ "password: read", Svr_PrivateRoomAdmin_GetLockword, lockword(1, "s3cret", nullptr),
        { "privateRoomGetPasswordResult" }, [](const QVector<Emission>& e) {
            const auto r = e[0].args[0].value<GetPasswordResponse>();
            EXPECT_TRUE(r.success);
            EXPECT_EQ(r.privateId, 71);
            // The password is a plain string, not an optional. After a refusal it is empty, so
            // again success is the field to test.
            EXPECT_EQ(r.password, QStringLiteral("s3cret"));
            EXPECT_EQ(optText(r.errorMessage), "none");
            EXPECT_EQ(requestIdOf(e[0]), 13u);
        } });
    rows.push_back(
        { "password: refused", Svr_PrivateRoomAdmin_GetLockword, lockword(0, nullptr, "not the owner"),
            { "privateRoomGetPasswordResult" }, [](const QVector<Emission>& e) {
                const auto r = e[0].args[0].value<GetPasswordResponse>();
                EXPECT_FALSE(r.success);
                EXPECT_EQ(r.password, QString());
                EXPECT_EQ(optText(r.errorMessage), "'not the owner'");
            } });

    // ---- update: the status comes from field 4; field 3 is not read
    struct UpdateCase
    {
        // The code may be absent, which must count as a failure in the same way as an unknown
        // code.
        std::optional<int> code;
        int status;
    };
    // Code 1 gives status 0, the three negative codes give 1 and everything else 2. The sign
    // matters: -5010 gives 1 but 5010 gives 2. Creation works with the positive numbers, so the
    // two mappings cannot be shared.
    for (const UpdateCase& c : std::vector<UpdateCase> { { 1, 0 }, { -5010, 1 }, { -5011, 1 }, { -5020, 1 },
             { 0, 2 }, { std::nullopt, 2 }, { 5010, 2 }, { -1, 2 } }) {
        const int status = c.status;
        // The result field is set against the code: 0 when the update should succeed and 1 when it
        // should fail. Reading success from it, as the other admin answers do, would turn every
        // row around.
        rows.push_back({ QStringLiteral("update: code %1")
                             .arg(c.code ? QString::number(*c.code) : QStringLiteral("absent")),
            Svr_PrivateRoomAdmin_Update,
            adminAnswer<SvrPrivateRoomAdmin_Update>(
                Svr_PrivateRoomAdmin_Update, status == 0 ? 0 : 1, c.code, nullptr, 74, 24),
            { "privateRoomAdminUpdateResult" }, [status](const QVector<Emission>& e) {
                const auto r = e[0].args[0].value<AdminUpdateResponse>();
                EXPECT_EQ(r.status, status);
                EXPECT_EQ(r.privateId, 74);
                // No error text was sent, so the optional stays empty; the name has no value
                // either.
                EXPECT_FALSE(r.name.has_value());
                EXPECT_FALSE(r.errorMessage.has_value());
                EXPECT_EQ(requestIdOf(e[0]), 24u);
            } });
    }
    return rows;
}

RegisterInboundRows registered(&privateRoomRows);

// An absent password and an empty one are different requests, hence the optional. The first three
// creation cases below show how each goes out.
CreateRequest createRequest(const char* name, std::optional<QString> password, uint requestId)
{
    CreateRequest r;
    r.name = QString::fromUtf8(name);
    r.lockword = password;
    r.requestId = requestId;
    return r;
}

// Lives at namespace scope because a Qt message handler is a plain function pointer and cannot
// carry state of its own. It keeps its contents between uses, so a test has to clear it first.
QStringList capturedLog;
// Stores the text and passes nothing on, so messages are not printed while this handler is
// installed.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLog << message;
}

} // namespace

// Checks the bytes of each request. Texts are written as a tag, a length and UTF-8 bytes, so "Den"
// appears as 03 44 65 6E after its tag. Creating a room without a password leaves field 22 out,
// while an empty password is sent as 22 00; an update sends 22 00 even for a null QString. Request
// id 4294967295 becomes -1 in a signed field and takes ten bytes. An information request without
// tokens consists of the type alone.
TEST(PrivateRoomRequests, EachOperationSendsItsBytes)
{
    struct Case
    {
        const char* label;
        std::function<void(BvlibGateway&)> call;
        const char* expected;
    };
    const QString token = QStringLiteral("tok");
    const std::vector<Case> cases {
        { "create without password",
            [](BvlibGateway& g) { g.createPrivateGroup(createRequest("Den", std::nullopt, 7)); },
            "08 85 01 12 03 44 65 6E 18 07" },
        { "create with an empty password",
            [](BvlibGateway& g) { g.createPrivateGroup(createRequest("Den", QString(""), 7)); },
            "08 85 01 12 03 44 65 6E 18 07 22 00" },
        { "create with a password",
            [](BvlibGateway& g) { g.createPrivateGroup(createRequest("Den", QStringLiteral("pw"), 7)); },
            "08 85 01 12 03 44 65 6E 18 07 22 02 70 77" },
        { "create with the largest request id",
            [](BvlibGateway& g) { g.createPrivateGroup(createRequest("D", std::nullopt, 4294967295u)); },
            "08 85 01 12 01 44 18 FF FF FF FF FF FF FF FF FF 01" },
        { "information for three tokens",
            [](BvlibGateway& g) {
                g.getPrivateGroupInfoList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
            },
            "08 91 01 12 01 61 12 01 62 12 01 63" },
        { "information for no token", [](BvlibGateway& g) { g.getPrivateGroupInfoList({}); }, "08 91 01" },
        { "new token", [token](BvlibGateway& g) { g.privateRoomAdminRegenerateToken(token, 9); },
            "08 88 01 12 03 74 6F 6B 18 09" },
        { "delete", [token](BvlibGateway& g) { g.privateRoomAdminDeleteRoom(token, 9); },
            "08 89 01 12 03 74 6F 6B 18 09" },
        { "read password", [token](BvlibGateway& g) { g.privateRoomAdminGetLockword(token, 9); },
            "08 8B 01 12 03 74 6F 6B 18 09" },
        { "clear password", [token](BvlibGateway& g) { g.privateRoomAdminClearLockword(token, 9); },
            "08 8D 01 12 03 74 6F 6B 18 09" },
        { "update with an empty password",
            [token](
                BvlibGateway& g) { g.privateRoomAdminUpdate(token, QStringLiteral("Den"), QString(), 9); },
            "08 8F 01 12 03 74 6F 6B 1A 03 44 65 6E 22 00 28 09" },
        { "update with a password",
            [token](BvlibGateway& g) {
                g.privateRoomAdminUpdate(token, QStringLiteral("Den"), QStringLiteral("pw"), 9);
            },
            "08 8F 01 12 03 74 6F 6B 1A 03 44 65 6E 22 02 70 77 28 09" },
        { "clear history", [token](BvlibGateway& g) { g.privateRoomAdminClearHistory(token, 9); },
            "08 BD 01 12 03 74 6F 6B 18 09" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Declared before the gateway, whose callback holds a reference to it, so it is destroyed
        // after the gateway.
        std::vector<std::string> sent;
        BvlibGateway gateway([&sent](const std::string& b) { sent.push_back(b); });
        c.call(gateway);
        // Guards the access to sent[0] and proves that the call sent exactly one message. A
        // failure here ends the whole test, so the remaining cases do not run.
        ASSERT_EQ(sent.size(), 1u);
        // The expected text must match the output format of hex: capital digits in pairs with
        // single spaces between them.
        EXPECT_EQ(hex(sent[0]), c.expected);
    }
}

// The requests above use ASCII only, where a wrong encoding could go unnoticed. Here each text has
// a letter that takes two bytes in UTF-8, and the message is parsed back to compare the raw bytes
// field by field.
TEST(PrivateRoomRequests, NamesAndTokensGoOutAsUtf8)
{
    std::vector<std::string> sent;
    BvlibGateway gateway([&sent](const std::string& b) { sent.push_back(b); });
    gateway.privateRoomAdminUpdate(QString::fromUtf8("t\xC3\xB6k"), QString::fromUtf8("H\xC3\xBCtte"),
        QString::fromUtf8("p\xC3\xA4ss"), 3);
    ASSERT_EQ(sent.size(), 1u);
    CliPrivateRoomAdmin_Update m;
    ASSERT_TRUE(m.ParseFromString(sent[0]));
    EXPECT_EQ(m.join_token(), "t\xC3\xB6k");
    EXPECT_EQ(m.name(), "H\xC3\xBCtte");
    EXPECT_EQ(m.lockword(), "p\xC3\xA4ss");
    EXPECT_EQ(m.request_id(), 3);
}

// Runs the code table through one gateway. Success is 0, two codes give 1, a longer group gives 2,
// and 6801 and 6802 have a status each. The last five codes show that everything unknown falls to
// 5, including near misses such as 5011, 6803 and the negative -5010.
TEST(PrivateRoomRequests, CreationStatusFollowsTheResultCode)
{
    const std::vector<std::pair<int, int>> codes {
        { 0, 0 },
        { 5010, 1 },
        { 5020, 1 },
        { 2100, 2 },
        { 2200, 2 },
        { 2300, 2 },
        { 2400, 2 },
        { 2500, 2 },
        { 2600, 2 },
        { 2610, 2 },
        { 2700, 2 },
        { 2800, 2 },
        { 2900, 2 },
        { 3100, 2 },
        { 3200, 2 },
        { 6801, 3 },
        { 6802, 4 },
        { 5011, 5 },
        { 3000, 5 },
        { 1, 5 },
        { -5010, 5 },
        { 6803, 5 },
    };
    GatewayRig rig;
    // The code doubles as the request id, so the loop below can tell that emission i really
    // belongs to code i.
    for (const auto& [code, status] : codes)
        rig.deliver(creation(code, "t", "e", 1, code));
    // One emission per code is needed before the loop may index both lists with the same counter.
    ASSERT_EQ(rig.recorder.emissions.size(), int(codes.size()));
    for (size_t i = 0; i < codes.size(); ++i) {
        const Emission& e = rig.recorder.emissions[int(i)];
        EXPECT_EQ(e.args[0].value<CreateResponse>().status, codes[i].second) << "code " << codes[i].first;
        // The cast wraps a negative code in the same way as the gateway's unsigned id, so -5010
        // compares equal on both sides.
        EXPECT_EQ(requestIdOf(e), uint(codes[i].first));
    }
}

// Sends the password in two requests and receives it in one answer, with all debug output
// captured, then searches the log for it.
TEST(PrivateRoomRequests, PasswordsNeverReachTheLog)
{
    const QString secret = QStringLiteral("hunter2-secret");
    capturedLog.clear();
    // Debug output is switched on for every category; messages that a filter suppresses would
    // never reach the handler and could not be checked.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    {
        // The inner block destroys the rig before the old handler returns, so anything logged
        // during its destruction is captured too. The block uses EXPECT and not ASSERT, because an
        // early return would skip the restoring below and leave the handler in place for later
        // tests.
        GatewayRig rig;
        rig.gateway.createPrivateGroup(createRequest("Den", secret, 1));
        rig.gateway.privateRoomAdminUpdate(QStringLiteral("tok"), QStringLiteral("Den"), secret, 2);
        rig.deliver(lockword(1, "hunter2-secret", nullptr));
        // Two requests sent and one answer emitted prove that the password really passed through
        // the gateway. Without these counts the search of the log would also succeed if nothing
        // had happened.
        EXPECT_EQ(rig.sent.size(), 2u);
        EXPECT_EQ(rig.recorder.emissions.size(), 1);
    }
    // Handler and filter rules are global to the process, so both are put back before the log is
    // examined. The empty rule string removes the rule set above.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    for (const QString& line : capturedLog)
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}
