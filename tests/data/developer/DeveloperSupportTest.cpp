/*
 * Runs the developer support functions against real temporary folders, settings scopes, child
 * processes and the Qt event loop, and checks the effects they leave behind. Parameterised suites
 * feed tables of named rows to one test body each, for the file search, the folder check and the
 * sticker option. The remaining tests build their own state, call one function or exit action, and
 * then look at the disk, the stored settings or the recorded calls. Restart is passed in as a
 * callback wherever data is cleared, so a test can count it and see what was already gone when it
 * ran.
 */
#include "support/UrlOpenRecorder.h"

#include "data/developer/DeveloperSupport.h"
#include "tests/support/Files.h"
#include "tests/support/TestNames.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace brevont::data;

namespace {

// The ASSERT leaves this helper alone, not the calling test, so after a failed open the caller
// still goes on and fails at its own check.
void touch(const QString& path)
{
    // QFile::open does not create missing parent folders, so "x/y/z/c.brevontkv" needs "x/y/z" to
    // be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write("{}");
}

// Takes the list by value, so the caller's list keeps its order. The search test passes both sides
// through it, which makes the order in which files are found irrelevant there.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// One folder tree and the files the search must return from it. The paths are relative, because
// the root is a temporary folder known only when the test runs.
struct ConfigFilesCase
{
    const char* name;
    QStringList files; // created under the root
    QStringList folders; // created under the root
    QStringList expected;
};

// googletest finds this by argument-dependent lookup and prints the row's name on failure;
// otherwise it would fall back to dumping the object's bytes.
void PrintTo(const ConfigFilesCase& c, std::ostream* os)
{
    *os << c.name;
}

class FindConfigFilesRows : public ::testing::TestWithParam<ConfigFilesCase>
{
};

// The near misses matter as much as the hits: "b.brevontkv.bak" has the extension in the middle
// and "brevontkv" has no dot before it, so neither counts. In the last row two folders carry the
// extension, and just the file inside one of them is expected.
std::vector<ConfigFilesCase> configFilesCases()
{
    return {
        { "empty folder", {}, {}, {} },
        { "no matching names", { "a.json", "b.brevontkv.bak", "brevontkv" }, {}, {} },
        { "top level", { "a.brevontkv" }, {}, { "a.brevontkv" } },
        { "subfolders", { "x/b.brevontkv", "x/y/z/c.brevontkv", "x/y/note.txt" }, {},
            { "x/b.brevontkv", "x/y/z/c.brevontkv" } },
        { "a folder named like a file is not returned, its content is", { "dir.brevontkv/inner.brevontkv" },
            { "empty.brevontkv" }, { "dir.brevontkv/inner.brevontkv" } },
    };
}

TEST_P(FindConfigFilesRows, FilesAtAnyDepthButNoFoldersOrOtherNames)
{
    const ConfigFilesCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const QString& f : c.files)
        touch(root.filePath(f));
    // Created after the files, so a row can add empty folders that no file path would bring into
    // being.
    for (const QString& f : c.folders)
        QDir(root.path()).mkpath(f);
    // Results are compared as plain text, so the expected paths need the same root and the same
    // native separators as the returned ones.
    QStringList expected;
    for (const QString& f : c.expected)
        expected << QDir::toNativeSeparators(root.filePath(f));
    EXPECT_EQ(sorted(findConfigFiles(root.path())), sorted(expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Trees, FindConfigFilesRows, ::testing::ValuesIn(configFilesCases()),
    testsupport::rowNamedBy(&ConfigFilesCase::name));

// A missing folder and a null path both give an empty list. The null case must not be read as the
// current directory, which is how QDir treats an empty path.
TEST(FindConfigFiles, MissingOrUnnamedRootFindsNothing)
{
    EXPECT_TRUE(findConfigFiles(QStringLiteral("/nonexistent/folder/for/this/test")).isEmpty());
    EXPECT_TRUE(findConfigFiles(QString()).isEmpty());
}

TEST(FindConfigFiles, CandidatesAreDesktopThenDownloads)
{
    // Desktop and downloads folders inside a temporary folder, through the user-dirs file.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // On Linux, Qt reads the desktop and download locations from this file in the configuration
    // folder, so writing it redirects both without touching the process environment.
    const QString userDirs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/user-dirs.dirs");
    // Stops before a file that already exists could be overwritten here and deleted at the end.
    ASSERT_FALSE(QFile::exists(userDirs));
    {
        // The inner scope closes the file, which flushes it to disk before QStandardPaths reads it
        // below.
        QFile file(userDirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("XDG_DESKTOP_DIR=\"%1/Desktop\"\nXDG_DOWNLOAD_DIR=\"%1/Downloads\"\n")
                       .arg(home.path())
                       .toUtf8());
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    EXPECT_EQ(desktop, home.filePath(QStringLiteral("Desktop")));
    EXPECT_EQ(downloads, home.filePath(QStringLiteral("Downloads")));
    // The two EXPECTs above do not end the test. This condition keeps touch() from creating files
    // in the user's real folders when the redirection had no effect.
    if (desktop.startsWith(home.path()) && downloads.startsWith(home.path())) {
        EXPECT_TRUE(configFileCandidates().isEmpty()); // neither folder exists yet
        const QString inDownloads = QDir(downloads).filePath(QStringLiteral("a.brevontkv"));
        const QString inDesktop = QDir(desktop).filePath(QStringLiteral("sub/z.brevontkv"));
        touch(inDownloads);
        touch(inDesktop);
        // Compared unsorted, because the order is the point: "sub/z.brevontkv" on the desktop
        // comes before "a.brevontkv" in downloads, although it was created later, lies deeper and
        // sorts last by name.
        EXPECT_EQ(configFileCandidates(),
            QStringList({ QDir::toNativeSeparators(inDesktop), QDir::toNativeSeparators(inDownloads) }));
    }
    // Lets the existence check at the top pass on the next run in the same configuration folder.
    QFile::remove(userDirs);
}

// A path together with the organization and application names it is judged against. The
// organization may be empty, and then the application folder alone has to match; an empty
// application name makes the answer false.
struct AppDataFolderCase
{
    const char* label;
    const char* path; // "~" stands for the home folder
    const char* org;
    const char* app;
    bool removable;
};

void PrintTo(const AppDataFolderCase& c, std::ostream* os)
{
    *os << c.label;
}

class AppDataFolder : public ::testing::TestWithParam<AppDataFolderCase>
{
};

TEST_P(AppDataFolder, OnlyTheApplicationsOwnFolderMayBeRemoved)
{
    const AppDataFolderCase& c = GetParam();
    QString path = QString::fromUtf8(c.path);
    // Expands the first character and nothing else, so "~/" becomes the home folder with a
    // trailing slash and is tested as a separate spelling of it.
    if (path.startsWith(QLatin1Char('~')))
        path.replace(0, 1, QDir::homePath());
    EXPECT_EQ(isRemovableAppDataFolder(path, QString::fromUtf8(c.org), QString::fromUtf8(c.app)), c.removable)
        << qPrintable(path);
}

// The rejected rows each break one condition. "Brevont KV/.." begins like the right folder but
// resolves to the organization folder above it, and "XKelmar/Brevont KV" ends in the expected text
// without having "Kelmar" as a whole path part. "/Kelmar/Brevont KV" has both names right but sits
// directly below the root.
INSTANTIATE_TEST_SUITE_P(Folders, AppDataFolder,
    ::testing::Values(
        AppDataFolderCase { "own folder", "~/.local/share/Kelmar/Brevont KV", "Kelmar", "Brevont KV", true },
        AppDataFolderCase {
            "own folder with a slash", "~/.local/share/Kelmar/Brevont KV/", "Kelmar", "Brevont KV", true },
        AppDataFolderCase {
            "own folder without organization", "~/.local/share/Brevont KV", "", "Brevont KV", true },
        AppDataFolderCase { "empty", "", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "blanks", "   ", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "relative", "relative/Kelmar/Brevont KV", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "root", "/", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "home", "~", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "home with a slash", "~/", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "data folder", "~/.local/share", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "organization folder", "~/.local/share/Kelmar", "Kelmar", "Brevont KV", false },
        AppDataFolderCase {
            "other organization", "~/.local/share/Other/Brevont KV", "Kelmar", "Brevont KV", false },
        AppDataFolderCase {
            "own folder and up", "~/.local/share/Kelmar/Brevont KV/..", "Kelmar", "Brevont KV", false },
        AppDataFolderCase {
            "organization as a suffix", "~/.local/share/XKelmar/Brevont KV", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "organization at the root", "/Kelmar/Brevont KV", "Kelmar", "Brevont KV", false },
        AppDataFolderCase { "no application name", "~/.local/share/Kelmar/Brevont KV", "Kelmar", "", false }),
    testsupport::rowNamedBy(&AppDataFolderCase::label));

TEST(ExitActions, ClearCacheRemovesOnlyASafeFolderAndAlwaysRestarts)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString safe = root.filePath(QStringLiteral("Kelmar/Brevont KV"));
    const QString unsafe = root.filePath(QStringLiteral("Other"));
    touch(safe + QStringLiteral("/cache/images/x.png"));
    touch(unsafe + QStringLiteral("/keep.txt"));

    int restarts = 0;
    // The factory returns a callable and the trailing parentheses run it at once. The folder does
    // not end in the two names, so its file stays, yet the restart callback still runs.
    makeClearCacheAndRestartAction(
        unsafe, QStringLiteral("Kelmar"), QStringLiteral("Brevont KV"), [&] { ++restarts; })();
    EXPECT_TRUE(QFile::exists(unsafe + QStringLiteral("/keep.txt")));
    EXPECT_EQ(restarts, 1);

    makeClearCacheAndRestartAction(
        safe, QStringLiteral("Kelmar"), QStringLiteral("Brevont KV"), [&] { ++restarts; })();
    // The application folder itself must be gone, not just the nested cache file.
    EXPECT_FALSE(QFileInfo::exists(safe));
    EXPECT_EQ(restarts, 2);
}

TEST(ExitActions, ClearSettingsEmptiesTheWholeScopeThenRestarts)
{
    const QString org = QStringLiteral("DeveloperTestOrg");
    const QString app = QStringLiteral("DeveloperTestApp");
    {
        // Scoped so that the destructor writes the values out before the action opens the same
        // scope through its own object.
        QSettings settings(org, app);
        settings.setValue(QStringLiteral("a"), 1);
        settings.setValue(QStringLiteral("group/b"), 2);
    }
    // A second application under the same organization shows that clearing stops at the
    // application's scope.
    QSettings other(org, QStringLiteral("Neighbour"));
    other.setValue(QStringLiteral("kept"), 3);
    other.sync();

    bool restarted = false;
    // The check sits inside the callback because the order counts: after a real restart the new
    // process would read whatever settings were left.
    makeClearSettingsAndRestartAction(org, app, [&] {
        EXPECT_TRUE(QSettings(org, app).allKeys().isEmpty()) << "restart before the settings were cleared";
        restarted = true;
    })();
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(QSettings(org, app).allKeys().isEmpty());
    EXPECT_EQ(QSettings(org, QStringLiteral("Neighbour")).value(QStringLiteral("kept")).toInt(), 3);
}

TEST(ExitActions, RestartStartsTheProgramDetachedWithArgumentsInTheWorkingDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    // The shell writes to out.tmp and renames it afterwards, so out.txt appears with its content
    // complete and the wait below cannot see a half-written file.
    const ExitAction action = makeRestartAction(dir.path(), QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("pwd > out.tmp && mv out.tmp out.txt") });
    action();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
    // The expected side is canonical because the temporary folder may be reached through a
    // symbolic link; trimmed() drops the newline that pwd prints.
    EXPECT_EQ(QString::fromUtf8(testsupport::fileBytes(out)).trimmed(), QDir(dir.path()).canonicalPath());

    // A program that cannot start is ignored.
    makeRestartAction(dir.path(), dir.filePath(QStringLiteral("missing")), {})();
}

struct StickerOptionCase
{
    const char* label;
    const char* configuration;
    bool expectCall;
};

void PrintTo(const StickerOptionCase& c, std::ostream* os)
{
    *os << c.label;
}

class StickerReactionRows : public ::testing::TestWithParam<StickerOptionCase>
{
};

// The option counts when it is the JSON boolean true inside "client". The same key under
// "bootstrap" and the string "true" both leave the callback uncalled.
std::vector<StickerOptionCase> stickerOptionCases()
{
    return {
        { "on", R"({"client":{"show_all_the_stickers":true}})", true },
        { "off", R"({"client":{"show_all_the_stickers":false}})", false },
        { "absent", R"({"client":{}})", false },
        { "no client section", R"({})", false },
        { "bootstrap section only", R"({"bootstrap":{"show_all_the_stickers":true},"client":{}})", false },
        { "text true", R"({"client":{"show_all_the_stickers":"true"}})", false },
    };
}

TEST_P(StickerReactionRows, EveryPackOnlyWhenTheClientOptionIsOn)
{
    const StickerOptionCase& c = GetParam();
    const QStringList packs { QStringLiteral("p1"), QStringLiteral("p2") };
    const QJsonObject configuration = QJsonDocument::fromJson(c.configuration).object();
    QList<QStringList> calls;
    // Applied twice with the same input, so that a version acting just on the first report would
    // give one call instead of the expected two.
    applyShowAllTheStickers(configuration, packs, [&](const QStringList& ids) { calls << ids; });
    applyShowAllTheStickers(configuration, packs, [&](const QStringList& ids) { calls << ids; });
    // Every report sets the full list again.
    const QList<QStringList> expected
        = c.expectCall ? QList<QStringList>({ packs, packs }) : QList<QStringList>();
    EXPECT_EQ(calls, expected) << c.configuration;
}

INSTANTIATE_TEST_SUITE_P(Options, StickerReactionRows, ::testing::ValuesIn(stickerOptionCases()),
    testsupport::rowNamedBy(&StickerOptionCase::label));

TEST(OpenLocalFileLater, OpensTheFileUrlAfterTheDelayUnlessTheContextIsGone)
{
    testsupport::UrlOpenRecorder recorder(QStringList { QStringLiteral("file") });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logs.html"));
    {
        QObject context;
        // Even a delay of 0 has to wait for the event loop, which does not turn between this call
        // and the next check.
        openLocalFileLater(&context, path, 0);
        EXPECT_TRUE(recorder.opened.isEmpty()); // not synchronously
        QTRY_COMPARE(recorder.opened.size(), 1);
        EXPECT_EQ(recorder.opened.first(), QUrl::fromLocalFile(path));
    }
    {
        // The context is destroyed before the event loop runs again, which has to cancel the
        // pending open.
        auto context = std::make_unique<QObject>();
        openLocalFileLater(context.get(), path, 0);
        context.reset();
        bool later = false; // queued after the open, so it runs after it would have
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
        // Still the one URL from the first block, since the recorder spans both.
        EXPECT_EQ(recorder.opened.size(), 1);
    }
}

} // namespace
