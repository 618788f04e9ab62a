// Byte-exact encodings that the engines rely on.
#include "AudioCommands.pb.h"
#include "ChatShared.pb.h"
#include "ClientRequests.pb.h"
#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"
#include "ServerEvents.pb.h"
#include "VideoCommands.pb.h"

#include "tests/support/Hex.h"
#include "tests/support/TestNames.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using google::protobuf::MessageLite;
using testsupport::hex;
using testsupport::unhex;

namespace {

template <typename T> std::unique_ptr<MessageLite> make(const std::function<void(T&)>& fill)
{
    auto m = std::make_unique<T>();
    fill(*m);
    return m;
}

struct WireCase
{
    const char* name;
    std::function<std::unique_ptr<MessageLite>()> build;
    const char* bytes;
};

std::ostream& operator<<(std::ostream& os, const WireCase& c)
{
    return os << c.name;
}

const WireCase kWireCases[] = {
    // Audio commands
    { "AudioSelectInputDevice device 2",
        [] {
            return make<AudioSelectInputDevice>([](auto& m) {
                m.set_type(AudioMsgType_select_input_device);
                m.set_device_id(2);
            });
        },
        "08 09 10 02" },
    { "AudioLocalLogEnable off",
        [] {
            return make<AudioLocalLogEnable>([](auto& m) {
                m.set_type(AudioMsgType_local_log_enable);
                m.set_enabled(false);
            });
        },
        "08 15 10 00" },
    { "AudioToggleMic no room, off",
        [] {
            return make<AudioToggleMic>([](auto& m) {
                m.set_type(AudioMsgType_toggle_mic);
                m.set_room_id(-1);
                m.set_enabled(false);
            });
        },
        "08 03 10 FF FF FF FF FF FF FF FF FF 01 18 00" },
    { "AudioIgnoreUser 12345",
        [] {
            return make<AudioIgnoreUser>([](auto& m) {
                m.set_type(AudioMsgType_ignore_user);
                m.set_user_id(12345);
                m.set_ignore(true);
            });
        },
        "08 12 10 B9 60 18 01" },
    { "AudioCreatePlayback ring buffer with type only",
        [] {
            return make<AudioCreatePlayback>([](auto& m) {
                m.set_type(AudioMsgType_create_playback);
                m.set_playback_option(255);
                m.mutable_ring_buffer_settings()->set_type(AudioMsgType_ring_buffer_settings);
            });
        },
        "08 01 10 FF 01 62 02 08 14" },
    // Video commands
    { "VideoPublisherGetCaptureDevices",
        [] {
            return make<VideoPublisherGetCaptureDevices>(
                [](auto& m) { m.set_type(PUBLISHER_GET_CAPTURE_DEVICES); });
        },
        "08 06" },
    { "VideoViewerShutdown 42",
        [] {
            return make<VideoViewerShutdown>([](auto& m) {
                m.set_type(VIEWER_SHUTDOWN);
                m.set_publisher_id(42);
            });
        },
        "08 02 10 2A" },
    { "VideoInit empty black list",
        [] {
            return make<VideoInit>([](auto& m) {
                m.set_type(VIDEO_INIT);
                m.mutable_webcam_black_list();
            });
        },
        "08 0F 12 00" },
    { "VideoInit black list Cam",
        [] {
            return make<VideoInit>([](auto& m) {
                m.set_type(VIDEO_INIT);
                m.mutable_webcam_black_list()->add_device_names("Cam");
            });
        },
        "08 0F 12 05 0A 03 43 61 6D" },
    { "VideoLocalLogEnable overlay off",
        [] {
            return make<VideoLocalLogEnable>([](auto& m) {
                m.set_type(LOCAL_LOG_ENABLE);
                m.set_enabled(false);
                m.set_publisher_hud(false);
            });
        },
        "08 0D 10 00 18 00" },
    { "VideoViewerListShutdown 5, 300",
        [] {
            return make<VideoViewerListShutdown>([](auto& m) {
                m.set_type(VIEWER_LIST_SHUTDOWN);
                m.add_publisher_ids(5);
                m.add_publisher_ids(300);
            });
        },
        "08 10 10 05 10 AC 02" },
    { "VideoViewerListShutdown no ids",
        [] { return make<VideoViewerListShutdown>([](auto& m) { m.set_type(VIEWER_LIST_SHUTDOWN); }); },
        "08 10" },
    { "VideoViewerSetDimensions 42 320x240",
        [] {
            return make<VideoViewerSetDimensions>([](auto& m) {
                m.set_type(VIEWER_SET_DIMENSIONS);
                m.set_publisher_id(42);
                m.set_width(320);
                m.set_height(240);
            });
        },
        "08 03 10 2A 18 C0 02 20 F0 01" },
    { "VideoViewerCreate 42 192.0.2.1:443 own 7",
        [] {
            return make<VideoViewerCreate>([](auto& m) {
                m.set_type(VIEWER_CREATE);
                m.set_publisher_id(42);
                m.set_server_address("192.0.2.1");
                m.set_server_port(443);
                m.set_user_id(7);
                m.set_pixel_format(YUV420P);
            });
        },
        "08 01 10 2A 1A 09 31 39 32 2E 30 2E 32 2E 31 20 BB 03 28 07 38 02" },
    { "VideoPublisherCreate mode written",
        [] {
            return make<VideoPublisherCreate>([](auto& m) {
                m.set_type(PUBLISHER_CREATE);
                m.set_mode(V_GROUP_NORMAL);
            });
        },
        "08 04 38 00" },
    { "VideoExternalData no bytes",
        [] {
            return make<VideoExternalData>([](auto& m) {
                m.set_type(EXTERNAL_DATA);
                m.set_payload(std::string());
            });
        },
        "08 16 12 00" },
    { "VideoVirtualBackground on",
        [] {
            return make<VideoVirtualBackground>([](auto& m) {
                m.set_type(VIRTUAL_BACKGROUND);
                m.set_enabled(true);
            });
        },
        "08 17 10 01" },
    // QoS
    { "QosFilters",
        [] {
            return make<QosFilters>([](auto& m) {
                m.set_type(QosMsgType_SetFilters);
                m.set_level(30);
                m.set_filter_4(4);
            });
        },
        "08 04 10 1E 20 04" },
    { "QosRetry",
        [] {
            return make<QosRetry>([](auto& m) {
                m.set_type(QosMsgType_SetRetry);
                m.set_max_retries(1);
            });
        },
        "08 05 10 01" },
    { "QosDisableRestartAfterCrash",
        [] {
            return make<QosDisableRestartAfterCrash>([](auto& m) {
                m.set_type(QosMsgType_DisableRestartAfterCrash);
                m.set_disable(true);
            });
        },
        "08 0D 10 01" },
    { "QosStartup user -1",
        [] {
            return make<QosStartup>([](auto& m) {
                m.set_type(QosMsgType_Startup);
                m.set_user_id(-1);
            });
        },
        "08 02 10 FF FF FF FF FF FF FF FF FF 01" },
    { "QosCrashHandler as sent",
        [] {
            return make<QosCrashHandler>([](auto& m) {
                m.set_type(QosMsgType_SetCrashHandler);
                m.set_option_4(true);
                m.set_option_5(true);
                m.set_option_7(false);
                m.set_option_8(0);
            });
        },
        "08 06 20 01 28 01 38 00 40 00" },
    { "QosLogMessage logger started",
        [] {
            return make<QosLogMessage>([](auto& m) {
                m.set_type(1);
                m.set_category(4);
                m.set_event(10);
                m.set_severity(9);
                m.set_value(16);
                m.set_param(30);
                m.set_text("QOS logger started");
                m.set_details("{}");
            });
        },
        "08 01 10 04 18 0A 20 09 28 10 30 1E 3A 12 51 4F 53 20 6C 6F 67 67 65 72 20 73 74 61 72 74 65 64 72 "
        "02 7B 7D" },
    // Shared records
    { "YouTubeVideoDesc id only",
        [] { return make<YouTubeVideoDesc>([](auto& m) { m.set_video_id("abc"); }); }, "0A 03 61 62 63" },
    { "YouTubeVideoDesc position 1.5",
        [] {
            return make<YouTubeVideoDesc>([](auto& m) {
                m.set_video_id("");
                m.set_position(1.5);
            });
        },
        "0A 00 11 00 00 00 00 00 00 F8 3F" },
    // Client requests
    { "CliMsg 32", [] { return make<CliMsg>([](auto& m) { m.set_type(Cli_GetMyRoomInfo); }); }, "08 20" },
    { "CliMsg 9101", [] { return make<CliMsg>([](auto& m) { m.set_type(Cli_DebugEvent); }); }, "08 8D 47" },
    { "CliMsg 9999", [] { return make<CliMsg>([](auto& m) { m.set_type(Cli_UnknownMesssage); }); },
        "08 8F 4E" },
    { "CliReInitSession",
        [] { return make<CliReInitSession>([](auto& m) { m.set_type(Cli_ReInitSession); }); }, "08 B1 01" },
    { "CliShutdownSession",
        [] { return make<CliShutdownSession>([](auto& m) { m.set_type(Cli_ShutdownSession); }); }, "08 02" },
    { "CliAuthParams online explicit",
        [] {
            return make<CliAuthParams>([](auto& m) {
                m.set_language("en");
                m.set_initial_status(CliInitStatus_Online);
            });
        },
        "1A 02 65 6E 28 01" },
    { "CliStartVideoPublishing group 12",
        [] {
            return make<CliStartVideoPublishing>([](auto& m) {
                m.set_type(Cli_StartVideoPublishing);
                m.set_group_id(12);
                m.set_publish_param_3(5);
                m.set_publish_param_4(640);
            });
        },
        "08 08 10 0C 18 05 20 80 05" },
    { "CliVideoH264Viewed free user",
        [] {
            return make<CliVideoH264Viewed>([](auto& m) {
                m.set_type(Cli_VideoH264Viewed);
                m.set_paid_user(false);
            });
        },
        "08 6E 10 00" },
    { "CliUpdateCacheData Write",
        [] {
            return make<CliUpdateCacheData>([](auto& m) {
                m.set_type(Cli_UpdateCacheData);
                m.set_operation(Write);
                m.set_key("k");
            });
        },
        "08 CC 01 10 00 1A 01 6B" },
    { "CliClientControl3 1, 2",
        [] {
            return make<CliClientControl3>([](auto& m) {
                m.set_type(Cli_ClientControl3);
                m.add_controls(1);
                m.add_controls(2);
            });
        },
        "08 7E 10 01 10 02" },
    { "CliGroupRemove 1234",
        [] {
            return make<CliGroupRemove>([](auto& m) {
                m.set_type(Cli_GroupRemove);
                m.set_group_id(1234);
            });
        },
        "08 38 10 D2 09" },
    { "CliGroupJoinByTableID 5",
        [] {
            return make<CliGroupJoinByTableID>([](auto& m) {
                m.set_type(Cli_GroupJoinByTableID);
                m.set_table_id(5);
                m.set_invisible(false);
                m.set_password("");
            });
        },
        "08 30 10 05 18 00 2A 00" },
    { "CliGroupVoiceCancelMikeRequest own",
        [] {
            return make<CliGroupVoiceCancelMikeRequest>([](auto& m) {
                m.set_type(Cli_GroupVoiceCancelMikeRequest);
                m.set_group_id(1234);
                m.set_target_uid(0);
            });
        },
        "08 65 10 D2 09 18 00" },
    { "CliAskToJoinGroupMulti 7, 8",
        [] {
            return make<CliAskToJoinGroupMulti>([](auto& m) {
                m.set_type(Cli_AskToJoinGroupMulti);
                m.set_group_id(1234);
                m.add_target_uids(7);
                m.add_target_uids(8);
            });
        },
        "08 77 10 D2 09 18 07 18 08" },
    { "CliGroupAdminManagementRequest super admins",
        [] {
            return make<CliGroupAdminManagementRequest>([](auto& m) {
                m.set_type(Cli_GroupAdminManagementRequest);
                m.set_action(static_cast<AdminManagementAction>(6));
                m.set_table_id(5);
            });
        },
        "08 6F 10 06 18 05" },
    { "CliGroupAdminModifyMikeRequest down one",
        [] {
            return make<CliGroupAdminModifyMikeRequest>([](auto& m) {
                m.set_type(Cli_GroupAdminModifyMikeRequest);
                m.set_group_id(1234);
                m.set_target_uid(77);
                m.set_move(MOVE_DOWN_ONE);
            });
        },
        "08 CD 01 10 D2 09 18 4D 20 FF FF FF FF FF FF FF FF FF 01" },
    { "CliGroupAdminModifyMikeRequest to bottom",
        [] {
            return make<CliGroupAdminModifyMikeRequest>([](auto& m) {
                m.set_type(Cli_GroupAdminModifyMikeRequest);
                m.set_group_id(1234);
                m.set_target_uid(77);
                m.set_move(MOVE_TO_BOTTOM);
            });
        },
        "08 CD 01 10 D2 09 18 4D 20 F6 FF FF FF FF FF FF FF FF 01" },
    { "CliAdminAdjustGroupControls protected mode",
        [] {
            return make<CliAdminAdjustGroupControls>([](auto& m) {
                m.set_type(Cli_AdminAdjustGroupControls);
                m.set_group_id(1234);
                auto* p = m.mutable_protected_mode();
                p->set_enabled(true);
                p->set_account_age_days(30);
                p->set_minutes_in_room(10);
            });
        },
        "08 7F 10 D2 09 22 06 08 01 10 1E 18 0A" },
    { "CliAdminAdjustGroupControls mic timer",
        [] {
            return make<CliAdminAdjustGroupControls>([](auto& m) {
                m.set_type(Cli_AdminAdjustGroupControls);
                m.set_group_id(1234);
                m.set_mic_timer_duration(120);
            });
        },
        "08 7F 10 D2 09 28 78" },
    { "CliWatchUID 12345",
        [] {
            return make<CliWatchUID>([](auto& m) {
                m.set_type(Cli_WatchUID);
                m.set_target_uid(12345);
            });
        },
        "08 5C 10 B9 60" },
    { "CliGetMultiUsersGeneralInfo 10, 20, 30",
        [] {
            return make<CliGetMultiUsersGeneralInfo>([](auto& m) {
                m.set_type(Cli_GetMultiUsersGeneralInfo);
                m.add_uids(10);
                m.add_uids(20);
                m.add_uids(30);
            });
        },
        "08 70 10 0A 10 14 10 1E" },
    { "CliInstantMessage hi",
        [] {
            return make<CliInstantMessage>([](auto& m) {
                m.set_type(Cli_InstantMessage);
                m.set_target_uid(7);
                m.set_text("hi");
            });
        },
        "08 03 10 07 1A 02 68 69" },
    { "CliImDeleteAllConversations",
        [] {
            return make<CliImDeleteAllConversations>(
                [](auto& m) { m.set_type(Cli_ImDeleteAllConversations); });
        },
        "08 C7 01" },
    { "CliImControlHistory for me",
        [] {
            return make<CliImControlHistory>([](auto& m) {
                m.set_type(Cli_ImControlHistory);
                m.set_action(Action_Clean_for_me);
                m.set_im_id("x");
            });
        },
        "08 C6 01 10 01 1A 01 78" },
    { "CliGroupFavoriteAdd 1234",
        [] {
            return make<CliGroupFavoriteAdd>([](auto& m) {
                m.set_type(Cli_GroupFavoriteAdd);
                m.set_table_id(1234);
                m.set_notification_level(GroupNotificationLevel_Mention_Only);
            });
        },
        "08 60 10 D2 09 20 00" },
    { "CliUpdateLiveNotification all off",
        [] {
            return make<CliUpdateLiveNotification>([](auto& m) {
                m.set_type(Cli_UpdateLiveNotification);
                m.set_target_uid(-1);
                m.set_enabled(false);
            });
        },
        "08 7B 10 FF FF FF FF FF FF FF FF FF 01 18 00" },
    { "CliGetLiveNotifications",
        [] { return make<CliGetLiveNotifications>([](auto& m) { m.set_type(Cli_GetLiveNotifications); }); },
        "08 7A" },
    { "CliInviteToPrivateTransientRoomReply decline",
        [] {
            return make<CliInviteToPrivateTransientRoomReply>([](auto& m) {
                m.set_type(Cli_InviteToPrivateTransientRoomReply);
                m.set_inviter_uid(42);
                m.set_accept(false);
            });
        },
        "08 B9 01 10 2A 18 00" },
    { "CliSendVGift to room",
        [] {
            return make<CliSendVGift>([](auto& m) {
                m.set_type(Cli_SendVGift);
                m.set_group_id(5);
                m.set_target_uid(-99);
                m.set_gift_id(3);
                m.set_text("");
            });
        },
        "08 4A 10 05 18 9D FF FF FF FF FF FF FF FF 01 20 03 2A 00" },
    { "CliRemoveVgiftIcon",
        [] {
            return make<CliRemoveVgiftIcon>([](auto& m) {
                m.set_type(Cli_RemoveVgiftIcon);
                m.set_gift_id(3);
                m.set_uid(42);
                m.set_group_id(5);
            });
        },
        "08 78 10 03 18 2A 20 05" },
};

class WireExample : public ::testing::TestWithParam<WireCase>
{
};

TEST_P(WireExample, SerializesAndParsesByteForByte)
{
    const WireCase& c = GetParam();
    auto built = c.build();
    ASSERT_TRUE(built->IsInitialized());
    std::string bytes;
    ASSERT_TRUE(built->SerializeToString(&bytes));
    EXPECT_EQ(hex(bytes), hex(unhex(c.bytes)));

    std::unique_ptr<MessageLite> parsed(built->New());
    ASSERT_TRUE(parsed->ParseFromString(unhex(c.bytes)));
    EXPECT_EQ(hex(parsed->SerializeAsString()), hex(unhex(c.bytes)));
}

INSTANTIATE_TEST_SUITE_P(
    Engines, WireExample, ::testing::ValuesIn(kWireCases), testsupport::rowNamedBy(&WireCase::name));

TEST(WireForm, HighFieldNumbersTakeTwoByteTags)
{
    CliStartupData m; // only the tag matters here, so the partial form is fine
    m.set_flag_16(true);
    std::string bytes;
    ASSERT_TRUE(m.SerializePartialToString(&bytes));
    EXPECT_EQ(hex(bytes), "80 01 01");
    m.Clear();
    m.set_aux_bool_19(false);
    ASSERT_TRUE(m.SerializePartialToString(&bytes));
    EXPECT_EQ(hex(bytes), "98 01 00");
}

TEST(WireForm, FloatFieldsAreFourBytesLittleEndian)
{
    InAppPurchaseProduct p;
    p.set_float_16(1.0f);
    p.set_bool_17(true);
    p.set_int_18(1);
    EXPECT_EQ(hex(p.SerializeAsString()), "85 01 00 00 80 3F 88 01 01 90 01 01");
    InAppPurchaseProduct back;
    ASSERT_TRUE(back.ParseFromString(p.SerializeAsString()));
    EXPECT_EQ(back.float_16(), 1.0f);
}

TEST(WireForm, RegistrationAlwaysCarriesEmptyField4)
{
    CliAuthFirebaseRegistration m;
    m.set_type(Cli_AuthFirebaseRegistration);
    m.set_firebase_token("t");
    m.set_nickname("n");
    m.set_aux_string_4("");
    m.set_email("e");
    m.set_terms_accepted(true);
    m.set_marketing_opt_in(false);
    m.mutable_auth_params()->set_initial_status(CliInitStatus_Online);
    ASSERT_TRUE(m.IsInitialized());
    EXPECT_NE(hex(m.SerializeAsString()).find("22 00"), std::string::npos);
}

TEST(WireForm, FreshMessagesWriteNoTypeField)
{
    // The type has a default but no presence: a sender that forgets it writes nothing.
    QosFilters q;
    EXPECT_EQ(q.type(), QosMsgType_LogMessage);
    EXPECT_FALSE(q.has_type());
    std::string bytes;
    ASSERT_TRUE(q.SerializePartialToString(&bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(q.IsInitialized());

    CliGroupRemove r;
    EXPECT_EQ(r.type(), Cli_InitSession);
    ASSERT_TRUE(r.SerializePartialToString(&bytes));
    EXPECT_TRUE(bytes.empty());
}

struct PackedCase
{
    const char* name;
    std::function<std::unique_ptr<MessageLite>()> make;
    const char* unpacked;
    const char* packed;
};

void PrintTo(const PackedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PackedRepeatedInts : public ::testing::TestWithParam<PackedCase>
{
};

std::vector<PackedCase> packedCases()
{
    return {
        { "VideoViewerListShutdown", [] { return std::unique_ptr<MessageLite>(new VideoViewerListShutdown); },
            "08 10 10 05 10 AC 02", "08 10 12 03 05 AC 02" },
        { "CliAskToJoinGroupMulti", [] { return std::unique_ptr<MessageLite>(new CliAskToJoinGroupMulti); },
            "08 77 10 D2 09 18 07 18 08", "08 77 10 D2 09 1A 02 07 08" },
        { "CliClientControl3", [] { return std::unique_ptr<MessageLite>(new CliClientControl3); },
            "08 7E 10 01 10 02", "08 7E 12 02 01 02" },
    };
}

TEST_P(PackedRepeatedInts, PackedRepeatedIntsParseLikeUnpacked)
{
    const PackedCase& c = GetParam();
    auto m = c.make();
    ASSERT_TRUE(m->ParseFromString(unhex(c.packed)));
    // Output is always unpacked.
    EXPECT_EQ(hex(m->SerializeAsString()), hex(unhex(c.unpacked)));
}

INSTANTIATE_TEST_SUITE_P(Messages, PackedRepeatedInts, ::testing::ValuesIn(packedCases()),
    testsupport::rowNamedBy(&PackedCase::name));

} // namespace
