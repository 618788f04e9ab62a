#pragma once

#include "domain/gateway/GiftRecords.h"

#include <QWidget>

namespace ui::widgets {

// The icon of a gift a user received recently; nothing for no gift.
class GiftWidget : public QWidget
{
    Q_OBJECT

public:
    // Type 2 is the member list's 13-pixel icon.
    explicit GiftWidget(int type, QWidget* parent = nullptr);

    void setGift(const brevont::domain::Gift& gift);
    brevont::domain::Gift gift() const;
    bool isEmpty() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int side_ = 0;
    brevont::domain::Gift gift_;
    QPixmap picture_;
};

} // namespace ui::widgets
