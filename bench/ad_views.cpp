// Memory of the ad views: the PSS increase (process tree, the engine's helper processes included)
// of 2 and 6 signed-in ad views showing a page, against a bare widgets program with as many
// QWebEngineViews (bench_ad_views_bare), target <= 1.2x; and with ads off (signed in, no ad
// views) no libQt5WebEngine mapped. Each figure runs in a fresh program on a fresh Xvfb.
//   bench_ad_views                  the driver
//   bench_ad_views --ads N | --off  one measured program

#include "AdViewsMemory.h"
#include "SignedInWebViews.h"

#include "ui/ads/ViewWidget.h"
#include "ui/web/WebView.h"
#include "ui/web/WebViewPages.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// Reads the PSS once the empty window has settled and again after the views have had time to load,
// then prints both on the one line that runOnXvfb takes apart. With `adsOn` false the loop does
// not run and the wait is zero, so the same two readings are taken with no views.
int measuredProgram(int argc, char** argv, bool adsOn, int count)
{
    // Must come before the QApplication: Qt needs this attribute set when the application object
    // is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ui::widgets::web::installWebViewPages();
    webviewsbench::SignedIn session;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.resize(1000, 800);
    window.show();
    // The window and the session exist before this first reading, so their cost drops out of the
    // increase.
    admemory::settle(admemory::settleMs);
    const double base = admemory::treePssMiB(QCoreApplication::applicationPid());
    int loaded = 0;
    for (int i = 0; adsOn && i < count; ++i) {
        auto* view = new ui::ads::ViewWidget(
            ui::ads::ViewWidget::Top, QStringLiteral("Bench view %1").arg(i), &window);
        view->setAdSize(1);
        layout->addWidget(view);
        view->show();
        // Connected before setUrl, so a quick load is counted too. A view without such a child
        // adds nothing to `loaded`.
        if (auto* web = view->findChild<ui::widgets::web::WebView*>())
            QObject::connect(web, &ui::widgets::web::WebView::loadComplete, [&loaded] { ++loaded; });
        view->setUrl(QUrl(admemory::adPageUrl()));
    }
    admemory::waitFor([&] { return loaded >= count; }, adsOn ? admemory::loadWaitMs : 0);
    admemory::settle(admemory::settleMs);
    const double after = admemory::treePssMiB(QCoreApplication::applicationPid());
    std::printf("base %.1f after %.1f loaded %d webengine %d\n", base, after, loaded,
        admemory::selfMapsWebEngine() ? 1 : 0);
    return 0;
}

// `webEngine` is 0 or 1 as printed and stays -1 when the program prints no such word, as the bare
// one does not.
struct Figures
{
    double base = 0;
    double after = 0;
    int loaded = 0;
    int webEngine = -1;
    bool ok = false;
};

// Blocks until the child ends. After 120 s it returns the defaults, whose false `ok` makes the
// driver leave out the comparison.
Figures runOnXvfb(const QString& program, const QStringList& arguments)
{
    QProcess child;
    webviewsbench::startOnXvfb(child, program, arguments);
    Figures figures;
    if (!child.waitForFinished(120000))
        return figures;
    const QStringList words
        = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    // Each figure is the word after its name: in "base 80.0 after 200.5 loaded 2", "after" is word
    // 2, so word 3 gives 200.5. A missing name has index -1 and reads word 0, which is why
    // "webengine" is looked for first and "after" decides `ok`.
    figures.base = words.value(words.indexOf(QStringLiteral("base")) + 1).toDouble();
    figures.after = words.value(words.indexOf(QStringLiteral("after")) + 1).toDouble();
    figures.loaded = words.value(words.indexOf(QStringLiteral("loaded")) + 1).toInt();
    if (words.contains(QStringLiteral("webengine")))
        figures.webEngine = words.value(words.indexOf(QStringLiteral("webengine")) + 1).toInt();
    figures.ok = child.exitCode() == 0 && words.contains(QStringLiteral("after"));
    return figures;
}

int driver(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        std::printf("xvfb-run is not installed: no figures\n");
        return 0;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QFileInfo(self).dir().filePath(QStringLiteral("bench_ad_views_bare"));
    for (int count : { 2, 6 }) {
        const Figures b = runOnXvfb(bare, { QString::number(count) });
        const Figures a = runOnXvfb(self, { QStringLiteral("--ads"), QString::number(count) });
        if (!a.ok || !b.ok) {
            std::printf("%d views: a program did not finish\n", count);
            continue;
        }
        // Each program is compared with its own start, so a different start-up size does not
        // count: bare 60 to 160 and ad views 90 to 200 give 110 / 100 = 1.10x.
        const double bareIncrease = b.after - b.base;
        const double adsIncrease = a.after - a.base;
        std::printf(
            "%d views: bare %.1f -> %.1f MiB (+%.1f, %d loaded); ad views %.1f -> %.1f MiB (+%.1f, %d "
            "loaded); %.2fx (target <= 1.2x)\n",
            count, b.base, b.after, bareIncrease, b.loaded, a.base, a.after, adsIncrease, a.loaded,
            bareIncrease > 0 ? adsIncrease / bareIncrease : 0.0);
    }
    const Figures off = runOnXvfb(self, { QStringLiteral("--off") });
    std::printf("ads off: %.1f MiB, libQt5WebEngine %s\n", off.after,
        off.webEngine == 0       ? "not mapped"
            : off.webEngine == 1 ? "MAPPED"
                                 : "unknown");
    return 0;
}

} // namespace

// The mode is chosen before any Qt application object exists, because measuredProgram needs a
// QApplication and the driver only a QCoreApplication. "--ads" without a number means 2 views.
int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--ads"))
        return measuredProgram(argc, argv, true, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2);
    if (mode == QLatin1String("--off"))
        return measuredProgram(argc, argv, false, 0);
    return driver(argc, argv);
}
