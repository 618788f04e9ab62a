#pragma once

#include "core/autoupdate/VersionNumber.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace core::autoupdate {

// A feed entry whose signature matched the built-in key and whose version is newer than ours.
struct UpdateOffer
{
    VersionNumber version;
    QString versionText; // exactly as signed
    QUrl url;
    QString sha256; // 64 lower-case hex digits, exactly as signed
    QByteArray signature; // raw signature bytes
};

} // namespace core::autoupdate
