#include "ui/web/engine/BridgeWrapper.h"

#include <QWebChannel>
#include <QWebEnginePage>

namespace core::web::js {

BridgeWrapper::BridgeWrapper(QObject* bridge, QObject* parent, std::function<void(QWebEnginePage*)> pageChanged)
    : QObject(parent)
    , bridge_(bridge)
    , pageChanged_(std::move(pageChanged))
{
}

BridgeWrapper::~BridgeWrapper()
{
    unregister();
}

void BridgeWrapper::registerOn(QWebEnginePage* page, const QString& name)
{
    if (!page || !bridge_)
        return;
    QWebChannel* channel = page->webChannel();
    if (!channel) {
        channel = new QWebChannel(page);
        page->setWebChannel(channel);
    }
    if (channel->registeredObjects().values().contains(bridge_))
        return;
    channel->registerObject(name, bridge_);
    page_ = page;
    if (pageChanged_)
        pageChanged_(page);
}

void BridgeWrapper::unregister()
{
    if (!bridge_)
        return;
    if (page_ && page_->webChannel() && page_->webChannel()->registeredObjects().values().contains(bridge_))
        page_->webChannel()->deregisterObject(bridge_);
    page_ = nullptr;
    if (pageChanged_)
        pageChanged_(nullptr);
}

} // namespace core::web::js
