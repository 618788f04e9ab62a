#include "core/events/PageRequestEvents.h"

namespace core::events {

HyperLinkClicked::HyperLinkClicked(const QString& hyperlink, bool embedded, bool withLoginKey, QWebEnginePage* page)
    : PageCoreEvent(page, kType)
    , hyperlink_(hyperlink)
    , embedded_(embedded)
    , withLoginKey_(withLoginKey)
{
}

HyperLinkClicked::~HyperLinkClicked() = default;

SsonFailure::SsonFailure(int uid, const QString& url, const QString& loginKey, QWebEnginePage* page)
    : PageCoreEvent(page, kType)
    , uid_(uid)
    , url_(url)
    , loginKey_(loginKey)
{
}

SsonFailure::~SsonFailure() = default;

LoginUserEvent::LoginUserEvent(const QString& nickname, const QString& password, QWebEnginePage* page)
    : PageCoreEvent(page, kType)
    , nickname_(nickname)
    , password_(password)
{
}

LoginUserEvent::~LoginUserEvent() = default;

} // namespace core::events
