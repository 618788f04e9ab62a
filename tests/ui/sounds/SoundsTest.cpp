// Notification sounds: which number plays which file under which switches, loops, stops, no
// restart while playing, and the real player without a sound server.

#include "ui/sounds/Sounds.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include <functional>

namespace {

using testsupport::RecordingSoundPlayer;

// Every sound is switched on and muting is off, so a test changes only the switch it is about. The
// getters read the fields at each call, which lets a change made after SetUp take effect.
class SoundSwitches : public testsupport::NullSettingsRepository
{
public:
    bool im = true;
    bool receiveIm = true;
    bool comesOnline = true;
    bool goesOffline = true;
    bool highlighted = true;
    bool muteInRoom = false;

    bool playSoundIm() const override { return im; }
    bool playSoundReceiveIm() const override { return receiveIm; }
    bool playSoundZulComesOnline() const override { return comesOnline; }
    bool playSoundZulGoesOffline() const override { return goesOffline; }
    bool playSoundHighlightedWord() const override { return highlighted; }
    bool stopAllSoundsWhenInChatRoom() const override { return muteInRoom; }
};

// The sounds are free functions with shared state, so the fixture installs its player, switches
// and room query there before each test and takes them out after it.
class SoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The player passes into the module's ownership, but what it records goes to record_,
        // which the tests can still read.
        ui::sounds::setPlayer(std::make_unique<RecordingSoundPlayer>(&record_));
        ui::sounds::setSettingsRepository(&switches_);
        // Asks the fixture at each call, so a test may set roomJoined_ after this point.
        ui::sounds::setRoomJoinedQuery([this] { return roomJoined_; });
    }
    // The module's state outlives the fixture, while the player, the switches and the query all
    // lead into its members. Left in place, they would dangle in the next test.
    void TearDown() override
    {
        ui::sounds::setPlayer(nullptr);
        ui::sounds::setSettingsRepository(nullptr);
        ui::sounds::setRoomJoinedQuery({});
    }

    RecordingSoundPlayer::Record record_;
    SoundSwitches switches_;
    bool roomJoined_ = false;
};

// One case of the table below; the name becomes part of the test's name.
struct SoundRow
{
    const char* name;
    int sound;
    // Empty when the case runs with the default switches, hence the check before it is called.
    std::function<void(SoundSwitches&)> change;
    bool roomJoined;
    const char* file; // nullptr: nothing plays
};

// SoundsTest already derives from testing::Test, so only the parameter interface is added.
class SoundRowsTest : public SoundsTest, public ::testing::WithParamInterface<SoundRow>
{
};

TEST_P(SoundRowsTest, PlaysTheFileOrNothing)
{
    const SoundRow& row = GetParam();
    if (row.change)
        row.change(switches_);
    roomJoined_ = row.roomJoined;
    ui::sounds::play(row.sound);
    if (!row.file) {
        EXPECT_TRUE(record_.played.isEmpty());
        return;
    }
    ASSERT_EQ(record_.played.size(), 1);
    // The number is checked as well as the file, since 9 and 14 share one file and the file alone
    // would not tell them apart.
    EXPECT_EQ(record_.played[0].sound, row.sound);
    EXPECT_EQ(
        record_.played[0].file, QUrl(QStringLiteral("qrc:/resources/sounds/") + QLatin1String(row.file)));
    EXPECT_FALSE(record_.played[0].loop);
}

// Muting takes both this switch and a joined room; the rows with only one of them still play.
const auto muteInRoom = [](SoundSwitches& s) { s.muteInRoom = true; };

// Number 0 falls silent when either im or receiveIm is off, while 7 has a row for im alone. Number
// 6 lies within the range but has no file; 15 and -1 lie outside it. With muting on and a room
// joined, the gift sound 5 is dropped but the message cast 14 still plays.
INSTANTIATE_TEST_SUITE_P(Numbers, SoundRowsTest,
    ::testing::Values(SoundRow { "incoming_im", 0, nullptr, false, "instant_message_received.wav" },
        SoundRow { "incoming_im_without_receive_switch", 0, [](SoundSwitches& s) { s.receiveIm = false; },
            false, nullptr },
        SoundRow {
            "incoming_im_without_im_sounds", 0, [](SoundSwitches& s) { s.im = false; }, false, nullptr },
        SoundRow { "invitation", 1, nullptr, false, "invite_to_chat_room_slider.wav" },
        SoundRow { "comes_online", 2, nullptr, false, "zul_comes_online_slider.wav" },
        SoundRow {
            "comes_online_switched_off", 2, [](SoundSwitches& s) { s.comesOnline = false; }, false, nullptr },
        SoundRow { "goes_offline", 3, nullptr, false, "zul_comes_offline_slider.wav" },
        SoundRow {
            "goes_offline_switched_off", 3, [](SoundSwitches& s) { s.goesOffline = false; }, false, nullptr },
        SoundRow { "followed_room_opens", 4, nullptr, false, "room_i_follow_opens_slider.wav" },
        SoundRow { "gift", 5, nullptr, false, "virtual_gift_received_slider.wav" },
        SoundRow { "six_has_no_sound", 6, nullptr, false, nullptr },
        SoundRow { "sent", 7, nullptr, false, "instant_message_sent.wav" },
        SoundRow { "sent_without_im_sounds", 7, [](SoundSwitches& s) { s.im = false; }, false, nullptr },
        SoundRow { "highlighted_word", 8, nullptr, false, "instant_message_from_zul_slider.wav" },
        SoundRow { "highlighted_word_switched_off", 8, [](SoundSwitches& s) { s.highlighted = false; }, false,
            nullptr },
        SoundRow { "server_message", 9, nullptr, false, "zez_sound.wav" },
        SoundRow { "incoming_call", 10, nullptr, false, "incoming_call.wav" },
        SoundRow { "outgoing_call", 11, nullptr, false, "outgoing_call.wav" },
        SoundRow { "call_canceled", 12, nullptr, false, "call_canceled.wav" },
        SoundRow { "call_rejected", 13, nullptr, false, "call_rejected.wav" },
        SoundRow { "message_cast", 14, nullptr, false, "zez_sound.wav" },
        SoundRow { "out_of_range", 15, nullptr, false, nullptr },
        SoundRow { "negative", -1, nullptr, false, nullptr },
        SoundRow { "muted_in_room", 5, muteInRoom, true, nullptr },
        SoundRow { "mute_switch_without_room", 5, muteInRoom, false, "virtual_gift_received_slider.wav" },
        SoundRow { "room_without_mute_switch", 5, nullptr, true, "virtual_gift_received_slider.wav" },
        SoundRow { "message_cast_not_muted_in_room", 14, muteInRoom, true, "zez_sound.wav" }),
    testsupport::rowNamedBy(&SoundRow::name));

