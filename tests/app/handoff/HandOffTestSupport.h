#pragma once

#include "app/handoff/ExternalRequestHandler.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace handofftest {

// Records what the actions were asked to do, in order ("config:<path>", "link:<url>",
// "ask:<path>", "front").
struct Recorder
{
    QStringList calls;
    bool answer = false;
    QStringList awaitedWords;

    handoff::ExternalRequestActions actions()
    {
        handoff::ExternalRequestActions a;
        a.executeDeepLink = [this](const QUrl& url) { calls << QStringLiteral("link:") + url.toString(); };
        a.openConfigFile = [this](const QString& path) { calls << QStringLiteral("config:") + path; };
        a.confirmConfigFile = [this](const QString& path) {
            calls << QStringLiteral("ask:") + path;
            return answer;
        };
        a.awaitsSignIn = [this](const QString& word) { return awaitedWords.contains(word); };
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
