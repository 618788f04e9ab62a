/*
 * Runs the start-up helpers against the live test process and checks their effect on the
 * environment, accessibility, fonts, memory, child processes, message boxes, timers, the bus and
 * the proxy. Many of these effects are process-wide, so several tests save a setting first and put
 * it back, or measure before and after the call. Results that arrive through the event loop or
 * from another process are polled with a time limit.
 */
#include "app/StartupHelpers.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/qos/IQosUnit.h"
#include "data/qos/DataQosUnits.h"
#include "tests/support/FakeWebEngine.h"
#include "tests/support/PresentPages.h"

#include "diduda/CheckBox.h"
#include "ui/widgets/AddZulItemWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QPainter>
#include <QPluginLoader>
#include <QPointer>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {

TEST(StartupHelpers, ArgumentsAreUtf8WithProgramFirst)
{
    char prog[] = "/opt/brevont";
    // The two bytes c3 a4 are one character in UTF-8, so the expected text has a single ä;
    // decoding them as Latin-1 would give two characters.
    char arg[] = "-url=brevont://openroom?name=\xc3\xa4";
    char* argv[] = { prog, arg };
    EXPECT_EQ(argumentsToStringList(2, argv),
        (QStringList { "/opt/brevont", QString::fromUtf8("-url=brevont://openroom?name=ä") }));
}

// Local times keep the system's zone, read once from the zone file instead of at every conversion;
// a zone given in TZ stays.
TEST(StartupHelpers, TheLocalTimeZoneIsTheSystemsReadOnce)
{
    // Kept apart from the value, because a TZ that is set but empty must not be restored as unset.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray savedZone = qgetenv("TZ");
    const auto offsets = [] {
        QList<int> list;
        // Four months spread over the year let a zone with summer time show both of its offsets; a
        // single date could match by chance.
        for (const int month : { 1, 4, 7, 10 })
            list << QDateTime(QDate(2026, month, 15), QTime(12, 0)).offsetFromUtc();
        return list;
    };
    qunsetenv("TZ");
    // The C library keeps its zone data until told to look at TZ again.
    tzset();
    const QList<int> systemOffsets = offsets();
    pinLocalTimeZone();
    // The leading colon makes the C library take the rest as a zone file, so the offsets must
    // equal those measured with TZ unset.
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(offsets(), systemOffsets);
    qputenv("TZ", "America/Sao_Paulo");
    pinLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("America/Sao_Paulo"));
    if (hadZone)
        qputenv("TZ", savedZone);
    else
        qunsetenv("TZ");
    tzset();
}

TEST(StartupHelpers, AccessibilityIsOnWithTheWidgetLibrarysAndTheProgramsInterfaces)
{
    // Starting from 0 proves that the 1 found later was written by switchOnAccessibility.
    qputenv("QT_ACCESSIBILITY", "0");
    diduda::CheckBox before;
    QAccessibleInterface* generic = QAccessible::queryAccessibleInterface(&before);
    ASSERT_TRUE(generic);
    // Without the library's own interface the box does not report itself as a check box. This must
    // be checked before the switch, or the later role would prove nothing.
    EXPECT_NE(generic->role(), QAccessible::CheckBox);

    switchOnAccessibility();
    EXPECT_EQ(qgetenv("QT_ACCESSIBILITY"), "1");
    // A second box is needed because Qt caches the interface it made for an object, so the first
    // one could go on answering with the generic role.
    diduda::CheckBox box;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&box);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->role(), QAccessible::CheckBox);
    QWidget plain;
    // A plain widget must keep Qt's default role, so the added interfaces may not claim classes
    // they do not know.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::Client);
    ui::widgets::AddZulItemWidget row(3);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&row)->role(), QAccessible::Button);
}

TEST(StartupHelpers, FontsGiveTheFamiliesTheWidgetsAskFor)
{
    loadApplicationFonts();
    const QStringList families = QFontDatabase().families();
    for (const char* family : { "Roboto", "Roboto Condensed" })
        EXPECT_TRUE(families.contains(family)) << family;
    EXPECT_EQ(QApplication::font().family(), "Roboto");
    EXPECT_EQ(QApplication::font().pointSize(), 10);
    EXPECT_FALSE(QApplication::font().kerning());
}

