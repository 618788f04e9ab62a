#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace ui::video {

// Darkens the top and bottom edges of a video so the names and buttons over it stay readable.
class ViewerGradientWidget : public QWidget
{
public:
    ViewerGradientWidget(const QColor& outer, const QColor& inner, int topHeight, int bottomHeight,
        QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap band(int height, bool top) const;

    QColor outer_;
    QColor inner_;
    int topHeight_ = 0;
    int bottomHeight_ = 0;
    QPixmap topBand_;
    QPixmap bottomBand_;
};

} // namespace ui::video
