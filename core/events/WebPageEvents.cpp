#include "core/events/WebPageEvents.h"

namespace core::events {

HyperLinkClicked::HyperLinkClicked(QWebEnginePage* page, const QString& url, bool embedded, bool withLoginKey)
    : PageCoreEvent(page, kType)
    , url_(url)
    , embedded_(embedded)
    , withLoginKey_(withLoginKey)
{
}

HyperLinkClicked::~HyperLinkClicked() = default;

SsonFailure::SsonFailure(QWebEnginePage* page, int uid, const QString& url, const QString& loginKey)
    : PageCoreEvent(page, kType)
    , uid_(uid)
    , url_(url)
    , loginKey_(loginKey)
{
}

SsonFailure::~SsonFailure() = default;

LoginUserEvent::LoginUserEvent(QWebEnginePage* page, const QString& nickname, const QString& password)
    : PageCoreEvent(page, kType)
    , nickname_(nickname)
    , password_(password)
{
}

LoginUserEvent::~LoginUserEvent() = default;

} // namespace core::events
