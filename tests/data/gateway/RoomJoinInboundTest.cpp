// Room entry and membership events: the join answer, member lists, arrivals and departures,
// password prompts, invitations and room refreshes.

#include "tests/data/gateway/GatewayHarness.h"

#include "domain/gateway/RoomJoinRecords.h"
#include "tests/support/RoomText.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <string>

using namespace gatewaytest;
using testsupport::roomText;
using namespace brevont::domain;

namespace {

// Fetches the record carried by the first signal. QVector::value returns a default-constructed
// element when the index is out of range, so a row whose signal did not come gets an empty record
// and failing comparisons instead of a crash.
template <typename T> T arg(const QVector<Emission>& e)
{
    return e.value(0).args.value(0).value<T>();
}

// The event with one more length-delimited field whose content ends inside a tag: the event
// header still reads, the whole event does not.
std::string withBrokenField(std::string bytes, const std::string& tag)
{
    // The 01 is the length of the added field and 08 its whole content: the start of a varint
    // field whose value never comes. The tag has to belong to a nested message, because in a text
    // field the same byte would be ordinary content and the event would still parse.
    return bytes + tag + std::string("\x01\x08", 2);
}

SvrGroupJoin fullJoin()
{
    // Numbers differ from field to field so that a value copied to the wrong place shows up. The
    // names on the two sides do not always run in parallel: audio setting 1 (15) arrives as
    // parameter A and audio setting 3 (14) as parameter B.
    SvrGroupJoin m;
    m.set_group_id(9001);
    m.set_table_id(812);
    m.set_category_id(4);
    m.set_subcategory_id(5);
    m.set_bool_6(true);
    m.set_group_name("Lounge \xC3\xA4");
    m.set_rating("R");
    m.set_is_admin(true);
    m.set_is_invisible(true);
    m.set_owner_nickname("owner");
    m.set_owner_uid(4242);
    m.set_camera_setting(13);
    m.set_audio_setting_3(14);
    m.set_audio_setting_1(15);
    m.set_audio_channel_count(3);
    m.set_image_name("room.png");
    m.set_webcam_required(true);
    m.set_featured_content_mode(YouTube);
    m.set_featured_host_uid(77);
    m.set_featured_host_name("Presenter");
    YouTubeVideoDesc* video = m.mutable_video();
    video->set_video_id("vid-1");
    video->set_title("A title");
    video->set_position(3.5);
    video->set_flag(true);
    // Class 0 makes the room public, so its id is built from the table id and the group id and
    // reads t812+g9001.
    m.set_group_class(0);
    m.set_reddot_text_mode(true);
    m.set_reddot_video_mode(true);
    m.set_history_token("history-token");
    m.set_int_38(38);
    m.set_role(RoleRoomAdmin);
    m.set_mic_timer_seconds(40);
    return m;
}

// A join answer with only the group and the fields its row is about.
SvrGroupJoin bareJoin()
{
    SvrGroupJoin m;
    m.set_group_id(9001);
    return m;
}

// A plain member who may speak. The mike_owner value of 1 is what makes isRestricted false; a row
// that wants a restricted member clears the field afterwards.
GroupMember joiningMember(int uid, const char* nickname)
{
    GroupMember m;
    m.set_uid(uid);
    m.set_nickname(nickname);
    m.set_mike_owner(1);
    return m;
}

std::vector<InboundRow> joinRows()
{
    // Rows are given as label, event number, bytes, expected signal names and a check of the
    // emissions. A sixth element, used in memberRows, prepares the gateway before the event. An
    // empty list of names means the event must emit nothing.
    std::vector<InboundRow> rows;
    rows.push_back({ "join answer, public room, every field", 17, eventBytes(fullJoin(), Svr_GroupJoin),
        { "joined" }, [](const QVector<Emission>& e) {
            const auto d = arg<RoomJoinData>(e);
            EXPECT_EQ(roomText(d.roomId).toStdString(), "t812+g9001");
            EXPECT_EQ(d.answerField4, 4);
            EXPECT_EQ(d.answerField5, 5);
            EXPECT_TRUE(d.answerFlag6);
            EXPECT_EQ(d.name, QString::fromUtf8("Lounge \xC3\xA4"));
            EXPECT_EQ(d.rating, "R");
            EXPECT_EQ(d.profilePictureName, "room.png");
            EXPECT_EQ(d.answerField13, 13);
            EXPECT_TRUE(d.answerFlag20);
            EXPECT_TRUE(d.isAdmin);
            EXPECT_TRUE(d.isInvisible);
            EXPECT_EQ(d.ownerNickname, "owner");
            EXPECT_EQ(d.ownerId, 4242);
            EXPECT_EQ(d.audioParameterA, 15);
            EXPECT_EQ(d.audioChannelCount, 3);
            EXPECT_EQ(d.audioParameterB, 14);
            EXPECT_EQ(d.chatHistoryToken, "history-token");
            EXPECT_EQ(d.micTimerDuration, 40);
            EXPECT_TRUE(d.restrictionFlag4);
            EXPECT_TRUE(d.restrictionFlag2);
            EXPECT_EQ(d.featuredMode, int(FeaturedMode::YouTube));
            EXPECT_EQ(d.presenterId, 77);
            EXPECT_EQ(d.presenterName, QStringLiteral("Presenter"));
            // The assertion has to come before the lines that dereference the video, since an
            // absent one has nothing to read. It leaves only this check function.
            ASSERT_TRUE(d.youTubeVideo);
            EXPECT_EQ(d.youTubeVideo->videoId, "vid-1");
            EXPECT_EQ(d.youTubeVideo->title, QStringLiteral("A title"));
            EXPECT_EQ(d.youTubeVideo->position, 3.5);
            EXPECT_EQ(d.youTubeVideo->paused, true);
            // The join answer's video sets no elapsed time, so this member stays empty even with
            // every field of the video filled in.
            EXPECT_FALSE(d.youTubeVideo->elapsedSeconds);
        } });
    rows.push_back({ "join answer, only the group", 17, eventBytes(bareJoin(), Svr_GroupJoin), { "joined" },
        [](const QVector<Emission>& e) {
            const auto d = arg<RoomJoinData>(e);
            // Not a private room: the table id is taken even when absent.
            EXPECT_EQ(roomText(d.roomId).toStdString(), "t0+g9001");
            // Absent audio settings read as 0, but an absent channel count reads as 1. The row
            // with zero values shows that a count of 0 is also raised to 1.
            EXPECT_EQ(d.audioParameterA, 0);
            EXPECT_EQ(d.audioChannelCount, 1);
            EXPECT_EQ(d.audioParameterB, 0);
            EXPECT_TRUE(d.name.isEmpty());
            EXPECT_TRUE(d.chatHistoryToken.isEmpty());
            EXPECT_EQ(d.micTimerDuration, 0);
            EXPECT_FALSE(d.answerFlag20);
            EXPECT_FALSE(d.restrictionFlag4);
            EXPECT_FALSE(d.restrictionFlag2);
            EXPECT_EQ(d.featuredMode, 0);
            // An absent presenter is an empty optional and not 0 or an empty name, so users of the
            // record have to test for presence.
            EXPECT_FALSE(d.presenterId);
            EXPECT_FALSE(d.presenterName);
            EXPECT_FALSE(d.youTubeVideo);
        } });
    // The group id is not a required field: an answer without one is still announced, with both
    // numbers 0.
    rows.push_back({ "join answer without a group", 17, eventBytes(SvrGroupJoin(), Svr_GroupJoin),
        { "joined" }, [](const QVector<Emission>& e) {
            EXPECT_EQ(roomText(arg<RoomJoinData>(e).roomId).toStdString(), "t0+g0");
        } });

    // For class 1 the private kind decides the form of the room id: 2 adds the private id, 3 marks
    // the room transient, and another kind leaves the group id alone. Class 2 ignores the private
    // fields and uses the table id, like class 0.
    const struct
    {
        const char* label;
        int roomClass;
        int privateKind;
        const char* room;
    } kinds[] = {
        { "join answer, private room with a private id", 1, 2, "g9001+p55" },
        { "join answer, transient private room", 1, 3, "g9001+transient" },
        { "join answer, private room of another kind", 1, 0, "g9001" },
        { "join answer, class 2 is public", 2, 2, "t812+g9001" },
    };
    for (const auto& k : kinds) {
        SvrGroupJoin m = bareJoin();
        // Every row carries both the table id and the private id, so a number absent from the
        // expected text was deliberately passed over and not merely unavailable.
        m.set_table_id(812);
        m.set_private_id(55);
        m.set_group_class(k.roomClass);
        m.set_private_kind(k.privateKind);
        // Copied into the check, which runs long after this loop has finished.
        const std::string expected = k.room;
        rows.push_back({ k.label, 17, eventBytes(m, Svr_GroupJoin), { "joined" },
            [expected](const QVector<Emission>& e) {
                EXPECT_EQ(roomText(arg<RoomJoinData>(e).roomId).toStdString(), expected);
            } });
    }

    {
        // Fields that are present but zero or empty are treated like absent ones here: no
        // presenter id, no presenter name, one audio channel. The featured mode CurrentTalker has
        // no counterpart of its own and becomes Standard.
        SvrGroupJoin m = bareJoin();
        m.set_audio_channel_count(0);
        m.set_featured_content_mode(CurrentTalker);
        m.set_featured_host_uid(0);
        m.set_featured_host_name("");
        m.set_webcam_required(false);
        m.set_history_token("");
        m.set_mic_timer_seconds(0);
        rows.push_back({ "join answer, zero values", 17, eventBytes(m, Svr_GroupJoin), { "joined" },
            [](const QVector<Emission>& e) {
                const auto d = arg<RoomJoinData>(e);
                EXPECT_EQ(d.audioChannelCount, 1);
                EXPECT_EQ(d.featuredMode, int(FeaturedMode::Standard));
                EXPECT_FALSE(d.presenterId);
                EXPECT_FALSE(d.presenterName);
            } });
    }
    {
        // A negative host id counts as no presenter, just as 0 does. The video here has only its
        // id, and its title, position and pause state must stay empty rather than turn into
        // defaults.
        SvrGroupJoin m = bareJoin();
        m.set_featured_content_mode(WebCam);
        m.set_featured_host_uid(-5);
        m.mutable_video()->set_video_id("only-id");
        rows.push_back({ "join answer, presentation with a bare video", 17, eventBytes(m, Svr_GroupJoin),
            { "joined" }, [](const QVector<Emission>& e) {
                const auto d = arg<RoomJoinData>(e);
                EXPECT_EQ(d.featuredMode, int(FeaturedMode::WebCam));
                EXPECT_FALSE(d.presenterId);
                ASSERT_TRUE(d.youTubeVideo);
                EXPECT_EQ(d.youTubeVideo->videoId, "only-id");
                EXPECT_FALSE(d.youTubeVideo->title);
                EXPECT_FALSE(d.youTubeVideo->position);
                EXPECT_FALSE(d.youTubeVideo->paused);
            } });
    }
    {
        // A video description without its id does not parse, and so neither does the answer.
        SvrGroupJoin m = bareJoin();
        m.mutable_video()->set_title("no id");
        // The type and the partial serialization are written out here because the nested video
        // lacks a required field, which the ordinary serialization would not accept.
        m.set_type(Svr_GroupJoin);
        rows.push_back({ "join answer, video without an id", 17, m.SerializePartialAsString(), {} });
    }
    // The tag C2 01 is 194, that is field 24 with a length-delimited value (24 * 8 + 2). The part
    // before it is a complete answer, yet nothing may be emitted from it.
    rows.push_back({ "join answer, broken video", 17,
        withBrokenField(eventBytes(bareJoin(), Svr_GroupJoin), "\xC2\x01"), {} });
    return rows;
}

std::vector<InboundRow> memberRows()
{
    std::vector<InboundRow> rows;
    {
        // The ids 30, 10, 20 are out of order on purpose of the check: the list must arrive as
        // sent, not sorted by id or name.
        SvrGroupMember m;
        m.set_group_id(9001);
        *m.add_members() = joiningMember(30, "carol");
        *m.add_members() = joiningMember(10, "alice");
        GroupMember* third = m.add_members();
        *third = joiningMember(20, "bob");
        // These changes have to follow the assignment above, which replaces the whole member.
        // Clearing the field makes bob the only restricted one of the three.
        third->clear_mike_owner();
        // A gift id of 151 is kept here, while the new-member row shows 150 turned into 0. The cut
        // therefore lies between the two until an own-user update moves it.
        third->set_gift_id(151);
        third->set_role(RoleRoomOwner);
        rows.push_back({ "member list, three in order", 19, eventBytes(m, Svr_GroupMember),
            { "memberListReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<MemberListData>(e);
                EXPECT_EQ(roomText(d.roomId).toStdString(), "g9001");
                ASSERT_EQ(d.members.size(), 3);
                EXPECT_EQ(d.members[0].uid, 30);
                EXPECT_EQ(d.members[0].nickname, "carol");
                EXPECT_EQ(d.members[1].uid, 10);
                EXPECT_EQ(d.members[2].uid, 20);
                EXPECT_FALSE(d.members[0].isRestricted);
                EXPECT_TRUE(d.members[2].isRestricted);
                EXPECT_EQ(d.members[2].giftId, 151);
                EXPECT_EQ(d.members[2].adminLevel, AdminLevel::RoomOwner);
                // An absent completion mark reads as false, so a receiver may expect further parts
                // of the list.
                EXPECT_FALSE(d.listCompleted);
            } });
    }
    {
        SvrGroupMember m;
        m.set_group_id(9001);
        // An empty part is still announced, because it can carry the mark that the list is
        // complete.
        m.set_list_complete(true);
        rows.push_back({ "member list, empty and complete", 19, eventBytes(m, Svr_GroupMember),
            { "memberListReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<MemberListData>(e);
                EXPECT_EQ(roomText(d.roomId).toStdString(), "g9001");
                EXPECT_TRUE(d.members.isEmpty());
                EXPECT_TRUE(d.listCompleted);
            } });
    }
    {
        SvrGroupMember m;
        m.set_group_id(7);
        // Ids run from 1001 to 1100, so the checks on the first and last entry together with the
        // size notice a lost entry at either end.
        for (int i = 1; i <= 100; ++i)
            *m.add_members() = joiningMember(1000 + i, "m");
        m.set_list_complete(true);
        rows.push_back({ "member list, a hundred members", 19, eventBytes(m, Svr_GroupMember),
            { "memberListReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<MemberListData>(e);
                ASSERT_EQ(d.members.size(), 100);
                EXPECT_EQ(d.members.front().uid, 1001);
                EXPECT_EQ(d.members.back().uid, 1100);
            } });
    }
    {
        // The limit the own-user update brought counts for later member events.
        SvrGroupMember m;
        m.set_group_id(9001);
        GroupMember* a = m.add_members();
        *a = joiningMember(1, "a");
        // With the limit at 200, a gift id of 180 is dropped to 0 and 201 is kept. At the limit in
        // force before, 180 would have passed, as 151 does in the first row, so this value proves
        // that the update took effect.
        a->set_gift_id(180);
        GroupMember* b = m.add_members();
        *b = joiningMember(2, "b");
        b->set_gift_id(201);
        rows.push_back({ "member list after the limit was raised to 200", 19, eventBytes(m, Svr_GroupMember),
            { "memberListReceived" },
            [](const QVector<Emission>& e) {
                const auto d = arg<MemberListData>(e);
                ASSERT_EQ(d.members.size(), 2);
                EXPECT_EQ(d.members[0].giftId, 0);
                EXPECT_EQ(d.members[1].giftId, 201);
            },
            [](GatewayRig& rig) {
                // Runs on the same gateway before the row's own event. The order matters: the
                // limit is state kept from one event to the next, and delivered later it could not
                // affect this list.
                SvrMyInfoUpdate info;
                info.set_max_achievement_level(200);
                rig.deliver(eventBytes(info, Svr_MyInfoUpdate));
            } });
    }
    {
        SvrGroupMember m;
        m.set_group_id(9001);
        *m.add_members() = joiningMember(1, "a");
        // The tag 1A is 26, that is field 3 with a length-delimited value, the field of the member
        // entries. The intact first entry does not save the event: a list with one unreadable
        // entry is dropped whole, not shortened.
        rows.push_back({ "member list, one entry broken", 19,
            withBrokenField(eventBytes(m, Svr_GroupMember), "\x1A"), {} });
    }

    {
        SvrGroupHasNewMember m;
        m.set_group_id(9001);
        GroupMember* joined = m.mutable_member();
        *joined = joiningMember(55, "newbie");
        // Set after the assignment, which would otherwise wipe these values again.
        joined->set_display_name("New Bie");
        joined->set_gift_id(150);
        joined->set_service_tier(ServiceTier_Plus);
        m.set_bool_4(true);
        rows.push_back({ "new member", 22, eventBytes(m, Svr_GroupHasNewMember), { "memberJoinedReceived" },
            [](const QVector<Emission>& e) {
                const auto d = arg<MemberJoinedData>(e);
                EXPECT_EQ(roomText(d.roomId).toStdString(), "g9001");
                EXPECT_EQ(d.member.uid, 55);
                EXPECT_EQ(d.member.nickname, "newbie");
                EXPECT_EQ(d.member.displayName, "New Bie");
                // The id 150 sent above falls within the limit and arrives as 0, the same value as
                // for a member without a gift.
                EXPECT_EQ(d.member.giftId, 0);
                EXPECT_EQ(d.member.subscriptionLevel, SubscriptionLevel::Plus);
                EXPECT_FALSE(d.member.isRestricted);
            } });
    }
    {
        // The member is required: without it the event does not parse.
        SvrGroupHasNewMember m;
        m.set_group_id(9001);
        // Without its required member the event can only be written with the partial
        // serialization, so the type has to be set here too.
        m.set_type(Svr_GroupHasNewMember);
        rows.push_back({ "new member without the member", 22, m.SerializePartialAsString(), {} });
    }
    {
        SvrGroupLostMember m;
        m.set_group_id(9001);
        m.set_uid(55);
        rows.push_back({ "member left", 20, eventBytes(m, Svr_GroupLostMember), { "memberLeftReceived" },
            [](const QVector<Emission>& e) {
                const auto d = arg<MemberLeftData>(e);
                EXPECT_EQ(roomText(d.roomId).toStdString(), "g9001");
                EXPECT_EQ(d.userId, 55);
            } });
        // Neither field is required, so an event with nothing in it parses and is announced with
        // zeros. Receivers have to cope with user 0 in group 0.
        rows.push_back(
            { "member left, nothing set", 20, eventBytes(SvrGroupLostMember(), Svr_GroupLostMember),
                { "memberLeftReceived" }, [](const QVector<Emission>& e) {
                    const auto d = arg<MemberLeftData>(e);
                    EXPECT_EQ(roomText(d.roomId).toStdString(), "g0");
                    EXPECT_EQ(d.userId, 0);
                } });
    }
    return rows;
}

std::vector<InboundRow> passwordRows()
{
    std::vector<InboundRow> rows;
    {
        SvrGroupIsLocked m;
        // This event names only the group, so the room id has no table part, unlike the id in a
        // join answer for the same public room.
        m.set_group_id(9001);
        rows.push_back({ "public room locked", 59, eventBytes(m, Svr_GroupIsLocked),
            { "publicRoomPasswordRequired" }, [](const QVector<Emission>& e) {
                EXPECT_EQ(roomText(arg<PublicRoomPasswordRequiredData>(e).roomId).toStdString(), "g9001");
            } });
    }
    {
        // A private room is named by its private id alone. The text from the server is a required
        // field and is passed on unchanged.
        SvrGroupJoinPrivateRequiresLockword m;
        m.set_string_2("needs a password");
        m.set_private_id(55);
        m.set_int_4(4);
        rows.push_back({ "private room locked", 137, eventBytes(m, Svr_GroupJoinPrivateRequiresLockword),
            { "privateRoomPasswordRequired" }, [](const QVector<Emission>& e) {
                const auto d = arg<PrivateRoomPasswordRequiredData>(e);
                EXPECT_EQ(roomText(d.roomId).toStdString(), "p55");
                EXPECT_EQ(d.serverText, "needs a password");
            } });
        // The message is reused for the next row. The first row is not affected, because it
        // already holds its own serialized bytes.
        m.clear_private_id();
        rows.push_back(
            { "private room locked, no private id", 137, eventBytes(m, Svr_GroupJoinPrivateRequiresLockword),
                { "privateRoomPasswordRequired" }, [](const QVector<Emission>& e) {
                    const auto d = arg<PrivateRoomPasswordRequiredData>(e);
                    EXPECT_EQ(roomText(d.roomId).toStdString(), "none");
                    // Without a private id the room id stays empty instead of becoming a private
                    // id of 0, and the prompt is announced all the same. The receiver then has
                    // only the text to go by.
                    EXPECT_TRUE(d.roomId.isEmpty());
                    EXPECT_EQ(d.serverText, "needs a password");
                } });
        // A new message, since the one above already has its text set; only the private id and the
        // type are filled in.
        SvrGroupJoinPrivateRequiresLockword noText;
        noText.set_private_id(55);
        noText.set_type(Svr_GroupJoinPrivateRequiresLockword);
        rows.push_back(
            { "private room locked, required text missing", 137, noText.SerializePartialAsString(), {} });
    }
    return rows;
}

std::vector<InboundRow> invitationRows()
{
    std::vector<InboundRow> rows;
    {
        // A public invitation fills the room description only in part. The owner's name, the join
        // token and the category have no source in this event and keep their empty or zero values,
        // as the last checks confirm.
        SvrGroupAskToJoin m;
        m.set_group_id(9001);
        m.set_group_name("Lounge");
        m.set_int_4(4);
        m.set_locked(true);
        m.set_inviter_nickname("inviter");
        m.set_inviter_uid(4242);
        m.set_rating("A");
        m.set_member_count(12);
        m.set_publisher_count(3);
        m.set_room_flag(true);
        m.set_table_id(812);
        m.set_achievement_level(6);
        m.set_string_14("unread");
        rows.push_back({ "invitation to a public room", 64, eventBytes(m, Svr_GroupAskToJoin),
            { "roomInvitationReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<RoomInvitation>(e);
                EXPECT_EQ(d.inviterName, "inviter");
                EXPECT_EQ(d.inviterId, 4242);
                EXPECT_EQ(roomText(d.room.id).toStdString(), "t812+g9001");
                EXPECT_EQ(d.room.name, "Lounge");
                // The letter A is turned into 2; the table below covers the other letters.
                EXPECT_EQ(d.room.rating, 2);
                EXPECT_EQ(d.room.memberCount, 12);
                EXPECT_EQ(d.room.publisherCount, 3);
                EXPECT_TRUE(d.room.locked);
                EXPECT_TRUE(d.room.speakersRestricted);
                EXPECT_EQ(d.room.achievementLevel, 6);
                EXPECT_TRUE(d.room.ownerNick.isEmpty());
                EXPECT_FALSE(d.room.joinToken);
                EXPECT_EQ(d.room.category, 0);
            } });
    }
    // Only an upper-case R gives 1 here. G, a lower-case a, an empty text and an unknown letter
    // all read as 0, so the match is case-sensitive and a wrong letter does not suppress the
    // invitation.
    const struct
    {
        const char* letter;
        int rating;
    } ratings[] = { { "G", 0 }, { "R", 1 }, { "a", 0 }, { "", 0 }, { "X", 0 } };
    for (const auto& r : ratings) {
        SvrGroupAskToJoin m;
        m.set_group_id(1);
        m.set_rating(r.letter);
        // Copied for the check, which outlives the loop variable.
        const int expected = r.rating;
        rows.push_back(
            { QStringLiteral("invitation rated \"%1\"").arg(r.letter), 64, eventBytes(m, Svr_GroupAskToJoin),
                { "roomInvitationReceived" }, [expected](const QVector<Emission>& e) {
                    const auto d = arg<RoomInvitation>(e);
                    EXPECT_EQ(d.room.rating, expected);
                    // Both numbers are set even when the event lacks the table id.
                    EXPECT_EQ(roomText(d.room.id).toStdString(), "t0+g1");
                } });
    }
    {
        // The event for private rooms carries no rating, achievement level or speaker restriction,
        // so those read as 0 and false. In exchange it brings the owner's name and the token for
        // joining.
        SvrPrivateGroupAskToJoin m;
        m.set_join_token("join-tok");
        m.set_group_name("Secret");
        m.set_owner_nickname("owner");
        m.set_inviter_nickname("inviter");
        m.set_member_count(2);
        m.set_publisher_count(1);
        m.set_locked(true);
        m.set_string_9("nine");
        m.set_inviter_uid(4242);
        m.set_int_11(11);
        m.set_group_id(5005);
        m.set_int_13(13);
        rows.push_back({ "invitation to a private room", 177, eventBytes(m, Svr_PrivateGroupAskToJoin),
            { "roomInvitationReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<RoomInvitation>(e);
                EXPECT_EQ(d.inviterName, "inviter");
                EXPECT_EQ(d.inviterId, 4242);
                // The group id alone is enough for a transient private room; the event's other
                // numbers play no part in the id.
                EXPECT_EQ(roomText(d.room.id).toStdString(), "g5005+transient");
                EXPECT_EQ(d.room.name, "Secret");
                EXPECT_EQ(d.room.ownerNick, "owner");
                EXPECT_EQ(d.room.memberCount, 2);
                EXPECT_EQ(d.room.publisherCount, 1);
                EXPECT_TRUE(d.room.locked);
                EXPECT_EQ(d.room.joinToken, QStringLiteral("join-tok"));
                EXPECT_EQ(d.room.rating, 0);
                EXPECT_EQ(d.room.achievementLevel, 0);
                EXPECT_FALSE(d.room.speakersRestricted);
            } });
        // Clears two fields of the same message, whose first version is already stored as bytes in
        // the row above.
        m.clear_group_id();
        m.clear_join_token();
        rows.push_back({ "invitation to a private room without group or token", 177,
            eventBytes(m, Svr_PrivateGroupAskToJoin), { "roomInvitationReceived" },
            [](const QVector<Emission>& e) {
                const auto d = arg<RoomInvitation>(e);
                EXPECT_EQ(roomText(d.room.id).toStdString(), "none");
                // Without a group id the room is not even marked as transient: the id is
                // completely empty. The invitation is still announced, so its receiver must be
                // ready for an id that names no room and for an absent token.
                EXPECT_FALSE(d.room.id.isTransientPrivate());
                EXPECT_FALSE(d.room.joinToken);
            } });
    }
    return rows;
}

std::vector<InboundRow> refreshRows()
{
    std::vector<InboundRow> rows;
    {
        // A refresh is a partial update: the group id is required and each other value checked
        // here is optional. As in the join answer, audio setting 1 goes to parameter A and audio
        // setting 3 to parameter B.
        SvrRefreshGroupInfo m;
        m.set_group_id(9001);
        m.set_string_5("five");
        m.set_int_6(6);
        m.set_int_7(7);
        m.set_string_8("eight");
        m.set_image_name("pic.png");
        m.set_audio_channel_count(2);
        m.set_audio_setting_1(11);
        m.set_audio_setting_3(12);
        m.set_int_13(13);
        m.set_mic_timer_seconds(30);
        rows.push_back({ "room refresh, every field", 135, eventBytes(m, Svr_RefreshGroupInfo),
            { "refreshRoomInfoDataReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<RefreshRoomInfoData>(e);
                EXPECT_EQ(roomText(d.roomId).toStdString(), "g9001");
                EXPECT_EQ(d.text5, QStringLiteral("five"));
                EXPECT_EQ(d.text8, QStringLiteral("eight"));
                EXPECT_EQ(d.profilePictureName, QStringLiteral("pic.png"));
                EXPECT_EQ(d.audioParameterA, 11);
                EXPECT_EQ(d.audioChannelCount, 2);
                EXPECT_EQ(d.audioParameterB, 12);
                EXPECT_EQ(d.micTimerDuration, 30);
            } });
    }
    {
        // With only the group set, all values must be empty optionals. A 0 or an empty text here
        // would look like a change to that value.
        SvrRefreshGroupInfo m;
        m.set_group_id(9001);
        rows.push_back({ "room refresh, nothing changed", 135, eventBytes(m, Svr_RefreshGroupInfo),
            { "refreshRoomInfoDataReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<RefreshRoomInfoData>(e);
                EXPECT_EQ(roomText(d.roomId).toStdString(), "g9001");
                EXPECT_FALSE(d.text5);
                EXPECT_FALSE(d.text8);
                EXPECT_FALSE(d.profilePictureName);
                EXPECT_FALSE(d.audioParameterA);
                // Differs from the join answer, where an absent channel count becomes 1. Here
                // absence has to stay visible.
                EXPECT_FALSE(d.audioChannelCount);
                EXPECT_FALSE(d.audioParameterB);
                EXPECT_FALSE(d.micTimerDuration);
            } });
        // The same message now sends empty and zero values, which must come through as present.
        // The channel count of 0 is passed on as it is and not raised to 1 as on joining.
        m.set_string_5("");
        m.set_image_name("");
        m.set_audio_channel_count(0);
        m.set_audio_setting_1(0);
        rows.push_back({ "room refresh, values sent empty", 135, eventBytes(m, Svr_RefreshGroupInfo),
            { "refreshRoomInfoDataReceived" }, [](const QVector<Emission>& e) {
                const auto d = arg<RefreshRoomInfoData>(e);
                // An empty optional does not compare equal to an empty QString, so this check
                // demands that the text is present. The next line shows the contrast with a text
                // that was not sent.
                EXPECT_EQ(d.text5, QString());
                EXPECT_FALSE(d.text8);
                EXPECT_EQ(d.profilePictureName, QString());
                EXPECT_EQ(d.audioChannelCount, 0);
                EXPECT_EQ(d.audioParameterA, 0);
                EXPECT_FALSE(d.audioParameterB);
            } });
        // Built from nothing because the message above has its group set. Without that required
        // field the event does not parse, even though it holds a usable text.
        SvrRefreshGroupInfo noGroup;
        noGroup.set_string_5("five");
        noGroup.set_type(Svr_RefreshGroupInfo);
        rows.push_back(
            { "room refresh, required group missing", 135, noGroup.SerializePartialAsString(), {} });
    }
    return rows;
}

std::vector<InboundRow> roomJoinRows()
{
    std::vector<InboundRow> rows;
    // The braces form a list of function pointers, so every part must have the same signature. A
    // new group of rows has to be named here, or it is compiled but never delivered; the order
    // sets only the order of the rows.
    for (auto part : { joinRows, memberRows, passwordRows, invitationRows, refreshRows }) {
        std::vector<InboundRow> more = part();
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

// Nothing calls roomJoinRows by name: constructing this object during static initialization hands
// the function over, so removing the seemingly idle variable would silently drop all rows above.
RegisterInboundRows roomJoinRowsRegistered(&roomJoinRows);

} // namespace
