#pragma once

// Reading what the stand-in audio engine played (its WAV tap: 16-bit mono PCM) and finding a
// pitch in it with the Goertzel filter.

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace testsupport {

struct WavSamples
{
    int sampleRate = 0;
    std::vector<double> samples; // -1 to 1
};

// The whole samples written so far; empty until the header is there. A half-written sample at
// the end is left out.
inline WavSamples readWavTap(const QString& path)
{
    WavSamples wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " || bytes.mid(36, 4) != "data")
        return wav;
    auto u16 = [&](int at) { return int(uint8_t(bytes[at])) | int(uint8_t(bytes[at + 1])) << 8; };
    if (u16(20) != 1 || u16(22) != 1 || u16(34) != 16)
        return wav;
    wav.sampleRate = u16(24) | u16(26) << 16;
    const int count = (bytes.size() - 44) / 2;
    wav.samples.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        wav.samples.push_back(double(int16_t(uint16_t(u16(44 + 2 * i)))) / 32768.0);
    return wav;
}

// The amplitude (0 to 1) of a sine at `frequency` over the last `seconds` of the samples, by the
// Goertzel filter; -1 when fewer samples are there.
inline double toneAmplitudeAtEnd(const WavSamples& wav, double frequency, double seconds)
{
    const int n = int(seconds * wav.sampleRate);
    if (wav.sampleRate <= 0 || n <= 0 || wav.samples.size() < size_t(n))
        return -1;
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / wav.sampleRate);
    double s1 = 0;
    double s2 = 0;
    for (size_t i = wav.samples.size() - size_t(n); i < wav.samples.size(); ++i) {
        const double s0 = wav.samples[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / n;
}

} // namespace testsupport
