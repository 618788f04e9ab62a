/*
 * Keeps an admin console conversation in memory as ready display lines, next to a separate list of
 * sent commands for recall. A sent command goes to the gateway, then into both lists, and is
 * announced as a line; incoming text only adds a line. A cursor into the command list serves
 * stepping back and forth, and each send puts it back past the newest command.
 */
#include "core/im/ImAdminConsoleSessionImpl.h"

#include "core/Zul.h"
#include "domain/ServerGateway.h"
#include "duzi/base/Clock.h"

#include <QDateTime>
#include <QVector>
#include <QtDebug>

namespace core::im {

namespace {

// Unicode's line separator splits label and text within one string, so each message stays a single
// list entry.
const QChar consoleLineSeparator(0x2028);

} // namespace

class ImAdminConsoleSessionImplPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QSharedPointer<core::IZul> peer;
    bool opened = false;
    bool active = false;
    QStringList lines;
    QVector<QString> commandHistory;
    // Index of the command recalled last, or the list's size when none has been recalled since the
    // last send.
    int historyCursor = 0;

    brevont::domain::UserId peerId() const { return peer ? peer->userId() : 0; }
};

ImAdminConsoleSessionImpl::ImAdminConsoleSessionImpl(
    std::shared_ptr<brevont::domain::ServerGateway> gateway, QSharedPointer<core::IZul> peer)
    : d(std::make_unique<ImAdminConsoleSessionImplPrivate>())
{
    d->gateway = std::move(gateway);
    d->peer = std::move(peer);
}

// Says nothing: the manager already heard `closed` from `close`, and may be in its own destructor.
ImAdminConsoleSessionImpl::~ImAdminConsoleSessionImpl() = default;

void ImAdminConsoleSessionImpl::open()
{
    d->opened = true;
}

void ImAdminConsoleSessionImpl::close()
{
    // Listeners hear of the deactivation before the closing.
    d->opened = false;
    setActive(false);
    emit closed(d->peerId());
}

void ImAdminConsoleSessionImpl::setActive(bool active)
{
    d->active = active;
    if (active)
        emit activated(d->peerId());
    else
        emit deactivated(d->peerId());
}

QSharedPointer<core::IZul> ImAdminConsoleSessionImpl::peer() const
{
    return d->peer;
}

bool ImAdminConsoleSessionImpl::isOpened() const
{
    return d->opened;
}

void ImAdminConsoleSessionImpl::sendCommand(const QString& text)
{
    const QString command = text.trimmed();
    if (command.isEmpty()) {
        qDebug() << "Attempted to send empty message to UID: " << d->peerId() << ". Ignoring..";
        return;
    }
    if (d->gateway)
        d->gateway->sendInstantTextMessage(d->peerId(), command, std::nullopt, std::nullopt);
    d->commandHistory.append(command);
    d->historyCursor = d->commandHistory.size();
    const QString line = QStringLiteral("You:") + consoleLineSeparator + command;
    d->lines.append(line);
    emit addedOutgoingTextMessage(line);
}

QStringList ImAdminConsoleSessionImpl::messages() const
{
    return d->lines;
}

QString ImAdminConsoleSessionImpl::previousCommand()
{
    // After three commands the cursor is 3, so repeated calls return indexes 2, 1 and 0. A further
    // call returns an empty string and leaves the cursor at 0.
    const int index = d->historyCursor - 1;
    if (index < 0 || index >= d->commandHistory.size())
        return {};
    d->historyCursor = index;
    return d->commandHistory.at(index);
}

QString ImAdminConsoleSessionImpl::nextCommand()
{
    // At the newest command the result is empty and the cursor stays there, so the next step back
    // gives the command before it.
    const int index = d->historyCursor + 1;
    if (index < 0 || index >= d->commandHistory.size())
        return {};
    d->historyCursor = index;
    return d->commandHistory.at(index);
}

void ImAdminConsoleSessionImpl::clearMessages()
{
    // The command history is left alone, so recall still works after clearing.
    d->lines.clear();
    emit allMessagesRemoved();
}

void ImAdminConsoleSessionImpl::addIncomingMessage(const QString& text)
{
    const QString line = QStringLiteral("Console:") + consoleLineSeparator + text;
    d->lines.append(line);
    // The cast gives null for a missing peer or another contact type; the line is added either
    // way.
    if (auto* zul = qobject_cast<core::Zul*>(d->peer.data()))
        zul->setLastConversationTime(duzi::base::currentDateTimeUtc());
    emit addedIncomingTextMessage(line);
}

} // namespace core::im
