/*
 * Builds the link card under a message and the site icon inside it. The icon draws a placeholder
 * when it is resized, asks a shared repository for the picture, and takes an answer if address and
 * size still match. The card's text setters show a line when it has text and hide it otherwise.
 * The description is written into its label's document by fillDescription and then given a height
 * by fitDescription. calculateSize adds up the same metrics and fills a document of its own
 * through the same fillDescription, so a row can be measured without a card.
 */
#include "ui/chatlog/UrlPreviewWidget.h"
#include "ui/chatlog/UrlPreviewWidget_p.h"

#include "core/Core.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "domain/image/FaviconRepository.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ClickNotifier.h"
#include "ui/widgets/PixmapWidget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;

namespace {

// Bar and text share one base colour and differ in opacity: 17 of 255 is about 7 percent, 229 of
// 255 about 90 percent.
const QColor previewBarColor(26, 29, 31, 17);
const QColor previewTextColor(26, 29, 31, 229);
const QColor previewLinkColor("#1895D2");

} // namespace

// ---- FaviconWidget

FaviconWidgetPrivate::FaviconWidgetPrivate(FaviconWidget* q)
    : q(q)
{
}

// Called after a new address and after a resize, because either may come first. Nothing is asked
// until there are a repository, an address and a size that is not empty.
void FaviconWidgetPrivate::request()
{
    if (repository && !url.isEmpty() && q->size().isValid() && !q->size().isEmpty())
        repository->requestFavicon(url, q->size());
}

void FaviconWidgetPrivate::onPixmapReady(const QString& answeredUrl, const QPixmap& pixmap)
{
    // The repository is shared, so answers for other widgets arrive here too, as may a late one
    // for an earlier address or size. The pixmap is compared in widget units: at a pixel ratio of
    // 2, one of 32 x 32 pixels fits an icon of 16 x 16.
    if (answeredUrl != url || ui::helpers::fromDevicePixels(pixmap.size()) != image->size())
        return;
    image->setPixmap(pixmap);
}

FaviconWidget::FaviconWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<FaviconWidgetPrivate>(this))
{
    // Without a core instance the repository stays null and the widget keeps showing its
    // placeholder.
    if (core::Core* core = core::Core::instance())
        d->repository = core->faviconRepository();
    d->image = new ui::widgets::PixmapWidget(this);
    if (d->repository) {
        connect(d->repository.get(), &brevont::domain::image::FaviconRepository::pixmapReady, d.get(),
            &FaviconWidgetPrivate::onPixmapReady);
    }
}

FaviconWidget::~FaviconWidget() = default;

void FaviconWidget::setUrl(const QString& url)
{
    // The same address again keeps the picture already shown and sends no second request.
    if (url == d->url)
        return;
    d->url = url;
    // The placeholder goes in first, so the previous site's icon does not stand beside the new
    // address while the request is under way. It is null until the first resize to a size that is
    // not empty.
    if (!d->placeholder.isNull())
        d->image->setPixmap(d->placeholder);
    d->request();
}

void FaviconWidget::clear()
{
    // With the address gone, an answer still under way for it no longer matches in onPixmapReady.
    d->url.clear();
    if (!d->placeholder.isNull())
        d->image->setPixmap(d->placeholder);
}

void FaviconWidget::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    d->image->setFixedSize(size);
    if (!size.isEmpty()) {
        const double ratio = ui::helpers::devicePixelRatio();
        d->placeholder = QPixmap(ui::helpers::toDevicePixels(size));
        // From here on the painter works in widget units, so the rectangle below can use the plain
        // size and still cover all device pixels.
        d->placeholder.setDevicePixelRatio(ratio);
        // A new pixmap starts with undefined content, and the corners outside the rounded shape
        // have to be clear.
        d->placeholder.fill(Qt::transparent);
        QPainter painter(&d->placeholder);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(previewBarColor);
        // A quarter of the shorter side: an icon of 16 x 16 gets a radius of 4.
        const qreal radius = std::min(size.width(), size.height()) * 0.25;
        painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius, Qt::AbsoluteSize);
    }
    // A picture fetched for the old size is replaced by the placeholder until the request below is
    // answered. The image size is set once more after the pixmap, since onPixmapReady compares
    // answers with it.
    d->image->setPixmap(d->placeholder);
    d->image->setFixedSize(size);
    d->request();
    QWidget::resizeEvent(event);
}

