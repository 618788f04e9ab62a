// The lists of the whole process the widget tests share, checked around every test.
#include "tests/support/ProcessRegistries.h"

#include "core/events/Bus.h"
#include "ui/web/WebView.h"
#include "ui/zez/LayeredWidget.h"

namespace {

const testsupport::WatchedRegistry watchedWebViewRegistry("the web-view registry",
    [] { return int(ui::widgets::web::WebViewStaticObject::instance()->webViews().size()); });
const testsupport::WatchedRegistry watchedLayeredWidgets("the layered widgets",
    [] { return int(ui::zez::LayeredWidget::allLayeredWidgets().size()); });
const testsupport::WatchedRegistry watchedEventBus("the event bus", [] { return core::events::Bus::isInitialized() ? 1 : 0; });

} // namespace
