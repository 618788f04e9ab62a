// Room sound through the real media gateway and the stand-in audio engine: the service says who
// talks, the engine plays a tone per talker into its WAV tap, which the test listens to; the
// speaker switch, ignoring a user and the end of the playback silence them; the microphone test
// plays the chosen input back; the levels the client gets are what was played.

#include "core/audio/DeviceManager.h"
#include "core/session/SessionState.h"
#include "data/media/ZulxmediaGateway.h"
#include "sim/engines/zulxmedia/AudioTones.h"
#include "testkit/EnginePump.h"
#include "tests/support/WavTap.h"
#include "tests/support/WorldIds.h"
#include "tests/support/sim/SimFixture.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using brevont::domain::RoomId;

constexpr int kSoundWaitMs = 15000;
// What the test listens to: the last 200 ms written (a whole number of periods of every pitch).
constexpr double kListenSeconds = 0.2;
// A tone is there above this amplitude (talkers play at 0.13 to 0.18, the microphones at 0.03 to 0.65).
constexpr double kHeard = 0.02;
// Silence leaves only the other tones' leakage, far below it.
constexpr double kSilent = 0.005;

class RoomSoundEndToEnd : public sim::testing::SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        tapPath = QDir(tempPath()).filePath(QStringLiteral("room-sound.wav"));
        qputenv("BREVONT_SIM_AUDIO_TAP", tapPath.toLocal8Bit());
        audioPump = std::make_unique<testkit::AudioEnginePump>();
        const QDir bin(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(brevont::vesk::audio::ZulxaudioWrapper::instance()->loadEngine(
            bin.filePath("zulxmedia_protobuf.dll")));
        media = std::make_shared<brevont::data::ZulxmediaGateway>();
        QObject::connect(media.get(), &brevont::domain::MediaServerGateway::speakerVolumeChanged, media.get(),
            [this](double level, RoomId room) {
                if (room == lounge)
                    speakerLevel = level;
            });
        QObject::connect(media.get(), &brevont::domain::MediaServerGateway::microphoneVolumeChanged, media.get(),
            [this](double level, std::optional<RoomId> room) {
                if (!room)
                    loopbackLevel = level;
                else if (*room == lounge)
                    roomMicrophoneLevel = level;
            });
        QObject::connect(media.get(), &brevont::domain::MediaServerGateway::audioConnected, media.get(),
            [this](RoomId room) { connected = connected || room == lounge; });
    }

    void TearDown() override
    {
        media.reset();
        audioPump.reset();
        qunsetenv("BREVONT_SIM_AUDIO_TAP");
        SimFixture::TearDown();
    }

    void playLounge()
    {
        brevont::domain::AudioPlaybackParams params;
        params.audioChannels = 2;
        params.roomId = lounge;
        params.userId = world::alice;
        params.serverAddress = QStringLiteral("sim-voice.invalid");
        params.serverPort = 30000 + world::loungeGroup;
        media->audioCreatePlayback(params);
        ASSERT_TRUE(QTest::qWaitFor([this] { return connected; }, kSoundWaitMs));
    }

    double heard(int frequency) const
    {
        return testsupport::toneAmplitudeAtEnd(testsupport::readWavTap(tapPath), frequency, kListenSeconds);
    }
    bool hears(int frequency) const { return heard(frequency) > kHeard; }
    // Silent at that pitch, and the tap goes on (it has the samples to tell).
    bool silentAt(int frequency) const
    {
        const double amplitude = heard(frequency);
        return amplitude >= 0 && amplitude < kSilent;
    }

    int recorded(const QString& name, const QString& summary)
    {
        int n = 0;
        for (const auto& r : sim().recorder().requests())
            if (r.name == name && r.summary == summary)
                ++n;
        return n;
    }

    const RoomId lounge = RoomId::fromGroupId(world::loungeGroup);
    QString tapPath;
    std::unique_ptr<testkit::AudioEnginePump> audioPump;
    std::shared_ptr<brevont::data::ZulxmediaGateway> media;
    bool connected = false;
    double speakerLevel = -1;
    double roomMicrophoneLevel = -1;
    double loopbackLevel = -1;
};

TEST_F(RoomSoundEndToEnd, TalkersAreHeardUntilTheSpeakerGoesOffTheyAreIgnoredOrThePlaybackEnds)
{
    const int bob = sim::engines::toneFrequencyOf(world::bob);
    const int carol = sim::engines::toneFrequencyOf(world::carol);
    ASSERT_NE(bob, carol);
    ASSERT_NE(bob, sim::engines::toneFrequencyOf(world::loungebot));
    ASSERT_NE(carol, sim::engines::toneFrequencyOf(world::loungebot));

    playLounge();
    // The fixture's talker is heard first; once he stops the room is quiet.
    const int loungebot = sim::engines::toneFrequencyOf(world::loungebot);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hears(loungebot); }, kSoundWaitMs)) << heard(loungebot);
    EXPECT_TRUE(QTest::qWaitFor([&] { return speakerLevel > 0.05; }, kSoundWaitMs)) << speakerLevel;
    EXPECT_TRUE(silentAt(bob)) << "bob has not talked yet: " << heard(bob);
    sim().setTalker(world::loungeGroup, world::loungebot, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentAt(loungebot) && speakerLevel == 0.0; }, kSoundWaitMs))
        << heard(loungebot) << " " << speakerLevel;

    sim().setTalker(world::loungeGroup, world::bob, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hears(bob); }, kSoundWaitMs)) << heard(bob);
    EXPECT_TRUE(QTest::qWaitFor([&] { return speakerLevel > 0.05; }, kSoundWaitMs)) << speakerLevel;

    media->audioToggleSpeaker(false, lounge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentAt(bob); }, kSoundWaitMs)) << heard(bob);
    EXPECT_TRUE(QTest::qWaitFor([&] { return speakerLevel == 0.0; }, kSoundWaitMs)) << "the level falls with it";
    media->audioToggleSpeaker(true, lounge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hears(bob); }, kSoundWaitMs)) << heard(bob);

    // Ignoring bob silences him alone.
    sim().setTalker(world::loungeGroup, world::carol, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hears(carol); }, kSoundWaitMs)) << heard(carol);
    media->audioIgnoreUser(world::bob, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentAt(bob); }, kSoundWaitMs)) << heard(bob);
    EXPECT_TRUE(hears(carol)) << heard(carol);
    media->audioIgnoreUser(world::bob, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hears(bob); }, kSoundWaitMs)) << heard(bob);

    // He stops talking; carol goes on until the playback ends.
    sim().setTalker(world::loungeGroup, world::bob, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentAt(bob); }, kSoundWaitMs)) << heard(bob);
    EXPECT_TRUE(hears(carol)) << heard(carol);
    media->audioShutdownPlayback(lounge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentAt(carol); }, kSoundWaitMs)) << heard(carol);
}

