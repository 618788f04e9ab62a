// The lists of the whole process the web engine tests share, checked around every test.
#include "tests/support/ProcessRegistries.h"

#include "core/events/Bus.h"
#include "ui/web/WebView.h"
#include "ui/zez/LayeredWidget.h"

namespace {

const testsupport::WatchedRegistry watchedWebWebViewRegistry("the web-view registry",
    [] { return int(ui::widgets::web::WebViewStaticObject::instance()->webViews().size()); });
const testsupport::WatchedRegistry watchedWebLayeredWidgets("the layered widgets",
    [] { return int(ui::zez::LayeredWidget::allLayeredWidgets().size()); });
const testsupport::WatchedRegistry watchedWebEventBus("the event bus", [] { return core::events::Bus::isInitialized() ? 1 : 0; });

} // namespace
