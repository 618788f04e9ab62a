// Web-service answers into records, each against its baseline in the same run:
// - a 100-message history block with link previews (about 47 KB) into records, against a bare
//   QJsonDocument::fromJson of the same bytes (aim: at most 3 times the baseline);
// - a manifest cache of 2,000 gift items loaded for three waiting replies (digest, one copy per
//   reply), against a plain QDataStream read of the same items plus SHA-256 over them (aim: at
//   most 4 times the baseline).
// The ratios are printed at the end.

#include "MeanRecorder.h"
#include "core/web/manifests/Base.h"
#include "data/chathistory/ChatHistoryFormat.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds the same bytes on each call, so historyToRecords and historyBareParse parse equal input
// and their ratio compares like with like. Nothing here is random or taken from the clock.
QByteArray historyBlock()
{
    QJsonArray messages;
    for (int i = 0; i < 100; ++i) {
        // Three tags per page, with the index in title and description so that the texts differ
        // from message to message.
        const QJsonArray tags { QJsonObject { { "name", "og:title" }, { "value", QStringLiteral("Page title %1").arg(i) } },
            QJsonObject { { "name", "og:description" },
                { "value", QStringLiteral("A page about something, described at some length so the preview has body %1").arg(i) } },
            QJsonObject { { "name", "og:site_name" }, { "value", "example.org" } } };
        const QJsonArray preview { QJsonObject { { "url", QStringLiteral("https://example.org/articles/%1?ref=chat").arg(i) },
            { "faviconUrl", "https://example.org/favicon.ico" }, { "ogTags", tags } } };
        // For i = 8 this gives id "900008", uid 1001, nick "user1" (8 % 7 = 1) and timestamp
        // 1700000008000. The timestamp is computed as a double because it does not fit an int.
        // "attributes" is a string whose text is itself JSON, so fromJson leaves it as plain text.
        messages.append(QJsonObject { { "id", QString::number(900000 + i) },
            { "user", QJsonObject { { "uid", 1000 + i % 7 }, { "nick", QStringLiteral("user%1").arg(i % 7) } } },
            { "message", QJsonObject { { "message", QStringLiteral("have a look at https://example.org/articles/%1").arg(i) },
                             { "attributes", "{\"color\":\"#336699\"}" } } },
            { "timestamp", 1700000000000.0 + i * 1000 }, { "urlMetadata", preview } });
    }
    // Compact output keeps indentation out of the measured bytes.
    return QJsonDocument(QJsonObject { { "messages", messages }, { "previousMessage", "-899999" },
                             { "nextMessage", "900100" } })
        .toJson(QJsonDocument::Compact);
}

// The parse is timed together with the building of the records, so the printed ratio is (parse +
// records) / parse.
void historyToRecords(benchmark::State& state)
{
    const QByteArray body = historyBlock();
    size_t count = 0;
    for (auto _ : state) {
        // The block lives for one pass, so freeing its records is timed as well.
        const auto block = brevont::data::parseChatHistoryBlock(QJsonDocument::fromJson(body));
        count = block->messages.size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["bytes"] = double(body.size());
    state.counters["messages"] = double(count);
}

// The document is also destroyed inside the loop, as its counterpart is in historyToRecords.
void historyBareParse(benchmark::State& state)
{
    const QByteArray body = historyBlock();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(document);
    }
}

// A gift as a catalogue keeps it.
class GiftItem : public core::web::manifests::Base::Item
{
public:
    // The cast is unchecked: target must be a GiftItem, which is what GiftManifest::createItem
    // makes. The strings are implicitly shared, so a copy costs two integers and three reference
    // counts, not the characters.
    void copyTo(Item* target) const override
    {
        auto* gift = static_cast<GiftItem*>(target);
        gift->id = id;
        gift->price = price;
        gift->name = name;
        gift->picture = picture;
        gift->animation = animation;
    }
    // A format number leads each item. The field order is repeated in read() and in
    // manifestPlainRead, so all three have to change together.
    void write(QDataStream& out) const override { out << qint32(1) << id << price << name << picture << animation; }
    void read(QDataStream& in) override
    {
        qint32 format = 0;
        in >> format;
        // With any other format number the fields keep their values and the rest of the item stays
        // unread in the stream.
        if (format == 1)
            in >> id >> price >> name >> picture >> animation;
    }
    qint32 id = 0;
    qint32 price = 0;
    QString name;
    QString picture;
    QString animation;
};

class GiftManifest : public core::web::manifests::Base
{
public:
    using Base::Base;

protected:
    // Parsing yields no items, so the gifts delivered here can only come from the cache file.
    QList<Item*> parseItems(const QByteArray&) override { return {}; }
    Item* createItem() override { return new GiftItem; }
};

class ReadyVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return ready; }
    // The same "7" that writeGiftCache puts in the header, so cache and repository agree on the
    // version.
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return QByteArray("7"); }
    bool ready = false;
};

// Used both for the header's count and for the number of items written, which must match.
constexpr int giftCount = 2000;

