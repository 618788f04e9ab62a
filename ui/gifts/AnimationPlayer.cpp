#include "ui/gifts/AnimationPlayer.h"
#include "ui/gifts/AnimationPlayer_p.h"

#include "core/web/js/PageBridges.h"
#include "ui/helpers/Dpi.h"
#include "ui/web/WebView.h"
#include "ui/web/YoutubeWidgetController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>

namespace ui::gifts {

namespace {

constexpr int kGiftWatchdogMs = 30000;

QString giftPageUrlText(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

QJsonObject giftParticipantJson(const AnimationParticipant& who)
{
    return QJsonObject { { QStringLiteral("uid"), who.uid }, { QStringLiteral("nickname"), who.nickname },
        { QStringLiteral("color"), who.color.isValid() ? who.color.name(QColor::HexRgb) : QStringLiteral("#000000") },
        { QStringLiteral("avatar"), giftPageUrlText(who.avatar) }, { QStringLiteral("avatar_action"), QString() },
        { QStringLiteral("alevel"), giftPageUrlText(who.alevel) }, { QStringLiteral("flair"), giftPageUrlText(who.flair) } };
}

} // namespace

void AnimationPlayerPrivate::pageFinished()
{
    if (unreported > 0)
        --unreported;
    // An earlier play's report, after a reset: the current one goes on.
    if (unreported > 0 || !playing)
        return;
    playing = false;
    watchdog->stop();
    emit q->finished();
}

void AnimationPlayerPrivate::giveUp()
{
    if (!playing)
        return;
    q->reset();
    emit q->finished();
}

AnimationPlayer::AnimationPlayer(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AnimationPlayerPrivate>(this))
{
    d->notifier = QSharedPointer<core::web::js::GiftAnimationPlayerBridgeNotifier>::create();
    d->view = new ui::widgets::web::WebView(this, 0, QStringLiteral("GiftAnimationPlayer"));
    // Goes with the view that publishes it.
    d->bridge = new core::web::js::GiftAnimationPlayerBridge(d->notifier, d->view);
    d->view->setZoomFactor(helpers::dpiScaleFactor());
    d->view->setBackgroundColor(Qt::transparent);
    d->view->setBridgeObject(d->bridge, QStringLiteral("QtBridge"));
    d->view->addUserScript({ { QStringLiteral("QtBridge"), QString() } }, QStringLiteral("kvqtscript.js"));
    // Loaded once, at once: plays asked for meanwhile run when it has.
    d->view->setLoadsWhileHidden(true);
    d->view->load(QUrl(QStringLiteral("qrc:/resources/html/gift_animation.html")));
    connect(d->notifier.data(), &core::web::js::GiftAnimationPlayerBridgeNotifier::finished, d.get(),
        &AnimationPlayerPrivate::pageFinished);

    d->watchdog = new QTimer(d.get());
    d->watchdog->setSingleShot(true);
    d->watchdog->setInterval(kGiftWatchdogMs);
    connect(d->watchdog, &QTimer::timeout, d.get(), &AnimationPlayerPrivate::giveUp);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->view);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

AnimationPlayer::~AnimationPlayer() = default;

QString AnimationPlayer::playScript(const AnimationInfo& info)
{
    const QJsonObject message { { QStringLiteral("user_from"), giftParticipantJson(info.from) },
        { QStringLiteral("user_to"), giftParticipantJson(info.to) },
        { QStringLiteral("gift"),
            QJsonObject { { QStringLiteral("image"), giftPageUrlText(info.image) },
                { QStringLiteral("name"), info.name }, { QStringLiteral("action"), QString() } } },
        // Gifts without points come with -1: only a positive number is shown.
        { QStringLiteral("animation"),
            QJsonObject { { QStringLiteral("video"), giftPageUrlText(info.video) },
                { QStringLiteral("points"), info.points > 0 ? info.points : 0 },
                { QStringLiteral("finished_action"), QStringLiteral("QtBridge.finished();") } } },
        { QStringLiteral("text"), info.text } };
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    return QStringLiteral("Animation.play('%1');").arg(ui::widgets::web::singleQuotedScriptText(text));
}

bool AnimationPlayer::play(const AnimationInfo& info)
{
    if (d->playing)
        return false;
    d->info = info;
    d->playing = true;
    ++d->unreported;
    d->watchdog->start();
    d->view->runJavaScript(playScript(info));
    return true;
}

void AnimationPlayer::reset()
{
    d->playing = false;
    d->watchdog->stop();
    d->view->runJavaScript(QStringLiteral("Animation.reset();"));
}

bool AnimationPlayer::isPlaying() const
{
    return d->playing;
}

AnimationInfo AnimationPlayer::currentAnimation() const
{
    return d->info;
}

void AnimationPlayer::setWatchdogInterval(int ms)
{
    d->watchdog->setInterval(ms);
}

void AnimationPlayerControllerPrivate::playNext()
{
    if (!player || !player->isVisible() || player->isPlaying() || queue.isEmpty())
        return;
    player->play(queue.takeFirst());
}

bool AnimationPlayerControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the player's own destruction passes through here.
    if (event->type() == QEvent::Show && watched == player)
        playNext();
    return false;
}

AnimationPlayerController::AnimationPlayerController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<AnimationPlayerControllerPrivate>(this))
{
    d->player = new AnimationPlayer();
    d->player->installEventFilter(d.get());
    connect(d->player, &AnimationPlayer::finished, d.get(), &AnimationPlayerControllerPrivate::playNext);
}

AnimationPlayerController::~AnimationPlayerController()
{
    if (d->player)
        d->player->removeEventFilter(d.get());
}

AnimationPlayer* AnimationPlayerController::player() const
{
    return d->player;
}

void AnimationPlayerController::enqueue(const AnimationInfo& info)
{
    d->queue.append(info);
    if (d->queue.size() > d->maxQueueLength)
        d->queue.removeFirst();
    d->playNext();
}

void AnimationPlayerController::clear()
{
    d->queue.clear();
    if (d->player)
        d->player->reset();
}

int AnimationPlayerController::pendingCount() const
{
    return d->queue.size();
}

} // namespace ui::gifts
