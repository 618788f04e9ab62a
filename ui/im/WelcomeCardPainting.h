#pragma once

#include <QColor>

class QWidget;

namespace ui::im {

// The rounded card under a welcome card's header, which is drawn over its top.
void paintWelcomeCard(QWidget* card, int headerHeight, const QColor& fill, const QColor& border);
// Right to left while the UI language is Arabic.
Qt::LayoutDirection welcomeTextDirection();

} // namespace ui::im
