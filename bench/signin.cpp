// Sign-in services: the phone-number library in the script engine (loading it, one keystroke) and
// the local HTTP server (a small file on a kept-alive connection against a fresh one per request,
// a web-application file against the same bytes read in process, a 4 MB .wasm against the same
// bytes from a bare server on the loopback).

#include "data/session/PhoneValidationRepositoryJs.h"
#include "http_server/HttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QProcess>
#include <QRandomGenerator>
#include <QResource>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

// The floor for the library's loading time: an engine made and destroyed with no script evaluated.
void BM_EmptyScriptEngine(benchmark::State& state)
{
    for (auto _ : state) {
        QJSEngine engine;
        benchmark::DoNotOptimize(engine.globalObject());
    }
}
BENCHMARK(BM_EmptyScriptEngine)->Unit(benchmark::kMillisecond);

// What start-up pays for the phone numbers: the repository is made, nothing is evaluated yet.
void BM_PhoneRepositoryConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        brevont::data::PhoneValidationRepositoryJs phones;
        benchmark::DoNotOptimize(&phones);
    }
}
BENCHMARK(BM_PhoneRepositoryConstruction)->Unit(benchmark::kMicrosecond);

// Construction is cheap; the library is evaluated at the first question.
void BM_PhoneLibraryFirstQuestion(benchmark::State& state)
{
    for (auto _ : state) {
        // A new repository for each iteration is what keeps this a first question; a second
        // question to the same one would find the library already evaluated.
        brevont::data::PhoneValidationRepositoryJs phones;
        benchmark::DoNotOptimize(phones.isValidPhoneNumber(QStringLiteral("+14155552671")));
    }
}
BENCHMARK(BM_PhoneLibraryFirstQuestion)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor for a keystroke: one call from C++ into the engine with two strings, answered by
// joining them into "US415555267". The function is defined and looked up before the loop, so only
// the call is timed.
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
    // The answer is ignored; asking makes the repository evaluate the library now, so that the
    // first timed keystroke does not carry the loading cost.
    phones.isValidPhoneNumber(QStringLiteral("+1"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            phones.toRegionalFormatPart(QStringLiteral("415555267112"), QStringLiteral("US")));
}
BENCHMARK(BM_PhoneKeystroke)->Unit(benchmark::kMicrosecond);

// Returns once the server reports a port other than 0, since the clients below need that number to
// connect. The caller owns the server and keeps it for the whole benchmark.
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
    // One client serves all iterations, so with keep-alive on, the cost of connecting is not
    // repeated for each request.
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
        // The client is made and destroyed inside the loop, so each request pays for opening and
        // closing a connection.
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

// Reads the resource named by the same path as the request above, without HTTP or a socket; the
// gap between the two times is what serving adds.
void BM_WebAppFileReadInProcess(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(QStringLiteral(":/brevont-flutter/main.dart.js"));
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_WebAppFileReadInProcess)->Unit(benchmark::kMicrosecond);

// The web application's .wasm as the real one weighs: the same route, 4 MB of bytes that do not
// compress.
constexpr int kLargeWasmBytes = 4 * 1024 * 1024;
// Serves both as the request path and, with a colon in front, as the resource path, so the two
// must stay the same.
const char kWasmRoute[] = "/brevont-flutter/canvaskit/canvaskit.wasm";

// The bytes are made on the first call and kept until the process ends, so the resource file and
// the bare server use the same content and references to it stay valid.
const QByteArray& largeWasm()
{
    static const QByteArray bytes = [] {
        QByteArray b(kLargeWasmBytes, Qt::Uninitialized);
        // The fixed seed gives the same bytes in every run. The fill covers 4,194,304 / 4 =
        // 1,048,576 words, so no uninitialized byte is left.
        QRandomGenerator generator(19);
        generator.fillRange(reinterpret_cast<quint32*>(b.data()), kLargeWasmBytes / int(sizeof(quint32)));
        return b;
    }();
    return bytes;
}

