#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui::video {

// A light veil over a private room's member tile: white, stronger towards the bottom.
class PrivateMemberLightGradientWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrivateMemberLightGradientWidget(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Rendered once per size; a paint only copies it.
    QPixmap gradient_;
};

} // namespace ui::video
