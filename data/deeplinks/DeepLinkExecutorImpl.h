#pragma once

#include "domain/deeplinks/DeepLinkHandler.h"

#include <functional>
#include <memory>

namespace core::qos {
class QosLogger;
}

namespace brevont::data {

class DeepLinkExecutorImplPrivate;

// Runs the program's own links ("brevont://word/arguments") through the handler; a link it
// cannot run goes to the error handler once. Whether a word runs depends on where its link comes
// from (one table): other people's text never quits or signs in.
class DeepLinkExecutorImpl : public domain::DeepLinkExecutor
{
public:
    DeepLinkExecutorImpl(std::unique_ptr<domain::DeepLinkHandler> handler,
        std::unique_ptr<domain::DeepLinkErrorHandler> errorHandler, std::shared_ptr<domain::DeepLinkUtils> utils);
    ~DeepLinkExecutorImpl() override;

    void execute(const QUrl& link, domain::LinkOrigin origin) override;
    // Sign-in words ("login", "ctk", "*_redirect") run only while this says a sign-in waits for that
    // word; without it they never run.
    void setSignInWaiting(std::function<bool(const QString& word)> waits);
    // Told of every link refused for where it comes from, and of every word it does not know, so
    // the user learns it was not opened.
    void setRefusalNotice(std::function<void(const QUrl& link, domain::LinkOrigin origin)> notice);

private:
    std::unique_ptr<DeepLinkExecutorImplPrivate> d;
};

// Reports a link that cannot be run as one "unknown_deeplink" QoS record.
class DeepLinkErrorHandlerImpl : public domain::DeepLinkErrorHandler
{
public:
    // Without a logger the record goes to the locator's QoS manager, whenever there is one.
    explicit DeepLinkErrorHandlerImpl(core::qos::QosLogger* qos);
    void handleUnknown(const QUrl& link) override;

private:
    core::qos::QosLogger* qos_;
};

} // namespace brevont::data
