#include "sim/engines/zulxmedia/AudioTones.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace sim::engines {

namespace {

constexpr int kBlockSamples = kToneSampleRate / 100; // 10 ms
constexpr int kBlocksPerLevel = 10; // a level every 100 ms
constexpr double kTwoPi = 6.283185307179586;
constexpr auto kServerRetry = std::chrono::seconds(5);
// Later than this, the clock restarts from now instead of rendering the backlog at once.
constexpr auto kMaxLag = std::chrono::milliseconds(500);

// A tone at an integer pitch repeats every second, so the phase stays exact however long it runs.
double toneAt(int frequency, uint64_t sample)
{
    return std::sin(kTwoPi * frequency * double(sample % kToneSampleRate) / kToneSampleRate);
}

double secondsAt(uint64_t sample)
{
    return double(sample) / kToneSampleRate;
}

// A talker swells slowly, so the speaker meter moves; the pitch stays put.
double talkerAmplitude(int userId, uint64_t sample)
{
    return 0.18 * (0.7 + 0.3 * std::sin(kTwoPi * 0.5 * secondsAt(sample) + userId));
}

// Each microphone swells within its own band.
double microphoneAmplitude(int deviceId, uint64_t sample)
{
    const MicrophoneEnvelope e = microphoneEnvelopeOf(deviceId);
    const double middle = (e.floorLevel + e.peakLevel) / 2000.0;
    const double swing = (e.peakLevel - e.floorLevel) / 2000.0;
    return middle + swing * std::sin(kTwoPi * e.swellsPerSecond * secondsAt(sample));
}

int levelOfSquares(double sumOfSquares, int count)
{
    if (count <= 0)
        return 0;
    const double rms = std::sqrt(sumOfSquares / count);
    return std::clamp(int(std::lround(rms * std::sqrt(2.0) * 1000.0)), 0, 1000);
}

template <typename Event> std::string levelEvent(AudioEvtType type, int roomId, int level)
{
    Event e;
    e.set_type(type);
    e.set_room_id(roomId);
    e.set_level(level);
    return e.SerializeAsString();
}

void putLittleEndian32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

// Where the rendered sound goes; used on the generator thread only.
class AudioOutputs
{
public:
    explicit AudioOutputs(std::string tapPath)
    {
        if (!tapPath.empty())
            openTap(tapPath);
        tryServer();
    }
    ~AudioOutputs()
    {
        if (tap_ != nullptr)
            std::fclose(tap_);
        closeServer();
    }
    AudioOutputs(const AudioOutputs&) = delete;
    AudioOutputs& operator=(const AudioOutputs&) = delete;

    void write(const std::vector<int16_t>& samples)
    {
        writeTap(samples);
        if (server_ == nullptr) {
            if (std::chrono::steady_clock::now() >= nextServerTry_)
                tryServer();
            if (server_ == nullptr)
                return;
        }
        int error = 0;
        if (pa_simple_write(server_, samples.data(), samples.size() * sizeof(int16_t), &error) < 0) {
            std::fprintf(stderr, "zulxmedia stand-in: the sound server went (%s)\n", pa_strerror(error));
            closeServer();
        }
    }

private:
    void openTap(const std::string& path)
    {
        tap_ = std::fopen(path.c_str(), "wb");
        if (tap_ == nullptr) {
            std::fprintf(stderr, "zulxmedia stand-in: cannot write the audio tap %s\n", path.c_str());
            return;
        }
        unsigned char header[44] = { 'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
            16, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0 };
        putLittleEndian32(header + 4, 36);
        putLittleEndian32(header + 24, kToneSampleRate);
        putLittleEndian32(header + 28, kToneSampleRate * 2);
        std::fwrite(header, 1, sizeof header, tap_);
        std::fflush(tap_);
    }

    void writeTap(const std::vector<int16_t>& samples)
    {
        if (tap_ == nullptr)
            return;
        unsigned char bytes[2 * kBlockSamples];
        const size_t n = std::min(samples.size(), size_t(kBlockSamples));
        for (size_t i = 0; i < n; ++i) {
            const auto v = static_cast<uint16_t>(samples[i]);
            bytes[2 * i] = static_cast<unsigned char>(v & 0xff);
            bytes[2 * i + 1] = static_cast<unsigned char>(v >> 8);
        }
        std::fwrite(bytes, 1, 2 * n, tap_);
        tapBytes_ += 2 * n;
        // The header follows every block, so the file is a whole WAV file whenever it is read.
        const uint32_t dataSize = uint32_t(std::min<uint64_t>(tapBytes_, 0xFFFFFFFFu - 36));
        unsigned char size[4];
        putLittleEndian32(size, dataSize + 36);
        std::fseek(tap_, 4, SEEK_SET);
        std::fwrite(size, 1, 4, tap_);
        putLittleEndian32(size, dataSize);
        std::fseek(tap_, 40, SEEK_SET);
        std::fwrite(size, 1, 4, tap_);
        std::fseek(tap_, 0, SEEK_END);
        std::fflush(tap_);
    }

