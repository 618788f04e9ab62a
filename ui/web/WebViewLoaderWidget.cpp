#include "ui/web/WebViewLoaderWidget.h"

#include "ui/helpers/Dpi.h"
#include "ui/helpers/ILoadNotifier.h"
#include "ui/widgets/StateWidget.h"

#include "diduda/Spinner.h"

#include <QVBoxLayout>

namespace ui::widgets {

class WebViewLoaderWidgetPrivate : public QObject
{
public:
    helpers::ILoadNotifier* notifier = nullptr;
    QWidget* webView = nullptr;
    QWidget* spinner = nullptr;
    StateWidget* stateWidget = nullptr;
};

WebViewLoaderWidget::WebViewLoaderWidget(QWidget* webView, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<WebViewLoaderWidgetPrivate>())
{
    d->notifier = new helpers::ILoadNotifier();
    d->webView = webView;
    webView->setParent(this);
    d->spinner = new diduda::Spinner(Qt::Horizontal, QColor(QStringLiteral("#949494")), QColor(QStringLiteral("#f2f2f2")), this);
    d->spinner->setObjectName(QStringLiteral("WebViewLoaderSpinner"));
    d->stateWidget = new StateWidget(d->notifier, d->spinner, webView, nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->stateWidget);
    d->stateWidget->setMinimumHeight(helpers::dpiScaledY(1));
}

WebViewLoaderWidget::~WebViewLoaderWidget() = default;

void WebViewLoaderWidget::notifyLoading()
{
    emit d->notifier->loading();
}

void WebViewLoaderWidget::notifyLoaded()
{
    emit d->notifier->loaded();
}

void WebViewLoaderWidget::notifyError()
{
    emit d->notifier->error(-1);
}

QWidget* WebViewLoaderWidget::webView() const
{
    return d->webView;
}

QWidget* WebViewLoaderWidget::spinner() const
{
    return d->spinner;
}

StateWidget* WebViewLoaderWidget::stateWidget() const
{
    return d->stateWidget;
}

} // namespace ui::widgets
