#pragma once

#include "ui/zez/LayeredWidgetKV.h"

#include <memory>

namespace ui::rooms {

class HowToWidgetPrivate;

// The short walkthrough of the room's video area: four animated pages paged with the arrows, the
// keyboard or the wheel, ending with "Get Started". Deletes itself when closed.
class HowToWidget : public zez::LayeredWidgetKV
{
    Q_OBJECT

public:
    HowToWidget();
    ~HowToWidget() override;

    duzi::base::Reply<bool>* showOver(QWidget* anchor) override;
    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;
    bool letsKeysThrough() const override;

    int currentPage() const;
    bool isCloseButtonShown() const;

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<HowToWidgetPrivate> d;
};

} // namespace ui::rooms