// The database keeps what it is given for the life of the process: the compiled-in files are
// handed over where they lie, not read into copies (5 MiB for the 18 files).
TEST(StartupHelpers, TheCompiledInFontsAreNotCopied)
{
    qint64 fontBytes = 0;
    for (const QString& folder :
        { QStringLiteral(":/fonts/Roboto"), QStringLiteral(":/fonts/Roboto_Condensed") }) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            fontBytes += file.size();
    }
    // Guards the bound below: if the resources were missing, the total would be 0 and the
    // comparison meaningless.
    ASSERT_GT(fontBytes, 4 * 1024 * 1024);
    const auto allocated = [] {
        // Large blocks are mapped separately and do not appear in uordblks, so hblkhd is added;
        // otherwise a copied font file could go unnoticed.
        const struct mallinfo2 info = mallinfo2();
        return static_cast<qint64>(info.uordblks + info.hblkhd);
    };
    const qint64 before = allocated();
    loadApplicationFonts();
    // A quarter leaves room for the database's bookkeeping: with 5 MiB of fonts the limit is 1.25
    // MiB, far less than copies of them all would take.
    EXPECT_LT(allocated() - before, fontBytes / 4);
    // Shows that the fonts really were registered, so the small growth is not due to nothing
    // having been loaded.
    EXPECT_TRUE(QFontDatabase().styles(QStringLiteral("Roboto")).contains(QStringLiteral("Black Italic")));
}

// Describing a font reads half of its file; the process gives those pages back afterwards (they
// are the program file's), and a font drawn with later reads what it needs again.
TEST(StartupHelpers, FontPagesReadWhileRegisteringAreGivenBackAndTheFontsStillDraw)
{
    loadApplicationFonts();
    const QResource thin(QStringLiteral(":/fonts/Roboto/Roboto-ThinItalic.ttf"));
    ASSERT_TRUE(thin.isValid());
    // Only uncompressed resource data is used where it lies in the program file; the page count
    // below is about exactly those bytes.
    ASSERT_EQ(thin.compressionAlgorithm(), QResource::NoCompression);
    const auto* bytes = reinterpret_cast<const char*>(thin.data());
    const int pages = static_cast<int>(thin.size() / sysconf(_SC_PAGESIZE));
    const int present = testsupport::presentPages(bytes, thin.size());
    // A negative count would slip through the upper limit below, so it is ruled out first.
    ASSERT_GE(present, 0);
    // For example, a font spanning 40 pages may have at most 9 of them in memory.
    EXPECT_LT(present, pages / 4) << present << " of " << pages;

    QFont font(QStringLiteral("Roboto"), 30);
    font.setWeight(QFont::Thin);
    font.setItalic(true);
    // QFontInfo describes the font actually matched, not the one requested, so this confirms that
    // the drawing uses the file measured above and not a substitute.
    EXPECT_EQ(QFontInfo(font).styleName(), QStringLiteral("Thin Italic"));
    QImage picture(200, 60, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Brevont"));
    painter.end();
    // Counts every pixel that is not pure white, including the soft edges of thin strokes. Over
    // 100 of the 12,000 pixels must be marked, which a blank picture cannot reach.
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            inked += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(inked, 100);
}

// Resident kilobytes of the program file's read-only data mappings (not its code).
long residentReadOnlyProgramKiB()
{
    // The kernel lists mappings under the file's real path, so the /proc link is resolved before
    // comparing.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    // Callers require a positive figure, so -1 stops the test instead of passing for a small
    // amount.
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long kib = 0;
    bool counting = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // The header of a file's mapping has six words: address range, permissions, offset,
        // device, inode and path. It switches counting on only for private read-only mappings of
        // this program; the Rss lines that follow then add their kilobytes, so "Rss: 12 kB" adds
        // 12.
        if (words.size() >= 6 && words.at(0).contains('-'))
            counting = words.at(1) == "r--p" && QString::fromLocal8Bit(words.at(5)) == program;
        else if (counting && words.size() >= 2 && words.at(0) == "Rss:")
            kib += words.at(1).toLong();
    }
    return kib;
}

