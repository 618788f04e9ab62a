#pragma once

#include "data/deeplinks/DeepLinkUtilsImpl.h"

#include "duzi/base/Reply.h"

namespace brevont::data {

// The context of the short-link answers: they are dropped when the builder goes.
class DeepLinkUtilsImplPrivate : public QObject
{
public:
    duzi::base::Reply<QUrl>* shorten(const QUrl& link);

    std::function<QString(int)> joinToken;
    std::function<QString()> inviteCode;
    std::shared_ptr<AppsFlyerApi> attribution;
    std::function<bool()> shorteningEnabled;
};

} // namespace brevont::data
