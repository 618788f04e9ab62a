#include "UrlRecorder.h"

#include "data/developer/DeveloperSupport.h"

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

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write("{}");
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(FindConfigFiles, FilesAtAnyDepthButNoFoldersOrOtherNames)
{
    struct Case
    {
        const char* name;
        QStringList files; // created under the root
        QStringList folders; // created under the root
        QStringList expected;
    };
    const Case cases[] = {
        { "empty folder", {}, {}, {} },
        { "no matching names", { "a.json", "b.brevontkv.bak", "brevontkv" }, {}, {} },
        { "top level", { "a.brevontkv" }, {}, { "a.brevontkv" } },
        { "subfolders", { "x/b.brevontkv", "x/y/z/c.brevontkv", "x/y/note.txt" }, {},
            { "x/b.brevontkv", "x/y/z/c.brevontkv" } },
        { "a folder named like a file is not returned, its content is", { "dir.brevontkv/inner.brevontkv" },
            { "empty.brevontkv" }, { "dir.brevontkv/inner.brevontkv" } },
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const QString& f : c.files)
            touch(root.filePath(f));
        for (const QString& f : c.folders)
            QDir(root.path()).mkpath(f);
        QStringList expected;
        for (const QString& f : c.expected)
            expected << QDir::toNativeSeparators(root.filePath(f));
        EXPECT_EQ(sorted(findConfigFiles(root.path())), sorted(expected)) << c.name;
    }
    EXPECT_TRUE(findConfigFiles(QStringLiteral("/nonexistent/folder/for/this/test")).isEmpty());
    EXPECT_TRUE(findConfigFiles(QString()).isEmpty());
}

TEST(FindConfigFiles, CandidatesAreDesktopThenDownloads)
{
    // Desktop and downloads folders inside a temporary folder, through the user-dirs file.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString userDirs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/user-dirs.dirs");
    ASSERT_FALSE(QFile::exists(userDirs));
    {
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
    if (desktop.startsWith(home.path()) && downloads.startsWith(home.path())) {
        EXPECT_TRUE(configFileCandidates().isEmpty()); // neither folder exists yet
        const QString inDownloads = QDir(downloads).filePath(QStringLiteral("a.brevontkv"));
        const QString inDesktop = QDir(desktop).filePath(QStringLiteral("sub/z.brevontkv"));
        touch(inDownloads);
        touch(inDesktop);
        EXPECT_EQ(configFileCandidates(),
            QStringList({ QDir::toNativeSeparators(inDesktop), QDir::toNativeSeparators(inDownloads) }));
    }
    QFile::remove(userDirs);
}

TEST(AppDataFolder, OnlyTheApplicationsOwnFolderMayBeRemoved)
{
    const QString home = QDir::homePath();
    struct Case
    {
        QString path;
        QString org;
        QString app;
        bool removable;
    };
    const Case cases[] = {
        { home + "/.local/share/Kelmar/Brevont KV", "Kelmar", "Brevont KV", true },
        { home + "/.local/share/Kelmar/Brevont KV/", "Kelmar", "Brevont KV", true },
        { home + "/.local/share/Brevont KV", "", "Brevont KV", true },
        { "", "Kelmar", "Brevont KV", false },
        { "   ", "Kelmar", "Brevont KV", false },
        { "relative/Kelmar/Brevont KV", "Kelmar", "Brevont KV", false },
        { "/", "Kelmar", "Brevont KV", false },
        { home, "Kelmar", "Brevont KV", false },
        { home + "/", "Kelmar", "Brevont KV", false },
        { home + "/.local/share", "Kelmar", "Brevont KV", false },
        { home + "/.local/share/Kelmar", "Kelmar", "Brevont KV", false },
        { home + "/.local/share/Other/Brevont KV", "Kelmar", "Brevont KV", false },
        { home + "/.local/share/Kelmar/Brevont KV/..", "Kelmar", "Brevont KV", false },
        { home + "/.local/share/XKelmar/Brevont KV", "Kelmar", "Brevont KV", false },
        { "/Kelmar/Brevont KV", "Kelmar", "Brevont KV", false },
        { home + "/.local/share/Kelmar/Brevont KV", "Kelmar", "", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isRemovableAppDataFolder(c.path, c.org, c.app), c.removable) << qPrintable(c.path);
}

TEST(ExitActions, ClearCacheRemovesOnlyASafeFolderAndAlwaysRestarts)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString safe = root.filePath(QStringLiteral("Kelmar/Brevont KV"));
    const QString unsafe = root.filePath(QStringLiteral("Other"));
    touch(safe + QStringLiteral("/cache/images/x.png"));
    touch(unsafe + QStringLiteral("/keep.txt"));

    int restarts = 0;
    makeClearCacheAndRestartAction(
        unsafe, QStringLiteral("Kelmar"), QStringLiteral("Brevont KV"), [&] { ++restarts; })();
    EXPECT_TRUE(QFile::exists(unsafe + QStringLiteral("/keep.txt")));
    EXPECT_EQ(restarts, 1);

    makeClearCacheAndRestartAction(
        safe, QStringLiteral("Kelmar"), QStringLiteral("Brevont KV"), [&] { ++restarts; })();
    EXPECT_FALSE(QFileInfo::exists(safe));
    EXPECT_EQ(restarts, 2);
}

TEST(ExitActions, ClearSettingsEmptiesTheWholeScopeThenRestarts)
{
    const QString org = QStringLiteral("DeveloperTestOrg");
    const QString app = QStringLiteral("DeveloperTestApp");
    {
        QSettings settings(org, app);
        settings.setValue(QStringLiteral("a"), 1);
        settings.setValue(QStringLiteral("group/b"), 2);
    }
    QSettings other(org, QStringLiteral("Neighbour"));
    other.setValue(QStringLiteral("kept"), 3);
    other.sync();

    bool restarted = false;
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
    const ExitAction action = makeRestartAction(dir.path(), QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("pwd > out.tmp && mv out.tmp out.txt") });
    action();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
    EXPECT_EQ(readAll(out).trimmed(), QDir(dir.path()).canonicalPath());

    // A program that cannot start is ignored.
    makeRestartAction(dir.path(), dir.filePath(QStringLiteral("missing")), {})();
}