TEST(StartupHelpers, AppliedRelocationsAreGivenBackAndLaterLoadsStillBind)
{
    const long before = residentReadOnlyProgramKiB();
    ASSERT_GT(before, 0);
    const long released = releaseAppliedRelocations();
    // This test program's own entries: vtables of its Qt subclasses, like the program's.
    EXPECT_GT(released, 64 * 1024);
    const long after = residentReadOnlyProgramKiB();
    // The helper returns bytes and the measurement is in KiB, hence the division by 1024. Half is
    // allowed as slack: for 204800 bytes released, or 200 KiB, the resident size must drop by at
    // least 100 KiB.
    EXPECT_LE(after, before - released / 1024 / 2) << before << " KiB before, " << after << " after";

    // A library loaded afterwards still binds against the program's libraries.
    QPluginLoader svg(
        QLibraryInfo::location(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqsvg.so"));
    // Asking for the instance loads the library and resolves its symbols, which is the step that
    // would fail if the released pages were still needed and could not be read again.
    ASSERT_NE(svg.instance(), nullptr) << svg.errorString().toStdString();
    QImage picture;
    ASSERT_TRUE(
        picture.loadFromData(QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                                               "<rect width='4' height='4' fill='#ff0000'/></svg>"),
            "svg"));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(255, 0, 0));
}

TEST(StartupHelpers, RestartStartsTheProgramDetachedWithOnlyTheGivenArguments)
{
    QTemporaryDir dir;
    const QString script = dir.filePath("fake-brevont");
    const QString out = dir.filePath("args.txt");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script records its working folder and then its arguments. It writes to a temporary name
    // and renames it at the end, so once args.txt exists it is complete.
    f.write(
        QString("#!/bin/sh\npwd > '%1.tmp'\necho \"$@\" >> '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(out).toUtf8());
    // Closing writes out the buffered text and drops the write handle; Linux refuses to execute a
    // file that is still open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(restartApplication({ "--bypass-runguard" }, script));
    // The started program is detached, so there is no process object to wait on and its output
    // file is the only sign that it ran.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 5000));
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = result.readAll().split('\n');
    // The program is expected to start in its own folder. The canonical path is used so that a
    // temporary folder reached through a link still compares equal.
    EXPECT_EQ(lines.value(0), QFile::encodeName(QDir(dir.path()).canonicalPath()));
    EXPECT_EQ(lines.value(1), "--bypass-runguard");
}

TEST(StartupHelpers, AfterExitActionRunsOnceAndLastReplacementWins)
{
    int first = 0, second = 0;
    runAfterExitAction(); // nothing set: nothing happens
    setAfterExitAction([&] { ++first; });
    setAfterExitAction([&] { ++second; });
    runAfterExitAction();
    // The first run used the action up, so this one does nothing and second stays at 1.
    runAfterExitAction();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The damaged-settings word: a box of its own naming where the old file went, closed by Return
// like any message, gone once closed.
TEST(StartupHelpers, DamagedSettingsNoticeNamesTheKeptCopyAndClosesWithReturn)
{
    const QString kept = QStringLiteral("/home/u/.config/Kelmar/Brevont KV.conf.broken-20261229-225500");
    // The QPointer turns null when the box is deleted, which is how the test sees the box go
    // without owning it.
    QPointer<QMessageBox> box = showDamagedSettingsNotice(kept);
    ASSERT_TRUE(box);
    QTRY_VERIFY(box->isVisible());
    EXPECT_TRUE(box->text().contains(kept)) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral("settings file was damaged")))
        << box->text().toStdString();
    EXPECT_FALSE(box->isModal()) << "the start goes on behind it";
    box->activateWindow();
    QTest::keyClick(box.data(), Qt::Key_Return);
    // Deletion after closing may wait for the event loop, so it is polled and not checked at once.
    QTRY_VERIFY(!box);
}

// The notice belongs to nobody: a quit while it is still up deletes it with the program.
TEST(StartupHelpers, DamagedSettingsNoticeGoesAtQuit)
{
    QPointer<QMessageBox> box = showDamagedSettingsNotice(QStringLiteral("/tmp/kept"));
    ASSERT_TRUE(box);
    QTRY_VERIFY(box->isVisible());
    // Emits the signal by hand, so the quit handlers run while the application stays alive for the
    // tests that follow.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    // No event loop runs in between, so the box has to be deleted while the signal is handled; a
    // deferred deletion would leave it here.
    EXPECT_FALSE(box);
}

} // namespace

