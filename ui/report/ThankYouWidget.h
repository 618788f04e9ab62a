#pragma once

#include "ui/zez/LayeredWidget.h"

#include <memory>

namespace ui::report {

class ThankYouWidgetPrivate;

// "Thank you!" after a report went through, with the terms link.
class ThankYouWidget : public zez::LayeredWidget
{
    Q_OBJECT

public:
    ThankYouWidget();
    ~ThankYouWidget() override;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

signals:
    void termsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ThankYouWidgetPrivate> d;
};

} // namespace ui::report
