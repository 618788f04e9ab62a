#pragma once

#include "app/handoff/ExternalRequestHandler.h"

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace handofftest {

// Records what the actions were asked to do, in order ("config:<path>", "link:<url>",
// "ask:<path>", "front").
struct Recorder
{
    QStringList calls;
    bool answer = false;
    // Where each link said it came from.
    std::vector<brevont::domain::LinkOrigin> origins;
    // Given, each link is also run there (a real executor).
    std::function<void(const QUrl&, brevont::domain::LinkOrigin)> executor;

    handoff::ExternalRequestActions actions()
    {
        handoff::ExternalRequestActions a;
        a.executeDeepLink = [this](const QUrl& url, brevont::domain::LinkOrigin origin) {
            calls << QStringLiteral("link:") + url.toString();
            origins.push_back(origin);
            if (executor)
                executor(url, origin);
        };
        a.openConfigFile = [this](const QString& path) { calls << QStringLiteral("config:") + path; };
        a.confirmConfigFile = [this](const QString& path) {
            calls << QStringLiteral("ask:") + path;
            return answer;
        };
        return a;
    }

    std::shared_ptr<const handoff::ExternalRequestHandler> handler()
    {
        return std::make_shared<const handoff::ExternalRequestHandler>(actions());
    }
};

// A server name no other test uses, inside the test's private runtime folder.
QString uniqueServerName();

} // namespace handofftest
