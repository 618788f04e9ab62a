#pragma once

#include "ui/zez/LayeredWidget.h"

#include <memory>

namespace ui::zez {

class ZezWidgetWrapperPrivate;

// One content widget as a white rounded card with a soft shadow on the layer; closes on Return,
// Enter, Escape and a click on the tinted background.
class ZezWidgetWrapper : public LayeredWidget
{
    Q_OBJECT

public:
    ZezWidgetWrapper();
    ~ZezWidgetWrapper() override;

    void setWidget(QWidget* content);

    duzi::base::Reply<bool>* showOver(QWidget* host) override;
    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;
    bool fixesSizeOnShow() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<ZezWidgetWrapperPrivate> d;
};

} // namespace ui::zez