// ---- UrlPreviewWidget

UrlPreviewWidgetPrivate::UrlPreviewWidgetPrivate(UrlPreviewWidget* q, FontScale scale)
    : q(q)
    , fontScale(scale)
{
}

// Used for both the label and the measuring in calculateSize; a change here reaches both, which
// keeps their heights equal. The block format is set on the empty block that clear leaves, before
// text goes in. The line height is a minimum, so a line with a taller picture can still grow.
void UrlPreviewWidgetPrivate::fillDescription(QTextDocument* document, const QString& text, FontScale scale)
{
    document->clear();
    QTextBlockFormat block;
    block.setLayoutDirection(Qt::LeftToRight);
    block.setLineHeight(metrics::previewDescriptionLineHeight(scale), QTextBlockFormat::MinimumHeight);
    QTextCursor(document).setBlockFormat(block);
    insertPlainText(document, text, ui::chatlog::LinkPreviewText, previewTextColor, scale);
    insertEmojiImages(document);
    sealOthersText(document);
}

// For a changed text or scale. A changed width needs fitDescription alone, as the document's
// content stays the same.
void UrlPreviewWidgetPrivate::rebuildDescription()
{
    fillDescription(description->document(), descriptionText, fontScale);
    fitDescription();
}

// The text gets the card's width less the gap of 12 and the bar of 4, so a card 316 wide leaves
// 300 before screen scaling. The height depends on how the text wraps at that width, so this has
// to run again after each change of width.
void UrlPreviewWidgetPrivate::fitDescription()
{
    // Laid out here at the width the layout gives the text, which a hidden label has not seen yet.
    description->document()->setTextWidth(q->width() - dpiScaledX(12) - dpiScaledX(4));
    description->setFixedHeight(description->document()->size().toSize().height());
}

UrlPreviewWidget::UrlPreviewWidget(FontScale scale, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<UrlPreviewWidgetPrivate>(this, scale))
{
    d->bar = new diduda::Separator(this);
    d->bar->setFixedWidth(dpiScaledX(4));
    d->bar->setColor(previewBarColor);
    d->bar->setRadius(dpiScaledX(2));

    d->favicon = new FaviconWidget(this);
    d->favicon->setFixedSize(metrics::previewFaviconSize(scale));

    d->title = new diduda::PlainText(this);
    d->title->setTextFormat(Qt::PlainText);
    d->title->setFixedHeight(metrics::previewSiteNameHeight(scale));
    d->title->setFont(ui::chatlog::chatFont(ui::chatlog::LinkPreviewTitle, scale));
    d->title->setAlignment(Qt::AlignVCenter);
    d->title->setTextColor(previewTextColor);

    d->link = new diduda::PlainText(this);
    d->link->setTextFormat(Qt::PlainText);
    d->link->setFixedHeight(metrics::previewTitleHeight(scale));
    d->link->setFont(ui::chatlog::chatFont(ui::chatlog::LinkPreviewTitle, scale));
    d->link->setTextColor(previewLinkColor);
    d->link->setCursor(Qt::PointingHandCursor);

    d->description = new ChatlogMessageLabel(this);

    auto* firstLine = new QHBoxLayout;
    firstLine->setContentsMargins(0, 0, 0, 0);
    firstLine->setSpacing(dpiScaledX(8));
    firstLine->addWidget(d->favicon);
    firstLine->addWidget(d->title);

    d->column = new QVBoxLayout;
    d->column->setContentsMargins(0, 0, 0, 0);
    d->column->setSpacing(metrics::previewSpacing(scale));
    d->column->addLayout(firstLine);
    d->column->addWidget(d->link);
    d->column->addWidget(d->description);

    d->card = new QHBoxLayout(this);
    d->card->setSpacing(dpiScaledX(12));
    d->card->setContentsMargins(0, metrics::previewTopMargin(scale), 0, 0);
    d->card->addWidget(d->bar);
    d->card->addLayout(d->column);

    // Hidden until they get a text, like after setTitle("") and the others.
    d->favicon->hide();
    d->title->hide();
    d->link->hide();
    d->description->hide();

    auto* clicks = new ui::widgets::ClickNotifier(d->link);
    // The address is read at the time of the click, so a later setUrl needs no new connection.
    connect(clicks, &ui::widgets::ClickNotifier::clicked, this, [this] { emit linkClicked(d->url); });
}

