#include "data/config/LocalConfigFileDetector.h"
#include "domain/config/ConfigSettings.h"
#include "tests/support/TestNames.h"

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

template <typename Base> class ConfigDetectorFixture : public Base
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
    }
    void TearDown() override { qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QString marker(const brevont::data::LocalConfigFileDetector& detector)
    {
        return detector.contents().value("client").toObject().value("m").toString();
    }

    QTemporaryDir dir_;
    std::shared_ptr<Settings> settings_ = std::make_shared<Settings>();
};

using LocalConfigFileDetectorTest = ConfigDetectorFixture<::testing::Test>;

// Which file a search place names.
enum class ConfigSource {
    None,
    CommandLine,
    Environment,
    Setting,
    Missing,
};

struct SearchOrderCase
{
    const char* label;
    ConfigSource commandLine;
    ConfigSource environment;
    ConfigSource setting;
    const char* expected;
};

void PrintTo(const SearchOrderCase& c, std::ostream* os)
{
    *os << c.label;
}

using ConfigSearchOrder = ConfigDetectorFixture<::testing::TestWithParam<SearchOrderCase>>;

enum class BadShape {
    File,
    Folder,
    Missing,
};

struct BadConfigFileCase
{
    const char* name;
    const char* fileName;
    QByteArray bytes;
    BadShape shape;
    const char* reason;
};

void PrintTo(const BadConfigFileCase& c, std::ostream* os)
{
    *os << c.name;
}

using BadConfigFiles = ConfigDetectorFixture<::testing::TestWithParam<BadConfigFileCase>>;

TEST_P(ConfigSearchOrder, CommandLineThenEnvironmentThenSetting)
{
    const SearchOrderCase& c = GetParam();
    const auto path = [this](ConfigSource source) {
        switch (source) {
        case ConfigSource::CommandLine:
            return write("cmd.brevontkv", R"({"client":{"m":"cmd"}})");
        case ConfigSource::Environment:
            return write("env.brevontkv", R"({"client":{"m":"env"}})");
        case ConfigSource::Setting:
            return write("set.brevontkv", R"({"client":{"m":"set"}})");
        case ConfigSource::Missing:
            return dir_.filePath("missing.brevontkv");
        case ConfigSource::None:
            break;
        }
        return QString();
    };
    settings_->developerPath = path(c.setting);
    const QString env = path(c.environment);
    if (env.isEmpty())
        qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
    else
        qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, env.toUtf8());
    brevont::data::LocalConfigFileDetector detector(settings_, path(c.commandLine));
    EXPECT_EQ(marker(detector), QString(c.expected));
    EXPECT_EQ(detector.hasConfig(), *c.expected != 0);
    EXPECT_EQ(detector.configFilePath().has_value(), *c.expected != 0);
}

INSTANTIATE_TEST_SUITE_P(Places, ConfigSearchOrder,
    ::testing::Values(SearchOrderCase { "all three: command line", ConfigSource::CommandLine,
                          ConfigSource::Environment, ConfigSource::Setting, "cmd" },
        SearchOrderCase { "environment before setting", ConfigSource::None, ConfigSource::Environment,
            ConfigSource::Setting, "env" },
        SearchOrderCase {
            "setting alone", ConfigSource::None, ConfigSource::None, ConfigSource::Setting, "set" },
        SearchOrderCase { "remembered file gone, environment used", ConfigSource::None,
            ConfigSource::Environment, ConfigSource::Missing, "env" },
        SearchOrderCase {
            "remembered file gone", ConfigSource::None, ConfigSource::None, ConfigSource::Missing, "" },
        SearchOrderCase { "none", ConfigSource::None, ConfigSource::None, ConfigSource::None, "" }),
    testsupport::rowNamedBy(&SearchOrderCase::label));

