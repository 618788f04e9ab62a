// Chat log hot paths, each with its baseline measured in the same run.
//
// 1. Live appends to a full chat log at 500 and 5 000 entries, against the same entries put into a
//    plain QVector plus QHash cut at the front.
// 2. An older page of 100 records merged into a full log at 500 and 5 000 entries (conversion,
//    separators, the cut at the bottom).
// 3. Decoding a history page of 100 and of 1 000 messages from JSON, against QJsonDocument::fromJson
//    of the same bytes alone.
// 4. Mention markup of a 2 000-character text of repeated tags, against the tag expression the
//    markup format is described with, run over the same text.
// A summary with the ratios is printed at the end.

#include "core/Core.h"
#include "core/chatlog/ChatlogUserInfoRepository.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/MentionMarkup.h"
#include "core/chatlog/messages/Text.h"
#include "core/router/Router.h"
#include "data/chathistory/ChatHistoryFormat.h"
#include "domain/chathistory/ChatHistoryGateway.h"
#include "domain/config/LocalConfigSource.h"

#include "ChatlogBenchSetup.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVector>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace {

using brevont::domain::ChatHistoryBlock;
using brevont::domain::ChatHistoryMessage;
using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using core::chatlog::CommonChatlogImpl;
using core::chatlog::messages::Message;
using core::chatlog::messages::MessagePtr;
using core::chatlog::messages::Text;

// Answers every older page at once with the 100 messages below the asked id.
class BenchHistory : public benchsetup::NoHistory
{
public:
    BlockReply* getHistory(bool) override { return page(1000000000); }
    BlockReply* getHistoryBefore(ServerMessageId id, bool) override { return page(id); }

private:
    BlockReply* page(ServerMessageId below)
    {
        auto block = std::make_shared<ChatHistoryBlock>();
        const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
        for (ServerMessageId id = below - 100; id < below; ++id) {
            ChatHistoryMessage m;
            m.id = id;
            m.timestamp = base.addSecs(id % 100000000 * 60);
            m.user = brevont::domain::ChatHistoryUser { int(id % 20) + 1, QStringLiteral("user") };
            m.text = QStringLiteral("a line of history number %1 with <pb>some</pb> markup").arg(id);
            block->messages.push_back(m);
        }
        block->previousMessage = below - 100;
        auto* reply = new BlockReply();
        reply->setValue(block);
        reply->finishLater();
        return reply;
    }
};

const QDateTime benchDay(QDate(2026, 5, 5), QTime(6, 0));

QSharedPointer<Text> liveText(
    ServerMessageId id, const std::shared_ptr<core::chatlog::ChatlogUserInfo>& sender)
{
    return Text::create(id, benchDay.addMSecs(id), QStringLiteral("hello everyone, a live line"),
        std::nullopt, std::nullopt, sender, false);
}

void BM_LiveAppendChatlog(benchmark::State& state)
{
    const int maxCount = int(state.range(0));
    benchsetup::ChatlogLocator services(maxCount);
    auto users = std::make_shared<benchsetup::ChatlogSenders>();
    const auto sender = users->chatlogUserInfo(7, QStringLiteral("u"));
    CommonChatlogImpl chatlog(std::make_shared<BenchHistory>(), users, nullptr);
    ServerMessageId id = 1;
    for (; id <= maxCount + 10; ++id)
        chatlog.addMessage(liveText(id, sender));
    for (auto _ : state)
        chatlog.addMessage(liveText(id++, sender));
    state.counters["rows"] = double(chatlog.messages().size());
}

void BM_LiveAppendBaseline(benchmark::State& state)
{
    const int maxCount = int(state.range(0));
    benchsetup::ChatlogSenders users;
    const auto sender = users.chatlogUserInfo(7, QStringLiteral("u"));
    QVector<MessagePtr> list;
    QHash<ClientMessageId, MessagePtr> index;
    ServerMessageId id = 1;
    const auto add = [&](MessagePtr m) {
        list.append(m);
        index.insert(m->clientMessageId, m);
        while (list.size() > maxCount) {
            index.remove(list.first()->clientMessageId);
            list.removeFirst();
        }
    };
    for (; id <= maxCount + 10; ++id)
        add(liveText(id, sender));
    for (auto _ : state)
        add(liveText(id++, sender));
}

