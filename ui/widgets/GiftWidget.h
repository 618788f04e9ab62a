#pragma once

#include "domain/gateway/GiftRecords.h"

#include <QWidget>

namespace ui::widgets {

// The recent-gift badge shown next to a nickname; types 1, 2 and 3 draw the icon at 12, 13 and 14 pixels.
class GiftWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GiftWidget(int type, QWidget* parent = nullptr);
    ~GiftWidget() override;

    // A zero gift clears the picture.
    void setGift(brevont::domain::Gift gift);
    brevont::domain::Gift gift() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int iconSide_;
    brevont::domain::Gift gift_;
    QPixmap picture_;
};

} // namespace ui::widgets
