#pragma once

// Stand-in room sound for the audio engine. The service decides who talks (speaker changes on
// their way to the client); the engine renders it: while a room plays, each talker who is not
// ignored is a tone of his own, mixed at 48 kHz, 16-bit mono, unless the room's speaker is off.
// Each input device is a synthetic microphone with a tone and a loudness of its own, heard
// while the microphone test (loopback) runs. The mix goes to
//   - the WAV file named by BREVONT_SIM_AUDIO_TAP, written as it plays (header kept current);
//   - the sound server, when one answers (tried at start and every few seconds after a failure).
// Every 100 ms the engine reports the root mean square of what it rendered: speaker levels (5)
// per playing room while it has talkers, and one 0 when they stop; microphone levels (6) for a
// room whose microphone is on and for the loopback (room -1). A full-scale sine is 1000.
// Levels leave on the generator thread without any lock held; none after stop() returns.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace sim::engines {

using AudioEventSink = void (*)(const unsigned char* data, int size);

constexpr int kToneSampleRate = 48000;

// The pitch (Hz) of a talker's tone, fixed per user id: 220 to 1140 Hz in steps of 40, so
// neighbouring ids stay apart.
constexpr int toneFrequencyOf(int userId)
{
    return 220 + int(((int64_t(userId) % 24) + 24) % 24) * 40;
}

// The pitch (Hz) of an input device's synthetic microphone, by its list id: above every talker.
constexpr int microphoneFrequencyOf(int deviceId)
{
    return 1500 + int(((int64_t(deviceId) % 4) + 4) % 4) * 200;
}

// The loudness of an input device's synthetic microphone, by its list id: each device swells
// within a band of its own (levels as the engine reports them, 0 to 1000), so a meter shows
// which microphone it follows. "Sim Microphone" (0) comes and goes like syllables, the headset
// (1) is close to the mouth: louder and steadier.
struct MicrophoneEnvelope
{
    int floorLevel;
    int peakLevel;
    double swellsPerSecond;
};

constexpr MicrophoneEnvelope microphoneEnvelopeOf(int deviceId)
{
    constexpr MicrophoneEnvelope kEnvelopes[4] = { { 30, 300, 1.3 }, { 450, 650, 0.6 }, { 120, 180, 2.1 },
        { 750, 900, 0.9 } };
    return kEnvelopes[((int64_t(deviceId) % 4) + 4) % 4];
}

class AudioOutputs;

class AudioTones
{
public:
    explicit AudioTones(AudioEventSink sink);
    ~AudioTones();
    AudioTones(const AudioTones&) = delete;
    AudioTones& operator=(const AudioTones&) = delete;

    // At the engine's init: forgets the last run, opens the outputs, starts rendering.
    void start();
    // At done: stops and joins; the tap is complete when it returns.
    void stop();
    // One engine command as the client sent it.
    void command(const unsigned char* data, int size);
    // One event of the service (or of the engine itself) on its way to the client.
    void event(const unsigned char* data, int size);

private:
    struct RoomSound
    {
        bool connected = false;
        bool speakerOn = true;
        bool micOn = false;
        bool micBlocked = false;
        std::set<int> talkers;
        bool toldSpeakerLevel = false; // the last speaker level sent was above 0
        bool toldMicLevel = false;
    };

    void run(AudioOutputs& outputs);

    AudioEventSink sink_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<int, RoomSound> rooms_;
    std::set<int> ignored_;
    bool loopback_ = false;
    bool toldLoopbackLevel_ = false;
    int inputDevice_ = 0;
    // The inputs the last device list named; unknown until one passed.
    std::optional<std::set<int>> inputs_;
    std::thread thread_;
};

} // namespace sim::engines
