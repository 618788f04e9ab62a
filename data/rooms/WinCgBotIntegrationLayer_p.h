#pragma once

#include "data/rooms/WinCgBotIntegrationLayer.h"

#include "domain/RoomId.h"
#include "platform/botwin/WindowSystem.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

class QJSEngine;

namespace brevont::data {

class WinCgBotIntegrationLayerPrivate : public QObject
{
    Q_OBJECT

public:
    using Handle = platform::botwin::Handle;

    WinCgBotIntegrationLayerPrivate(WinCgBotIntegrationLayer* q, std::shared_ptr<domain::BotApi> botApi,
        std::shared_ptr<platform::botwin::WindowSystem> windows,
        std::shared_ptr<platform::NativeStore> nativeStore);
    ~WinCgBotIntegrationLayerPrivate() override;

    // The window procedure's answer; none for the default behaviour.
    std::optional<std::intptr_t> handle(
        Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

    void createFixedWindows();
    void roomJoined(const domain::RoomId& room);
    void roomExited(const domain::RoomId& room);
    void createTree(const QJsonArray& nodes, Handle parent, const domain::RoomId& room);
    void runCommand(
        const domain::RoomId& room, std::uintptr_t command, std::uintptr_t wParam, std::intptr_t lParam);
    QString chatText(const domain::RoomId& room) const;
    // The plain text of a posted RTF text; none when the script failed.
    std::optional<QString> plainTextOfRtf(const QByteArray& rtf);
    // Logs the script and its result; the result's string form, none for a script error.
    std::optional<QString> evaluate(const QString& script);

    std::shared_ptr<domain::BotApi> botApi;
    Handle mainWindow = 0;
    Handle logonWindow = 0;
    Handle adminConsoleWindow = 0;
    Handle adminConsoleEdit = 0;
    domain::RoomId adminConsoleRoom;
    QJsonArray windowHierarchy;
    QHash<Handle, domain::RoomId> windowRooms;
    QVector<Handle> messageAnchors;
    // The engine with the RTF script loaded, made on first use.
    QJSEngine& script();
    std::unique_ptr<QJSEngine> scriptEngine;
    // The chat text of each anchor's last length request: a bot of one room never reads another's.
    QHash<Handle, QString> messagesText;
    qint32 selectedUserId = 0;
    WinCgBotIntegrationLayer* q = nullptr;

    std::shared_ptr<platform::botwin::WindowSystem> windows;
    std::shared_ptr<platform::NativeStore> nativeStore;
    QVector<Handle> fixedButtons;
};

// The plain text of an RTF text as the layer hands it to the script: code-page escapes (\'hh)
// through the text's code page (Windows-1252 when it names none or an unknown one), \uNNNN? as
// that character, any other byte as Latin-1. Never reads past the end.
QString predecodeRtf(const QByteArray& rtf);
// The chat text handed to bots: the newest lines "nickname:text\r\n" that fit in maxLength
// characters, oldest first.
QString botChatText(const QVector<QPair<QString, QString>>& messages, int maxLength);

} // namespace brevont::data