namespace {

// A conversation request for user -1 from a web page is reported with the page's address, which
// may carry the login key in its query: the report keeps the address only.
TEST(NegativeUserIdReport, NamesTheRequestingPageWithoutItsQuery)
{
    // Only a bus started here is torn down here, so one set up elsewhere in the process survives.
    const bool ownBus = !core::events::Bus::isInitialized();
    if (ownBus)
        core::events::Bus::init();
    {
        testsupport::FakeWebEngine engine;
        // The address of this byte serves just as a unique key for pageUrls. No page object lies
        // behind the pointer, so it must never be dereferenced.
        static char pageKey = 0;
        auto* page = reinterpret_cast<QWebEnginePage*>(&pageKey);
        engine.pageUrls.insert(
            page, QUrl(QStringLiteral("https://u:p@pages.test/friends?lk=SECRETKEY&x=1#t=2")));
        // The unit has to exist before the events are sent, since the records come from it through
        // its message signal.
        const std::unique_ptr<brevont::data::qos::NegativeUserIdUnit> unit = makeNegativeUserIdUnit();
        std::vector<core::qos::LogMsgData> records;
        QObject::connect(unit.get(), &core::qos::IQosUnit::message,
            [&records](const core::qos::LogMsgData& r) { records.push_back(r); });
        core::events::Bus::send(new core::events::OpenIm(-1, QStringLiteral("ghost"), page));
        core::events::Bus::send(new core::events::OpenIm(-1, QStringLiteral("nobody")));
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].summary, QStringLiteral("negative_uid_openim_deeplink"));
        EXPECT_EQ(records[0].details[0], QStringLiteral("ghost"));
        // User name, password and fragment are dropped along with the query; scheme, host and path
        // remain.
        EXPECT_EQ(records[0].details[1], QStringLiteral("https://pages.test/friends"));
        EXPECT_EQ(records[1].details[1], QString()) << "no page, no address";
    }
    if (ownBus)
        core::events::Bus::teardown();
}

// The update check comes once a period, only while signed in, and the period runs on across sign-ins
// and sign-outs instead of starting over.
TEST(PeriodicUpdateChecks, CheckOnlyAtPeriodsThatEndSignedIn)
{
    QTimer timer;
    bool signedIn = false;
    int checks = 0;
    startPeriodicUpdateChecks(
        timer, 20, [&signedIn] { return signedIn; }, [&checks] { ++checks; });
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);

    // Several periods end signed out: none checks.
    bool passed = false;
    // 150 ms covers about seven periods of 20 ms, and waiting through the event loop is what lets
    // the timer fire.
    QTimer::singleShot(150, [&passed] { passed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&passed] { return passed; }, 5000));
    EXPECT_EQ(checks, 0);
    // Being signed out skips the check but does not stop the timer.
    EXPECT_TRUE(timer.isActive());

    // The callback reads this variable by reference, so the running timer notices the change at
    // its next period without a restart.
    signedIn = true;
    ASSERT_TRUE(QTest::qWaitFor([&checks] { return checks >= 2; }, 5000));

    signedIn = false;
    // No event loop runs between the sign-out and this copy, so no further check can slip in
    // between.
    const int before = checks;
    passed = false;
    QTimer::singleShot(150, [&passed] { passed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&passed] { return passed; }, 5000));
    EXPECT_EQ(checks, before);
}

// Requests follow the session's proxy settings, as every other program of the desktop does.
TEST(ApplicationProxy, RequestsGoThroughTheSystemsProxy)
{
    const QByteArray kept = qgetenv("http_proxy");
    const QByteArray keptNoProxy = qgetenv("no_proxy");
    qputenv("http_proxy", "http://proxy.example.test:3128");
    // An exception listed in no_proxy could send the request directly and hide the proxy under
    // test.
    qunsetenv("no_proxy");
    applyApplicationProxy();
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(
        QNetworkProxyQuery(QUrl(QStringLiteral("http://service.example/"))));
    // Everything is put back before the first assertion that can leave the test, so a failure does
    // not leave later tests using this proxy. A null value means the variable was not set, which
    // differs from set but empty.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    if (kept.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", kept);
    if (!keptNoProxy.isNull())
        qputenv("no_proxy", keptNoProxy);
    ASSERT_FALSE(proxies.isEmpty());
    EXPECT_EQ(proxies.first().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxies.first().hostName(), QStringLiteral("proxy.example.test"));
    EXPECT_EQ(proxies.first().port(), 3128);
}

} // namespace
