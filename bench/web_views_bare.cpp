// Baseline for bench_web_views: a bare widgets program with plain QWebEngineViews on the same page.
//   --first      one view: PSS before and after, ms from making the view to its page's loadFinished
//   --switch N   N times: delete the view and make a new one on the other page, ms per switch and
//                PSS after the first and after the last
// Prints "base <MiB> after <MiB> first <MiB> ms <ms> loaded <n>".

#include "AdViewsMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>

#include <unistd.h>

namespace {

QString bareWebViewsPage(int n)
{
    return QStringLiteral("data:text/html,<html><body style='font:14px sans-serif'><h1>Page %1</h1>"
                          "<p>A page of the web views benchmark.</p></body></html>")
        .arg(n);
}

} // namespace

int main(int argc, char** argv)
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const bool switching = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--switch");
    const int switches = switching && argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.resize(1000, 700);
    window.show();
    admemory::settle(admemory::settleMs);
    const double base = admemory::treePssMiB(QCoreApplication::applicationPid());
    int loaded = 0;
    QWebEngineView* view = nullptr;
    const auto showPage = [&](int n) {
        delete view;
        view = new QWebEngineView(&window);
        QObject::connect(view, &QWebEngineView::loadFinished, [&loaded](bool ok) { loaded += ok; });
        layout->addWidget(view);
        view->load(QUrl(bareWebViewsPage(n)));
        view->show();
    };
    QElapsedTimer timer;
    timer.start();
    showPage(0);
    admemory::waitFor([&] { return loaded >= 1; }, admemory::loadWaitMs);
    double ms = timer.elapsed();
    double first = 0;
    if (switching) {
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
    admemory::settle(admemory::settleMs);
    const double after = admemory::treePssMiB(QCoreApplication::applicationPid());
    std::printf("base %.1f after %.1f first %.1f ms %.0f loaded %d\n", base, after, first, ms, loaded);
    return 0;
}
