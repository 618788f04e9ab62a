#pragma once

#include "core/models/EmojiStickerTypes.h"
#include "ui/helpers/Dpi.h"

#include <QColor>
#include <QModelIndex>
#include <QPainter>
#include <QWidget>

// What the emoji, sticker and slider delegates of the picker draw alike.
namespace ui::widgets::picker {

// The light blue of a cell under the mouse and of the slider's group in view.
inline QColor highlightColor()
{
    return QColor(QStringLiteral("#EDF9FF"));
}

// The grey of the grids' upper-case titles.
inline QColor titleColor()
{
    return QColor(26, 29, 31, 89);
}

inline int itemKindOf(const QModelIndex& index)
{
    return index.data(core::models::ItemTypeRole).toInt();
}

// Fills the widget's rectangle, corners rounded, in the highlight colour.
inline void paintHighlight(QPainter& painter, const QWidget* widget)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlightColor());
    painter.drawRoundedRect(
        widget->rect(), helpers::dpiScaledXF(2.0), helpers::dpiScaledYF(2.0), Qt::RelativeSize);
}

// A recycled cell keeps neither its private nor its delegate connections.
inline void disconnectCell(QWidget* widget, const QObject* delegatePrivate, const QObject* delegate)
{
    if (!widget)
        return;
    widget->disconnect(delegatePrivate);
    widget->disconnect(delegate);
}

} // namespace ui::widgets::picker
