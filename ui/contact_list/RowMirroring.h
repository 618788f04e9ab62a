#pragma once

#include <QMargins>
#include <QPoint>

class QLayout;
class QWidget;

namespace ui::contact_list {

// Places a row's child at a point given as if the row read left to right; under a
// right-to-left direction the child sits at the mirrored point, and stays there as the
// row or the child changes width or the direction changes.
void placeMirrored(QWidget* child, const QPoint& leftToRight);

// Box layouts keep their left margin on the left whatever the direction; this one's
// margins are given left to right and swap sides under a right-to-left direction.
void setMirroredMargins(QLayout* layout, const QMargins& leftToRight);
void setMirroredMargins(QWidget* widget, const QMargins& leftToRight);

} // namespace ui::contact_list
