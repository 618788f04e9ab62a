#include "data/config/LocalConfigFileDetector.h"
#include "domain/config/ConfigSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class Settings : public brevont::domain::ConfigSettings
{
public:
    QString developerConfigFilePath() const override { return developerPath; }
    void setDeveloperConfigFilePath(const QString& path) override { developerPath = path; }
    QStringList recentlyUsedConfigFilePaths() const override { return recent; }
    void setRecentlyUsedConfigFilePaths(const QStringList& paths) override { recent = paths; }
    bool saveConfigRuntimeOverride() const override { return false; }
    QJsonObject configRuntimeOverrideContents() const override { return {}; }
    bool autoLoginEnabled() const override { return false; }
    QString installId() const override { return {}; }
    QString advc() const override { return {}; }
    QString refc() const override { return {}; }

    QString developerPath;
    QStringList recent;
};

class LocalConfigFileDetectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
    }
    void TearDown() override { qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QString marker(const brevont::data::LocalConfigFileDetector& detector)
    {
        return detector.contents().value("client").toObject().value("m").toString();
    }

    QTemporaryDir dir;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
};

} // namespace

TEST_F(LocalConfigFileDetectorTest, SearchOrderCommandLineThenEnvironmentThenSetting)
{
    const QString cmd = write("cmd.brevontkv", R"({"client":{"m":"cmd"}})");
    const QString env = write("env.brevontkv", R"({"client":{"m":"env"}})");
    const QString set = write("set.brevontkv", R"({"client":{"m":"set"}})");
    const QString missing = dir.filePath("missing.brevontkv");

    struct Case
    {
        QString cmd, env, setting;
        const char* expected;
    };
    const Case cases[] = {
        { cmd, env, set, "cmd" },
        { {}, env, set, "env" },
        { {}, {}, set, "set" },
        { missing, env, set, "env" },
        { {}, missing, set, "set" },
        { {}, {}, {}, "" },
    };
    for (const Case& c : cases) {
        settings->developerPath = c.setting;
        if (c.env.isEmpty())
            qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
        else
            qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, c.env.toUtf8());
        brevont::data::LocalConfigFileDetector detector(settings, c.cmd);
        EXPECT_EQ(marker(detector), QString(c.expected)) << c.expected;
        EXPECT_EQ(detector.hasConfig(), *c.expected != 0);
        EXPECT_EQ(detector.configFilePath().has_value(), *c.expected != 0);
    }
}

TEST_F(LocalConfigFileDetectorTest, BadFilesAreSkipped)
{
    const QString good = write("good.brevontkv", R"({"client":{"m":"good"}})");
    QDir(dir.path()).mkdir("folder.brevontkv");
    struct Case
    {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        { "not json", write("bad.brevontkv", "{not json") },
        { "array", write("array.brevontkv", "[1,2]") },
        { "empty file", write("empty.brevontkv", "") },
        { "directory", dir.filePath("folder.brevontkv") },
        { "too large",
            write("big.brevontkv",
                "{\"a\":\"" + QByteArray(brevont::data::LocalConfigFileDetector::maxFileSize, 'x') + "\"}") },
    };
    for (const Case& c : cases) {
        qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, c.path.toUtf8());
        settings->developerPath = good;
        brevont::data::LocalConfigFileDetector detector(settings);
        EXPECT_EQ(marker(detector), "good") << c.name;
        EXPECT_EQ(detector.configFilePath(), std::optional<QString>(good)) << c.name;
    }
}

TEST_F(LocalConfigFileDetectorTest, FileOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to hand a file to another user";
    const QString foreign = write("foreign.brevontkv", R"({"client":{"m":"foreign"}})");
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, foreign.toUtf8());
    brevont::data::LocalConfigFileDetector detector(settings);
    EXPECT_FALSE(detector.configFilePath().has_value());
    EXPECT_TRUE(detector.contents().isEmpty());
}

TEST_F(LocalConfigFileDetectorTest, EmptyObjectIsInUseButSuppliesNoConfiguration)
{
    const QString path = write("empty.brevontkv", "{}");
    brevont::data::LocalConfigFileDetector detector(settings, path);
    EXPECT_EQ(detector.configFilePath(), std::optional<QString>(path));
    EXPECT_FALSE(detector.hasConfig());
}

TEST_F(LocalConfigFileDetectorTest, LoadedPathGoesFirstInRecentsAndCommandLineFileIsKept)
{
    const QString a = write("a.brevontkv", R"({"client":{"m":"a"}})");
    settings->recent = QStringList { "/x/old.brevontkv", a, "", "/x/other.brevontkv", "/x/old.brevontkv" };
    brevont::data::LocalConfigFileDetector detector(settings, a);
    EXPECT_EQ(settings->recent, (QStringList { a, "/x/old.brevontkv", "/x/other.brevontkv" }));
    EXPECT_EQ(settings->developerPath, a);

    // Nothing loaded: the stored lists stay as they were.
    settings->developerPath.clear();
    const QStringList before = settings->recent;
    brevont::data::LocalConfigFileDetector none(settings);
    EXPECT_EQ(settings->recent, before);
}
