// Pictures behind the application's own URL schemes, each request encoded anew, against its
// baselines in the same run:
// - resources://gift?giftId=N&size=4: the first frame of a Lottie gift animation at 500x500,
//   encoded as PNG, against QImage::save("PNG") of the same frame alone and against answering
//   from bytes already encoded (a QBuffer filled from a QByteArray);
// - resources://my_profile_picture at 30x30: the stored picture clipped to a circle and encoded,
//   against QImage::save("PNG") of the same clipped picture.
// One request is timed from the call to its answer (the reply finishes on the next event-loop turn).

#include "MeanRecorder.h"
#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "core/network/SchemeHandlers.h"
#include "core/network/Schemes.h"
#include "core/session/MyUserInfo.h"
#include "diduda/animation/LottieAnimation.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Pixmaps.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/RecordingServerGateway.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

namespace {

// A 50x50 vector animation of 30 frames at 30 fps: an ellipse and a rounded rectangle under one
// fill. None of its properties are keyframed, so the first frame stands for all of them. The
// adjacent literals join into one JSON text, so brackets and commas must balance across the
// pieces.
const QByteArray benchGiftLottie(
    R"({"v":"5.7.4","fr":30,"ip":0,"op":30,"w":50,"h":50,"ddd":0,"assets":[],"layers":[{"ddd":0,"ind":1,"ty":4,)"
    R"("nm":"sq","sr":1,"ao":0,"ip":0,"op":30,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},)"
    R"("p":{"a":0,"k":[25,25,0]},"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}},"shapes":[{"ty":"gr",)"
    R"("it":[{"ty":"el","d":1,"s":{"a":0,"k":[40,40]},"p":{"a":0,"k":[0,0]}},{"ty":"rc","d":1,"s":{"a":0,"k":[30,20]},)"
    R"("p":{"a":0,"k":[5,5]},"r":{"a":0,"k":4}},{"ty":"fl",)"
    R"("c":{"a":0,"k":[0.9,0.3,0.4,1]},"o":{"a":0,"k":100},"r":1},{"ty":"tr","p":{"a":0,"k":[0,0]},)"
    R"("a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})");

// Answers every animation request with one shared animation, parsed once in the constructor. The
// timed requests therefore don't include reading the JSON.
class BenchGiftListener : public core::gifts::Listener
{
public:
    BenchGiftListener()
        : core::gifts::Listener(std::make_shared<testsupport::RecordingServerGateway>())
        , animation(std::make_shared<diduda::animation::LottieAnimation>(benchGiftLottie))
    {
    }
    // Both arguments are ignored, so whatever gift the URL names, the same animation comes back.
    // The value is set before the finish is scheduled, so that it is there when subscribers are
    // told.
    AnimationReply* requestAnimation(int, int) override
    {
        auto* reply = new AnimationReply;
        reply->setValue(animation);
        reply->finishLater();
        return reply;
    }
    std::shared_ptr<diduda::animation::Animation> animation;
};

// Serves a plain picture made on the spot in the requested size. The colour must match the one in
// baselineProfilePng(), or the handler and its baseline would encode different pictures.
class BenchPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    brevont::domain::ProfilePicture profilePicture(brevont::domain::UserId, const QString&, const QSize& size) override
    {
        QPixmap picture(size);
        picture.fill(QColor(40, 120, 200));
        return { picture, false, false };
    }
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
};

// Runs one request to its answer; the answer's bytes are checked once.
size_t answerOnce(const QString& url)
{
    // Given to the handler and used as the subscription's context. It lives for one request only,
    // so nothing attached to it is carried into the next iteration.
    QObject context;
    size_t bytes = 0;
    bool done = false;
    core::network::schemes::handler::handleResourceUrl(url, &context)
        ->subscribe(&context, [&](core::network::schemes::handler::ResultReply* reply) {
            // Set before the value is looked at, so a reply that finishes without one also ends
            // the wait below and leaves bytes at 0.
            done = true;
            if (reply->hasValue())
                bytes = size_t(static_cast<QBuffer*>(reply->value().device)->size());
        });
    // The callback writes to locals by reference, so the function must not return before it has
    // run. Events are processed here because nothing else turns the loop while the benchmark runs.
    while (!done)
        QCoreApplication::processEvents();
    // processEvents() called outside a running exec() does not carry out deleteLater() on its own.
    // Without this line objects released that way would pile up over the iterations; with it their
    // deletion is also part of the timed request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return bytes;
}

