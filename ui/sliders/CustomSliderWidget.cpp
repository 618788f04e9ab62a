/*
 * Draws a notification card with a sender picture, a message and a close button, plus either a
 * title or a large picture. Message text is turned into escaped HTML with emoji pictures before it
 * reaches the label. Later messages pass through setMessage(), which stores the raw text and shows
 * it at once or through a timer, so quick changes do not rebuild the HTML each time. Reading the
 * text back first shows a message that is still waiting.
 */
#include "ui/sliders/CustomSliderWidget.h"
#include "ui/sliders/CustomSliderWidget_p.h"

#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"
#include "duzi/utils/TextUtils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace ui::sliders {

namespace {

// A card on screen takes a new message at most this often; a quicker one waits, the latest wins.
constexpr int kSliderMessageRefreshMs = 500;

// Looked up at each call, so it follows the current language. The constructor recognises the
// notice by comparing with this very text.
QString incomingStickerText()
{
    return QCoreApplication::translate("InstantMessage", "Incoming Sticker");
}

} // namespace

// Emoticons are replaced before escaping, as a "<" inside one would otherwise already read "&lt;".
// Escaping comes before the parser adds its markup: a typed "<b>" shows as those characters, while
// the emoji images stay real tags. The label takes rich text, so the path without a factory
// escapes too.
QString sliderMessageHtml(const QString& message)
{
    using namespace duzi::parser;
    ParserFactory* factory = parserFactory();
    if (!factory)
        return duzi::utils::displayedText(message).toHtmlEscaped();
    // Typed emoticons by the chat log's rule, so a card and the line it announces agree: one whose
    // first occurrence stands alone (the ":/" of "file:///" does not).
    const QString html = duzi::utils::displayedText(asciiEmoticonsToEmoji(message)).toHtmlEscaped();
    ParseOptions pictures;
    pictures.replacers[Link] = NothingReplacer();
    pictures.arguments[Emoji] = { true, dpiScaledX(20), dpiScaledX(20) };
    return factory->parser({ Link, Typography, Emoji })->parse(html, pictures)->render();
}

