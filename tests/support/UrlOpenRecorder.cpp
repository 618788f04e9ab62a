/*
 * Registers one object as the QDesktopServices handler of each given scheme, so opening such a URL
 * calls its slot, and unregisters the same schemes on destruction.
 */
#include "UrlOpenRecorder.h"

#include <QDesktopServices>

namespace testsupport {

UrlOpenRecorder::UrlOpenRecorder(const QStringList& schemes)
    : schemes_(schemes)
{
    for (const QString& scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlOpenRecorder::~UrlOpenRecorder()
{
    for (const QString& scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlOpenRecorder::open(const QUrl& url)
{
    opened.append(url);
}

} // namespace testsupport