TEST(StickerReaction, EveryPackOnlyWhenTheClientOptionIsOn)
{
    struct Case
    {
        const char* configuration;
        bool expectCall;
    };
    const Case cases[] = {
        { R"({"client":{"show_all_the_stickers":true}})", true },
        { R"({"client":{"show_all_the_stickers":false}})", false },
        { R"({"client":{}})", false },
        { R"({})", false },
        { R"({"bootstrap":{"show_all_the_stickers":true},"client":{}})", false },
        { R"({"client":{"show_all_the_stickers":"true"}})", false },
    };
    const QStringList packs { QStringLiteral("p1"), QStringLiteral("p2") };
    for (const Case& c : cases) {
        const QJsonObject configuration = QJsonDocument::fromJson(c.configuration).object();
        QList<QStringList> calls;
        applyShowAllTheStickers(configuration, packs, [&](const QStringList& ids) { calls << ids; });
        applyShowAllTheStickers(configuration, packs, [&](const QStringList& ids) { calls << ids; });
        // Every report sets the full list again.
        const QList<QStringList> expected
            = c.expectCall ? QList<QStringList>({ packs, packs }) : QList<QStringList>();
        EXPECT_EQ(calls, expected) << c.configuration;
    }
}

TEST(OpenLocalFileLater, OpensTheFileUrlAfterTheDelayUnlessTheContextIsGone)
{
    developertest::UrlRecorder recorder(QStringLiteral("file"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logs.html"));
    {
        QObject context;
        openLocalFileLater(&context, path, 0);
        EXPECT_TRUE(recorder.urls.isEmpty()); // not synchronously
        QTRY_COMPARE(recorder.urls.size(), 1);
        EXPECT_EQ(recorder.urls.first(), QUrl::fromLocalFile(path));
    }
    {
        auto context = std::make_unique<QObject>();
        openLocalFileLater(context.get(), path, 0);
        context.reset();
        bool later = false; // queued after the open, so it runs after it would have
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
        EXPECT_EQ(recorder.urls.size(), 1);
    }
}
