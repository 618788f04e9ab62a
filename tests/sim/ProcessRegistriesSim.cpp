// The lists of the whole process the end-to-end tests share, checked around every test.
#include "tests/support/ProcessRegistries.h"
#include "tests/support/SessionBus.h"

#include "core/events/Bus.h"
#include "ui/web/WebView.h"
#include "ui/zez/LayeredWidget.h"

namespace {

const testsupport::WatchedRegistry watchedSimWebViewRegistry("the web-view registry",
    [] { return int(ui::widgets::web::WebViewStaticObject::instance()->webViews().size()); });
const testsupport::WatchedRegistry watchedSimLayeredWidgets("the layered widgets",
    [] { return int(ui::zez::LayeredWidget::allLayeredWidgets().size()); });
const testsupport::WatchedRegistry watchedSimEventBus("the event bus", [] { return core::events::Bus::isInitialized() ? 1 : 0; });

// The sign-in roads' quit keys take the program's real quit road.
const bool simClearsQuitRequests = testsupport::clearQuitRequestsBetweenTests();

// The remembered accounts' passwords go to the desktop keyring.
const bool simUsesTheKeyring = testsupport::usePrivateSessionBusWhenNone();

} // namespace
