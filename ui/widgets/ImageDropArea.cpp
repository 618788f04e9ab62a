/*
 * Covers its owner with a tinted panel that invites the user to drop an image, and hands the
 * dropped data on through a signal. It lives briefly: a one-second timer closes it unless a drag
 * is over it, and a click or a drop closes it too. Closing also deletes it.
 */
#include "ui/widgets/ImageDropArea.h"
#include "ui/widgets/ImageDropArea_p.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ClickNotifier.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {

// The chat log's dark text colours (its title and body text).
const QColor kDropAreaTitleColour(26, 29, 31, 255);
const QColor kDropAreaSubtitleColour(26, 29, 31, 229);

// The parent owns the returned text, so callers need not delete it.
diduda::PlainText* makeDropAreaText(int pixelSize, const QColor& colour, QWidget* parent)
{
    auto* text = new diduda::PlainText(parent);
    text->setFont(robotoNormalFontPx(helpers::dpiScaledX(pixelSize)));
    text->setTextColor(colour);
    return text;
}

} // namespace

ImageDropArea::ImageDropArea(const QString& recipientName, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ImageDropAreaPrivate>(this))
{
    setAcceptDrops(true);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // The widget must be created with new, and holders of a pointer to it must expect it to vanish
    // after any close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);

    d->recipientName = recipientName;
    d->title = makeDropAreaText(24, kDropAreaTitleColour, this);
    d->subtitle = makeDropAreaText(22, kDropAreaSubtitleColour, this);

    // Margins are a tenth of the parent's width and a twentieth of its height, taken once: a 1000
    // x 600 parent gives 100 and 30 before scaling. Without a parent the size is -1 x -1, and both
    // round to 0.
    const QSize area = parent ? parent->size() : QSize();
    const int side = helpers::dpiScaledX(int(area.width() * 0.1));
    const int top = helpers::dpiScaledY(int(area.height() * 0.05));
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(side, top, side, top);
    d->layout->setSpacing(helpers::dpiScaledY(10));
    d->layout->addStretch();
    d->layout->addWidget(d->title, 0, Qt::AlignHCenter);
    d->layout->addWidget(d->subtitle, 0, Qt::AlignHCenter);
    d->layout->addStretch();
    // Needs the recipient's name and both text widgets, so it comes after they are set.
    d->setTexts();

    auto* clicks = new ClickNotifier(this);
    connect(clicks, &ClickNotifier::clicked, this, &QWidget::close);
    d->closeTimer = new QTimer(this);
    d->closeTimer->setObjectName(QStringLiteral("ImageDropArea_CloseTimer"));
    d->closeTimer->setInterval(1000);
    connect(d->closeTimer, &QTimer::timeout, this, &QWidget::close);
    // Runs from the start, so the panel also goes away when no drag ever enters it.
    d->closeTimer->start();
}

ImageDropArea::~ImageDropArea() = default;

void ImageDropAreaPrivate::setTexts()
{
    title->setText(QCoreApplication::translate("General", "Drop image here"));
    subtitle->setText(QCoreApplication::translate("General", "To send a message to %1").arg(recipientName));
}

void ImageDropArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), QColor(24, 148, 210, 100));
    painter.setBrush(QColor(241, 243, 245));
    // Uses the layout's own margins, so the card always surrounds the texts and the tint remains
    // visible around it.
    painter.drawRoundedRect(rect().marginsRemoved(d->layout->contentsMargins()), helpers::dpiScaledX(10),
        helpers::dpiScaledY(10));
    painter.end();
    QWidget::paintEvent(event);
}

void ImageDropArea::dragEnterEvent(QDragEnterEvent* event)
{
    d->closeTimer->stop();
    event->acceptProposedAction();
}

void ImageDropArea::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void ImageDropArea::dragLeaveEvent(QDragLeaveEvent*)
{
    // Starts a full second again, which gives the user time to bring the drag back.
    d->closeTimer->start();
}

void ImageDropArea::dropEvent(QDropEvent* event)
{
    // The event owns the mime data, so receivers must read or copy it during the signal and not
    // keep the pointer.
    emit dropped(event->mimeData());
    event->acceptProposedAction();
    close();
}

void ImageDropArea::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->setTexts();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
