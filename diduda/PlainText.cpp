#include "diduda/PlainText.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/PlainText_p.h"
#include "diduda/base/FadeMask.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/utils/TextUtils.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

#include <memory>
#include <utility>

namespace diduda {

namespace {

int plainTextNameCounter = 0;

// Beyond this the label paints only its first kMaxPaintedSide pixels (a pixmap per side that size
// stays within what every platform's painter accepts).
constexpr int kPaintLimit = 4080;
constexpr int kMaxPaintedSide = 4040;

// Rounded up: a natural width rounded down by a fraction of a pixel makes the text wrap its last word
// into a line the label has no height for.
QSize roundedSize(const QSizeF& size)
{
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

} // namespace

PlainTextPrivate::PlainTextPrivate(PlainText* label)
    : q(label)
    , font(robotoNormalFontPt(10))
{
    textOption.setAlignment(Qt::AlignLeft);
    textOption.setWrapMode(QTextOption::NoWrap);
}

bool PlainTextPrivate::wraps() const
{
    const QTextOption::WrapMode mode = textOption.wrapMode();
    return mode == QTextOption::WordWrap || mode == QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void PlainTextPrivate::relayout()
{
    // Once the document has a layout, every change of its defaults lays it all out again: plain text
    // takes them while the document is empty. Markup is read against the font it had before, as always.
    const bool rich = textFormat == Qt::RichText || (textFormat == Qt::AutoText && Qt::mightBeRichText(text));
    // A new label gets its font, text and colours one after another: while it stays empty and nobody
    // wrote into its document, only the defaults move.
    const bool staysEmpty
        = !rich && text.isEmpty() && emptyRevision >= 0 && document.revision() == emptyRevision;
    if (!staysEmpty) {
        document.clear();
        // Markup is ours, the names placed in it are often not: characters that draw as boxes (or
        // that the document takes as its own paragraph marks) never belong to markup and go.
        if (rich)
            document.setHtml(duzi::utils::withoutHiddenCharacters(text));
    }
    if (document.defaultFont() != font)
        document.setDefaultFont(font);
    document.setDefaultTextOption(textOption);
    document.setDocumentMargin(0);
    // Plain text is mostly names, statuses and messages of other people: shown without controls,
    // a direction override kept inside the label's own text.
    if (!rich && !staysEmpty)
        document.setPlainText(duzi::utils::displayedText(text));
    emptyRevision = !rich && text.isEmpty() && document.isEmpty() ? document.revision() : -1;
    q->setMouseTracking(hasAnchor());
    dirty = true;
}

bool PlainTextPrivate::hasAnchor() const
{
    // Blocks come in document order, those of nested frames (table cells) included.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid() && it.fragment().charFormat().isAnchor())
                return true;
        }
    }
    return false;
}

QRect PlainTextPrivate::alignedRect(const QSize& size, const QRect& rect) const
{
    // Left and right mean start and end, as for any label, so the text follows the layout direction.
    const Qt::Alignment alignment = QStyle::visualAlignment(q->layoutDirection(), textOption.alignment());
    int dx = 0;
    if (alignment & Qt::AlignHCenter)
        dx = (rect.width() - size.width()) / 2;
    else if (alignment & Qt::AlignRight)
        dx = rect.width() - size.width();
    int dy = 0;
    if (alignment & Qt::AlignVCenter)
        dy = (rect.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        dy = rect.height() - size.height();
    return QRect(rect.topLeft() + QPoint(dx, dy), size);
}

bool PlainTextPrivate::startsOnTheRight() const
{
    const QTextBlock block = document.firstBlock();
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return false;
    // The first letter, past the direction marks the label puts around other people's text.
    const QString blockText = block.text();
    int first = 0;
    while (first < blockText.size() && blockText.at(first).category() == QChar::Other_Format)
        ++first;
    if (first == blockText.size())
        return false;
    const QTextLine line = layout->lineAt(0);
    const qreal startX = line.cursorToX(first);
    return startX - line.x() > line.naturalTextWidth() / 2;
}

int PlainTextPrivate::shownFrom(const QSize& documentSize, const QSize& shown) const
{
    if (documentSize.width() <= shown.width() || wraps() || !startsOnTheRight())
        return 0;
    return documentSize.width() - shown.width();
}

int PlainTextPrivate::fadeLength()
{
    return base::fadeMaskLength();
}

QLinearGradient PlainTextPrivate::fadeGradient(int width, bool fadeStart, bool fadeEnd)
{
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setStops(base::fadeMaskStops(width, fadeStart, fadeEnd));
    return gradient;
}

void PlainTextPrivate::renderCache(const QRect& rect, int ratio)
{
    dirty = false;
    cacheArea = rect.size() * ratio;
    cache = QPixmap();

    // Setting the width lays the whole document out again, even when it stays the same.
    const qreal textWidth = wraps() ? rect.width() : -1;
    if (document.textWidth() != textWidth)
        document.setTextWidth(textWidth);
    const QSize documentSize = roundedSize(document.documentLayout()->documentSize());
    if (documentSize.width() == 0 || documentSize.height() == 0)
        return;
    const QSize shown(qMin(rect.width(), documentSize.width()), qMin(rect.height(), documentSize.height()));

    // The pixmap covers only the text's own rectangle: a short name in a wide row keeps a few
    // kilobytes instead of the whole row's. Everything around it would stay transparent anyway.
    const QRect placed = alignedRect(shown, rect);
    cacheOffset = placed.topLeft();
    const int from = shownFrom(documentSize, shown);
    cache = QPixmap(shown * ratio);
    cache.setDevicePixelRatio(ratio);
    cache.fill(Qt::transparent);
    QPainter painter(&cache);
    {
        painter.save();
        painter.setClipRect(QRect(QPoint(0, 0), shown));
        painter.translate(-from, 0);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, textColor);
        context.clip = QRectF(QPoint(from, 0), rect.size());
        context.cursorPosition = -1;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (q->isTruncated()) {
        // The cut side follows the text, not the row's direction.
        const Qt::Alignment alignment = textOption.alignment();
        bool fadeStart = alignment & (Qt::AlignRight | Qt::AlignHCenter);
        bool fadeEnd = alignment & (Qt::AlignLeft | Qt::AlignHCenter);
        // Text that begins at the right is cut, and so fades, on the other side.
        if (startsOnTheRight())
            std::swap(fadeStart, fadeEnd);
        if (fadeStart || fadeEnd) {
            // The gradient runs over the label's width, from the label's left edge.
            painter.translate(rect.left() - placed.left(), 0);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(QRect(QPoint(0, 0), QSize(rect.width(), shown.height())),
                fadeGradient(rect.width(), fadeStart, fadeEnd));
        }
    }
    painter.end();
    cache = keptPixmap(cache);
}

QString PlainTextPrivate::anchorAt(const QPoint& position) const
{
    const QSize documentSize = roundedSize(document.documentLayout()->documentSize());
    const QRect rect = q->rect();
    const QSize shown(qMin(rect.width(), documentSize.width()), qMin(rect.height(), documentSize.height()));
    const QRect drawn = alignedRect(shown, rect);
    const QPoint from(shownFrom(documentSize, shown), 0);
    return document.documentLayout()->anchorAt(position - drawn.topLeft() + from);
}

void PlainTextPrivate::updateCursor(const QPoint& position)
{
    if (!anchorAt(position).isEmpty()) {
        if (!savedCursor)
            savedCursor = q->cursor();
        q->setCursor(Qt::PointingHandCursor);
    } else if (savedCursor) {
        q->setCursor(*savedCursor);
    }
}

PlainText::PlainText(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PlainTextPrivate>(this))
{
    CustomToolTipPainter::install(this);
    d->relayout();
    setObjectName(QStringLiteral("PlainText") + QString::number(++plainTextNameCounter));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

PlainText::PlainText(const QString& text, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PlainTextPrivate>(this))
{
    CustomToolTipPainter::install(this);
    d->relayout();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    d->text = text;
    relayoutAndRepaint();
}

PlainText::~PlainText() = default;

void PlainText::relayoutAndRepaint()
{
    d->relayout();
    updateGeometry();
    update();
}

void PlainText::setText(const QString& text)
{
    d->text = text;
    relayoutAndRepaint();
}

QString PlainText::text() const
{
    return d->text;
}

void PlainText::clear()
{
    setText(QString());
}

void PlainText::setTextFormat(Qt::TextFormat format)
{
    if (format == d->textFormat)
        return;
    d->textFormat = format;
    relayoutAndRepaint();
}

Qt::TextFormat PlainText::textFormat() const
{
    return d->textFormat;
}

void PlainText::setFont(const QFont& font)
{
    if (font != d->font) {
        d->font = font;
        relayoutAndRepaint();
    }
    QWidget::setFont(font);
}

QFont PlainText::font() const
{
    return d->font;
}

void PlainText::setTextColor(const QColor& color)
{
    d->textColor = color;
    d->dirty = true;
    updateGeometry();
    update();
}

QColor PlainText::textColor() const
{
    return d->textColor;
}

void PlainText::setAlignment(Qt::Alignment alignment)
{
    if (alignment == d->textOption.alignment())
        return;
    d->textOption.setAlignment(alignment);
    relayoutAndRepaint();
}

Qt::Alignment PlainText::alignment() const
{
    return d->textOption.alignment();
}

void PlainText::setWordWrap(bool wrap)
{
    const QTextOption::WrapMode mode = wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
    if (mode == d->textOption.wrapMode())
        return;
    d->textOption.setWrapMode(mode);
    d->relayout();
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

bool PlainText::wordWrap() const
{
    return d->wraps();
}

void PlainText::setTextDirection(Qt::LayoutDirection direction)
{
    if (direction == d->textOption.textDirection())
        return;
    d->textOption.setTextDirection(direction);
    relayoutAndRepaint();
}

Qt::LayoutDirection PlainText::textDirection() const
{
    return d->textOption.textDirection();
}

void PlainText::setClickable(bool clickable)
{
    d->clickable = clickable;
}

bool PlainText::isClickable() const
{
    return d->clickable;
}

bool PlainText::isTruncated() const
{
    const int documentWidth = qRound(d->document.documentLayout()->documentSize().width());
    return documentWidth > width() && !d->wraps();
}

QTextDocument* PlainText::document() const
{
    return &d->document;
}

QSize PlainText::sizeHint() const
{
    QSize natural;
    if (d->document.textWidth() == -1) {
        natural = roundedSize(d->document.size());
    } else {
        const std::unique_ptr<QTextDocument> copy(d->document.clone());
        copy->setTextWidth(-1);
        natural = roundedSize(copy->size());
    }
    if (d->wraps() && maximumWidth() < natural.width())
        return QSize(maximumWidth(), heightForWidth(maximumWidth()));
    return natural;
}

int PlainText::heightForWidth(int width) const
{
    const std::unique_ptr<QTextDocument> copy(d->document.clone());
    copy->setTextWidth(width);
    return qCeil(copy->size().height());
}

void PlainText::mousePressEvent(QMouseEvent* event)
{
    if (d->clickable && event->button() == Qt::LeftButton) {
        emit clicked();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PlainText::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QString anchor = d->anchorAt(event->pos());
        if (!anchor.isEmpty()) {
            emit linkActivated(anchor);
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void PlainText::mouseMoveEvent(QMouseEvent* event)
{
    d->updateCursor(event->pos());
    QWidget::mouseMoveEvent(event);
}

void PlainText::paintEvent(QPaintEvent*)
{
    QRect area = rect();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    if (area.width() > kPaintLimit)
        area.setWidth(kMaxPaintedSide);
    if (area.height() > kPaintLimit)
        area.setHeight(kMaxPaintedSide);
    QPainter painter(this);
    const int ratio = qMax(1, static_cast<int>(painter.device()->devicePixelRatioF()));
    if (d->dirty || d->cacheArea != area.size() * ratio)
        d->renderCache(area, ratio);
    if (!d->cache.isNull())
        painter.drawPixmap(d->cacheOffset, d->cache);
}

void PlainText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        d->dirty = true;
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace diduda
