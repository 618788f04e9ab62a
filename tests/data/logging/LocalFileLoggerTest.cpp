#include "data/logging/LocalFileLogger.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LocalFileLogger, AppendsLinesToAnOwnerOnlyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("client.log");
    {
        brevont::data::LocalFileLogger logger(path);
        ASSERT_TRUE(logger.isOpen());
        logger.write(QtDebugMsg, "one");
    }
    {
        brevont::data::LocalFileLogger logger(path); // a later run appends
        logger.write(QtWarningMsg, "two");
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("one\ntwo\n"));
    EXPECT_EQ(
        f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    brevont::data::LocalFileLogger broken(dir.filePath("missing/dir/x.log"));
    EXPECT_FALSE(broken.isOpen());
    broken.write(QtDebugMsg, "dropped"); // no crash
}
