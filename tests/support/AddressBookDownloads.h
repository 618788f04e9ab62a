#pragma once

// Downloads answered by address on the next turn from the test's table; an address it does not know
// fails. What was asked, and the attempts of the last ask, are kept.

#include "core/download/DownloadManager.h"
#include "duzi/base/Reply.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QUrl>

namespace testsupport {

class AddressBookDownloads : public core::DownloadManager
{
public:
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int attempts) override
    {
        requested << url.toString();
        lastAttempts = attempts;
        auto* reply = new duzi::base::Reply<QByteArray>();
        const auto it = answers.constFind(url.toString());
        if (it != answers.constEnd())
            reply->setValue(*it);
        reply->finishLater();
        return reply;
    }
    QHash<QString, QByteArray> answers;
    QStringList requested;
    int lastAttempts = 0;
};

} // namespace testsupport
