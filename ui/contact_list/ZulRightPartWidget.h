#pragma once

#include <QSize>
#include <QWidget>

#include <memory>

namespace ui::contact_list {

class ZulRightPartWidgetPrivate;

// The size in which contact rows ask for pictures: 35 x 35, scaled.
QSize contactPictureSize();

// The right end of a contact row: an unread badge or a short text, and on a removable row under the
// mouse a close button.
class ZulRightPartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZulRightPartWidget(QWidget* parent = nullptr);
    ~ZulRightPartWidget() override;

    void setCount(int count);
    void setText(const QString& text);
    void setHovered(bool hovered);
    // A removable row offers its close button under the mouse.
    void setRecent(bool recent);
    bool isEmpty() const;
    void setBackgroundColor(const QColor& color);
    void resetBackgroundColor();
    // "<second>CloseButton_<first>".
    void setCloseButtonObjectName(const QString& first, const QString& second);

signals:
    void removeButtonClicked();
    void sizeChanged();
    void emptyStateChanged();

private:
    std::unique_ptr<ZulRightPartWidgetPrivate> d;
};

} // namespace ui::contact_list
