// Header parsing, closed enums and non-zero defaults, as the engines rely on them.
#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "ClientRequests.pb.h"
#include "QosMessages.pb.h"
#include "ServerEvents.pb.h"
#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

#include "tests/support/Hex.h"
#include "tests/support/TestNames.h"

#include <QByteArray>
#include <functional>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using google::protobuf::MessageLite;
using testsupport::hex;
using testsupport::unhex;

namespace {

std::string varintType(int number)
{
    std::string out(1, '\x08');
    uint64_t v = static_cast<uint64_t>(static_cast<int64_t>(number));
    do {
        char b = static_cast<char>(v & 0x7F);
        v >>= 7;
        if (v)
            b = static_cast<char>(b | 0x80);
        out.push_back(b);
    } while (v);
    return out;
}

struct HeaderCase
{
    const char* header;
    std::function<std::unique_ptr<MessageLite>()> make;
    std::vector<int> rejected;
    std::vector<int> accepted;
};

void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.header;
}

class HeaderTypes : public ::testing::TestWithParam<HeaderCase>
{
};

std::vector<HeaderCase> headerCases()
{
    return {
        { "SvrMsg", [] { return std::unique_ptr<MessageLite>(new SvrMsg); },
            { 0, 5, 6, 9, 15, 221, 9000, -1 }, { 1, 12, 220, 9001, 9100 } },
        { "CliMsg", [] { return std::unique_ptr<MessageLite>(new CliMsg); }, { 0, 20, 22, 31, 9000 },
            { 1, 32, 9101, 9999 } },
        { "AudioMsg", [] { return std::unique_ptr<MessageLite>(new AudioMsg); }, { 0, 26, 9001 },
            { 1, 18, 25 } },
        { "AudioEvt", [] { return std::unique_ptr<MessageLite>(new AudioEvt); }, { 0, 23, 9000 },
            { 1, 16, 22, 9001 } },
        { "VideoMsg", [] { return std::unique_ptr<MessageLite>(new VideoMsg); }, { 0, 18, 19, 25 },
            { 1, 17, 20, 24 } },
        { "VideoEvt", [] { return std::unique_ptr<MessageLite>(new VideoEvt); }, { 0, 19, 9000 },
            { 1, 8, 18, 9001 } },
        { "QosMsg", [] { return std::unique_ptr<MessageLite>(new QosMsg); }, { 0, 3, 8, 15, 9000, 9002 },
            { 1, 7, 11, 14, 9001 } },
    };
}

