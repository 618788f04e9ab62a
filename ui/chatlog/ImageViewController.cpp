/*
 * Runs the large picture viewer from opening to saving. A cached picture is decoded straight from
 * its file; otherwise the thumbnail is shown first, and its callback starts the full download,
 * whose callback shows the file. Saving needs the cached file, so a save asked for too early is
 * remembered by image id and carried out when the download ends. Callbacks can arrive after the
 * viewer has closed or been replaced, which is why they compare ids and test guarded pointers.
 */
#include "ui/chatlog/ImageViewController.h"

#include "core/Core.h"
#include "core/chatlog/ChatImageFiles.h"
#include "domain/image/ChatlogImageGateway.h"
#include "duzi/base/Reply.h"
#include "core/image/BoundedImage.h"
#include "ui/chatlog/ImageView.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SaveFileDialog.h"
#include "ui/zez/MessageBoxes.h"
#include "duzi/utils/SaveFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace ui::chatlog {

using brevont::domain::image::ChatlogImageGateway;

// A QObject so that it can be the context of connections and timers: Qt drops those callbacks when
// it is destroyed along with the controller.
class ImageViewControllerPrivate : public QObject
{
public:
    ImageViewControllerPrivate(ImageViewController* q, ChatlogImageGateway* gateway)
        : q(q)
        , fixedGateway(gateway)
    {
    }

    // Looked up on each call when no gateway was given, and null while there is no Core, so
    // callers have to test the result.
    ChatlogImageGateway* gateway() const
    {
        if (fixedGateway)
            return fixedGateway;
        core::Core* core = core::Core::instance();
        return core ? core->chatlogImageGateway() : nullptr;
    }
    // An empty result means either that the picture is not cached or that there is no gateway.
    std::optional<QString> cachedImagePath(const QString& imageId) const
    {
        ChatlogImageGateway* g = gateway();
        return g ? g->cachedImagePath(imageId) : std::nullopt;
    }

    void showViewer(const QUrl& imageUrl, const QString& imageId, QWidget* anchor);
    void download(const QUrl& imageUrl, const QString& imageId);
    void showImageFile(const QString& path, const QString& imageId);
    void updateDownloadState(const QString& imageId);
    void saveAs(const QUrl& imageUrl, const QString& imageId, QWidget* parent);

    // Ids of the downloads now running; it blocks a second download of the same picture and
    // decides whether the spinner shows.
    QStringList downloading;
    // Turns null by itself when the viewer is destroyed. It follows the viewer opened last.
    QPointer<ImageView> view;
    // A single slot: a later save request replaces an earlier one that is still waiting.
    QString pendingSaveId;
    ImageViewController* q;
    ChatlogImageGateway* fixedGateway;
};

// Needs a non-null anchor, which open checks beforehand.
void ImageViewControllerPrivate::showViewer(const QUrl& imageUrl, const QString& imageId, QWidget* anchor)
{
    auto* viewer = new ImageView();
    view = viewer;
    const float factor = 0.8f;
    // Sized before anything reads pictureArea: an anchor of 1000 × 800 gives a viewer of 800 ×
    // 640.
    viewer->setFixedSize(qRound(anchor->width() * factor), qRound(anchor->height() * factor));
    viewer->setImageId(imageId);
    QPointer<QWidget> parent(anchor);
    connect(viewer, &ImageView::downloadRequested, this, [this, imageUrl, imageId, parent] {
        if (!parent)
            return;
        if (cachedImagePath(imageId)) {
            saveAs(imageUrl, imageId, parent);
            return;
        }
        // The download failed earlier: the button fetches the picture again and saves it once it is here,
        // instead of doing nothing.
        pendingSaveId = imageId;
        download(imageUrl, imageId);
        // Comes after download, which has put the id on the list by then; in the other order the
        // spinner would not start.
        updateDownloadState(imageId);
    });
    // Closing the viewer cancels the waiting save but not the download. The comparison spares a
    // save that waits for another picture.
    connect(viewer, &QObject::destroyed, this, [this, imageId] {
        if (pendingSaveId == imageId)
            pendingSaveId.clear();
    });
    viewer->showOver(anchor);
}

void ImageViewControllerPrivate::download(const QUrl& imageUrl, const QString& imageId)
{
    ChatlogImageGateway* g = gateway();
    if (!g || downloading.contains(imageId))
        return;
    // Listed before the request goes out, so that the callback finds the id to remove however soon
    // it runs.
    downloading.append(imageId);
    g->downloadImage(imageUrl, imageId)
        ->subscribe(this, [this, imageUrl, imageId](duzi::base::Reply<QString>* r) {
            // Removed first because updateDownloadState reads the list; the other way round the
            // spinner would keep turning.
            downloading.removeAll(imageId);
            updateDownloadState(imageId);
            // After a failure the spinner is already gone and the download button is back, so a
            // click on it can try again.
            if (!r->hasValue() || r->value().isEmpty())
                return;
            showImageFile(r->value(), imageId);
            if (pendingSaveId == imageId && view)
                saveAs(imageUrl, imageId, view->window());
        });
}

// The id is checked twice, before the decoding and again in its callback, because the viewer may
// close or change pictures in between.
void ImageViewControllerPrivate::showImageFile(const QString& path, const QString& imageId)
{
    if (!view || view->imageId() != imageId)
        return;
    // The one decoding of the picture, fitted to the viewer on a worker thread: a large one would
    // stop the window. Bounded like every picture that came from the network; the stored
    // orientation applies.
    const QPointer<ImageView> shown(view);
    core::image::decodeBoundedImageFile(path, true, ui::helpers::toDevicePixels(view->pictureArea()))->subscribe(this, [shown, imageId](duzi::base::Reply<QImage>* r) {
        // A null image leaves on screen what was there before, such as the thumbnail.
        if (shown && shown->imageId() == imageId && !r->value().isNull())
            shown->setPixmap(QPixmap::fromImage(r->value()));
    });
}