TEST_F(RoomSoundEndToEnd, TheMicrophoneTestPlaysTheChosenInputBackAndTheRoomHearsNoneOfIt)
{
    const int first = sim::engines::microphoneFrequencyOf(0);
    const int second = sim::engines::microphoneFrequencyOf(1);

    media->audioCreateLoopback();
    EXPECT_TRUE(QTest::qWaitFor([&] { return hears(first); }, kSoundWaitMs)) << heard(first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loopbackLevel > 0.01; }, kSoundWaitMs)) << loopbackLevel;
    media->audioSelectInputDevice(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hears(second) && silentAt(first); }, kSoundWaitMs))
        << heard(second) << " " << heard(first);
    media->audioShutdownLoopback();
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentAt(second); }, kSoundWaitMs)) << heard(second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loopbackLevel == 0.0; }, kSoundWaitMs)) << loopbackLevel;

    // Talking in the room: its microphone level moves, but nobody hears himself.
    playLounge();
    media->audioToggleMic(true, lounge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return roomMicrophoneLevel > 0.01; }, kSoundWaitMs)) << roomMicrophoneLevel;
    EXPECT_TRUE(silentAt(second)) << heard(second);
    // The microphone test's own switch (no room) leaves the room's microphone on.
    media->audioToggleMic(false, std::nullopt);
    roomMicrophoneLevel = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return roomMicrophoneLevel > 0.01; }, kSoundWaitMs)) << roomMicrophoneLevel;
    media->audioToggleMic(false, lounge);
    EXPECT_TRUE(QTest::qWaitFor([&] { return roomMicrophoneLevel == 0.0; }, kSoundWaitMs)) << roomMicrophoneLevel;
}

TEST_F(RoomSoundEndToEnd, ChangingTheMicrophoneWhileTalkingKeepsTheRoomMicrophoneOn)
{
    core::SessionState session(nullptr);
    core::audio::DeviceManager devices(media, nullptr, &session);
    emit session.loggedIn(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return devices.inputDevices().size() == 2; }, kSoundWaitMs));
    playLounge();
    media->audioToggleMic(true, lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return roomMicrophoneLevel > 0.01; }, kSoundWaitMs)) << roomMicrophoneLevel;

    // The new microphone is opened by a short test of its own, switched off without a room.
    devices.setInputDeviceId(1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return recorded(QStringLiteral("AudioSelectInputDevice"), QStringLiteral("device 1")) == 1
                && recorded(QStringLiteral("AudioToggleMic"), QStringLiteral("group -1 0")) >= 1;
        },
        kSoundWaitMs));
    EXPECT_EQ(recorded(QStringLiteral("AudioToggleMic"), QStringLiteral("group %1 0").arg(world::loungeGroup)), 0);
    roomMicrophoneLevel = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return roomMicrophoneLevel > 0.01; }, kSoundWaitMs))
        << "the room still hears her: " << roomMicrophoneLevel;
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentAt(sim::engines::microphoneFrequencyOf(1)); }, kSoundWaitMs))
        << "the test is over: her own voice is not played back";
}

TEST_F(RoomSoundEndToEnd, TheTapEndsWithTheEngine)
{
    playLounge();
    sim().setTalker(world::loungeGroup, world::bob, true);
    const int bob = sim::engines::toneFrequencyOf(world::bob);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hears(bob); }, kSoundWaitMs));
    media.reset();
    // Done joins the tone thread: the file is whole and ends with what was playing.
    audioPump.reset();
    const testsupport::WavSamples tap = testsupport::readWavTap(tapPath);
    EXPECT_EQ(tap.sampleRate, sim::engines::kToneSampleRate);
    EXPECT_GT(testsupport::toneAmplitudeAtEnd(tap, bob, kListenSeconds), kHeard);
    const size_t written = tap.samples.size();
    QFile file(tapPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(44);
    const auto dataSize = quint32(uint8_t(header[40])) | quint32(uint8_t(header[41])) << 8
        | quint32(uint8_t(header[42])) << 16 | quint32(uint8_t(header[43])) << 24;
    EXPECT_EQ(dataSize, written * 2) << "the header names every sample";
}

} // namespace
