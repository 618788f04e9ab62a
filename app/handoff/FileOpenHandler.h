#pragma once

#include <QObject>

#include <memory>

class QEvent;

namespace brevont::utils {
class EventSpy;
} // namespace brevont::utils

namespace handoff {

class ExternalRequestHandler;

// Answers the file-open events the platform delivers to the application object: a local file is
// a configuration file to switch to (after asking), any other URL a deep link. The spy passes the
// event on untouched; the handler runs inside the application's event filtering.
class FileOpenHandler : public QObject
{
    Q_OBJECT

public:
    FileOpenHandler(QObject* application, std::shared_ptr<const ExternalRequestHandler> handler,
        QObject* parent = nullptr);
    ~FileOpenHandler() override;

    void onFileOpen(QEvent* event);

private:
    std::shared_ptr<const ExternalRequestHandler> handler_;
    std::unique_ptr<brevont::utils::EventSpy> spy_;
};

} // namespace handoff