void giftPicture(benchmark::State& state)
{
    const QString url = core::network::schemes::giftUrl(812, 4);
    size_t bytes = 0;
    for (auto _ : state)
        bytes = answerOnce(url);
    state.counters["png_bytes"] = double(bytes);
    // bytes holds the size from the last request. Zero means no picture came back, so the run is
    // reported as an error instead of as a very fast time.
    if (bytes == 0)
        state.SkipWithError("no gift picture");
}

void baselineGiftFramePng(benchmark::State& state)
{
    // Parsing, rendering and the conversion to QImage happen once, before the loop, so just the
    // PNG encoding is timed. The size has to equal the one the handler produces for size 4, or the
    // ratio loses its meaning.
    const QImage frame = diduda::animation::LottieAnimation(benchGiftLottie).firstFrame(QSize(500, 500)).toImage();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes);
    }
}

void baselineCachedBytes(benchmark::State& state)
{
    // Encoded once. The inner scope destroys the writing buffer before the loop starts to read the
    // bytes.
    QByteArray encoded;
    {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        diduda::animation::LottieAnimation(benchGiftLottie).firstFrame(QSize(500, 500)).save(&buffer, "PNG");
    }
    QObject context;
    for (auto _ : state) {
        // Filling a new buffer is the least an answer could cost if the PNG were already at hand:
        // no rendering, no encoding, no event loop. Deleting it in the same iteration keeps the
        // context's child list from growing.
        auto* buffer = new QBuffer(&context);
        buffer->open(QIODevice::WriteOnly);
        buffer->write(encoded);
        buffer->close();
        benchmark::DoNotOptimize(buffer);
        delete buffer;
    }
}

void profilePicture(benchmark::State& state)
{
    const QString url = core::network::schemes::myProfilePictureUrl(QSize(30, 30));
    size_t bytes = 0;
    for (auto _ : state)
        bytes = answerOnce(url);
    state.counters["png_bytes"] = double(bytes);
    if (bytes == 0)
        state.SkipWithError("no profile picture");
}

void baselineProfilePng(benchmark::State& state)
{
    QPixmap picture(30, 30);
    picture.fill(QColor(40, 120, 200));
    // Clipped and converted before the loop, so the baseline holds the encoding alone, while the
    // request through the handler also pays for fetching and clipping the picture.
    const QImage clipped = circularPixmap(picture).toImage();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        clipped.save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication rather than a QCoreApplication, because QPixmap needs one to exist.
    QGuiApplication app(argc, argv);
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    brevont::domain::MyUserInfoData data;
    data.uid = 5;
    data.nickname = QStringLiteral("alice");
    // Emitted after MyUserInfo has been built on this gateway; a signal sent earlier would have
    // had no receiver, and the own-picture URL depends on knowing the user.
    emit gateway->myInfoChanged(data);
    core::Core::Services services;
    services.giftsListener = std::make_shared<BenchGiftListener>();
    services.userProfilePictureRepository = std::make_shared<BenchPictures>();
    // A plain pointer to a local, so `me` has to outlive the published services. Core::destroy()
    // runs at the end of main, before `me` goes out of scope.
    services.myUserInfo = &me;
    core::Core::init();
    core::Core::instance()->publish(std::move(services));
    // Installed before the run because the gift handler gets its frame through this function. An
    // invalid animation gives a null pixmap.
    core::network::schemes::handler::setGiftFrameRenderer(
        [](const diduda::animation::Animation& animation, const QSize& size) {
            return animation.isValid() ? animation.firstFrame(size) : QPixmap();
        });

    // Registered at run time, once the services are in place. The names are repeated in the
    // ratio() calls below, so renaming one means changing both spots.
    benchmark::RegisterBenchmark("gift_500x500_through_handler", giftPicture)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("baseline_gift_frame_png_save", baselineGiftFramePng)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("baseline_gift_cached_bytes", baselineCachedBytes)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("my_profile_30x30_through_handler", profilePicture)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("baseline_profile_png_save", baselineProfilePng)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmean::MeanRecorder reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The first name is the numerator: 1.20 would mean that the handler takes 20% longer than its
    // baseline.
    const auto ratio = [&reporter](const char* a, const char* b) { return reporter.ratio(a, b); };
    std::printf("gift 500x500 through the handler / PNG save of the frame: %.2f\n",
        ratio("gift_500x500_through_handler", "baseline_gift_frame_png_save"));
    std::printf("gift 500x500 through the handler / answer from cached bytes: %.2f\n",
        ratio("gift_500x500_through_handler", "baseline_gift_cached_bytes"));
    std::printf("own picture 30x30 through the handler / PNG save of the clipped picture: %.2f\n",
        ratio("my_profile_30x30_through_handler", "baseline_profile_png_save"));
    benchmark::Shutdown();
    core::Core::destroy();
    return 0;
}