    void tryServer()
    {
        nextServerTry_ = std::chrono::steady_clock::now() + kServerRetry;
        pa_sample_spec sampleFormat {};
        sampleFormat.format = PA_SAMPLE_S16LE;
        sampleFormat.rate = kToneSampleRate;
        sampleFormat.channels = 1;
        // About 100 ms buffered: talkers are heard when they are shown.
        pa_buffer_attr buffer {};
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(kToneSampleRate / 10 * sizeof(int16_t));
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        int error = 0;
        server_ = pa_simple_new(nullptr, "Brevont KV stand-in engine", PA_STREAM_PLAYBACK, nullptr, "room audio",
            &sampleFormat, nullptr, &buffer, &error);
    }

    void closeServer()
    {
        if (server_ != nullptr)
            pa_simple_free(server_);
        server_ = nullptr;
    }

    std::FILE* tap_ = nullptr;
    uint64_t tapBytes_ = 0;
    pa_simple* server_ = nullptr;
    std::chrono::steady_clock::time_point nextServerTry_;
};

AudioTones::AudioTones(AudioEventSink sink)
    : sink_(sink)
{
}

AudioTones::~AudioTones()
{
    stop();
}

void AudioTones::start()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable())
        return;
    rooms_.clear();
    ignored_.clear();
    loopback_ = false;
    toldLoopbackLevel_ = false;
    inputDevice_ = 0;
    inputs_.reset();
    stopping_ = false;
    const char* tap = std::getenv("BREVONT_SIM_AUDIO_TAP");
    thread_ = std::thread([this, path = std::string(tap != nullptr ? tap : "")]() mutable {
        AudioOutputs outputs(std::move(path));
        run(outputs);
    });
}

void AudioTones::stop()
{
    std::thread running;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        running = std::move(thread_);
    }
    wake_.notify_all();
    if (running.joinable())
        running.join();
}

void AudioTones::command(const unsigned char* data, int size)
{
    AudioMsg header;
    if (!header.ParsePartialFromArray(data, size) || !header.has_type())
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    switch (header.type()) {
    case AudioMsgType_create_playback: {
        AudioCreatePlayback m;
        if (m.ParsePartialFromArray(data, size))
            rooms_[m.room_id()] = RoomSound {};
        return;
    }
    case AudioMsgType_shutdown_playback: {
        AudioShutdownPlayback m;
        if (m.ParsePartialFromArray(data, size))
            rooms_.erase(m.room_id());
        return;
    }
    case AudioMsgType_disconnect_group: {
        AudioDisconnectGroup m;
        if (m.ParsePartialFromArray(data, size))
            rooms_.erase(m.room_id());
        return;
    }
    case AudioMsgType_close_all_rooms:
        rooms_.clear();
        return;
    case AudioMsgType_toggle_mic: {
        // Per room: a toggle without a room (the microphone test's) leaves every room's alone.
        AudioToggleMic m;
        if (!m.ParsePartialFromArray(data, size))
            return;
        if (const auto it = rooms_.find(m.room_id()); m.has_room_id() && m.room_id() >= 0 && it != rooms_.end())
            it->second.micOn = m.enabled();
        return;
    }
    case AudioMsgType_toggle_speaker: {
        AudioToggleSpeaker m;
        if (!m.ParsePartialFromArray(data, size))
            return;
        if (const auto it = rooms_.find(m.room_id()); it != rooms_.end())
            it->second.speakerOn = m.enabled();
        return;
    }
    case AudioMsgType_ignore_user: {
        AudioIgnoreUser m;
        if (!m.ParsePartialFromArray(data, size))
            return;
        if (m.ignore())
            ignored_.insert(m.user_id());
        else
            ignored_.erase(m.user_id());
        return;
    }
    case AudioMsgType_select_input_device: {
        AudioSelectInputDevice m;
        if (m.ParsePartialFromArray(data, size))
            inputDevice_ = m.device_id();
        return;
    }
    case AudioMsgType_create_loopback:
        loopback_ = true;
        return;
    case AudioMsgType_shutdown_loopback:
        loopback_ = false;
        return;
    default:
        return;
    }
}

