#pragma once

#include "ui/zez/LayeredWidgetKV.h"

namespace ui::widgets {

// Covers the main window while the connection to the service is being restored. The user cannot
// dismiss it; it goes when the session is signed in again.
class ReconnectWidget : public zez::LayeredWidgetKV
{
    Q_OBJECT

public:
    ReconnectWidget();
    ~ReconnectWidget() override;

    bool handlesKeys() const override;
    bool closesOtherOverlays() const override;
    bool rejectsOnClose() const override;

signals:
    void hideButtonClicked();
    void closeButtonClicked();
};

} // namespace ui::widgets
