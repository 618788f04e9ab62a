/*
 * Shows one picture centred in a layer, with a close button, a download button and a spinner
 * floating around it. The layout handles the picture alone; the floating widgets are placed by
 * setPixmap, from the view's size and the fitted picture's size. The view therefore needs its
 * final size before setPixmap is called, and nothing here moves the buttons after a later resize.
 * Clicks leave as a signal or as a reject.
 */
#include "ui/chatlog/ImageView.h"
#include "ui/chatlog/ImageView_p.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "ui/controls/SpinnerWithBg.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace ui::chatlog {

using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

ImageViewPrivate::ImageViewPrivate(ImageView* q)
    : q(q)
{
}

void ImageViewPrivate::retranslate()
{
    downloadButton->setToolTip(QCoreApplication::translate("General", "Download image"));
}

ImageView::ImageView()
    : d(std::make_unique<ImageViewPrivate>(this))
{
    d->image = new ui::widgets::PixmapWidget(this);
    // Empty until the first picture: a click anywhere closes the view.
    d->image->setFixedSize(0, 0);

    d->downloadButton = new diduda::FlatButton(this);
    d->downloadButton->setIcon(QStringLiteral(":/resources/images/common/download_image_icon"));
    d->downloadButton->setIconVisible(true);
    d->downloadButton->setBorderRadius(dpiScaledY(5));
    d->downloadButton->setAnimationDuration(100);
    d->downloadButton->setBorderVisible(false);
    d->downloadButton->setBackgroundColors(diduda::StateColors(QColor("#F3F5F6")));
    d->downloadButton->setFixedSize(dpiScaledSize(QSize(32, 32)));
    // Hidden until setLoading(false); the close button likewise waits for setCloseButtonVisible.
    d->downloadButton->hide();

    d->closeButton = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/webview-layered-close-button"), this);
    d->closeButton->setFixedSize(dpiScaledSize(QSize(27, 27)));
    d->closeButton->setAnimationDuration(100);
    d->closeButton->hide();

    d->spinner = new ui::controls::SpinnerWithBg(this);
    d->spinner->setArcColor(Qt::white);
    d->spinner->setBackgroundColor(QColor(26, 29, 31, 127));
    d->spinner->setBackgroundWidth(dpiScaledX(6));
    d->spinner->setArcWidth(dpiScaledX(8));
    d->spinner->setArcLength(30);
    d->spinner->setFixedSize(dpiScaledSize(QSize(64, 64)));
    d->spinner->hide();

    // Equal stretches above and below centre the picture. The buttons and the spinner stay out of
    // the layout so that they can overlap it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(d->image, 0, Qt::AlignHCenter);
    layout->addStretch();

    d->retranslate();
    setOpaquePaint(false);
    connect(d->downloadButton, &diduda::FlatButton::clicked, this, &ImageView::downloadRequested);
    connect(d->closeButton, &diduda::IconedButton::clicked, this, &ImageView::reject);
}

ImageView::~ImageView() = default;

QString ImageView::imageId() const
{
    return d->imageId;
}

// The controller compares this id with that of an arriving file or state change and ignores those
// of another picture.
void ImageView::setImageId(const QString& id)
{
    d->imageId = id;
}

void ImageView::setCloseButtonVisible(bool visible)
{
    d->closeButton->setVisible(visible);
}

// Spinner and download button exclude each other once this has been called; before that both are
// hidden.
void ImageView::setLoading(bool loading)
{
    d->spinner->setVisible(loading);
    d->downloadButton->setVisible(!loading);
}

// In logical pixels. With insets of 32 a view of 1000 × 800 leaves 936 × 736; a view no larger
// than its insets leaves an empty area, for which setPixmap shows nothing.
QSize ImageView::pictureArea() const
{
    const int inset = dpiScaledX(32);
    return rect().adjusted(inset, dpiScaledY(32), -inset, -dpiScaledY(32)).size();
}

void ImageView::setPixmap(const QPixmap& pixmap)
{
    const QSize area = pictureArea();
    // A picture fitted already (as the controller's are, off the GUI thread) is taken as it is.
    // Fitted in device pixels: on a scaled screen the area holds more pixels than its logical size.
    d->pixmap = pixmap.isNull() || area.isEmpty()
        ? QPixmap()
        : pixmap.scaled(ui::helpers::toDevicePixels(area), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!d->pixmap.isNull())
        d->pixmap.setDevicePixelRatio(ui::helpers::devicePixelRatio());
    d->image->setPixmap(d->pixmap);
    d->image->setFixedSize(
        d->pixmap.isNull() ? QSize(0, 0) : ui::helpers::fromDevicePixels(d->pixmap.size()));
    // Recentres the picture now instead of at the next layout event, since mousePressEvent tests
    // clicks against its geometry.
    if (layout())
        layout()->activate();

    // Offsets count from the view's centre. Unscaled, a 600 × 400 picture in a 1000 × 800 view has
    // its top-right corner at (800, 200): the close button lands at (804, 169), the download
    // button at (756, 212) and the spinner at (468, 368).
    const int halfW = width() / 2, halfH = height() / 2;
    const int w = d->image->width() / 2, h = d->image->height() / 2;
    d->closeButton->move(w + halfW + dpiScaledX(4), halfH - h - dpiScaledY(31));
    d->spinner->move(halfW - dpiScaledX(32), halfH - dpiScaledY(32));
    d->downloadButton->move(w + halfW - dpiScaledX(44), halfH + dpiScaledY(12) - h);
}

bool ImageView::closesOnOutsideClick() const
{
    return true;
}

bool ImageView::handlesKeys() const
{
    return true;
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    if (!d->image->geometry().contains(event->pos()))
        reject();
    // Accepted in both cases, so the press does not travel on to a parent widget.
    event->accept();
}

void ImageView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    ui::zez::LayeredWidget::changeEvent(event);
}

} // namespace ui::chatlog
