// Build-time tool: writes the notification sounds as 16-bit mono PCM WAV files from a table of notes
// (one file per line: "<name> <Hz>:<ms> ..."), and the .qrc that lists them under ":/resources/sounds/".
//
// usage: brevont_tone_writer <table> <out dir> <qrc name>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Used both to generate the samples and to fill the WAV header; the two must agree or the notes
// play at another pitch and length.
constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

[[noreturn]] void failWriting(const QString& message)
{
    std::fprintf(stderr, "brevont_tone_writer: %s\n", qPrintable(message));
    std::exit(1);
}

// One note with a short fade in and out, so no note clicks.
void appendNote(QVector<qint16>& samples, double hz, int ms)
{
    // Whole samples, rounded down: 100 ms gives 2205. The 10000 ms limit in main keeps the product
    // within an int.
    const int count = kSampleRate * ms / 1000;
    // The fade lasts 110 samples (about 5 ms) or a quarter of a shorter note, so the two ramps
    // never overlap. A 1 ms note has 22 samples and a fade of 5.
    const int fade = qMin(count / 4, kSampleRate / 200);
    for (int i = 0; i < count; ++i) {
        double gain = 0.35;
        // Both ramps reach zero: the first sample has gain 0, and so has the last, where count - 1
        // - i is 0.
        if (i < fade)
            gain *= double(i) / fade;
        else if (i >= count - fade)
            gain *= double(count - 1 - i) / fade;
        const double t = double(i) / kSampleRate;
        // A sine plus its octave at a fifth of the strength; 0 Hz makes a rest.
        const double wave = hz > 0 ? std::sin(2 * kPi * hz * t) + 0.2 * std::sin(4 * kPi * hz * t) : 0.0;
        // Dividing by 1.2, the sum of both amplitudes, keeps the wave within 1, so the peak stays
        // below about 11468.
        samples.append(static_cast<qint16>(qBound(-32767.0, wave / 1.2 * gain * 32767.0, 32767.0)));
    }
}

QByteArray wavBytes(const QVector<qint16>& samples)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataSize = static_cast<quint32>(samples.size()) * 2;
    // Tags go out with writeRawData because streaming a char pointer with << would put a length
    // before the text.
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's header, then the samples.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    // Chunk length 16, format 1 (PCM), one channel, sample rate, 44100 bytes a second, 2 bytes per
    // sample frame, 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kSampleRate) << quint32(kSampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (qint16 s : samples)
        out << s;
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile replaces the target only in commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failWriting(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        failWriting(QStringLiteral("usage: brevont_tone_writer <table> <out dir> <qrc name>"));
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        failWriting(QStringLiteral("cannot read %1").arg(table.fileName()));
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);
    QString entries;
    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVector<qint16> samples;
        for (int i = 1; i < parts.size(); ++i) {
            // value() yields an empty string for a missing part, so "440" fails the checks below
            // instead of indexing past the list.
            const QStringList note = parts[i].split(QLatin1Char(':'));
            bool hzOk = false;
            bool msOk = false;
            const double hz = note.value(0).toDouble(&hzOk);
            const int ms = note.value(1).toInt(&msOk);
            if (note.size() != 2 || !hzOk || !msOk || hz < 0 || ms <= 0 || ms > 10000)
                failWriting(QStringLiteral("bad note \"%1\" in: %2").arg(parts[i], line));
            appendNote(samples, hz, ms);
        }
        if (samples.isEmpty())
            failWriting(QStringLiteral("no notes in: %1").arg(line));
        writeFile(outDir + QLatin1Char('/') + parts[0], wavBytes(samples));
        entries += QStringLiteral("    <file>%1</file>\n").arg(parts[0]);
    }
    writeFile(outDir + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]),
        QStringLiteral("<RCC>\n  <qresource prefix=\"/resources/sounds\">\n%1  </qresource>\n</RCC>\n")
            .arg(entries)
            .toUtf8());
    return 0;
}
