#pragma once

#include "ui/chatlog/ChatlogMetrics.h"

#include <QColor>

class QTextDocument;

namespace ui::chatlog {

// Merges a foreground and background colour into the characters [from, to). Positions are clamped
// to the document, so ranges found before an edit cannot reach past its end. When the last change
// was an edit block (a paste, a replacement), the colours join it: undoing that edit takes them
// along instead of spending an undo step on them.
void colorDocumentRange(
    QTextDocument* document, int from, int to, const QColor& text, const QColor& background);

} // namespace ui::chatlog
