#pragma once

#include "domain/BigSpenderTier.h"
#include "ui/widgets/BaseUsernameWidget.h"

#include <memory>

class QLabel;
class QPainter;
class QPainterPath;

namespace ui::widgets {

class BigSpenderUsernameWidgetPrivate;

// A big spender's name plate: the tier's gradient body and frame with its adornments on either
// side of the name, the font fitted to the plate's height. A name wider than the plate fades out.
class BigSpenderUsernameWidget : public BaseUsernameWidget
{
    Q_OBJECT

public:
    BigSpenderUsernameWidget(brevont::domain::BigSpenderTier tier, int textHeight, QWidget* parent = nullptr);
    ~BigSpenderUsernameWidget() override;

    void setUsername(const QString& text) override;
    void setTextHeight(int height) override;
    void setTextInteractionFlags(Qt::TextInteractionFlags flags) override;
    void clearSelection() override;

    QLabel* label() const;
    int fontPixelSize() const;
    // True for plates above 17 pixels (scaled): thicker frame, wider margins.
    bool isTall() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToHeight(int height);
    QPainterPath textPath() const;
    void renderPlate();
    void paintFrame(QPainter& painter);
    void paintFadedText(QPainter& painter);

    std::unique_ptr<BigSpenderUsernameWidgetPrivate> d;
};

} // namespace ui::widgets
