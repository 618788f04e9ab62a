/*
 * Shows a web page in an overlay with a close button. The static open checks the address, builds
 * the overlay, loads the page and shows it over the parent. The page and the close button both end
 * it through accept or reject, and finished then sends a focus update.
 */
#include "ui/widgets/WebViewLayeredWidget.h"

#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/web/PageView.h"

#include <QDebug>
#include <QHBoxLayout>

namespace ui::widgets {

bool isWebPageAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void WebViewLayeredWidget::open(const QUrl& url, QWidget* parent, const QString& name)
{
    // Checked here as well as in load, so that a refused address never brings up an empty overlay.
    if (!isWebPageAddress(url)) {
        qWarning().noquote() << "[WebViewLayeredWidget] refused a page of scheme" << url.scheme();
        return;
    }
    auto* overlay = new WebViewLayeredWidget(name);
    overlay->load(url);
    overlay->showOver(parent);
}

void WebViewLayeredWidget::load(const QUrl& url)
{
    // The view loads whatever it is given: only web pages go into it.
    if (!isWebPageAddress(url)) {
        qWarning().noquote() << "[WebViewLayeredWidget] refused a page of scheme" << url.scheme();
        return;
    }
    if (view_)
        view_->load(url);
}

WebViewLayeredWidget::WebViewLayeredWidget(const QString& name)
{
    if (!name.isEmpty())
        setObjectName(name);
    view_ = web::createPageHost(this, QStringLiteral("Layered widget"));
    // The page's end closes the overlay: its own window close accepts, its close call rejects.
    if (view_ && view_->metaObject()->indexOfSignal("accept()") >= 0)
        connect(view_, SIGNAL(accept()), this, SLOT(accept()));
    if (view_ && view_->metaObject()->indexOfSignal("reject()") >= 0)
        connect(view_, SIGNAL(reject()), this, SLOT(reject()));
    auto* close = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/webview-layered-close-button"), this);
    close->setFixedSize(ui::helpers::dpiScaledSize(QSize(27, 27)));
    close->setAnimationDuration(0);
    if (!name.isEmpty())
        close->setObjectName(name + QStringLiteral("_CloseButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Without a view the stretch takes its place and keeps the close button at the far end.
    if (view_)
        layout->addWidget(view_);
    else
        layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignTop);
    connect(close, &diduda::BaseButton::clicked, this, &WebViewLayeredWidget::reject);
    // Once answered, the keyboard goes back to the conversation it was taken from.
    connect(this, &LayeredWidget::finished, this, [] {
        // The overlay can finish when no bus is set up; then no update is sent.
        if (core::events::Bus::isInitialized())
            core::events::Bus::send(new core::events::FocusUpdate(1));
    });
}

bool WebViewLayeredWidget::closesOnOutsideClick() const
{
    return true;
}

QSize WebViewLayeredWidget::sizeHint() const
{
    return ui::helpers::dpiScaledSize(QSize(800, 600));
}

bool WebViewLayeredWidget::handlesKeys() const
{
    return true;
}

} // namespace ui::widgets
