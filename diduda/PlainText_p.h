#pragma once

#include "diduda/PlainText.h"

#include <QCursor>
#include <QLinearGradient>
#include <QObject>
#include <QPixmap>
#include <QTextDocument>
#include <QTextOption>

#include <optional>

namespace diduda {

class PlainTextPrivate : public QObject
{
public:
    explicit PlainTextPrivate(PlainText* q);

    void relayout();
    bool hasAnchor() const;
    bool wraps() const;
    void renderCache(const QRect& rect, int ratio);
    QRect alignedRect(const QSize& size, const QRect& rect) const;
    QString anchorAt(const QPoint& position) const;
    // True when the text begins at the right: a right-to-left name keeps its first letters in
    // view when cut and fades where it is cut, on the left.
    bool startsOnTheRight() const;
    // How far into the document the shown part begins when only `shown` of `documentSize` fits.
    int shownFrom(const QSize& documentSize, const QSize& shown) const;
    void updateCursor(const QPoint& position);

    // The edge fade for a label `width` pixels wide: alpha stops over the fade length at the start
    // side, the end side, both, or neither.
    static QLinearGradient fadeGradient(int width, bool fadeStart, bool fadeEnd);
    static int fadeLength();

    PlainText* q = nullptr;
    QTextDocument document;
    QString text;
    QColor textColor;
    QFont font;
    QTextOption textOption;
    Qt::TextFormat textFormat = Qt::PlainText;
    // Only the part of the label the text covers, drawn at cacheOffset; cacheArea is the label's
    // pixel size it was rendered for.
    QPixmap cache;
    QPoint cacheOffset;
    QSize cacheArea;
    bool dirty = true;
    // The document's revision when it was last emptied here; -1 when it holds text.
    int emptyRevision = -1;
    bool clickable = false;
    std::optional<QCursor> savedCursor;
};

} // namespace diduda
