#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

namespace brevont::domain::image {
class ChatlogImageGateway;
}

namespace ui::chatlog {

class ImageView;
class ImageViewControllerPrivate;

// Opens chat pictures in the large viewer, downloads the full picture once per image and saves it
// to a file the user picks.
class ImageViewController : public QObject
{
    Q_OBJECT

public:
    // Without a gateway the service locator's is used.
    explicit ImageViewController(QObject* parent = nullptr);
    ImageViewController(brevont::domain::image::ChatlogImageGateway* gateway, QObject* parent = nullptr);
    ~ImageViewController() override;

    void open(const QUrl& thumbnailUrl, const QUrl& imageUrl, const QString& imageId, QWidget* anchor);
    void saveImage(const QUrl& thumbnailUrl, const QUrl& imageUrl, const QString& imageId, QWidget* anchor);

    // The viewer opened last, while it is open.
    ImageView* currentView() const;
    bool isDownloading(const QString& imageId) const;

private:
    std::unique_ptr<ImageViewControllerPrivate> d;
};

// The file name offered when saving: the address's last segment without control characters, or
// "<imageId>.<format>" when nothing usable is left.
QString suggestedImageFileName(const QUrl& imageUrl, const QString& imageId, const QString& format);

} // namespace ui::chatlog
