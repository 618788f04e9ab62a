#pragma once

#include "domain/BigSpenderTier.h"
#include "ui/chatlog/FontScale.h"
#include "ui/chatlog/SenderRowWidget.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <memory>

namespace ui::animation {
class SkeletonShimmerEffect;
} // namespace ui::animation

namespace ui::chatlog {

// What the height of an image row depends on.
struct ImageRowData
{
    bool avatarHidden = false;
    bool grouped = false;
    FontScale fontScale = defaultFontScale;
    // The picture's size as the message record gives it.
    QSize imageSize;
    int width = 0;
};

// The thumbnail size of a picture: fitted to the 298 × 185 box (small pictures enlarged); an empty
// size stays as it is.
QSize imageThumbnailSize(const QSize& imageSize);
QSize imageRowSize(const ImageRowData& data);

// The picture area of an image row: the thumbnail with rounded corners, or the placeholder of a
// picture that failed, or a blurred copy with an icon; a shimmer runs over it while it loads.
class ImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageWidget(QWidget* parent = nullptr);
    ~ImageWidget() override;

    // A null picture keeps the area's size.
    void setImage(const QPixmap& image);
    QPixmap image() const { return image_; }
    void setFailed(bool failed);
    bool isFailed() const { return failed_; }
    void setLoading(bool loading);
    bool isLoading() const { return shimmer_ != nullptr; }
    void setBlurred(bool blurred);
    bool isBlurred() const { return blurred_; }
    QPixmap blurredImage() const { return blurredImage_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeBlurredImage();

    double cornerRadius_ = 8.0;
    bool blurred_ = false;
    bool failed_ = false;
    QPixmap image_;
    QPixmap blurredImage_;
    ui::animation::SkeletonShimmerEffect* shimmer_ = nullptr;
};

class ImageMessageWidgetPrivate;

// Row of a picture message: avatar and name line as in text rows, and the picture area. A click reveals
// a blurred picture, the next one asks to open it.
class ImageMessageWidget : public SenderRowWidget
{
    Q_OBJECT

public:
    explicit ImageMessageWidget(QWidget* parent = nullptr);
    ~ImageMessageWidget() override;

    void setFontScale(FontScale scale);
    void setAvatarHidden(bool hidden);
    void setGroupedWithPrevious(bool grouped);
    void setLocalId(int localId);
    int localId() const;
    void setTime(const QString& text, const QString& toolTip);
    void setImageSize(const QSize& size);
    void setImage(const QPixmap& image);
    void setImageFailed(bool failed);
    void setLoading(bool loading);
    void setImageLoaded(bool loaded);
    void setBlurred(bool blurred);
    void setSelected(bool selected);

signals:
    void openImageClicked();

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ImageMessageWidgetPrivate;
    std::unique_ptr<ImageMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
