// The web views' cost, each figure in a fresh program on a fresh Xvfb, against a bare widgets
// program with plain QWebEngineViews on the same page (bench_web_views_bare):
//   signed in, no page shown: no libQt5WebEngine mapped and no engine process;
//   the first page: PSS increase of the process tree (target <= 1.15x the bare one's) and ms from
//   making the view to its loadComplete, the module's loading included (target <= 1.3x);
//   home <-> leaderboard: the view deleted and made anew on the other page, as the main window's
//   pages do, ms per switch (target <= 1.3x the bare delete-and-rebuild) and PSS after ten switches
//   (target <= the first switch's + 20 MiB).
//   bench_web_views [--rounds N]                 the driver: N rounds (5) of both programs in
//                                                turn, each figure's median and their ratio
//   bench_web_views --off | --first | --switch N one measured program

#include "AdViewsMemory.h"
#include "SignedInWebViews.h"

#include "ui/web/WebView.h"
#include "ui/web/WebViewPages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVector>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

QString webViewsPage(int n)
{
    return QStringLiteral("data:text/html,<html><body style='font:14px sans-serif'><h1>Page %1</h1>"
                          "<p>A page of the web views benchmark.</p></body></html>")
        .arg(n);
}

// Processes below this one whose command line names the engine's helper.
int engineProcesses()
{
    int n = 0;
    for (qint64 pid : admemory::processTree(QCoreApplication::applicationPid())) {
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (pid != QCoreApplication::applicationPid() && command.open(QIODevice::ReadOnly)
            && command.readAll().contains("QtWebEngineProcess"))
            ++n;
    }
    return n;
}

int measuredWebViews(int argc, char** argv, const QString& mode, int switches)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ui::widgets::web::installWebViewPages();
    webviewsbench::SignedIn session;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.resize(1000, 700);
    window.show();
    admemory::settle(admemory::settleMs);
    const double base = admemory::treePssMiB(QCoreApplication::applicationPid());
    int loaded = 0;
    double ms = 0;
    double first = 0;
    if (mode != QLatin1String("--off")) {
        ui::widgets::web::WebView* view = nullptr;
        const auto showPage = [&](int n) {
            delete view;
            view = new ui::widgets::web::WebView(&window, 0, n % 2 ? QStringLiteral("Leader board") : QStringLiteral("Home"));
            QObject::connect(view, &ui::widgets::web::WebView::loadComplete, [&loaded] { ++loaded; });
            layout->addWidget(view);
            view->show();
            view->load(QUrl(webViewsPage(n)));
        };
        QElapsedTimer timer;
        timer.start();
        showPage(0);
        admemory::waitFor([&] { return loaded >= 1; }, admemory::loadWaitMs);
        ms = timer.elapsed();
        if (mode == QLatin1String("--switch")) {
            qint64 total = 0;
            for (int i = 1; i <= switches; ++i) {
                timer.restart();
                showPage(i % 2);
                admemory::waitFor([&] { return loaded >= i + 1; }, admemory::loadWaitMs);
                total += timer.elapsed();
                if (i == 1) {
                    admemory::settle(admemory::settleMs);
                    first = admemory::treePssMiB(QCoreApplication::applicationPid());
                }
            }
            ms = switches > 0 ? double(total) / switches : 0;
        }
    }
    admemory::settle(admemory::settleMs);
    const double after = admemory::treePssMiB(QCoreApplication::applicationPid());
    std::printf("base %.1f after %.1f first %.1f ms %.0f loaded %d webengine %d processes %d\n", base, after, first,
        ms, loaded, admemory::selfMapsWebEngine() ? 1 : 0, engineProcesses());
    return 0;
}

struct WebViewsFigures
{
    QMap<QString, double> values;
    bool ok = false;
    double operator[](const char* key) const { return values.value(QLatin1String(key)); }
};

WebViewsFigures runWebViewsOnXvfb(const QString& program, const QStringList& arguments)
{
    QProcess child;
    webviewsbench::startOnXvfb(child, program, arguments);
    WebViewsFigures figures;
    if (!child.waitForFinished(180000))
        return figures;
    const QStringList words
        = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    for (int i = 0; i + 1 < words.size(); i += 2)
        figures.values.insert(words.at(i), words.at(i + 1).toDouble());
    figures.ok = child.exitCode() == 0 && figures.values.contains(QStringLiteral("after"));
    return figures;
}

double webViewsRatio(double value, double baseline)
{
    return baseline > 0 ? value / baseline : 0.0;
}

