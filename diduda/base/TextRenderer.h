#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

#include <memory>

class QPainter;

namespace diduda::base {

class TextRendererPrivate;

// Draws one text through a cached pixmap: laid out and rasterised once per change, then blitted.
// Text that does not fit is cut at the rectangle and faded out instead of elided.
class TextRenderer
{
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    void setText(const QString& text);
    QString text() const;
    void setFont(const QFont& font);
    QFont font() const;
    void setColor(const QColor& color);
    QColor color() const;
    // Without a horizontal flag the text sits left, without a vertical one at the top.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setWordWrap(bool wrap);
    bool wordWrap() const;
    void setSecondaryText(const QString& text);
    void setHighlightColor(const QColor& color);
    void setVerticalFade(bool fade);

    // The text's size laid out within `width` (no limit for a negative width).
    QSize sizeHint(int width = -1) const;
    void paint(QPainter* painter, const QRect& rect);

    // How often the text was rasterised; a repaint of an unchanged text must not count.
    int renderCount() const;

private:
    std::unique_ptr<TextRendererPrivate> d;
};

} // namespace diduda::base