TEST_P(HeaderTypes, TypeMustBeADeclaredValue)
{
    const HeaderCase& c = GetParam();
    google::protobuf::LogSilencer quiet; // these parses are meant to fail
    EXPECT_FALSE(c.make()->ParseFromString(std::string())) << "empty buffer";
    for (int n : c.rejected) {
        auto m = c.make();
        EXPECT_FALSE(m->ParseFromString(varintType(n)));
        // The undeclared number is kept and written back.
        auto partial = c.make();
        ASSERT_TRUE(partial->ParsePartialFromString(varintType(n)));
        EXPECT_FALSE(partial->IsInitialized());
        EXPECT_EQ(hex(partial->SerializePartialAsString()), hex(varintType(n)));
    }
    for (int n : c.accepted) {
        auto m = c.make();
        ASSERT_TRUE(m->ParseFromString(varintType(n)));
        EXPECT_EQ(hex(m->SerializeAsString()), hex(varintType(n)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderTypes, ::testing::ValuesIn(headerCases()), testsupport::rowNamedBy(&HeaderCase::header));

TEST(HeaderParse, LaterUndeclaredTypeIsKeptAsUnknown)
{
    SvrMsg m;
    ASSERT_TRUE(m.ParseFromString(unhex("08 11 08 05")));
    EXPECT_EQ(m.type(), Svr_GroupJoin);
    EXPECT_EQ(hex(m.SerializeAsString()), "08 11 08 05");

    ASSERT_TRUE(m.ParseFromString(unhex("08 11 08 13")));
    EXPECT_EQ(m.type(), Svr_GroupMember); // two declared values: the later one holds
}

TEST(HeaderParse, UnknownFieldsAreWrittenBackAfterTheType)
{
    SvrMsg m;
    ASSERT_TRUE(m.ParseFromString(unhex("12 02 68 69 08 11 18 05")));
    EXPECT_EQ(m.type(), Svr_GroupJoin);
    EXPECT_EQ(hex(m.SerializeAsString()), "08 11 12 02 68 69 18 05");
}

TEST(SharedLayouts, InstantMessageVariantsDecodeAsInstantMessage)
{
    SvrIMWData withData;
    withData.set_type(Svr_InstantMessageWData);
    withData.set_uid(7);
    withData.set_nickname("ann");
    withData.set_text("hi");
    withData.set_string_5("x");
    withData.set_bool_6(true);
    SvrInstantMessage im;
    ASSERT_TRUE(im.ParseFromString(withData.SerializeAsString()));
    EXPECT_EQ(im.uid(), 7);
    EXPECT_EQ(im.nickname(), "ann");
    EXPECT_EQ(im.text(), "hi");
    EXPECT_EQ(im.string_5(), "x");
    EXPECT_EQ(hex(im.SerializeAsString()), hex(withData.SerializeAsString())); // field 6 kept as unknown

    SvrMessageJson json;
    json.set_type(Svr_MessageJson);
    json.set_string_2("{}");
    ASSERT_TRUE(im.ParseFromString(json.SerializeAsString()));
    EXPECT_FALSE(im.has_uid()); // field 2 met a field of another wire type: kept, not read
    EXPECT_EQ(hex(im.SerializeAsString()), hex(json.SerializeAsString()));
}

struct ClosedEnumCase
{
    const char* name;
    std::function<std::unique_ptr<MessageLite>()> make;
    const char* bytes;
    bool parses; // full parse
    std::function<bool(const MessageLite&)> check; // the field reads absent with its default
};

void PrintTo(const ClosedEnumCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClosedEnumFields : public ::testing::TestWithParam<ClosedEnumCase>
{
};

std::vector<ClosedEnumCase> closedEnumCases()
{
    return {
        { "AudioSetPlaybackMode mode 2",
            [] { return std::unique_ptr<MessageLite>(new AudioSetPlaybackMode); }, "08 10 10 02", true,
            [](const MessageLite& m) {
                auto& a = static_cast<const AudioSetPlaybackMode&>(m);
                return !a.has_mode() && a.mode() == PLAYBACK_AND_RECORD;
            } },
        { "VideoViewerCreate pixel format 3",
            [] { return std::unique_ptr<MessageLite>(new VideoViewerCreate); }, "08 01 38 03", true,
            [](const MessageLite& m) {
                auto& v = static_cast<const VideoViewerCreate&>(m);
                return !v.has_pixel_format() && v.pixel_format() == UNKNOWN;
            } },
        { "HLConnectionStatus reason 14", [] { return std::unique_ptr<MessageLite>(new HLConnectionStatus); },
            "08 63 10 02 18 0E", true,
            [](const MessageLite& m) {
                auto& h = static_cast<const HLConnectionStatus&>(m);
                return !h.has_reason() && h.reason() == Reason_Ok && h.status() == ConnectionStatus_Failed;
            } },
        { "HLConnectionStatus status 6", [] { return std::unique_ptr<MessageLite>(new HLConnectionStatus); },
            "08 63 10 06", false,
            [](const MessageLite& m) { return !static_cast<const HLConnectionStatus&>(m).has_status(); } },
        { "GroupFavorite level 5", [] { return std::unique_ptr<MessageLite>(new GroupFavorite); }, "50 05",
            true,
            [](const MessageLite& m) {
                auto& g = static_cast<const GroupFavorite&>(m);
                return !g.has_notification_level() && g.notification_level() == GroupNotificationLevel_None;
            } },
        { "CliGroupFavoriteAdd level 15",
            [] { return std::unique_ptr<MessageLite>(new CliGroupFavoriteAdd); }, "08 60 20 0F", true,
            [](const MessageLite& m) {
                return !static_cast<const CliGroupFavoriteAdd&>(m).has_notification_level();
            } },
        { "VideoPublisherCaptureDeviceFailure error 10",
            [] { return std::unique_ptr<MessageLite>(new VideoPublisherCaptureDeviceFailure); },
            "08 0B 10 0A", false,
            [](const MessageLite& m) {
                return !static_cast<const VideoPublisherCaptureDeviceFailure&>(m).has_error_code();
            } },
        { "SvrImControlHistoryResult action 2",
            [] { return std::unique_ptr<MessageLite>(new SvrImControlHistoryResult); }, "08 CC 01 10 02",
            false,
            [](const MessageLite& m) {
                return !static_cast<const SvrImControlHistoryResult&>(m).has_action();
            } },
    };
}

TEST_P(ClosedEnumFields, UndeclaredValuesGoToUnknownFields)
{
    const ClosedEnumCase& c = GetParam();
    google::protobuf::LogSilencer quiet; // these parses are meant to fail
    auto m = c.make();
    EXPECT_EQ(m->ParseFromString(unhex(c.bytes)), c.parses);
    auto partial = c.make();
    ASSERT_TRUE(partial->ParsePartialFromString(unhex(c.bytes)));
    EXPECT_TRUE(c.check(*partial));
    // The number survives a round trip, after the known fields.
    EXPECT_EQ(hex(partial->SerializePartialAsString()), hex(unhex(c.bytes)));
}

INSTANTIATE_TEST_SUITE_P(Fields, ClosedEnumFields, ::testing::ValuesIn(closedEnumCases()),
    testsupport::rowNamedBy(&ClosedEnumCase::name));

TEST(Defaults, EnumFieldsDefaultToTheirDeclaredValues)
{
    EXPECT_EQ(SvrMsg().type(), Svr_UserID);
    EXPECT_EQ(GroupFavorite().notification_level(), GroupNotificationLevel_None);
    EXPECT_EQ(SvrGroupUpdateNotificationLevel().notification_level(), GroupNotificationLevel_None);
    EXPECT_EQ(CliGroupFavoriteAdd().notification_level(), GroupNotificationLevel_None);
    EXPECT_EQ(SvrGroupJoin().featured_content_mode(), Standard);
    EXPECT_EQ(SvrGroupFeaturedContent().featured_content_mode(), Standard);
    EXPECT_EQ(CliAdminFeaturedContentMode().mode(), Standard);
    EXPECT_EQ(SvrUIDStateChange().service_tier(), ServiceTier_Free);
    EXPECT_EQ(SvrUIDStateChange().state(), SvrBuddyState_Unknown);
    EXPECT_EQ(GroupInfo().group_type(), GroupType_Normal);
    EXPECT_EQ(SvrShowUrlInBrowser().mode(), SvrShowUrl_Default);
    EXPECT_EQ(SvrGroupAdminManagementResponse().response(), Response_Invalid);
    EXPECT_EQ(CliAuthParams().initial_status(), CliInitStatus_Online);
    EXPECT_EQ(CliModeChange().mode(), CliBuddyState_Unknown);
    EXPECT_EQ(CliGroupAdminModifyMikeRequest().move(), CANCEL);
    EXPECT_EQ(AudioEvt().type(), AudioEvtType_OnAuthenticated);
    EXPECT_EQ(VideoEvt().type(), VIEWER_INTENDED_SIZE_CHANGE);
    EXPECT_EQ(VideoMsg().type(), VIEWER_CREATE);
    EXPECT_EQ(AudioMsg().type(), AudioMsgType_create_playback);
    EXPECT_EQ(QosMsg().type(), QosMsgType_LogMessage);
    EXPECT_EQ(CliMsg().type(), Cli_InitSession);
    EXPECT_EQ(VideoViewerLost().reason(), Unknown);
    EXPECT_EQ(VideoPublisherCaptureDeviceFailure().error_code(),
        VideoPublisherCaptureDeviceFailure_DeviceErrorCode_Unknown);
}

TEST(Names, NestedTypesReportDottedNames)
{
    EXPECT_EQ(SvrMyInfoFlags_SvrVdfRestrictions().GetTypeName(), "SvrMyInfoFlags.SvrVdfRestrictions");
    EXPECT_EQ(SvrLiveNotifications_UserInfo().GetTypeName(), "SvrLiveNotifications.UserInfo");
    EXPECT_EQ(
        SvrAuthFirebaseValidationOut_SvrAccounts().GetTypeName(), "SvrAuthFirebaseValidationOut.SvrAccounts");
    EXPECT_EQ(VideoInit_WebcamBlackList().GetTypeName(), "VideoInit.WebcamBlackList");
    EXPECT_EQ(CliAdminAdjustGroupControls_ProtectedModeSettings().GetTypeName(),
        "CliAdminAdjustGroupControls.ProtectedModeSettings");
    EXPECT_EQ(VideoPublisherCaptureDeviceFailure_DeviceErrorCode_Name(
                  VideoPublisherCaptureDeviceFailure_DeviceErrorCode_CameraStartFailed),
        "CameraStartFailed");
}

TEST(Oneof, LaterDetailOnTheWireWins)
{
    SvrEventFailed first;
    first.set_type(Svr_EventFailed);
    first.mutable_group_failed();
    SvrEventFailed second;
    second.mutable_generic_failed();
    std::string bytes = first.SerializeAsString() + second.SerializePartialAsString();
    SvrEventFailed parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_EQ(parsed.details_case(), SvrEventFailed::kGenericFailed);
}

} // namespace
