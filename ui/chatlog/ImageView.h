#pragma once

#include "ui/zez/LayeredWidget.h"

#include <memory>

namespace ui::chatlog {

class ImageViewPrivate;

// A chat-log picture shown large over the window: close button beside its top-right corner,
// download button inside it, spinner while the full picture loads. It only displays; its
// controller feeds it and saves the file.
class ImageView : public ui::zez::LayeredWidget
{
    Q_OBJECT

public:
    ImageView();
    ~ImageView() override;

    QString imageId() const;
    void setImageId(const QString& id);
    void setCloseButtonVisible(bool visible);
    void setLoading(bool loading);
    // Shows the picture fitted into pictureArea, keeping its shape.
    void setPixmap(const QPixmap& pixmap);
    // The inset area pictures are fitted into.
    QSize pictureArea() const;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

signals:
    void downloadRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ImageViewPrivate;
    std::unique_ptr<ImageViewPrivate> d;
};

} // namespace ui::chatlog
