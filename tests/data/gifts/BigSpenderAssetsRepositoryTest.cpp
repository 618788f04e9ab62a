// The big-spender repository over a scripted gateway: lookups, picture addresses, reloads.

#include "data/gifts/BigSpenderAssetsRepositoryImpl.h"

#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "domain/gifts/BigSpenderAssetsGateway.h"
#include "duzi/base/Reply.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::data::BigSpenderAssetsRepositoryImpl;
using brevont::domain::BigSpenderAssets;
using brevont::domain::BigSpenderAssetsGateway;
using brevont::domain::BigSpenderTier;

// Answers each request with the reply the test finishes.
class ScriptedPlatesGateway : public BigSpenderAssetsGateway
{
public:
    bool isReady() const override { return signedIn; }
    AssetsReply* requestAssets() override
    {
        auto* reply = new AssetsReply();
        replies.append(reply);
        return reply;
    }

    // Finishes the latest request: with the table, or failed.
    void answer(std::optional<AssetsTable> table)
    {
        ASSERT_FALSE(replies.isEmpty());
        AssetsReply* reply = replies.takeLast();
        ASSERT_TRUE(reply);
        if (table)
            reply->setValue(*table);
        reply->finishLater();
    }

    bool signedIn = true;
    QList<QPointer<AssetsReply>> replies;
};

BigSpenderAssets platesRecord(const QString& left, const QString& right)
{
    BigSpenderAssets record;
    record.leftAdornmentUrl = left;
    record.rightAdornmentUrl = right;
    record.backgroundColors = QStringList { "#112233" };
    return record;
}

class PlatesRepositoryTest : public ::testing::Test
{
protected:
    void setDomain(const QString& domain)
    {
        router.setRuntimeOverride(QJsonObject { { "bootstrap", QJsonObject { { "assets_domain", domain } } } });
        router.bootstrapObserver()->setBootstrapped();
    }

    // Answers the repository's latest request and waits until the reply is gone.
    void load(std::optional<BigSpenderAssetsGateway::AssetsTable> table)
    {
        QPointer<BigSpenderAssetsGateway::AssetsReply> reply = gateway.replies.value(gateway.replies.size() - 1);
        gateway.answer(std::move(table));
        QTRY_VERIFY_WITH_TIMEOUT(reply.isNull(), 10000);
    }

    core::Router router { nullptr, nullptr, nullptr, nullptr };
    ScriptedPlatesGateway gateway;
};

TEST_F(PlatesRepositoryTest, LookupsBeforeTheFirstLoadAnswerNothing)
{
    setDomain(QStringLiteral("https://cdn.test/assets/"));
    gateway.signedIn = false;
    const auto repository = BigSpenderAssetsRepositoryImpl::create(&gateway, &router);
    EXPECT_TRUE(gateway.replies.isEmpty()) << "waits for the gateway";
    EXPECT_FALSE(repository->isLoaded());
    EXPECT_FALSE(repository->assets(BigSpenderTier(1)).has_value());
    EXPECT_FALSE(repository->leftAdornmentImageUrl(BigSpenderTier(1)).has_value());
    EXPECT_FALSE(repository->rightAdornmentImageUrl(BigSpenderTier(1)).has_value());

    // Reloads that wait together lead to one request.
    emit gateway.changed();
    emit gateway.changed();
    gateway.signedIn = true;
    emit gateway.ready();
    EXPECT_EQ(gateway.replies.size(), 1);
    QSignalSpy changed(repository.get(), &BigSpenderAssetsRepositoryImpl::changed);
    load(BigSpenderAssetsGateway::AssetsTable { { BigSpenderTier(1), platesRecord("l.svg", "r.svg") } });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(repository->isLoaded());
}

TEST_F(PlatesRepositoryTest, AddressesAreTheDomainTextAndThePath)
{
    setDomain(QStringLiteral("https://cdn.test/assets/"));
    const auto repository = BigSpenderAssetsRepositoryImpl::create(&gateway, &router);
    load(BigSpenderAssetsGateway::AssetsTable { { BigSpenderTier(0), platesRecord("z.svg", "z.svg") },
        { BigSpenderTier(1), platesRecord("l.svg", "/r.svg") }, { BigSpenderTier(2), platesRecord("", "r2.svg") } });
    const struct
    {
        int tier;
        std::optional<QString> left;
        std::optional<QString> right;
    } rows[] = {
        { 0, std::nullopt, std::nullopt }, // no tier, even with an entry
        { 1, QStringLiteral("https://cdn.test/assets/l.svg"), QStringLiteral("https://cdn.test/assets//r.svg") },
        { 2, std::nullopt, QStringLiteral("https://cdn.test/assets/r2.svg") },
        { 7, std::nullopt, std::nullopt }, // not in the table
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tier);
        EXPECT_EQ(repository->leftAdornmentImageUrl(BigSpenderTier(row.tier)), row.left);
        EXPECT_EQ(repository->rightAdornmentImageUrl(BigSpenderTier(row.tier)), row.right);
    }
    EXPECT_TRUE(repository->assets(BigSpenderTier(0)).has_value());

    // A new domain counts at the next look-up, without a signal; without one there are no addresses.
    QSignalSpy changed(repository.get(), &BigSpenderAssetsRepositoryImpl::changed);
    setDomain(QStringLiteral("https://other.test/a"));
    EXPECT_EQ(repository->leftAdornmentImageUrl(BigSpenderTier(1)), QStringLiteral("https://other.test/al.svg"));
    setDomain(QString());
    EXPECT_FALSE(repository->rightAdornmentImageUrl(BigSpenderTier(1)).has_value());
    EXPECT_TRUE(repository->assets(BigSpenderTier(1)).has_value());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PlatesRepositoryTest, EveryGoodLoadSignalsAndAFailedOneKeepsTheTable)
{
    setDomain(QStringLiteral("https://cdn.test/"));
    const auto repository = BigSpenderAssetsRepositoryImpl::create(&gateway, &router);
    QSignalSpy changed(repository.get(), &BigSpenderAssetsRepositoryImpl::changed);
    const BigSpenderAssetsGateway::AssetsTable table { { BigSpenderTier(3), platesRecord("l.svg", "r.svg") } };
    load(table);
    emit gateway.changed();
    load(table);
    EXPECT_EQ(changed.count(), 2) << "also when nothing changed";

    emit gateway.changed();
    load(std::nullopt);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(repository->isLoaded());
    ASSERT_TRUE(repository->assets(BigSpenderTier(3)).has_value());
    EXPECT_EQ(repository->assets(BigSpenderTier(3))->leftAdornmentUrl, QStringLiteral("l.svg"));
}

} // namespace
