#include "ui/url/OwnLinkCatcher.h"

#include "domain/deeplinks/DeepLinkWords.h"
#include "ui/url/UrlOpener.h"

#include <QDesktopServices>

namespace ui::url {

OwnLinkCatcher::OwnLinkCatcher()
{
    QDesktopServices::setUrlHandler(brevont::domain::deeplinks::kScheme, this, "open");
}

OwnLinkCatcher::~OwnLinkCatcher()
{
    QDesktopServices::unsetUrlHandler(brevont::domain::deeplinks::kScheme);
}

void OwnLinkCatcher::open(const QUrl& url)
{
    // Nobody in the program opens its own links this way on purpose: the least trust.
    openUrl(url, brevont::domain::LinkOrigin::OthersText);
}

} // namespace ui::url
