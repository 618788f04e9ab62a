#pragma once

#include "app/handoff/HandOffConstants.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace handoff {

class HandOffReceiverPrivate;

class ExternalRequestHandler;

// The running instance's end of the hand-off: listens from construction on, so it can be created
// as soon as this process holds the single-instance guard. Command lines that arrive before
// setRequestHandler are held and handled once it is set; none is lost while the program starts.
// Each received command line first brings the window to the front (inside the server's signal),
// then, in a later turn of the event loop, is decoded and acted on: configuration file first,
// then deep link.
class HandOffReceiver : public QObject
{
    Q_OBJECT

public:
    explicit HandOffReceiver(
        const QString& serverName = QLatin1String(handOffServerName), QObject* parent = nullptr);
    ~HandOffReceiver() override;

    bool isListening() const;

    // The services exist: held command lines are handled in the next turn of the event loop.
    void setRequestHandler(std::shared_ptr<const ExternalRequestHandler> handler);
    // The window exists: raise it for every command line from now on.
    void setBringToFront(std::function<void()> bringToFront);

    // Handler of one received payload (the client number is not used). Runs the actions one
    // command line at a time: a payload arriving while a question is open waits its turn.
    void onHandOffData(uint clientId, const QByteArray& payload);

signals:
    // Re-emitted from the server for every complete message.
    void dataReceived(uint clientId, QByteArray data);

private:
    std::unique_ptr<HandOffReceiverPrivate> d;
};

} // namespace handoff
