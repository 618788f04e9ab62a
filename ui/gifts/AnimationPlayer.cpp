#include "ui/gifts/AnimationPlayer.h"
#include "ui/gifts/AnimationPlayer_p.h"

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "diduda/animation/AnimationPlayer.h"
#include "domain/PictureSize.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Fonts.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QUrlQuery>

namespace ui::gifts {

namespace {

// The card: its size, inner spacing and colours.
constexpr int kCardWidth = 266;
constexpr int kCardHeight = 338;
constexpr int kCardPaddingTop = 29;
constexpr int kCardPaddingSide = 23;
constexpr int kPictureSide = 220;
constexpr int kShowDurationMs = 5000;
constexpr int kPictureHeight = 150;

QString nameColor(const QColor& color)
{
    return (color.isValid() ? color : QColor(Qt::black)).name();
}

QString nicknameMarkup(const AnimationParticipant& who)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>")
        .arg(nameColor(who.color), who.nickname.toHtmlEscaped());
}

// The template's line breaks are not shown; names are escaped before they go in.
QString messageMarkup(const AnimationInfo& info)
{
    QString text = info.text;
    text.replace(QStringLiteral("<br>"), QString());
    text = text.toHtmlEscaped();
    text.replace(QStringLiteral("%%user_from%%"), nicknameMarkup(info.from));
    text.replace(QStringLiteral("%%user_to%%"), nicknameMarkup(info.to));
    text.replace(QStringLiteral("%%gift%%"),
        QStringLiteral("<span style=\"color:#54b7fe\">%1</span>").arg(info.name.toHtmlEscaped()));
    return text;
}

// Where the gift's picture or animation goes on the card.
QRect pictureRect(const QSize& area)
{
    const QRect card(
        (area.width() - kCardWidth) / 2, (area.height() - kCardHeight) / 2, kCardWidth, kCardHeight);
    return QRect(card.left() + kCardPaddingSide, card.top() + kCardPaddingTop, kPictureSide, kPictureHeight);
}

} // namespace

void AnimationPlayerPrivate::requestAnimation()
{
    bool ok = false;
    const int giftId = QUrlQuery(info.video).queryItemValue(QStringLiteral("giftId")).toInt(&ok);
    core::Core* core = core::Core::instance();
    core::gifts::Listener* listener = core ? core->giftsListener() : nullptr;
    if (!ok || giftId <= 0 || !listener)
        return;
    const int play = played;
    const QSize size(kPictureHeight, kPictureHeight);
    listener->requestAnimation(giftId, brevont::domain::pictureSizeForWidth(size))
        ->subscribe(q, [this, play, size](core::gifts::Listener::AnimationReply* reply) {
            if (!reply->hasValue() || !reply->value() || play != played || !playing)
                return;
            if (!animation)
                animation = new diduda::animation::AnimationPlayer(size, q);
            const QRect place = pictureRect(q->size());
            animation->move(place.center() - QPoint(size.width() / 2, size.height() / 2));
            animation->setAnimation(reply->value());
            animation->show();
            q->update();
        });
}

void AnimationPlayerPrivate::stopAnimation()
{
    if (animation)
        animation->hide();
}

AnimationPlayer::AnimationPlayer(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AnimationPlayerPrivate>())
{
    d->q = this;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    d->timer = new QTimer(this);
    d->timer->setSingleShot(true);
    d->timer->setInterval(kShowDurationMs);
    connect(d->timer, &QTimer::timeout, this, [this] {
        d->playing = false;
        d->stopAnimation();
        update();
        emit finished();
    });
}

AnimationPlayer::~AnimationPlayer() = default;

bool AnimationPlayer::play(const AnimationInfo& info)
{
    if (d->playing)
        return false;
    d->info = info;
    QTextDocument document;
    document.setHtml(messageMarkup(info));
    d->shownText = document.toPlainText();
    d->playing = true;
    ++d->played;
    d->timer->start();
    d->requestAnimation();
    update();
    return true;
}

void AnimationPlayer::reset()
{
    d->timer->stop();
    d->playing = false;
    d->stopAnimation();
    update();
}

bool AnimationPlayer::isPlaying() const
{
    return d->playing;
}

AnimationInfo AnimationPlayer::currentAnimation() const
{
    return d->info;
}

QString AnimationPlayer::shownText() const
{
    return d->shownText;
}

int AnimationPlayer::showDurationMs()
{
    return kShowDurationMs;
}

void AnimationPlayer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (d->animation) {
        const QRect place = pictureRect(size());
        d->animation->move(place.center() - QPoint(d->animation->width() / 2, d->animation->height() / 2));
    }
}

void AnimationPlayer::paintEvent(QPaintEvent*)
{
    if (!d->playing)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, 89));
    const QRect card((width() - kCardWidth) / 2, (height() - kCardHeight) / 2, kCardWidth, kCardHeight);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 7, 7);
    painter.fillPath(cardPath, Qt::white);

    // The gift's place: its animation once it has come, its name until then.
    const QRect picture = pictureRect(size());
    QPainterPath picturePath;
    picturePath.addRoundedRect(picture, 7, 7);
    painter.fillPath(picturePath, QColor(0xf2, 0xf6, 0xfa));
    if (!d->animation || d->animation->isHidden()) {
        painter.setPen(QColor(0x54, 0xb7, 0xfe));
        painter.setFont(robotoBoldFontPx(22));
        painter.drawText(picture.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, d->info.name);
    }

    int top = picture.bottom() + 12;
    if (d->info.points > 0) {
        painter.setPen(QColor(0x20, 0x99, 0xd4));
        QFont points = robotoBoldFontPx(46);
        points.setWeight(QFont::Black);
        painter.setFont(points);
        const QRect line(card.left(), top, card.width(), 54);
        painter.drawText(line, Qt::AlignCenter, QStringLiteral("+%1 XP").arg(d->info.points));
        top += 54;
    }
    QTextDocument message;
    message.setDefaultFont(robotoNormalFontPx(14));
    message.setDefaultStyleSheet(QStringLiteral("body { color: #454545; }"));
    message.setHtml(
        QStringLiteral("<body><div align=\"center\">%1</div></body>").arg(messageMarkup(d->info)));
    message.setTextWidth(kPictureSide);
    painter.translate(card.left() + kCardPaddingSide, top + 6);
    message.drawContents(&painter);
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
