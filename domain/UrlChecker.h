#pragma once

#include "domain/UploadImage.h"
#include "duzi/base/Reply.h"

#include <QUrl>

namespace brevont::domain {

// Judges a link before the client opens it.
class UrlChecker
{
public:
    virtual ~UrlChecker() = default;
    // Always completes with a value: Warning when no verdict could be had.
    virtual duzi::base::Reply<UrlReputation>* check(const QUrl& url) = 0;
};

} // namespace brevont::domain
