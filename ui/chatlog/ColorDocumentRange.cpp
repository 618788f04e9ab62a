#include "ui/chatlog/ColorDocumentRange.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ui::chatlog {

void colorDocumentRange(
    QTextDocument* document, int from, int to, const QColor& text, const QColor& background)
{
    if (!document)
        return;
    // The last position is the block separator after the text, which cannot be selected.
    const int last = std::max(0, document->characterCount() - 1);
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    if (from >= to)
        return;
    QTextCursor cursor(document);
    cursor.joinPreviousEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(text);
    format.setBackground(background);
    cursor.mergeCharFormat(format);
    cursor.endEditBlock();
}

} // namespace ui::chatlog
