#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui::widgets {

// Paints one picture at its logical size at the top left of its contents; sized to the picture.
class PixmapWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PixmapWidget(QWidget* parent = nullptr);
    explicit PixmapWidget(const QPixmap& pixmap, QWidget* parent = nullptr);

    QPixmap pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};

} // namespace ui::widgets
