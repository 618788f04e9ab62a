// Sign-in services: the phone-number library in the script engine (loading it, one keystroke) and
// the local HTTP server (a small file on a kept-alive connection against a fresh one per request,
// a web-application file against the same bytes read in process).

#include "data/session/PhoneValidationRepositoryJs.h"
#include "http_server/HttpServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QThread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>

namespace {

void BM_EmptyScriptEngine(benchmark::State& state)
{
    for (auto _ : state) {
        QJSEngine engine;
        benchmark::DoNotOptimize(engine.globalObject());
    }
}
BENCHMARK(BM_EmptyScriptEngine)->Unit(benchmark::kMillisecond);

// Construction is cheap; the library is evaluated at the first question.
void BM_PhoneLibraryFirstQuestion(benchmark::State& state)
{
    for (auto _ : state) {
        brevont::data::PhoneValidationRepositoryJs phones;
        benchmark::DoNotOptimize(phones.isValidPhoneNumber(QStringLiteral("+14155552671")));
    }
}
BENCHMARK(BM_PhoneLibraryFirstQuestion)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TrivialScriptCall(benchmark::State& state)
{
    QJSEngine engine;
    engine.evaluate(QStringLiteral("function echo(a, b) { return a + b; }"));
    QJSValue echo = engine.globalObject().property(QStringLiteral("echo"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            echo.call({ QJSValue(QStringLiteral("US")), QJSValue(QStringLiteral("415555267")) }));
}
BENCHMARK(BM_TrivialScriptCall)->Unit(benchmark::kMicrosecond);

// One keystroke of the phone input: the typed number formatted as in its region.
void BM_PhoneKeystroke(benchmark::State& state)
{
    brevont::data::PhoneValidationRepositoryJs phones;
    phones.isValidPhoneNumber(QStringLiteral("+1"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            phones.toRegionalFormatPart(QStringLiteral("415555267112"), QStringLiteral("US")));
}
BENCHMARK(BM_PhoneKeystroke)->Unit(benchmark::kMicrosecond);

std::unique_ptr<http_server::HttpServer> startedServer()
{
    auto server = std::make_unique<http_server::HttpServer>(nullptr);
    while (server->port() == 0)
        QThread::msleep(1);
    return server;
}

void BM_LocalServerSmallFileKeptAlive(benchmark::State& state)
{
    auto server = startedServer();
    httplib::Client client("127.0.0.1", server->port());
    client.set_keep_alive(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(client.Get("/css/validation.css"));
}
BENCHMARK(BM_LocalServerSmallFileKeptAlive)->Unit(benchmark::kMicrosecond);

void BM_LocalServerSmallFileFreshConnection(benchmark::State& state)
{
    auto server = startedServer();
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server->port());
        benchmark::DoNotOptimize(client.Get("/css/validation.css"));
    }
}
BENCHMARK(BM_LocalServerSmallFileFreshConnection)->Unit(benchmark::kMicrosecond);

void BM_LocalServerWebAppFile(benchmark::State& state)
{
    auto server = startedServer();
    httplib::Client client("127.0.0.1", server->port());
    client.set_keep_alive(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(client.Get("/brevont-flutter/main.dart.js"));
}
BENCHMARK(BM_LocalServerWebAppFile)->Unit(benchmark::kMicrosecond);

void BM_WebAppFileReadInProcess(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(QStringLiteral(":/brevont-flutter/main.dart.js"));
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_WebAppFileReadInProcess)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