// A non-null large picture selects the tall layout: no title, even if one is given, and a narrow
// wrapped message. Unscaled, that message ends at 82 + 173 = 255, the large picture spans 268 to
// 349, and the close button starts at 357.
CustomSliderWidget::CustomSliderWidget(
    const QString& title, const QString& message, const QPixmap& picture, const QPixmap& largePicture)
    : d(std::make_unique<CustomSliderWidgetPrivate>())
{
    d->q = this;
    d->hasPicture = !largePicture.isNull();
    setObjectName(QStringLiteral("CustomSliderWidget"));
    setFixedSize(dpiScaledX(382), dpiScaledY(d->hasPicture ? 107 : 70));

    d->senderPicture = new QLabel(this);
    d->senderPicture->setObjectName(QStringLiteral("CustomSliderWidget_Picture"));
    d->senderPicture->setFixedSize(dpiScaledSize(QSize(44, 44)));
    d->senderPicture->move(dpiScaledPoint(d->hasPicture ? QPoint(25, 31) : QPoint(25, 13)));
    d->senderPicture->setPixmap(picture);

    if (!title.isEmpty() && !d->hasPicture) {
        d->title = new QLabel(this);
        d->title->setObjectName(QStringLiteral("CustomSliderWidget_Title"));
        // Names of rooms and people: never markup.
        d->title->setTextFormat(Qt::PlainText);
        d->title->setFixedHeight(dpiScaledY(16));
        d->title->move(dpiScaledPoint(QPoint(82, 18)));
        d->title->setFont(robotoNormalFontPt(10));
        QPalette palette = d->title->palette();
        palette.setColor(QPalette::WindowText, blackAlpha180());
        d->title->setPalette(palette);
        d->title->setText(duzi::utils::displayedText(title));
        d->title->setFixedWidth(dpiScaledX(285));
    }

    d->message = new diduda::PlainText(this);
    d->message->setObjectName(QStringLiteral("CustomSliderWidget_Message"));
    d->message->setTextFormat(Qt::RichText);
    d->message->setFixedHeight(dpiScaledY(32));
    d->message->move(dpiScaledPoint(d->hasPicture ? QPoint(82, 37) : QPoint(82, 36)));
    d->message->setFont(robotoLightFontPt(10));
    d->message->setTextColor(blackAlpha180());
    if (d->hasPicture) {
        d->message->setFixedWidth(dpiScaledX(173));
        d->message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        d->message->setWordWrap(true);
    } else {
        d->message->setFixedWidth(dpiScaledX(285));
        // Remembered for changeEvent(), as the notice is the one message the card can translate by
        // itself.
        d->incomingSticker = message == incomingStickerText();
    }
    // The raw text is kept, not the HTML, so setMessage() can compare messages without parsing.
    d->source = message;
    d->message->setText(sliderMessageHtml(message));
    // The first text counts as shown now, so a message arriving right after construction has to
    // wait as well.
    d->shownAt.start();
    d->showLater.setSingleShot(true);
    connect(&d->showLater, &QTimer::timeout, this, [this] { d->showSource(); });

    if (d->hasPicture) {
        d->sentPicture = new QLabel(this);
        d->sentPicture->setObjectName(QStringLiteral("CustomSliderWidget_SentPicture"));
        const QSize size = dpiScaledSize(QSize(81, 81));
        d->sentPicture->setFixedSize(size);
        d->sentPicture->move(dpiScaledPoint(QPoint(268, 13)));
        // Stretched to the square whatever its shape: a 200 by 100 picture loses its proportions
        // but leaves no empty edge.
        d->sentPicture->setPixmap(largePicture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/cross-icon"), this);
    d->closeButton->setObjectName(QStringLiteral("CustomSliderWidget_CloseButton"));
    d->closeButton->setFixedSize(dpiScaledSize(QSize(20, 20)));
    d->closeButton->setIconSize(d->closeButton->imageSize());
    connect(d->closeButton, &diduda::IconedButton::clicked, this, &QWidget::close);
    // Runs on the next pass of the event loop and uses the width the card has by then. With the
    // card as context, the call is dropped if the card is destroyed first.
    QTimer::singleShot(0, this,
        [this] { d->closeButton->move(width() - d->closeButton->width() - dpiScaledX(5), dpiScaledY(5)); });
}

CustomSliderWidget::~CustomSliderWidget() = default;

// Stopping the timer prevents a second rendering of the same text when the call does not come from
// the timer. Restarting the clock opens a new waiting period.
void CustomSliderWidgetPrivate::showSource()
{
    showLater.stop();
    message->setText(sliderMessageHtml(source));
    shownAt.start();
}

// With a text shown at 0 ms, a message at 200 ms starts the timer for 300 ms; another at 350 ms
// replaces just the stored source, and at 500 ms that latest one appears. A message equal to the
// stored one is ignored, even while it waits.
void CustomSliderWidget::setMessage(const QString& message)
{
    if (message == d->source)
        return;
    d->source = message;
    const qint64 since = d->shownAt.elapsed();
    if (since >= kSliderMessageRefreshMs)
        d->showSource();
    else if (!d->showLater.isActive())
        d->showLater.start(int(kSliderMessageRefreshMs - since));
}

// Shows a waiting message ahead of its time, so the result matches the last setMessage(). It can
// do so although const, because the change happens behind the d pointer.
QString CustomSliderWidget::messageText() const
{
    if (d->showLater.isActive())
        d->showSource();
    return d->message->text();
}

void CustomSliderWidget::paintEvent(QPaintEvent*)
{
    // Computed at the first paint and shared by later cards. Unscaled, a 382 wide card gets 12 of
    // blue and 370 of white, so the whole area is covered.
    static const int stripeWidth = dpiScaledX(12);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, stripeWidth, height()), QColor(QStringLiteral("#5ebaf9")));
    painter.fillRect(QRect(stripeWidth, 0, width() - stripeWidth, height()), Qt::white);
}

// Cards with other messages keep their text, as there is no translation for it here.
void CustomSliderWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && d->incomingSticker) {
        d->message->setTextFormat(Qt::PlainText);
        d->message->setText(incomingStickerText());
    }
    duzi::toasts::BaseCustomNotificationWidget::changeEvent(event);
}

} // namespace ui::sliders
