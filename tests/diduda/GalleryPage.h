/*
 * Builds the page that gallery pictures are taken of: widgets stacked on a white ground of fixed
 * width, with a helper that puts one widget per visual state beside a caption. Add the widgets
 * first and settle the page last, so that sizes and positions are final when the picture is taken.
 */
#pragma once

#include "diduda/base/VisualState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace testdiduda {

// A white page the controls of one gallery shot sit on, laid out top to bottom.
class GalleryPage : public QWidget
{
public:
    explicit GalleryPage(int width)
        : layout_(new QVBoxLayout(this))
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        layout_->setContentsMargins(10, 10, 10, 10);
        layout_->setSpacing(8);
        setFixedWidth(width);
    }

    template <typename W> W* add(W* widget)
    {
        layout_->addWidget(widget);
        return widget;
    }

    QWidget* settle()
    {
        // The width is fixed, so this settles the height; activating the layout then places the
        // children at once instead of on a later event.
        adjustSize();
        layout_->activate();
        return this;
    }

private:
    QVBoxLayout* layout_;
};

// Tests index widgets by this order: 0 normal, 1 hover, 2 pressed, 3 disabled.
inline constexpr diduda::base::VisualState kGalleryModes[]
    = { diduda::base::VisualState::Normal, diduda::base::VisualState::Hover,
          diduda::base::VisualState::Pressed, diduda::base::VisualState::Disabled };

// One row: a caption and a widget per mode, made by make(mode).
template <typename Make> QWidget* galleryModeRow(const QString& caption, Make make, int captionWidth = 190)
{
    auto* row = new QWidget();
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* label = new QLabel(caption);
    label->setFixedWidth(captionWidth);
    layout->addWidget(label);
    for (const auto mode : kGalleryModes)
        layout->addWidget(make(mode));
    layout->addStretch();
    return row;
}

} // namespace testdiduda
