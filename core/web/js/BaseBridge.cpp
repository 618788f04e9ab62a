#include "core/web/js/BaseBridge.h"

namespace core::web::js {

BaseBridge::BaseBridge(QObject* parent)
    : QObject(parent)
{
}

BaseBridge::~BaseBridge() = default;

void BaseBridge::setPage(QWebEnginePage* page)
{
    page_ = page;
    pageWatch_.clear();
    watched_ = false;
}

QWebEnginePage* BaseBridge::page() const
{
    // A page that went before the wrapper unset it must not reach an event as a dangling source.
    if (watched_ && pageWatch_.isNull())
        return nullptr;
    return page_;
}

} // namespace core::web::js