void fillGift(GiftItem& gift, int i)
{
    gift.id = i;
    // Prices run from 10 to 509 and repeat every 500 gifts: 499 gives 509, 500 gives 10 again.
    gift.price = 10 + i % 500;
    gift.name = QStringLiteral("Gift number %1").arg(i);
    gift.picture = QStringLiteral("https://assets.example.org/gifts/%1/picture.png").arg(i);
    gift.animation = QStringLiteral("https://assets.example.org/gifts/%1/animation.json").arg(i);
}

// The cache file as the manifest writes it: format 4, version, count, digest, items.
QString writeGiftCache(const QTemporaryDir& dir)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The items are collected in memory first, because the digest stands before them in the file
    // and is known only after the last one.
    QByteArray items;
    QDataStream itemsOut(&items, QIODevice::WriteOnly);
    for (int i = 0; i < giftCount; ++i) {
        GiftItem gift;
        fillGift(gift, i);
        gift.addToHash(hash);
        gift.write(itemsOut);
    }
    const QString path = dir.filePath(QStringLiteral("vgifts.cache"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    // The header takes 49 bytes: 4 for the format, 4 + 1 for the version, 4 for the count and 4 +
    // 32 for the digest, as QDataStream puts a length before a byte array.
    out << qint32(4) << QByteArray("7") << qint32(giftCount) << hash.result();
    // Written past the stream, which would add a length in front of the items.
    file.write(items);
    return path;
}

void manifestCacheLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeGiftCache(dir);
    auto versions = std::make_shared<ReadyVersions>();
    size_t delivered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Lowered again after the previous pass, and before the requests, so that the replies have
        // to wait for the versions.
        versions->ready = false;
        GiftManifest manifest(path, QUrl(QStringLiteral("https://assets.invalid/vgifts.json")), brevont::domain::manifests::VirtualGifts);
        manifest.setWaitForVersions(true);
        manifest.setVersionsRepository(versions);
        QList<core::web::manifests::Base::ItemsReply*> replies;
        for (int i = 0; i < 3; ++i)
            replies << manifest.requestItems();
        QList<QList<core::web::manifests::Base::Item*>> lists;
        // Declared after lists and so destroyed before it; the callbacks hold a reference to
        // lists.
        QObject context;
        for (auto* reply : replies) {
            reply->subscribe(&context, [&lists](core::web::manifests::Base::ItemsReply* r) { lists << r->value(); });
        }
        // Setting the flag announces nothing by itself. It has to be up before changed() is
        // emitted, so that a listener asking isReady() gets true.
        versions->ready = true;
        state.ResumeTiming();
        // Load, check the digest and copy for each waiting reply.
        emit versions->changed();
        state.PauseTiming();
        QCoreApplication::processEvents();
        // Reset on each pass, so the counter shows the last one: 3 replies x 2000 gifts = 6000
        // when every load succeeds.
        delivered = 0;
        for (const auto& list : lists) {
            delivered += list.size();
            // The delivered copies are this benchmark's to delete.
            qDeleteAll(list);
        }
        // No event loop runs in this program, and processEvents() alone leaves deleteLater()
        // objects waiting, so they are flushed explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["items_delivered"] = double(delivered);
}

void manifestPlainRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeGiftCache(dir);
    struct Plain
    {
        qint32 id, price;
        QString name, picture, animation;
    };
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QDataStream in(&file);
        qint32 format = 0, count = 0;
        QByteArray version, digest;
        in >> format >> version >> count >> digest;
        // The position just behind the header, 49 for this file; the hash starts here.
        const qint64 itemsStart = file.pos();
        std::vector<Plain> gifts(static_cast<size_t>(count));
        for (Plain& gift : gifts) {
            // Read only to keep the stream in step with the fields that follow.
            qint32 itemFormat = 0;
            in >> itemFormat >> gift.id >> gift.price >> gift.name >> gift.picture >> gift.animation;
        }
        // The stream has consumed the items, so the file goes back to hash the same bytes.
        file.seek(itemsStart);
        const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        benchmark::DoNotOptimize(hash);
        benchmark::DoNotOptimize(gifts);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does first thing (pinLocalTimeZone): without TZ, glibc reads the zone file's
    // status on every local-time conversion the history records make.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // Needed by the event calls in manifestCacheLoad.
    QCoreApplication app(argc, argv);
    // The names are also the keys for the ratios below, so a renamed benchmark must be renamed
    // there too.
    benchmark::RegisterBenchmark("history_block_to_records", historyToRecords)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("baseline_history_block_fromJson", historyBareParse)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("manifest_cache_2000_gifts_3_replies", manifestCacheLoad)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("baseline_datastream_read_and_sha256", manifestPlainRead)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    // Passed in as the reporter, it holds the run's results from which the ratios are taken
    // afterwards.
    benchmean::MeanRecorder reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&reporter](const char* a, const char* b) { return reporter.ratio(a, b); };
    std::printf("history block into records / bare parse: %.2f (aim <= 3)\n",
        ratio("history_block_to_records", "baseline_history_block_fromJson"));
    std::printf("manifest cache load, 3 replies / plain read + SHA-256: %.2f (aim <= 4)\n",
        ratio("manifest_cache_2000_gifts_3_replies", "baseline_datastream_read_and_sha256"));
    benchmark::Shutdown();
    return 0;
}
