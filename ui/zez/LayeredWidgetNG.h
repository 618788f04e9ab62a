#pragma once

#include "ui/zez/LayeredWidgetKV.h"

namespace ui::zez {

// The layered widget that announces itself with the server-message sound (9) when shown.
class LayeredWidgetNG : public LayeredWidgetKV
{
    Q_OBJECT

public:
    LayeredWidgetNG();
    ~LayeredWidgetNG() override;

    duzi::base::Reply<bool>* showOver(QWidget* host) override;
};

} // namespace ui::zez
