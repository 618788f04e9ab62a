// Baseline for bench_ad_views: a bare widgets program showing N plain QWebEngineViews on the same
// page. Prints "base <MiB> after <MiB> loaded <n>" (PSS of the process tree before and after).

#include "AdViewsMemory.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv)
{
    // As the client's module loader does: the engine's sandbox refuses to start as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.resize(1000, 800);
    window.show();
    admemory::settle(admemory::settleMs);
    const double base = admemory::treePssMiB(QCoreApplication::applicationPid());
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
        auto* view = new QWebEngineView(&window);
        view->setFixedSize(728, 90);
        QObject::connect(view, &QWebEngineView::loadFinished, [&loaded](bool ok) { loaded += ok; });
        layout->addWidget(view);
        view->load(QUrl(admemory::adPageUrl()));
        view->show();
    }
    admemory::waitFor([&] { return loaded >= count; }, admemory::loadWaitMs);
    admemory::settle(admemory::settleMs);
    const double after = admemory::treePssMiB(QCoreApplication::applicationPid());
    std::printf("base %.1f after %.1f loaded %d\n", base, after, loaded);
    return 0;
}