// The compiled-in resources of the local server, copied into a resource file of the bench's own
// with the large .wasm in place of the stand-in; `main` swaps the two trees.
QString buildLargeWasmResources(QString* error)
{
    // Static, so the directory outlives this function: the resource file in it is registered by
    // the caller and read throughout the run.
    static QTemporaryDir dir;
    QString entries;
    for (const QString& prefix : { QStringLiteral("/resources/login"), QStringLiteral("/brevont-flutter") }) {
        entries += QStringLiteral("<qresource prefix=\"%1\">").arg(prefix);
        QDirIterator files(QLatin1Char(':') + prefix, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString resource = files.next();
            // The 2 stands for the leading colon and the slash after the prefix. For
            // ":/resources/login/validation.css" the prefix has 16 characters, so 18 are dropped
            // and "validation.css" remains.
            const QString relative = resource.mid(prefix.size() + 2);
            // The copy keeps the prefix as folders, without its leading slash, so files of the
            // same name in the two trees do not overwrite each other.
            const QString copy = dir.filePath(prefix.mid(1) + QLatin1Char('/') + relative);
            QFile in(resource);
            QFile out(copy);
            if (!QDir().mkpath(QFileInfo(copy).path()) || !in.open(QIODevice::ReadOnly)
                || !out.open(QIODevice::WriteOnly)) {
                *error = QStringLiteral("cannot copy ") + resource;
                return QString();
            }
            // Only the .wasm route gets the large bytes; the other files are copied as they are.
            out.write(
                resource == QLatin1Char(':') + QString::fromLatin1(kWasmRoute) ? largeWasm() : in.readAll());
            // The alias keeps the path that the server looks up, while the element's text names
            // the copy on disk. Both are escaped because they go into XML.
            entries += QStringLiteral("<file alias=\"%1\">%2</file>")
                           .arg(relative.toHtmlEscaped(), copy.toHtmlEscaped());
        }
        entries += QStringLiteral("</qresource>");
    }
    QFile qrc(dir.filePath(QStringLiteral("large.qrc")));
    if (!dir.isValid() || !qrc.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write the resource list");
        return QString();
    }
    qrc.write((QStringLiteral("<RCC>") + entries + QStringLiteral("</RCC>\n")).toUtf8());
    // Closing flushes the list to disk; the resource compiler is a separate process and would
    // otherwise read an incomplete file.
    qrc.close();
    const QString rccFile = dir.filePath(QStringLiteral("large.rcc"));
    QProcess rcc;
    // Without compression the files are stored as they are, so reading them back involves no
    // unpacking.
    rcc.start(QStringLiteral(BREVONT_RCC),
        { QStringLiteral("--binary"), QStringLiteral("--no-compress"), qrc.fileName(), QStringLiteral("-o"),
            rccFile });
    // The wait also fails when the program cannot be started or runs longer than a minute, so
    // those cases end here as well as a non-zero exit code.
    if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0) {
        *error = QStringLiteral("the resource compiler failed: ")
            + QString::fromLocal8Bit(rcc.readAllStandardError());
        return QString();
    }
    return rccFile;
}

// Looks up one file from each tree. The size check tells the large .wasm from the small one, so it
// fails if the old entry still answers.
bool largeWasmAnswers()
{
    QFile wasm(QLatin1Char(':') + QString::fromLatin1(kWasmRoute));
    QFile css(QStringLiteral(":/resources/login/validation.css"));
    return wasm.open(QIODevice::ReadOnly) && wasm.size() == kLargeWasmBytes && css.exists();
}

void BM_LocalServerLargeWasm(benchmark::State& state)
{
    auto server = startedServer();
    httplib::Client client("127.0.0.1", server->port());
    client.set_keep_alive(true);
    for (auto _ : state) {
        const auto result = client.Get(kWasmRoute);
        // A failed request has no response to look into, so the result is tested before its body.
        // A short body counts as a failure too, since it would make the transfer look faster than
        // it is.
        if (!result || result->body.size() != size_t(kLargeWasmBytes)) {
            state.SkipWithError("the .wasm did not arrive whole");
            break;
        }
    }
    // Turns the timings into bytes per second, which can be compared directly with the bare
    // server's figure.
    state.SetBytesProcessed(state.iterations() * int64_t(kLargeWasmBytes));
}
BENCHMARK(BM_LocalServerLargeWasm)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes, held once, from a server that does nothing else, over the loopback.
void BM_BareLoopbackLargeTransfer(benchmark::State& state)
{
    const QByteArray& bytes = largeWasm();
    httplib::Server bare;
    bare.set_tcp_nodelay(true);
    bare.Get("/large.wasm", [&bytes](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(size_t(bytes.size()), "application/wasm",
            [&bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                // The last piece is cut at the end of the data: at 1,000 bytes before the end, a
                // request for 16,384 sends 1,000.
                return sink.write(
                    bytes.constData() + offset, std::min(length, size_t(bytes.size()) - offset));
            });
    });
    // The system picks a free port, and it is known before the listener thread starts.
    const int port = bare.bind_to_any_port("127.0.0.1");
    std::thread listener([&bare] { bare.listen_after_bind(); });
    // Waits until the listener is really serving, so that the timing does not include its start
    // and the later stop meets a running server.
    while (!bare.is_running())
        std::this_thread::yield();
    {
        // The inner block ends the client, and with it the kept-alive connection, before the
        // server is stopped.
        httplib::Client client("127.0.0.1", port);
        client.set_keep_alive(true);
        for (auto _ : state) {
            const auto result = client.Get("/large.wasm");
            if (!result || result->body.size() != size_t(kLargeWasmBytes)) {
                state.SkipWithError("the transfer did not arrive whole");
                break;
            }
        }
    }
    bare.stop();
    // The thread uses the server by reference and must end before the server is destroyed;
    // destroying a thread that is still joinable would also terminate the program.
    listener.join();
    state.SetBytesProcessed(state.iterations() * int64_t(kLargeWasmBytes));
}
BENCHMARK(BM_BareLoopbackLargeTransfer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    // Must come before the compiled-in resources are dropped, since they are the source of the
    // copies.
    const QString resources = buildLargeWasmResources(&error);
    if (!resources.isEmpty()) {
        // Outside any namespace, as the resource macros require.
        Q_CLEANUP_RESOURCE(login);
        // The replacement is looked up once before any timing, so the benchmarks do not run
        // against missing files or the small .wasm.
        if (!QResource::registerResource(resources) || !largeWasmAnswers())
            error = QStringLiteral("the bench's resources do not answer");
    }
    // Reached with a message either from building the resource file or from the look-up above; in
    // both cases nothing is measured and the exit code is 1.
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bench_signin: %s\n", qPrintable(error));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