void ImageViewControllerPrivate::updateDownloadState(const QString& imageId)
{
    if (view && view->imageId() == imageId)
        view->setLoading(downloading.contains(imageId));
}

// Does nothing when the picture is not cached. The rest runs in the dialog's callback, which
// captures copies of the path and a guarded owner but not this object, so it does not depend on
// the controller still existing.
void ImageViewControllerPrivate::saveAs(const QUrl& imageUrl, const QString& imageId, QWidget* parent)
{
    const std::optional<QString> cached = cachedImagePath(imageId);
    if (!cached)
        return;
    const QString source = *cached;
    QImageReader reader(source);
    const QString format = QString::fromLatin1(reader.format());
    const QString defaultFile = QStringLiteral("%1/%2").arg(
        core::chatlog::imageDirectory(), suggestedImageFileName(imageUrl, imageId, format));
    const QString filter = QCoreApplication::translate("General", "Image (*.%1)").arg(format);
    const QString caption = QCoreApplication::translate("General", "Save As");
    QPointer<QWidget> owner(parent);
    ui::widgets::getSaveFileNameAsync(
        parent, caption, defaultFile, filter, [source, owner](const QString& path) {
            if (path.isEmpty())
                return;
            // Stored before the copy is attempted, so the chosen folder is kept even if writing
            // fails.
            core::chatlog::setImageDirectory(QFileInfo(path).dir().absolutePath());
            // The dialog asked before replacing a file; the copy goes through a temporary file so a
            // failure leaves the old one, and the user hears about it.
            QFile in(source);
            QSaveFile out(path);
            bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
            // Comparing with the file's size catches a short read as well as a short write. The
            // commit is then skipped, and an uncommitted QSaveFile discards its temporary file.
            if (ok)
                ok = out.write(in.readAll()) == in.size() && duzi::utils::commitWhole(out);
            if (!ok) {
                ui::zez::showSomethingWentWrong(
                    QCoreApplication::translate("General", "The image could not be saved."), owner);
            }
        });
}

ImageViewController::ImageViewController(QObject* parent)
    : ImageViewController(nullptr, parent)
{
}

ImageViewController::ImageViewController(ChatlogImageGateway* gateway, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ImageViewControllerPrivate>(this, gateway))
{
}

ImageViewController::~ImageViewController() = default;

// Does nothing without an anchor. The viewer is created first in both cases, so the later steps
// have something to report to.
void ImageViewController::open(
    const QUrl& thumbnailUrl, const QUrl& imageUrl, const QString& imageId, QWidget* anchor)
{
    if (!anchor)
        return;
    d->showViewer(imageUrl, imageId, anchor);
    if (const std::optional<QString> path = d->cachedImagePath(imageId)) {
        const QString file = *path;
        // Decoding starts once control is back in the event loop.
        QTimer::singleShot(0, d.get(), [this, file, imageId] { d->showImageFile(file, imageId); });
        d->updateDownloadState(imageId);
        d->view->setCloseButtonVisible(true);
        return;
    }
    ChatlogImageGateway* g = d->gateway();
    if (!g)
        return;
    // The full download starts even if the viewer was closed while the thumbnail loaded. The close
    // button appears after setPixmap because that call puts it beside the picture.
    g->requestPixmap(thumbnailUrl)->subscribe(d.get(), [this, imageUrl, imageId](duzi::base::Reply<QPixmap>* r) {
        if (d->view) {
            d->view->setPixmap(r->value());
            d->view->setCloseButtonVisible(true);
        }
        d->download(imageUrl, imageId);
        d->updateDownloadState(imageId);
    });
}

void ImageViewController::saveImage(
    const QUrl& thumbnailUrl, const QUrl& imageUrl, const QString& imageId, QWidget* anchor)
{
    if (d->cachedImagePath(imageId)) {
        d->saveAs(imageUrl, imageId, anchor);
        return;
    }
    // Set before open, since the download's callback looks here to decide whether to save. A
    // cached picture took the branch above and needs no viewer.
    d->pendingSaveId = imageId;
    open(thumbnailUrl, imageUrl, imageId, anchor);
    if (d->view) {
        connect(d->view, &QObject::destroyed, d.get(), [this, imageId] {
            if (d->pendingSaveId == imageId)
                d->pendingSaveId.clear();
        });
    }
}

ImageView* ImageViewController::currentView() const
{
    return d->view;
}

bool ImageViewController::isDownloading(const QString& imageId) const
{
    return d->downloading.contains(imageId);
}

QString suggestedImageFileName(const QUrl& imageUrl, const QString& imageId, const QString& format)
{
    QString name = imageUrl.fileName(QUrl::FullyDecoded);
    // Decoding can bring out separators that the address had encoded: a last segment of
    // "a%5Cb.png" decodes to "a\\b.png" and is cut to "b.png". Left in, they would change the
    // folder once the name is joined to a directory.
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    QString clean;
    for (const QChar c : qAsConst(name)) {
        if (c.category() != QChar::Other_Control)
            clean.append(c);
    }
    // "." and ".." name directories, not files. For the id "42" and the format "png" the fallback
    // is "42.png", and with an empty format just "42".
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return format.isEmpty() ? imageId : imageId + QLatin1Char('.') + format;
    return clean;
}

} // namespace ui::chatlog
