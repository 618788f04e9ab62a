#include "data/logging/LocalFileLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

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

// Two programs configured with the same file: the first keeps it, the second writes a file of its
// own beside it, so their lines never interleave; once the first has ended the path is free again.
TEST(LocalFileLogger, ASecondRunningInstanceWritesAFileOfItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("client.log");
    auto first = std::make_unique<brevont::data::LocalFileLogger>(path);
    brevont::data::LocalFileLogger second(path);
    ASSERT_TRUE(first->isOpen());
    ASSERT_TRUE(second.isOpen());
    EXPECT_EQ(first->path(), path);
    EXPECT_NE(second.path(), path);
    EXPECT_EQ(QFileInfo(second.path()).dir(), QFileInfo(path).dir());
    EXPECT_TRUE(QFileInfo(second.path()).fileName().startsWith("client-"));
    EXPECT_TRUE(second.path().endsWith(".log"));
    first->write(QtDebugMsg, "first");
    second.write(QtDebugMsg, "second");
    QFile a(path);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("first\n"));
    QFile b(second.path());
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("second\n"));

    first.reset();
    brevont::data::LocalFileLogger third(path);
    EXPECT_EQ(third.path(), path) << "the first one let go of the file";
}

} // namespace