// The second play of 10 finds it still running and adds no record; the second stop finds it ended
// and does not reach the player either.
TEST_F(SoundsTest, LoopsUntilStoppedAndIsNotRestartedWhilePlaying)
{
    ui::sounds::play(10, 1);
    ui::sounds::play(10, 1);
    ASSERT_EQ(record_.played.size(), 1);
    EXPECT_TRUE(record_.played[0].loop);

    ui::sounds::stop(10);
    ui::sounds::stop(10);
    EXPECT_EQ(record_.stopped, QVector<int>({ 10 }));

    // After the stop the same number starts afresh, and the loop setting of the earlier play is
    // not carried over.
    ui::sounds::play(10, 0);
    ASSERT_EQ(record_.played.size(), 2);
    EXPECT_FALSE(record_.played[1].loop);
}

TEST_F(SoundsTest, StopOfASoundThatDoesNotPlayDoesNothing)
{
    ui::sounds::stop(11);
    EXPECT_TRUE(record_.stopped.isEmpty());
}

// Number 9 plays in the table above under the same default switches, so the silence here is due to
// cleanup() alone.
TEST_F(SoundsTest, NothingPlaysBeforeInitOrAfterCleanup)
{
    ui::sounds::cleanup();
    EXPECT_FALSE(ui::sounds::isInitialized());
    ui::sounds::play(9);
    EXPECT_TRUE(record_.played.isEmpty());
}

TEST(SoundFiles, EveryNumberedFileIsInTheResources)
{
    // The whole range of numbers; one without a file, such as 6, is skipped.
    for (int sound = 0; sound <= 14; ++sound) {
        const QUrl file = ui::sounds::fileOf(sound);
        if (file.isEmpty())
            continue;
        // QFile wants a resource path that starts with a colon, not a qrc URL. For number 5, the
        // path /resources/sounds/virtual_gift_received_slider.wav gets the colon put in front.
        QFile wav(QLatin1Char(':') + file.path());
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly)) << qPrintable(file.toString());
        const QByteArray head = wav.read(44);
        EXPECT_TRUE(head.startsWith("RIFF")) << qPrintable(file.toString());
        // Bytes 0 to 3 hold RIFF and bytes 4 to 7 a size that differs by file, so the comparison
        // goes on at byte 8.
        EXPECT_EQ(head.mid(8, 8), QByteArray("WAVEfmt "));
        // A file cut off after its header would pass the two checks above; the size rules that
        // out.
        EXPECT_GT(wav.size(), 1000);
    }
}

// The real player: without a sound server it must neither block nor fail the caller.
TEST(SoundEffectPlayer, PlayingWithoutASoundServerReturnsAtOnce)
{
    // Clears whatever an earlier test installed, so that init() sets up the real player.
    // SoundsTest is not used here because it would put the recording player in its place.
    ui::sounds::setSettingsRepository(nullptr);
    ui::sounds::cleanup();
    ui::sounds::init();
    ASSERT_TRUE(ui::sounds::isInitialized());
    QElapsedTimer timer;
    timer.start();
    ui::sounds::play(9);
    ui::sounds::play(10, 1);
    ui::sounds::stop(10);
    // Read before cleanup(), so the time for shutting the player down does not count.
    const qint64 elapsed = timer.elapsed();
    ui::sounds::cleanup();
    EXPECT_LT(elapsed, 1000) << "play blocked for " << elapsed << " ms";
    // Keeps the measured time in the test report even when the limit is met.
    RecordProperty("play_ms", static_cast<int>(elapsed));
}

} // namespace
