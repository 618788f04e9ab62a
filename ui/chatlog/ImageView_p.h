/*
 * Holds what ImageView keeps between calls; the widget pointers stay null until its constructor
 * fills them.
 */
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda

namespace ui::controls {
class SpinnerWithBg;
}

namespace ui::widgets {
class PixmapWidget;
}

namespace ui::chatlog {

class ImageView;

class ImageViewPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImageViewPrivate(ImageView* q);

    static ImageViewPrivate* get(ImageView* view) { return view->d.get(); }

    void retranslate();

    // The picture as fitted by setPixmap, measured in device pixels; null when nothing is shown.
    QPixmap pixmap;
    QString imageId;
    diduda::FlatButton* downloadButton = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    ui::widgets::PixmapWidget* image = nullptr;
    ui::controls::SpinnerWithBg* spinner = nullptr;
    ImageView* q;
};

} // namespace ui::chatlog
