// Service data repositories on their busy paths: the admin console's list merge (ban and bounce
// lists) against the same merge keyed by a QSet of ids, the chat text handed to bots at its
// 100 000-character cap against collecting the lines and joining them once, and a cached user
// picture handed to a list row against scaling the same picture alone.
#include "core/download/DownloadManager.h"
#include "data/picturecache/ProfilePictureCacheImpl.h"
#include "data/pictureinfo/UserProfilePictureInfoProvider.h"
#include "data/pictures/UserProfilePictureRepositoryImpl.h"
#include "data/rooms/RoomAdminConsoleImpl.h"
#include "data/rooms/WinCgBotIntegrationLayer_p.h"
#include "domain/ServerGateway.h"
#include "tests/support/RecordingServerGateway.h"

#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "duzi/display/DisplayScale.h"

#include <algorithm>

using brevont::domain::RoomId;
using brevont::domain::admin::UserInfo;

namespace {

// Two lists of n users sharing half of them, so every merge adds and removes n/2.
std::pair<std::vector<UserInfo>, std::vector<UserInfo>> overlappingLists(int n)
{
    std::vector<UserInfo> a;
    std::vector<UserInfo> b;
    for (int i = 0; i < n; ++i) {
        a.push_back({ i, QStringLiteral("user%1").arg(i) });
        b.push_back({ i + n / 2, QStringLiteral("user%1").arg(i + n / 2) });
    }
    std::reverse(b.begin(), b.end());
    return { a, b };
}

void BM_AdminConsoleListMerge(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    brevont::data::RoomAdminConsoleImpl console(RoomId::fromGroupId(1), gateway, nullptr);
    const auto [a, b] = overlappingLists(n);
    emit gateway->bannedUsersListReceived(RoomId::fromGroupId(1), a);
    bool toB = true;
    for (auto _ : state) {
        emit gateway->bannedUsersListReceived(RoomId::fromGroupId(1), toB ? b : a);
        toB = !toB;
    }
    benchmark::DoNotOptimize(console.banned().size());
}
BENCHMARK(BM_AdminConsoleListMerge)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Baseline: the same result (stored order kept, new users appended) with QSet look-ups.
void BM_QSetKeyedListMerge(benchmark::State& state)
{
    const int n = int(state.range(0));
    const auto [a, b] = overlappingLists(n);
    std::vector<UserInfo> stored = a;
    bool toB = true;
    for (auto _ : state) {
        const std::vector<UserInfo>& received = toB ? b : a;
        QSet<int> receivedIds;
        for (const UserInfo& u : received)
            receivedIds.insert(u.userId);
        QSet<int> storedIds;
        std::vector<UserInfo> merged;
        merged.reserve(received.size());
        for (const UserInfo& u : stored) {
            storedIds.insert(u.userId);
            if (receivedIds.contains(u.userId))
                merged.push_back(u);
        }
        for (const UserInfo& u : received) {
            if (!storedIds.contains(u.userId))
                merged.push_back(u);
        }
        stored = std::move(merged);
        toB = !toB;
    }
    benchmark::DoNotOptimize(stored.size());
}
BENCHMARK(BM_QSetKeyedListMerge)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// 3000 lines of about 40 characters: more than the cap holds.
QVector<QPair<QString, QString>> botChatLines()
{
    QVector<QPair<QString, QString>> lines;
    for (int i = 0; i < 3000; ++i)
        lines.append({ QStringLiteral("member%1").arg(i % 50),
            QStringLiteral("message number %1 of the room").arg(i) });
    return lines;
}

void BM_BotChatTextAtCap(benchmark::State& state)
{
    const auto lines = botChatLines();
    for (auto _ : state) {
        const QString text = brevont::data::botChatText(lines, 100000);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_BotChatTextAtCap)->Unit(benchmark::kMicrosecond);

// Baseline: the lines that fit collected into a list, joined once.
void BM_CollectLinesAndJoinOnce(benchmark::State& state)
{
    const auto lines = botChatLines();
    for (auto _ : state) {
        QStringList picked;
        int total = 0;
        for (int i = lines.size() - 1; i >= 0; --i) {
            const QString line
                = lines.at(i).first + QLatin1Char(':') + lines.at(i).second + QLatin1Char('\r');
            if (line.size() + total > 100000)
                break;
            total += line.size() + 1;
            picked.prepend(line);
        }
        const QString text = picked.join(QLatin1Char('\n')) + QLatin1Char('\n');
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_CollectLinesAndJoinOnce)->Unit(benchmark::kMicrosecond);

// The text built as the older client did: each line prepended to the whole text so far.
void BM_PrependEachLine(benchmark::State& state)
{
    const auto lines = botChatLines();
    for (auto _ : state) {
        QString text;
        for (int i = lines.size() - 1; i >= 0; --i) {
            const QString line
                = lines.at(i).first + QLatin1Char(':') + lines.at(i).second + QLatin1Char('\r');
            if (line.size() + text.size() > 100000)
                break;
            text = line + QLatin1Char('\n') + text;
        }
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_PrependEachLine)->Unit(benchmark::kMicrosecond);

// Every user has a picture name already: no request, no download.
class BenchUserPictureNames : public brevont::data::UserProfilePictureInfoProvider
{
public:
    void requestImageName(brevont::domain::UserId) override { }
    std::optional<QString> imageName(brevont::domain::UserId) const override
    {
        return QStringLiteral("u.png");
    }
    QColor defaultImageColor(brevont::domain::UserId) const override { return Qt::gray; }
};

QPixmap benchStoredPicture()
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x80, 0xc0));
    return QPixmap::fromImage(image);
}

// A row asking for a picture the memory level holds, at 40 x 40 and the ratio given in tenths.
void BM_ProfilePictureCacheHit(benchmark::State& state)
{
    overrideDisplayMetrics(96, 96, double(state.range(0)) / 10);
    QTemporaryDir folder;
    auto cache = brevont::data::createProfilePictureCache(folder.path());
    cache->insert(QStringLiteral("7"), { benchStoredPicture(), QStringLiteral("u.png"), false });
    brevont::data::UserProfilePictureRepositoryImpl repository(std::move(cache),
        std::make_unique<core::DownloadManager>(), std::make_unique<BenchUserPictureNames>());
    for (auto _ : state) {
        const auto picture = repository.profilePicture(7, QStringLiteral("bob"), QSize(40, 40));
        benchmark::DoNotOptimize(picture.pixmap.cacheKey());
    }
    resetDisplayMetrics();
}
BENCHMARK(BM_ProfilePictureCacheHit)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

// Baseline: the same picture scaled to the same device size, nothing else.
void BM_BareScaledPicture(benchmark::State& state)
{
    const QPixmap stored = benchStoredPicture();
    const int side = int(40 * state.range(0) / 10);
    for (auto _ : state) {
        const QPixmap scaled
            = stored.scaled(QSize(side, side), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.cacheKey());
    }
}
BENCHMARK(BM_BareScaledPicture)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