// A file that is there but cannot be used stops the search: the next place is not tried, and
// the reason names the file, so the program can refuse to start instead of using the built-in
// servers.
TEST_P(BadConfigFiles, EndTheSearchWithTheFileAndTheReason)
{
    const BadConfigFileCase& c = GetParam();
    const QString good = write("good.brevontkv", R"({"client":{"m":"good"}})");
    QString path = dir_.filePath(QString::fromLatin1(c.fileName));
    if (c.shape == BadShape::Folder)
        QDir(dir_.path()).mkdir(QString::fromLatin1(c.fileName));
    else if (c.shape == BadShape::File)
        path = write(QString::fromLatin1(c.fileName), c.bytes);
    // Each place that is named by hand: the environment, and the command line before it.
    for (const bool onCommandLine : { false, true }) {
        SCOPED_TRACE(onCommandLine ? "command line" : "environment");
        if (onCommandLine)
            qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, good.toUtf8());
        else
            qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, path.toUtf8());
        settings_->developerPath = good;
        brevont::data::LocalConfigFileDetector detector(settings_, onCommandLine ? path : QString());
        EXPECT_EQ(marker(detector), QString());
        EXPECT_FALSE(detector.configFilePath().has_value());
        EXPECT_FALSE(detector.hasConfig());
        EXPECT_TRUE(detector.failure().contains(path)) << detector.failure().toStdString();
        EXPECT_TRUE(detector.failure().contains(QLatin1String(c.reason))) << detector.failure().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadConfigFiles,
    ::testing::Values(BadConfigFileCase { "not json", "bad.brevontkv", "{not json", BadShape::File,
                          "is not valid JSON: unterminated object at offset" },
        BadConfigFileCase { "array", "array.brevontkv", "[1,2]", BadShape::File, "does not hold a JSON object" },
        BadConfigFileCase { "empty file", "empty.brevontkv", "", BadShape::File, "is not valid JSON" },
        BadConfigFileCase { "missing", "missing.brevontkv", QByteArray(), BadShape::Missing, "does not exist" },
        BadConfigFileCase { "directory", "folder.brevontkv", QByteArray(), BadShape::Folder, "is not a regular file" },
        BadConfigFileCase { "too large", "big.brevontkv",
            "{\"a\":\"" + QByteArray(brevont::data::LocalConfigFileDetector::maxFileSize, 'x') + "\"}",
            BadShape::File, "is larger than" }),
    testsupport::rowNamedBy(&BadConfigFileCase::name));

TEST_F(LocalConfigFileDetectorTest, FileOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to hand a file to another user";
    const QString foreign = write("foreign.brevontkv", R"({"client":{"m":"foreign"}})");
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, foreign.toUtf8());
    brevont::data::LocalConfigFileDetector detector(settings_);
    EXPECT_FALSE(detector.configFilePath().has_value());
    EXPECT_TRUE(detector.contents().isEmpty());
}

TEST_F(LocalConfigFileDetectorTest, EmptyObjectIsInUseButSuppliesNoConfiguration)
{
    const QString path = write("empty.brevontkv", "{}");
    brevont::data::LocalConfigFileDetector detector(settings_, path);
    EXPECT_EQ(detector.configFilePath(), std::optional<QString>(path));
    EXPECT_FALSE(detector.hasConfig());
}

TEST_F(LocalConfigFileDetectorTest, LoadedPathGoesFirstInRecentsAndCommandLineFileIsKept)
{
    const QString a = write("a.brevontkv", R"({"client":{"m":"a"}})");
    settings_->recent = QStringList { "/x/old.brevontkv", a, "", "/x/other.brevontkv", "/x/old.brevontkv" };
    brevont::data::LocalConfigFileDetector detector(settings_, a);
    EXPECT_EQ(settings_->recent, (QStringList { a, "/x/old.brevontkv", "/x/other.brevontkv" }));
    EXPECT_EQ(settings_->developerPath, a);

    // Nothing loaded: the stored lists stay as they were.
    settings_->developerPath.clear();
    const QStringList before = settings_->recent;
    brevont::data::LocalConfigFileDetector none(settings_);
    EXPECT_EQ(settings_->recent, before);
}

} // namespace