void AudioTones::event(const unsigned char* data, int size)
{
    AudioEvt header;
    if (!header.ParsePartialFromArray(data, size) || !header.has_type())
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto roomOf = [&](auto& e) -> RoomSound* {
        if (!e.ParsePartialFromArray(data, size))
            return nullptr;
        const auto it = rooms_.find(e.room_id());
        return it == rooms_.end() ? nullptr : &it->second;
    };
    switch (header.type()) {
    case AudioEvtType_OnConnected: {
        AudioOnConnected e;
        if (RoomSound* room = roomOf(e))
            room->connected = true;
        return;
    }
    case AudioEvtType_OnDisconnected: {
        AudioOnDisconnected e;
        if (RoomSound* room = roomOf(e)) {
            room->connected = false;
            room->talkers.clear();
        }
        return;
    }
    case AudioEvtType_SpeakerChange: {
        AudioSpeakerChange e;
        RoomSound* room = roomOf(e);
        if (room == nullptr || e.user_id() == 0)
            return;
        // Sign: talking or not; magnitude: the user (kept in 64 bits for the most negative id).
        const int64_t id = e.user_id();
        if (id > 0)
            room->talkers.insert(int(id));
        else if (-id <= INT32_MAX)
            room->talkers.erase(int(-id));
        return;
    }
    case AudioEvtType_MicrophoneBlocked: {
        AudioMicrophoneBlocked e;
        if (RoomSound* room = roomOf(e))
            room->micBlocked = true;
        return;
    }
    case AudioEvtType_MicrophoneTransmitted: {
        AudioMicrophoneTransmitted e;
        if (RoomSound* room = roomOf(e))
            room->micBlocked = false;
        return;
    }
    case AudioEvtType_input_devices: {
        AudioInputDevices e;
        if (!e.ParsePartialFromArray(data, size))
            return;
        std::set<int> ids;
        for (const AudioDevice& device : e.devices())
            ids.insert(device.id());
        inputs_ = std::move(ids);
        return;
    }
    default:
        return;
    }
}

void AudioTones::run(AudioOutputs& outputs)
{
    using Clock = std::chrono::steady_clock;
    struct Playing
    {
        int roomId = 0;
        std::vector<int> talkers; // heard: not ignored, speaker on
    };
    std::vector<int16_t> block(kBlockSamples);
    std::map<int, double> speakerSquares;
    double microphoneSquares = 0;
    int windowSamples = 0;
    int blocks = 0;
    uint64_t sample = 0;
    auto next = Clock::now();
    while (true) {
        std::vector<Playing> playing;
        std::optional<int> microphone;
        bool loopback = false;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (wake_.wait_until(lock, next, [this] { return stopping_; }))
                return;
            for (const auto& [id, room] : rooms_) {
                if (!room.connected)
                    continue;
                Playing p { id, {} };
                if (room.speakerOn) {
                    for (int talker : room.talkers)
                        if (!ignored_.count(talker))
                            p.talkers.push_back(talker);
                }
                playing.push_back(std::move(p));
            }
            if (!inputs_ || inputs_->count(inputDevice_))
                microphone = inputDevice_;
            loopback = loopback_;
        }
        for (int i = 0; i < kBlockSamples; ++i, ++sample) {
            double mix = 0;
            for (const Playing& p : playing) {
                double room = 0;
                for (int talker : p.talkers)
                    room += talkerAmplitude(talker, sample) * toneAt(toneFrequencyOf(talker), sample);
                speakerSquares[p.roomId] += room * room;
                mix += room;
            }
            const double mic
                = microphone ? microphoneAmplitude(*microphone, sample) * toneAt(microphoneFrequencyOf(*microphone), sample) : 0.0;
            microphoneSquares += mic * mic;
            // The microphone test plays the microphone back.
            if (loopback)
                mix += mic;
            block[size_t(i)] = static_cast<int16_t>(std::lround(std::clamp(mix, -1.0, 1.0) * 32767.0));
        }
        windowSamples += kBlockSamples;
        outputs.write(block);

        if (++blocks == kBlocksPerLevel) {
            std::vector<std::string> levels;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                const int microphoneLevel = levelOfSquares(microphoneSquares, windowSamples);
                // A level above 0 each time, then one 0 when it falls silent.
                auto tell = [&](bool& told, auto make, int level) {
                    if (level > 0 || told)
                        levels.push_back(make(level));
                    told = level > 0;
                };
                for (auto& [id, room] : rooms_) {
                    if (!room.connected)
                        continue;
                    const auto squares = speakerSquares.find(id);
                    const int speaker
                        = squares == speakerSquares.end() ? 0 : levelOfSquares(squares->second, windowSamples);
                    const int roomId = id;
                    tell(room.toldSpeakerLevel,
                        [roomId](int level) {
                            return levelEvent<AudioSpeakerVolume>(AudioEvtType_SpeakerVolume, roomId, level);
                        },
                        speaker);
                    tell(room.toldMicLevel,
                        [roomId](int level) {
                            return levelEvent<AudioMicrophoneVolume>(AudioEvtType_MicrophoneVolume, roomId, level);
                        },
                        room.micOn && !room.micBlocked ? microphoneLevel : 0);
                }
                tell(toldLoopbackLevel_,
                    [](int level) {
                        return levelEvent<AudioMicrophoneVolume>(AudioEvtType_MicrophoneVolume, -1, level);
                    },
                    loopback_ ? microphoneLevel : 0);
            }
            for (const std::string& e : levels)
                sink_(reinterpret_cast<const unsigned char*>(e.data()), int(e.size()));
            speakerSquares.clear();
            microphoneSquares = 0;
            windowSamples = 0;
            blocks = 0;
        }

        next += std::chrono::milliseconds(1000 * kBlockSamples / kToneSampleRate);
        if (const auto now = Clock::now(); now > next + kMaxLag)
            next = now;
    }
}

} // namespace sim::engines
