#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui::widgets {

// Paints one picture at its logical size inside its contents, placed by its alignment (top left
// by default); its size hint is the picture plus the contents margins.
class PixmapWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PixmapWidget(QWidget* parent = nullptr);
    explicit PixmapWidget(const QPixmap& pixmap, QWidget* parent = nullptr);

    QPixmap pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace ui::widgets
