#pragma once

#include "domain/gateway/GiftRecords.h"

#include <QWidget>

#include <memory>

namespace ui::widgets {

class GiftWidgetPrivate;

// Marks a user who carries a gift: one fixed gift picture for any non-zero value, nothing for 0.
class GiftWidget : public QWidget
{
    Q_OBJECT

public:
    // Size types 1, 2 and 3 are 12 x 13, 13 x 14 and 14 x 15 before scaling; others have no size.
    explicit GiftWidget(int sizeType, QWidget* parent = nullptr);
    ~GiftWidget() override;

    void setGift(const brevont::domain::Gift& gift);
    brevont::domain::Gift gift() const;
    bool isImageNull() const;

    // The unscaled size of a size type; invalid for an unknown type.
    static QSize sizeOfType(int sizeType);

signals:
    void imageChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<GiftWidgetPrivate> d;
};

} // namespace ui::widgets
