/*
 * Watches the application object through an event spy and passes its file-open events to the
 * shared request handler, sorted by whether the URL is a local file.
 */
#include "app/handoff/FileOpenHandler.h"

#include "app/handoff/ExternalRequestHandler.h"
#include "app/handoff/LogRedaction.h"
#include "core/utils/EventSpy.h"

#include <QDebug>
#include <QFileOpenEvent>

namespace handoff {

FileOpenHandler::FileOpenHandler(
    QObject* application, std::shared_ptr<const ExternalRequestHandler> handler, QObject* parent)
    : QObject(parent)
    , handler_(std::move(handler))
    , spy_(std::make_unique<brevont::utils::EventSpy>(application, QEvent::FileOpen))
{
    // The call must be direct: the event is valid only during its delivery, and a queued call
    // would find a dangling pointer. With the spy as context, the connection ends when the spy
    // does.
    connect(
        spy_.get(), &brevont::utils::EventSpy::received, spy_.get(),
        [this](QEvent* event) { onFileOpen(event); }, Qt::DirectConnection);
}

FileOpenHandler::~FileOpenHandler() = default;

void FileOpenHandler::onFileOpen(QEvent* event)
{
    // This method is public, so the type is checked before the cast below relies on it.
    if (!event || event->type() != QEvent::FileOpen || !handler_)
        return;
    const auto* fileOpen = static_cast<QFileOpenEvent*>(event);
    const QUrl url = fileOpen->url();
    if (url.isEmpty())
        return;
    if (url.isLocalFile()) {
        handler_->openConfigFile(fileOpen->file());
        return;
    }
    qDebug().noquote() << "Received QFileOpenEvent with url:" << describeUrl(url);
    handler_->executeDeepLink(url);
}

} // namespace handoff
