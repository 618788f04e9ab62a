/*
 * Shows the waiting page: an animation, one line of text and a retry button over a painted
 * background. buildRotation() fills a list of messages and showNextMessage() takes one line from
 * it per call; the caller decides when, as no timer here advances it. The background is drawn in
 * paintEvent() when needed and shared between pages through a program-wide cache. Hiding or
 * destroying a page gives up its share, and the cache drops a picture that no page holds. A
 * language change renews the button label and the list, but not the line already on screen.
 */
#include "ui/auth/AuthPageLoginLoading.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/display/Fonts.h"
#include "duzi/base/FreedPages.h"
#include "ui/auth/AuthPageLoginLoading_p.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace ui::auth {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

// Every shuffle draws a new seed, so two pages never wait with the same order.
void shuffleMessages(QStringList& messages)
{
    std::random_device source;
    std::mt19937 generator(source());
    std::shuffle(messages.begin(), messages.end(), generator);
}

} // namespace

AuthPageLoginLoadingPrivate::AuthPageLoginLoadingPrivate(AuthPageLoginLoading* q)
    : q(q)
{
}

// Translates while filling the list, so the entries stay in the language of that moment and have
// to be rebuilt after a change. The result is 21 lines: 20 shuffled ones behind the connecting
// line.
void AuthPageLoginLoadingPrivate::buildRotation()
{
    messages.clear();
    messageIndex = 0;
    static const char* const waiting[] = { QT_TRANSLATE_NOOP("General", "Cleaning off the cobwebs..."),
        QT_TRANSLATE_NOOP("General", "The bits are flowing slowly today..."),
        QT_TRANSLATE_NOOP("General", "Making sure all the i's have dots..."),
        QT_TRANSLATE_NOOP("General", "Adjusting flux capacitor..."),
        QT_TRANSLATE_NOOP("General", "I swear it's almost done..."),
        QT_TRANSLATE_NOOP("General", "Spinning the hamster\u2026"),
        QT_TRANSLATE_NOOP("General", "I didn't know paint dried so quickly..."),
        QT_TRANSLATE_NOOP("General", "Listening for the sound of one hand clapping..."),
        QT_TRANSLATE_NOOP("General", "Doing the heavy lifting..."),
        QT_TRANSLATE_NOOP("General", "Feeding unicorns..."),
        QT_TRANSLATE_NOOP("General", "Running with scissors..."),
        QT_TRANSLATE_NOOP("General", "How about this weather, eh..."),
        QT_TRANSLATE_NOOP("General", "Feel free to spin in your chair..."),
        QT_TRANSLATE_NOOP("General", "Please wait... Consulting the manual..."),
        QT_TRANSLATE_NOOP("General", "Twiddling thumbs..."),
        QT_TRANSLATE_NOOP("General", "Granting wishes..."),
        QT_TRANSLATE_NOOP("General", "Spinning the wheel of fortune..."),
        QT_TRANSLATE_NOOP("General", "Counting backwards from Infinity..."),
        QT_TRANSLATE_NOOP("General", "My other loading screen is much faster..."),
        QT_TRANSLATE_NOOP("General", "Generating witty dialog...") };
    for (const char* text : waiting)
        messages.append(QCoreApplication::translate("General", text));
    shuffleMessages(messages);
    // Added after the shuffle so that it comes first in the first round. When showNextMessage()
    // reshuffles at the end of a round, this line is mixed in with the rest.
    messages.prepend(QCoreApplication::translate("General", "Connecting to Brevont..."));
}

// Covers the button only. The waiting messages are translated in buildRotation(), so a language
// change has to call both.
void AuthPageLoginLoadingPrivate::retranslate()
{
    retryButton->setText(QCoreApplication::translate("General", "Retry Now"));
}

namespace {

// One picture per size for the whole program: every connecting page shown paints the same one.
QHash<QString, QPixmap>& renderedLoadingBackgrounds()
{
    static QHash<QString, QPixmap> rendered;
    // A QPixmap must not outlive the application object, but a static hash would. The routine
    // empties the hash when the application object is destroyed, and the static flag makes sure
    // that it is registered once.
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { rendered.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit)
    return rendered;
}

} // namespace

void AuthPageLoginLoadingPrivate::releaseBackground()
{
    // A full-window picture is too much to keep for a page nobody sees; the next paint draws it
    // again. Kept while another shown page paints the same one.
    background = QPixmap();
    // This page's own reference has to be gone before the loop, or its picture would still count
    // as used and stay in the cache.
    auto& rendered = renderedLoadingBackgrounds();
    for (auto it = rendered.begin(); it != rendered.end();) {
        // True when the cache holds the last reference. With pages A and B showing one picture,
        // hiding A leaves B's reference and the entry stays; hiding B then leaves only the cache,
        // and the entry is erased.
        if (it->isDetached())
            it = rendered.erase(it);
        else
            ++it;
    }
}