UrlPreviewWidget::~UrlPreviewWidget() = default;

void UrlPreviewWidget::setUrl(const QUrl& url)
{
    // Stored for linkClicked; the visible text comes separately through setLinkText.
    d->url = url;
}

void UrlPreviewWidget::setFaviconUrl(const QString& url)
{
    if (url.isEmpty()) {
        d->favicon->hide();
        d->favicon->clear();
    } else {
        d->favicon->show();
        d->favicon->setUrl(url);
    }
}

void UrlPreviewWidget::setTitle(const QString& text)
{
    d->title->setText(text);
    d->title->setVisible(!text.isEmpty());
}

void UrlPreviewWidget::setLinkText(const QString& text)
{
    d->link->setText(text);
    d->link->setVisible(!text.isEmpty());
}

void UrlPreviewWidget::setDescription(const QString& text)
{
    // Kept as plain text because a scale change fills the document again from it.
    d->descriptionText = text;
    d->description->setVisible(!text.isEmpty());
    d->rebuildDescription();
}

void UrlPreviewWidget::setFontScale(FontScale scale)
{
    if (scale == d->fontScale)
        return;
    // Stored before rebuildDescription runs, which reads the scale from here.
    d->fontScale = scale;
    d->column->setSpacing(metrics::previewSpacing(scale));
    d->card->setContentsMargins(0, metrics::previewTopMargin(scale), 0, 0);
    d->rebuildDescription();
    d->link->setFixedHeight(metrics::previewTitleHeight(scale));
    d->link->setFont(ui::chatlog::chatFont(ui::chatlog::LinkPreviewTitle, scale));
    d->title->setFixedHeight(metrics::previewSiteNameHeight(scale));
    d->title->setFont(ui::chatlog::chatFont(ui::chatlog::LinkPreviewTitle, scale));
    d->favicon->setFixedSize(metrics::previewFaviconSize(scale));
}

void UrlPreviewWidget::clearSelection()
{
    d->description->clearSelectionAndArm();
}

// Goes through the setters, so the lines are hidden along with losing their content.
void UrlPreviewWidget::clear()
{
    setUrl(QUrl());
    setFaviconUrl(QString());
    setTitle(QString());
    setLinkText(QString());
    setDescription(QString());
}

QSize UrlPreviewWidget::calculateSize(const QString& faviconUrl, const QString& title,
    const QString& linkText, const QString& description, FontScale scale, int width)
{
    // The same two widths as in fitDescription; if they differed, the text would wrap differently
    // in the card than in the measurement.
    const int textWidth = width - dpiScaledX(12) - dpiScaledX(4);
    int height = metrics::previewTopMargin(scale);
    // Icon and title share one line, so its height counts once when either is present.
    if (!faviconUrl.isEmpty() || !title.isEmpty())
        height += metrics::previewSiteNameHeight(scale);
    if (!linkText.isEmpty())
        height += metrics::previewSpacing(scale) + metrics::previewTitleHeight(scale);
    if (!description.isEmpty()) {
        // Measured as the label lays it out: a chat message document, not a bare one.
        const std::unique_ptr<QTextDocument> document(createMessageDocument(nullptr));
        UrlPreviewWidgetPrivate::fillDescription(document.get(), description, scale);
        document->setTextWidth(textWidth);
        height += metrics::previewSpacing(scale) + document->size().toSize().height();
    }
    return QSize(width, height);
}

QSize UrlPreviewWidget::sizeHint() const
{
    // Measured with the lines the card shows, so that adjustSize leaves room for all of them.
    const QString favicon = d->favicon->isHidden() ? QString() : QStringLiteral("shown");
    // calculateSize tests the icon address just for being empty, so any text can stand for a shown
    // icon. isHidden reports the icon's own state even while the card is not on screen.
    return calculateSize(
        favicon, d->title->text(), d->link->text(), d->descriptionText, d->fontScale, width());
}

void UrlPreviewWidget::resizeEvent(QResizeEvent* event)
{
    // The widget already has its new width here, so the description wraps to it.
    d->fitDescription();
    QWidget::resizeEvent(event);
}

} // namespace ui::chatlog
