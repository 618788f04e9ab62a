#pragma once

#include "ui/zez/LayeredWidget.h"

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class SessionState;
} // namespace core

namespace ui::zez {

// A layered widget with the product's window title that rejects itself when the multi-window mode
// changes or the session signs out, and hands the keyboard focus back (FocusUpdate 1 on the event
// bus) once answered.
class LayeredWidgetKV : public LayeredWidget
{
    Q_OBJECT

public:
    LayeredWidgetKV();
    ~LayeredWidgetKV() override;

    void accept() override;
    void reject() override;

    // Where new widgets hear the mode change and the sign-out; the application shell gives its
    // services while it lives. Without sources nothing is followed.
    static void setSources(
        const brevont::domain::SettingsRepository* settings, const core::SessionState* sessionState);

protected:
    // A close that ends the widget (Escape, its x) is a refusal and hands the focus back too.
    void closeEvent(QCloseEvent* event) override;

private:
    void postFocusUpdate();
};

} // namespace ui::zez
