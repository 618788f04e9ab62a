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
    , m_handler(std::move(handler))
    , m_spy(std::make_unique<brevont::utils::EventSpy>(application, QEvent::FileOpen))
{
    connect(
        m_spy.get(), &brevont::utils::EventSpy::received, m_spy.get(),
        [this](QEvent* event) { onFileOpen(event); }, Qt::DirectConnection);
}

FileOpenHandler::~FileOpenHandler() = default;

void FileOpenHandler::onFileOpen(QEvent* event)
{
    if (!event || event->type() != QEvent::FileOpen || !m_handler)
        return;
    const auto* fileOpen = static_cast<QFileOpenEvent*>(event);
    const QUrl url = fileOpen->url();
    if (url.isEmpty())
        return;
    if (url.isLocalFile()) {
        m_handler->openConfigFile(fileOpen->file());
        return;
    }
    qDebug().noquote() << "Received QFileOpenEvent with url:" << describeUrl(url);
    m_handler->executeDeepLink(url);
}

} // namespace handoff
