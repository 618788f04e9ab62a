#pragma once

#include <QColor>

class QTextDocument;

namespace ui::chatlog {

namespace colors {
inline const QColor dark90 = QColor(0x1A, 0x1D, 0x1F, 229);
inline const QColor blue1895D2 = QColor(0x18, 0x95, 0xD2);
inline const QColor lightBlueE9F5FB = QColor(0xE9, 0xF5, 0xFB);
inline const QColor lightYellowFDF4CC = QColor(0xFD, 0xF4, 0xCC);
inline const QColor white = QColor(Qt::white);
} // namespace colors

// Merges a foreground and background colour into the characters [from, to). Positions are clamped
// to the document, so ranges found before an edit cannot reach past its end. When the last change
// was an edit block (a paste, a replacement), the colours join it: undoing that edit takes them
// along instead of spending an undo step on them.
void colorDocumentRange(
    QTextDocument* document, int from, int to, const QColor& text, const QColor& background);

} // namespace ui::chatlog
