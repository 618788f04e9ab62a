#pragma once

#include "diduda/ListItem.h"
#include "diduda/base/StateColors.h"

#include <QPixmap>
#include <QVariant>

#include <memory>

namespace diduda {

class ComboBox;
class ComboBoxItemPrivate;

// One entry of a combo box's pop-up list. The box asks it to paint its content, both as a row of
// the list and as the box's current entry.
class ComboBoxItem : public ListItem
{
    Q_OBJECT

public:
    ComboBoxItem(int index, const QString& text, const QVariant& data, const QPixmap& icon, ComboBox* box);
    ~ComboBoxItem() override;

    QString text() const;
    QVariant data() const;
    int index() const;
    int radius() const;
    QColor highlightColor() const;
    bool isHighlighted() const;

    void setFont(const QFont& font);
    // 5 means 5 pixels at 96 DPI; any other value is taken as it is, in pixels.
    void setVerticalPadding(int padding);
    // At most half the row's current height.
    void setRadius(int radius);
    void setHighlightColor(const QColor& color);
    void setTextColors(const StateColors& colors);
    void setIndex(int index);
    void setTextAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor& color);
    void setText(const QString& text);
    void setWordWrap(bool wrap);

    // Does what a press on the row does: the row's entry becomes current, the pop-up closes and
    // the box reports the choice.
    void activate();

    void setHighlighted(bool highlighted) override;
    QSize sizeHint() const override;

    virtual void paintContent(bool highlighted, QPainter* painter, const QRect& rect, bool isFirst);

protected:
    ComboBoxItem(int index, const QString& text, const QVariant& data, const QPixmap& icon, ComboBox* box,
        Qt::Alignment alignment, const QFont& font);

    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The text's colour for the row's state, handed to the renderer, which paints into `textRect`.
    void paintText(bool highlighted, QPainter* painter, const QRect& textRect);
    int scaledVerticalPadding() const;

private:
    friend class ComboBoxItemPrivate;
    std::unique_ptr<ComboBoxItemPrivate> d;
};

// The action row below all entries (for example "Add another account"): centred text on a light
// grey band under a thin line.
class ComboBoxLastItem : public ComboBoxItem
{
    Q_OBJECT

public:
    ComboBoxLastItem(int index, const QString& text, const QVariant& data, ComboBox* box);

    void paintContent(bool highlighted, QPainter* painter, const QRect& rect, bool isFirst) override;
};

} // namespace diduda
