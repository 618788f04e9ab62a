// Feeds arbitrary bytes through the flair and achievements manifest readers, and through their
// record readers as a cache file would hand them over. Records must survive their own round trip.
//
// Input layout: byte 0 bit 0 picks the manifest (0: flair, 1: achievements), bit 1 whether the
// rest is a manifest document or a record stream.

#include "core/achvs/Manifest.h"
#include "core/gifts/FlairManifest.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cstdlib>

namespace {

template <typename Record> QByteArray writtenRecord(const Record& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    record.write(out);
    return bytes;
}

template <typename Record> void checkRoundTrip(const Record& record)
{
    const QByteArray bytes = writtenRecord(record);
    Record read;
    QDataStream in(bytes);
    read.read(in);
    if (writtenRecord(read) != bytes)
        std::abort();
}

template <typename Record> void readStream(const QByteArray& body)
{
    QDataStream in(body);
    for (int i = 0; i < 64 && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        Record record;
        record.read(in);
        checkRoundTrip(record);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const bool crowns = data[0] & 1;
    const bool stream = data[0] & 2;
    if (crowns && stream) {
        readStream<core::achvs::AchievementInfo>(body);
    } else if (crowns) {
        const QList<core::achvs::AchievementInfo*> infos = core::achvs::parseAchievementInfos(body);
        for (const core::achvs::AchievementInfo* info : infos)
            checkRoundTrip(*info);
        qDeleteAll(infos);
    } else if (stream) {
        readStream<core::gifts::FlairInfo>(body);
    } else {
        const QList<core::gifts::FlairInfo*> infos = core::gifts::parseFlairInfos(body);
        for (const core::gifts::FlairInfo* info : infos)
            checkRoundTrip(*info);
        qDeleteAll(infos);
    }
    return 0;
}
