/*
 * Stores a pending-update record whose signature does not verify with the built-in key, then lets
 * a checker from the factory judge it: nothing is installed, the record goes, the file stays.
 */
#include "core/autoupdate/CreateUpdateChecker.h"
#include "core/autoupdate/Checker.h"
#include "core/autoupdate/PendingUpdateStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace core::autoupdate;

namespace {

TEST(CreateUpdateChecker, NeverInstallsAndDropsARecordNotSignedWithTheBuiltInKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.exe"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MZ");
    file.close();

    const PendingUpdateStore store; // the real scope
    ASSERT_TRUE(store.write(
        { path, QStringLiteral("96a296d224f285c67bee93c30f8a309157f0daa35dc5b87e410b78630a09cfc7"),
            QStringLiteral("99.0.0.0"), QStringLiteral("AAAA") }));
    std::unique_ptr<Checker> checker(createUpdateChecker(nullptr, QStringLiteral("1.0.0.0")));
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->installPendingUpdate(), 0);
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(QFile::exists(path));
    // Failed EXPECT checks do not end the test, so the real scope is emptied even when the ones
    // above fail.
    store.clear();
}

} // namespace
