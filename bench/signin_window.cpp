// The sign-in window up to its first grab (controllers, pages, the sign-up start page painted once),
// with the phone library present but not evaluated, against a bare 710x500 window that paints the
// same background as the sign-in widget (target: at most 10 times, same run). Each iteration builds a
// new window; the ratio is taken from the last one, when both sides have their process-wide caches
// (fonts), and the first window's times are printed beside it.
#include "WidgetBench.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionController.h"
#include "data/session/PhoneValidationRepositoryJs.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/auth/AuthWidgetController.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

double signInWindowMs = 0;
double bareWindowMs = 0;
double firstSignInWindowMs = 0;
double firstBareWindowMs = 0;

// The sign-in window's background, as the sign-in widget paints it behind its pages: the colour, then
// the background picture drawn from its SVG at paint time.
class SignInBareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(QStringLiteral("#1795D2")));
        background.render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer background { QStringLiteral(":/resources/images/authentication/login_background.svg") };
};

void BM_SignInWindowFirstGrab(benchmark::State& state)
{
    core::events::Bus::init();
    sessiontest::FakeSessionSettings settings;
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionController session(&settings, nullptr, gateway, nullptr);
    core::Router router(nullptr, nullptr, nullptr, nullptr);
    router.bootstrapObserver()->setBootstrapped();
    auto phones = std::make_shared<brevont::data::PhoneValidationRepositoryJs>();
    core::Core::init();
    core::Core::Services services;
    services.router = &router;
    services.sessionController = &session;
    services.phoneValidationRepository = phones;
    core::Core::instance()->publish(std::move(services));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ui::auth::AuthWidgetController controller(&session);
        QStackedWidget window;
        window.addWidget(controller.authWidget());
        window.resize(710, 500);
        window.show();
        const QPixmap grab = window.grab();
        benchmark::DoNotOptimize(grab.cacheKey());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        signInWindowMs = clock.nsecsElapsed() / 1e6;
        if (firstSignInWindowMs == 0)
            firstSignInWindowMs = signInWindowMs;
    }
    core::Core::destroy();
    core::events::Bus::teardown();
}
BENCHMARK(BM_SignInWindowFirstGrab)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareWindowFirstGrab(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        SignInBareWindow window;
        window.resize(710, 500);
        window.show();
        const QPixmap grab = window.grab();
        benchmark::DoNotOptimize(grab.cacheKey());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        bareWindowMs = clock.nsecsElapsed() / 1e6;
        if (firstBareWindowMs == 0)
            firstBareWindowMs = bareWindowMs;
    }
}
BENCHMARK(BM_BareWindowFirstGrab)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] {
        if (bareWindowMs > 0) {
            std::printf("last window: sign-in %.2f ms, bare %.3f ms\n", signInWindowMs, bareWindowMs);
            std::printf("first window of the process: sign-in %.2f ms, bare %.3f ms\n", firstSignInWindowMs,
                firstBareWindowMs);
            std::printf("sign-in window / bare window, last first grab: %.1f (target <= 10)\n",
                signInWindowMs / bareWindowMs);
        }
    });
}
