// The installation's id that the start-up report and the web addresses carry, and the stored
// attribution texts that the start-up report sends whenever they are stored.

#include "SettingsTestSupport.h"

#include "data/analytics/AppsFlyerApi.h"
#include "duzi/utils/TextUtils.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace settingstest;

namespace {

// The per-user store of the installation's uuid, as a fresh profile lacks it.
void removeInstallationStore()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Bvkv"));
    store.clear();
    store.sync();
}

class SettingsInstallId : public ::testing::Test
{
protected:
    void SetUp() override
    {
        removeSettingsFile();
        removeInstallationStore();
    }
    void TearDown() override
    {
        removeSettingsFile();
        removeInstallationStore();
    }
};

TEST_F(SettingsInstallId, IsMadeOnceAndKeptAcrossStarts)
{
    QString first;
    {
        auto repo = makeRepository();
        first = repo->ensureInstallId();
        EXPECT_EQ(repo->installId(), first);
    }
    EXPECT_TRUE(duzi::utils::isUuidText(first)) << qPrintable(first);
    EXPECT_EQ(fileReader()->value(QStringLiteral("install_id")).toString(), first);

    auto again = makeRepository();
    EXPECT_EQ(again->installId(), first); // read before the next start makes anything
    EXPECT_EQ(again->ensureInstallId(), first);
}

TEST_F(SettingsInstallId, IsTheInstallationsUuid)
{
    auto repo = makeRepository();
    EXPECT_EQ(repo->ensureInstallId(), brevont::data::installationUuid());
}

TEST_F(SettingsInstallId, AFreshProfileGetsANewOne)
{
    const QString first = makeRepository()->ensureInstallId();
    removeSettingsFile();
    removeInstallationStore();
    const QString second = makeRepository()->ensureInstallId();
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
}

TEST_F(SettingsInstallId, AStoredIdStaysAsItIs)
{
    fileReader()->setValue(QStringLiteral("install_id"), QStringLiteral("given-by-the-installer"));
    auto repo = makeRepository();
    EXPECT_EQ(repo->ensureInstallId(), QStringLiteral("given-by-the-installer"));
    EXPECT_EQ(repo->installId(), QStringLiteral("given-by-the-installer"));
}

// Never stored reads null; stored empty reads empty but not null, so the start-up report can
// tell the two apart.
TEST_F(SettingsInstallId, AStoredEmptyAttributionTextIsNotNull)
{
    {
        auto repo = makeRepository();
        EXPECT_TRUE(repo->advc().isNull());
        EXPECT_TRUE(repo->refc().isNull());
        repo->setAdvc(QString());
        repo->setRefc(QStringLiteral("7"));
    }
    auto repo = makeRepository();
    EXPECT_TRUE(repo->advc().isEmpty());
    EXPECT_FALSE(repo->advc().isNull());
    EXPECT_EQ(repo->refc(), QStringLiteral("7"));
}

} // namespace