// Sets background for the current size, from the cache if it is there and by drawing it otherwise.
// An empty size gives a null pixmap and adds nothing to the cache.
void AuthPageLoginLoadingPrivate::renderBackground()
{
    const QSize size = q->size();
    if (size.isEmpty()) {
        background = QPixmap();
        return;
    }
    auto& rendered = renderedLoadingBackgrounds();
    // A page of 700 by 500 at ratio 1 gets the key "700x500@1". The ratio is part of the key, so
    // screens of different scale do not share an entry.
    const QString key
        = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(q->devicePixelRatioF());
    auto found = rendered.constFind(key);
    if (found != rendered.constEnd()) {
        // QPixmap is implicitly shared: this copies no pixels but adds the reference that
        // releaseBackground() looks for.
        background = *found;
        return;
    }
    background = QPixmap(size);
    background.fill(Qt::transparent);
    QPainter painter(&background);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, size.height()));
    gradient.setColorAt(0, QColor("#1895D2"));
    gradient.setColorAt(1, QColor("#116C99"));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    QSvgRenderer confetti(QStringLiteral(":/resources/images/common/confetti.svg"));
    // Stretches the confetti over the whole page instead of leaving bars at the sides. If the
    // picture cannot be loaded, the gradient remains alone.
    confetti.setAspectRatioMode(Qt::IgnoreAspectRatio);
    if (confetti.isValid())
        confetti.render(&painter, QRectF(QPointF(0, 0), size));
    // Painting ends before the picture is shared with the cache below.
    painter.end();
    // The window has one size; a resized page does not make the cache grow.
    if (rendered.size() >= 2)
        rendered.clear();
    // Follows the clearing above, so the cache holds two pictures at most: a third size empties it
    // and is then stored alone. Pages still showing a cleared picture keep it alive through their
    // own reference.
    rendered.insert(key, background);
}

AuthPageLoginLoading::AuthPageLoginLoading(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageLoginLoadingPrivate>(this))
{
    d->animation = new diduda::animation::AnimationPlayer(ui::helpers::dpiScaledSize(QSize(90, 90)), this);

    d->retryButton = new diduda::FlatButton(this);
    d->retryButton->setFocusPolicy(Qt::TabFocus);
    d->retryButton->setFont(robotoBoldFontPx(dpiScaledY(14)));
    d->retryButton->setFixedHeight(dpiScaledY(36));
    d->retryButton->setTextContentsMargins(ui::helpers::dpiScaledMargins(QMargins(15, 0, 14, 0)));
    d->retryButton->setBorderVisible(true);
    d->retryButton->setBorderWidth(dpiScaledX(2));
    d->retryButton->setBorderRadius(dpiScaledX(5));
    d->retryButton->setBackgroundColors(helpers::authOutlineButtonBackgroundColors());
    d->retryButton->setTextColors(helpers::authOutlineButtonTextColors());
    // The border takes the text's colours, so the two change together from state to state.
    d->retryButton->setBorderColors(helpers::authOutlineButtonTextColors());
    d->retryButton->setAnimationDuration(0);
    d->retryButton->setCursor(Qt::PointingHandCursor);
    // The accessible name and description are fixed English strings; retranslate() does not touch
    // them.
    d->retryButton->setAccessibleName(QStringLiteral("Retry Now (Button)"));
    d->retryButton->setAccessibleDescription(QStringLiteral("Retry Now (Button)"));
    connect(d->retryButton, &diduda::FlatButton::clicked, this, &AuthPageLoginLoading::retryRequested);

    d->messageText = new diduda::PlainText(this);
    d->messageText->setFont(robotoNormalFontPx(dpiScaledY(15)));
    d->messageText->setTextColor(Qt::white);
    d->messageText->setAlignment(Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, dpiScaledY(174), 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->animation, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(11));
    layout->addWidget(d->messageText, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(16));
    layout->addWidget(d->retryButton, 0, Qt::AlignHCenter);
    layout->addStretch();

    d->retranslate();
    // Only prepares the list. The message label gets its first text from showNextMessage() or
    // showConnectionTrouble().
    d->buildRotation();
}

// Once ~QWidget() runs, this class's hideEvent() can no longer be reached, so a page deleted while
// shown gives up its picture here.
AuthPageLoginLoading::~AuthPageLoginLoading()
{
    d->releaseBackground();
}

// Shows the line at messageIndex and then moves on, so the index names the next line. With 21
// lines, the call at index 20 shows the last one, reshuffles the list and returns to 0.
void AuthPageLoginLoading::showNextMessage()
{
    if (d->messages.isEmpty())
        return;
    d->messageText->setText(d->messages.at(d->messageIndex));
    if (d->messageIndex + 1 >= d->messages.size()) {
        shuffleMessages(d->messages);
        d->messageIndex = 0;
    } else {
        ++d->messageIndex;
    }
}

// Leaves the line on screen as it is; the connecting line appears at the next showNextMessage().
void AuthPageLoginLoading::resetMessages()
{
    d->buildRotation();
}

// Replaces the text without touching messageIndex, so the rotation later goes on where it stopped.
void AuthPageLoginLoading::showConnectionTrouble()
{
    d->messageText->setText(
        QCoreApplication::translate("General", "Having trouble connecting to Brevont..."));
}

// Nothing in the constructor hides the button, so it appears with the page until the caller passes
// false.
void AuthPageLoginLoading::setRetryVisible(bool visible)
{
    d->retryButton->setVisible(visible);
}

void AuthPageLoginLoading::setAnimation(std::shared_ptr<diduda::animation::Animation> animation)
{
    d->animation->setAnimation(std::move(animation));
}

void AuthPageLoginLoading::start()
{
    d->animation->setCurrentFrame(0);
    d->animation->show();
    d->animation->update();
}

void AuthPageLoginLoading::paintEvent(QPaintEvent*)
{
    // Drawn when first painted at a size: a page that stays hidden draws nothing.
    if (d->background.size() != size())
        d->renderBackground();
    QPainter painter(this);
    painter.drawPixmap(rect(), d->background);
}

void AuthPageLoginLoading::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Comes before the pages are handed back, so that the picture's memory is already free by
    // then.
    d->releaseBackground();
    // The picture and the animation's frames (megabytes) leave holes between what stays.
    duzi::base::handBackFreedPages();
}

// Only asks for a repaint. The picture is made in paintEvent(), so several resizes before the next
// paint cost one drawing.
void AuthPageLoginLoading::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void AuthPageLoginLoading::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        // Also starts the rotation over, with the connecting line as the next one.
        d->buildRotation();
    }
    QWidget::changeEvent(event);
}

} // namespace ui::auth