void BM_OlderPageMerge(benchmark::State& state)
{
    const int maxCount = int(state.range(0));
    benchsetup::ChatlogLocator services(maxCount);
    auto users = std::make_shared<benchsetup::ChatlogSenders>();
    CommonChatlogImpl chatlog(std::make_shared<BenchHistory>(), users, nullptr);
    // Full of history: the newest page, then older ones until the list is at its maximum.
    chatlog.loadLatest();
    QCoreApplication::processEvents();
    while (chatlog.messages().size() < maxCount) {
        chatlog.loadOlder();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        chatlog.loadOlder();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(chatlog.messages().size());
}

QJsonDocument historyPageJson(int count)
{
    QJsonArray messages;
    for (int i = 0; i < count; ++i) {
        messages.append(
            QJsonObject { { "id", QString::number(5000 + i) }, { "timestamp", 1700000000000.0 + i * 60000 },
                { "user", QJsonObject { { "uid", 1000 + i % 9 }, { "nick", "someone" } } },
                { "message",
                    QJsonObject { { "message", "a line of history with a link https://x.test/a" },
                        { "attributes", "{\"color\":\"#ff0000\"}" } } } });
    }
    return QJsonDocument(
        QJsonObject { { "previousMessage", "-5000" }, { "nextMessage", "5099" }, { "messages", messages } });
}

void BM_DecodeHistoryPage(benchmark::State& state)
{
    const QByteArray json = historyPageJson(int(state.range(0))).toJson(QJsonDocument::Compact);
    for (auto _ : state)
        benchmark::DoNotOptimize(brevont::data::parseChatHistoryBlock(QJsonDocument::fromJson(json)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same page decoded with TZ unset, as in a process that does not name its zone the way the
// program does at start: each local date-time then makes the C library look at the zone file again.
void BM_DecodeHistoryPageZoneUnset(benchmark::State& state)
{
    const QByteArray saved = qgetenv("TZ");
    qunsetenv("TZ");
    tzset();
    const QByteArray json = historyPageJson(int(state.range(0))).toJson(QJsonDocument::Compact);
    for (auto _ : state)
        benchmark::DoNotOptimize(brevont::data::parseChatHistoryBlock(QJsonDocument::fromJson(json)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (saved.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
}

// The baseline: the same bytes read as a JSON document, nothing more.
void BM_HistoryPageFromJson(benchmark::State& state)
{
    const QByteArray json = historyPageJson(int(state.range(0))).toJson(QJsonDocument::Compact);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

QString repeatedTagsText()
{
    // Openings without closings: the worst case for a tag expression that looks ahead for one.
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("<pmention type=\"user\" uid=\"42\" text=\"Bob\">x ");
    return text.left(2000);
}

QString unclosedOpeningsText()
{
    // Short tags that are never closed, then one mention: each tag looks for its closing tag to the end.
    QString text;
    while (text.size() < 1960)
        text += QStringLiteral("<b>x");
    return text + QStringLiteral("<pmention type=\"all\" text=\"all\"/>");
}

QString benchMarkupText(int variant)
{
    return variant == 0 ? repeatedTagsText() : unclosedOpeningsText();
}

void BM_MentionMarkupRepeatedTags(benchmark::State& state)
{
    const QString text = benchMarkupText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::chatlog::parseMentionMarkup(text, false, 1));
}

void BM_MentionMarkupTagExpression(benchmark::State& state)
{
    static const QRegularExpression tag(
        QStringLiteral(R"(\<(?<tag>[a-z][a-z0-9\-]*)(\s+([\s\S]*?))?\/?\>(([\s\S]*?)\<\/(?P=tag)\>)?)"));
    tag.optimize();
    const QString text = benchMarkupText(int(state.range(0)));
    for (auto _ : state) {
        int n = 0;
        auto it = tag.globalMatch(text);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

void BM_MentionMarkupPlainText(benchmark::State& state)
{
    const QString text = QStringLiteral("just a line of chat without any markup at all, about sixty chars");
    for (auto _ : state)
        benchmark::DoNotOptimize(core::chatlog::parseMentionMarkup(text, false, 1));
}

BENCHMARK(BM_LiveAppendChatlog)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveAppendBaseline)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OlderPageMerge)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeHistoryPage)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeHistoryPageZoneUnset)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryPageFromJson)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MentionMarkupRepeatedTags)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MentionMarkupTagExpression)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MentionMarkupPlainText)->Unit(benchmark::kMicrosecond);

// Collects the per-iteration times for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times; // in the benchmark's unit (µs)
};

void printChatlogSummary(const SummaryReporter& r)
{
    const auto t = [&r](const char* name) {
        auto it = r.times.find(name);
        return it == r.times.end() ? 0.0 : it->second;
    };
    std::printf("\nSummary (CPU time per operation, same run)\n");
    for (const char* n : { "500", "5000" }) {
        const double log = t((std::string("BM_LiveAppendChatlog/") + n).c_str());
        const double base = t((std::string("BM_LiveAppendBaseline/") + n).c_str());
        std::printf("  live append at %5s: %7.3f us, baseline %7.3f us, ratio %.2f\n", n, log, base,
            base > 0 ? log / base : 0);
    }
    const double merge500 = t("BM_OlderPageMerge/500");
    const double merge5000 = t("BM_OlderPageMerge/5000");
    std::printf("  older page of 100 merged: %.1f us at 500, %.1f us at 5000, ratio %.2f; %.2f us per record "
                "at 500\n",
        merge500, merge5000, merge500 > 0 ? merge5000 / merge500 : 0, merge500 / 100);
    for (const char* n : { "100", "1000" }) {
        const double decoded = t((std::string("BM_DecodeHistoryPage/") + n).c_str());
        const double parsed = t((std::string("BM_HistoryPageFromJson/") + n).c_str());
        std::printf("  history page of %4s decoded: %8.1f us, fromJson alone %8.1f us, ratio %.2f\n", n,
            decoded, parsed, parsed > 0 ? decoded / parsed : 0);
        const double unset = t((std::string("BM_DecodeHistoryPageZoneUnset/") + n).c_str());
        std::printf("  history page of %4s decoded with TZ unset: %8.1f us, ratio %.2f\n", n, unset,
            parsed > 0 ? unset / parsed : 0);
    }
    std::printf(
        "  mention markup, 2000 chars of open mention tags: %.1f us; the tag expression alone: %.1f us\n",
        t("BM_MentionMarkupRepeatedTags/0"), t("BM_MentionMarkupTagExpression/0"));
    std::printf(
        "  mention markup, 2000 chars of unclosed <b> tags: %.1f us; the tag expression alone: %.1f us\n",
        t("BM_MentionMarkupRepeatedTags/1"), t("BM_MentionMarkupTagExpression/1"));
    std::printf("  mention markup of a plain 64-character line: %.3f us\n", t("BM_MentionMarkupPlainText"));
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does first thing (pinLocalTimeZone): without TZ, glibc reads the zone file's
    // status on every local-time conversion. The decode is also measured without it, below.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printChatlogSummary(reporter);
    return 0;
}