double webViewsMedian(QVector<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const int mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

// One figure of both programs over the rounds that finished.
struct WebViewsSeries
{
    QVector<double> ours;
    QVector<double> bare;
    double ratioOfMedians() const { return webViewsRatio(webViewsMedian(ours), webViewsMedian(bare)); }
};

// The bare and our program one after the other; which starts alternates by round, so neither
// always meets the machine as the other left it.
std::pair<WebViewsFigures, WebViewsFigures> runWebViewsPair(
    const QString& self, const QString& bare, const QStringList& arguments, bool bareFirst)
{
    WebViewsFigures ours;
    WebViewsFigures baseline;
    if (bareFirst)
        baseline = runWebViewsOnXvfb(bare, arguments);
    ours = runWebViewsOnXvfb(self, arguments);
    if (!bareFirst)
        baseline = runWebViewsOnXvfb(bare, arguments);
    return { ours, baseline };
}

int webViewsDriver(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        std::printf("xvfb-run is not installed: no figures\n");
        return 0;
    }
    // Times swing with the machine's load: several rounds, each figure's median.
    int rounds = 5;
    const QStringList args = QCoreApplication::arguments();
    const int roundsAt = args.indexOf(QStringLiteral("--rounds"));
    if (roundsAt >= 0 && roundsAt + 1 < args.size())
        rounds = qMax(1, args.at(roundsAt + 1).toInt());
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QFileInfo(self).dir().filePath(QStringLiteral("bench_web_views_bare"));

    const WebViewsFigures off = runWebViewsOnXvfb(self, { QStringLiteral("--off") });
    std::printf("signed in, no page: %.1f MiB, libQt5WebEngine %s, %d engine process(es)\n", off["after"],
        !off.ok ? "unknown" : off["webengine"] == 0 ? "not mapped" : "MAPPED", int(off["processes"]));

    const QStringList switches { QStringLiteral("--switch"), QStringLiteral("10") };
    WebViewsSeries firstPss, firstMs, switchMs, switchFirstPss, switchAfterPss, switchGrowth;
    for (int round = 1; round <= rounds; ++round) {
        const bool bareFirst = round % 2 == 1;
        const auto [a, b] = runWebViewsPair(self, bare, { QStringLiteral("--first") }, bareFirst);
        const auto [as, bs] = runWebViewsPair(self, bare, switches, bareFirst);
        std::printf("round %d (%s first):", round, bareFirst ? "bare" : "web views");
        if (a.ok && b.ok) {
            firstPss.ours << a["after"] - a["base"];
            firstPss.bare << b["after"] - b["base"];
            firstMs.ours << a["ms"];
            firstMs.bare << b["ms"];
            std::printf(" first page bare +%.1f MiB %.0f ms, web view +%.1f MiB %.0f ms;", b["after"] - b["base"],
                b["ms"], a["after"] - a["base"], a["ms"]);
        } else {
            std::printf(" first page: a program did not finish;");
        }
        if (as.ok && bs.ok) {
            switchMs.ours << as["ms"];
            switchMs.bare << bs["ms"];
            switchFirstPss.ours << as["first"];
            switchAfterPss.ours << as["after"];
            switchGrowth.ours << as["after"] - as["first"];
            switchGrowth.bare << bs["after"] - bs["first"];
            std::printf(" switch bare %.0f ms, web views %.0f ms\n", bs["ms"], as["ms"]);
        } else {
            std::printf(" switches: a program did not finish\n");
        }
        std::fflush(stdout);
    }

    if (!firstMs.ours.isEmpty()) {
        std::printf("first page (medians of %d rounds): bare +%.1f MiB in %.0f ms; web view +%.1f MiB in %.0f ms "
                    "(module load included): %.2fx PSS (target <= 1.15x), %.2fx time (target <= 1.3x)\n",
            int(firstMs.ours.size()), webViewsMedian(firstPss.bare), webViewsMedian(firstMs.bare),
            webViewsMedian(firstPss.ours), webViewsMedian(firstMs.ours), firstPss.ratioOfMedians(),
            firstMs.ratioOfMedians());
    } else {
        std::printf("first page: no round finished\n");
    }
    if (!switchMs.ours.isEmpty()) {
        std::printf("home <-> leaderboard, 10 switches (medians of %d rounds): bare %.0f ms each, web views %.0f ms "
                    "each (%.2fx, target <= 1.3x); PSS after the first %.1f MiB, after ten %.1f MiB (+%.1f, target "
                    "<= +20; bare +%.1f)\n",
            int(switchMs.ours.size()), webViewsMedian(switchMs.bare), webViewsMedian(switchMs.ours),
            switchMs.ratioOfMedians(), webViewsMedian(switchFirstPss.ours), webViewsMedian(switchAfterPss.ours),
            webViewsMedian(switchGrowth.ours), webViewsMedian(switchGrowth.bare));
    } else {
        std::printf("switches: no round finished\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--off") || mode == QLatin1String("--first") || mode == QLatin1String("--switch"))
        return measuredWebViews(argc, argv, mode, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10);
    return webViewsDriver(argc, argv);
}
