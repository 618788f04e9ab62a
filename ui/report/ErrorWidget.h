#pragma once

#include "ui/zez/LayeredWidget.h"

#include <memory>

namespace ui::report {

class ErrorWidgetPrivate;

// A failed or refused report: the message as given (never markup) and Ok.
class ErrorWidget : public zez::LayeredWidget
{
    Q_OBJECT

public:
    explicit ErrorWidget(const QString& text);
    ~ErrorWidget() override;

    QString text() const;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ErrorWidgetPrivate> d;
};

} // namespace ui::report
