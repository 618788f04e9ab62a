#pragma once

#include "ui/zez/LayeredWidget.h"

#include <QPixmap>

#include <memory>

namespace ui::report {

class ScreenshotWidgetPrivate;

// The screenshot that goes with a report, stretched to the page; the flow sizes the page.
class ScreenshotWidget : public zez::LayeredWidget
{
    Q_OBJECT

public:
    explicit ScreenshotWidget(const QPixmap& screenshot);
    ~ScreenshotWidget() override;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ScreenshotWidgetPrivate> d;
};

} // namespace ui::report
