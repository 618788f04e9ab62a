#pragma once

#include <QWidget>

#include <memory>

class QTextDocument;

namespace diduda {

class PlainTextPrivate;

// The library's text label: plain or rich text laid out in a document, painted through a cached
// pixmap, faded out at the edge where it does not fit. Text is plain unless the caller asks for
// rich text (setTextFormat): names and messages of other users must never turn into markup.
class PlainText : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit PlainText(QWidget* parent = nullptr);
    explicit PlainText(const QString& text, QWidget* parent = nullptr);
    ~PlainText() override;

    void setText(const QString& text);
    QString text() const;
    void clear();

    // Qt::PlainText (the default), Qt::RichText, or Qt::AutoText for the toolkit's guess.
    void setTextFormat(Qt::TextFormat format);
    Qt::TextFormat textFormat() const;

    void setFont(const QFont& font);
    QFont font() const;
    void setTextColor(const QColor& color);
    QColor textColor() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setWordWrap(bool wrap);
    bool wordWrap() const;
    void setTextDirection(Qt::LayoutDirection direction);
    Qt::LayoutDirection textDirection() const;
    void setClickable(bool clickable);
    bool isClickable() const;
    // The text is wider than the label and does not wrap: callers put it into the tool tip.
    bool isTruncated() const;
    QTextDocument* document() const;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    void clicked();
    void linkActivated(const QString& url);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayoutAndRepaint();

    std::unique_ptr<PlainTextPrivate> d;
};

} // namespace diduda
