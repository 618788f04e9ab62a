/*
 * Ties a layered widget to two program-wide services and to the focus hand-back. The constructor
 * reads the shared sources once, so setSources must run before a widget is made for that widget to
 * follow them. Accept, reject and close look at the finished state before the base call, so a
 * widget already answered posts no second update.
 */
#include "ui/zez/LayeredWidgetKV.h"

#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"

#include <QCloseEvent>
#include <QPointer>

#include <stdexcept>

namespace ui::zez {

namespace {

struct LayeredWidgetSources
{
    // QPointer turns null when the service is destroyed, so a widget made afterwards skips the
    // connection instead of using a dangling pointer.
    QPointer<const brevont::domain::SettingsRepository> settings;
    QPointer<const core::SessionState> sessionState;
};

LayeredWidgetSources& layeredWidgetSources()
{
    static LayeredWidgetSources sources;
    return sources;
}

} // namespace

void LayeredWidgetKV::setSources(
    const brevont::domain::SettingsRepository* settings, const core::SessionState* sessionState)
{
    LayeredWidgetSources& s = layeredWidgetSources();
    s.settings = settings;
    s.sessionState = sessionState;
}

LayeredWidgetKV::LayeredWidgetKV()
{
    setWindowTitle(QStringLiteral("Brevont"));
    const LayeredWidgetSources& s = layeredWidgetSources();
    const brevont::domain::SettingsRepository* settings = s.settings;
    const core::SessionState* sessionState = s.sessionState;
    if (settings)
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, this,
            &LayeredWidgetKV::reject);
    if (sessionState)
        connect(sessionState, &core::SessionState::loggedOut, this, &LayeredWidgetKV::reject);
}

LayeredWidgetKV::~LayeredWidgetKV() = default;

void LayeredWidgetKV::accept()
{
    // Read first, because the base call sets the finished state.
    const bool wasOpen = !isFinished();
    LayeredWidget::accept();
    if (wasOpen)
        postFocusUpdate();
}

void LayeredWidgetKV::reject()
{
    const bool wasOpen = !isFinished();
    LayeredWidget::reject();
    if (wasOpen)
        postFocusUpdate();
}

void LayeredWidgetKV::closeEvent(QCloseEvent* event)
{
    const bool wasOpen = !isFinished();
    LayeredWidget::closeEvent(event);
    // A close can be ignored while rejectsOnClose() is false; the widget is then still unfinished
    // and no update is sent.
    if (wasOpen && isFinished())
        postFocusUpdate();
}

void LayeredWidgetKV::postFocusUpdate()
{
    try {
        core::events::Bus::send(new core::events::FocusUpdate(1));
    } catch (const std::runtime_error&) {
        // No bus (a tool or a test without one): nobody waits for the focus.
    }
}

} // namespace ui::zez
