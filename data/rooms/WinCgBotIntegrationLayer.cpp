/*
 * Answers window messages from chat bots out of live room state. The constructor installs a window
 * procedure and creates the fixed windows; roomJoined() then builds a window tree for a room from
 * a JSON description, and roomExited() takes it down. handle() finds the room of a target window
 * in windowRooms and reads from BotApi or acts through it. RTF that a bot sets as text passes
 * through predecodeRtf() and a script before it is sent as a message. GetTextLength stores the
 * chat text that a following GetText hands out, and selecting a list item sets the user that later
 * commands act on.
 */
#include "data/rooms/WinCgBotIntegrationLayer.h"
#include "data/rooms/WinCgBotIntegrationLayer_p.h"

#include "domain/rooms/BotApi.h"
#include "platform/nativestore/NativeStore.h"

#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

Q_LOGGING_CATEGORY(lcBotLayer, "data.rooms.botlayer")

namespace brevont::data {

namespace botmsg = platform::botwin::message;
using platform::botwin::Handle;
using platform::botwin::WindowStyle;

namespace {

constexpr int kMaxBotChatText = 100000;
constexpr std::uintptr_t kCommandRemoveMic = 32946;
constexpr std::uintptr_t kCommandBounce = 32947;
constexpr std::uintptr_t kCommandAdminConsole = 32998;
constexpr std::uintptr_t kCommandPushToTalk = 33343;
const QSize kFixedWindowSize(240, 120);
const QString kRoomNameTitle = QStringLiteral("$room_name");

// The window procedure reaches the layer only through this; it is cleared before the layer's
// windows go, so a message arriving meanwhile gets the default behaviour.
QPointer<WinCgBotIntegrationLayerPrivate>& botLayerInstance()
{
    // One pointer for the whole process: the layer constructed last receives the messages.
    static QPointer<WinCgBotIntegrationLayerPrivate> instance;
    return instance;
}

std::u16string botWide(const QString& text)
{
    return text.toStdU16String();
}

// A missing resource gives an empty array and a warning instead of a failure. For the window
// description that means no room windows are created.
QByteArray botResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcBotLayer) << "resource missing:" << path;
        return {};
    }
    return file.readAll();
}

// Returns -1 for a character that is no hex digit, which lets predecodeRtf() leave a malformed
// escape as it is.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QTextCodec* rtfCodePage(const QByteArray& rtf)
{
    const int at = rtf.indexOf("ansicpg");
    if (at >= 0) {
        // Skips the 7 characters of "ansicpg" and reads up to the next backslash:
        // "ansicpg1251\deff0" gives "1251" and so the codec name "CP1251".
        const int start = at + 7;
        int end = rtf.indexOf('\\', start);
        if (end < 0)
            end = rtf.size();
        const QByteArray number = rtf.mid(start, end - start).trimmed();
        if (QTextCodec* codec = QTextCodec::codecForName("CP" + number))
            return codec;
    }
    // No code page, or one without a codec: the usual Western one.
    return QTextCodec::codecForName("CP1252");
}

} // namespace

// Resolves two kinds of RTF escape to characters and passes everything else through, control words
// included, for the script to interpret.
QString predecodeRtf(const QByteArray& rtf)
{
    QTextCodec* codec = rtfCodePage(rtf);
    QString out;
    out.reserve(rtf.size());
    const int n = rtf.size();
    int i = 0;
    while (i < n) {
        const char c = rtf.at(i);
        // The bound keeps all four characters of the escape inside the data. With CP1252, \'e9
        // becomes 14 * 16 + 9 = 233, which is é. Without a codec the byte value itself is used as
        // the character code.
        if (c == '\\' && i + 3 < n && rtf.at(i + 1) == '\'') {
            const int high = hexDigitValue(rtf.at(i + 2));
            const int low = hexDigitValue(rtf.at(i + 3));
            if (high >= 0 && low >= 0) {
                const char byte = char(high * 16 + low);
                out += codec ? codec->toUnicode(&byte, 1) : QString(QChar(uchar(byte)));
                i += 4;
                continue;
            }
        }
        if (c == '\\' && i + 6 < n && rtf.at(i + 1) == 'u' && rtf.at(i + 6) == '?') {
            bool digits = true;
            int code = 0;
            for (int k = 2; k < 6; ++k) {
                const char d = rtf.at(i + k);
                digits = digits && d >= '0' && d <= '9';
                code = code * 10 + (d - '0');
            }
            if (digits) {
                out += QChar(char16_t(code));
                i += 7;
                continue;
            }
        }
        // The cast to uchar keeps bytes above 127 from being sign-extended; they come out as the
        // Latin-1 character of the same value.
        out += QChar(uchar(c));
        ++i;
    }
    return out;
}

QString botChatText(const QVector<QPair<QString, QString>>& messages, int maxLength)
{
    // Newest first while they fit, then joined once, oldest first: the same text as prepending each
    // line, without copying the whole text for every line.
    QVector<QString> lines;
    int total = 0;
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        QString line = it->first + QLatin1Char(':') + it->second + QLatin1Char('\r');
        // Stops at the first line that does not fit, even if an older, shorter one would, so the
        // text has no gaps. With maxLength 10, "a:hi\r" brings total to 6 including its newline,
        // and an older "b:yo\r" of 5 would make 11, so only the newest line is kept.
        if (line.size() + total > maxLength)
            break;
        total += line.size() + 1;
        lines.append(std::move(line));
    }
    QString text;
    text.reserve(total);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        text += *it;
        text += QLatin1Char('\n');
    }
    return text;
}

WinCgBotIntegrationLayerPrivate::WinCgBotIntegrationLayerPrivate(WinCgBotIntegrationLayer* q,
    std::shared_ptr<domain::BotApi> botApi, std::shared_ptr<platform::botwin::WindowSystem> windows,
    std::shared_ptr<platform::NativeStore> nativeStore)
    : botApi(std::move(botApi))
    , q(q)
    , windows(std::move(windows))
    , nativeStore(std::move(nativeStore))
{
    // Set before the procedure is installed and the windows are created, so that messages sent
    // during creation already find the layer.
    botLayerInstance() = this;
    // Content that is not a JSON array yields an empty one, and roomJoined() then creates nothing.
    windowHierarchy = QJsonDocument::fromJson(
        botResource(QStringLiteral(":/resources/config/cg_chat_window_hierarchy.json")))
                          .array();
    // Needs this->, because the parameter of the same name has been moved from and is empty here.
    this->windows->setLayerProcedure([](Handle window, std::uint32_t message, std::uintptr_t wParam,
                                         std::intptr_t lParam) -> std::optional<std::intptr_t> {
        WinCgBotIntegrationLayerPrivate* layer = botLayerInstance();
        return layer ? layer->handle(window, message, wParam, lParam) : std::nullopt;
    });
    createFixedWindows();
}

WinCgBotIntegrationLayerPrivate::~WinCgBotIntegrationLayerPrivate()
{
    botLayerInstance() = nullptr;
    for (Handle window : { mainWindow, logonWindow, adminConsoleWindow })
        windows->destroyWindow(window);
    // Room trees still standing go with the layer too.
    QVector<Handle> tops;
    // Top windows are collected first, while the parent of each handle can still be asked. The
    // trees are then destroyed from their tops, as in roomExited().
    for (auto it = windowRooms.cbegin(); it != windowRooms.cend(); ++it) {
        if (windows->parent(it.key()) == 0)
            tops.append(it.key());
    }
    for (Handle top : tops)
        windows->destroyWindow(top);
    windows->setLayerProcedure(nullptr);
}

// None of these windows enters windowRooms, so handle() gives them the default behaviour, apart
// from the special case for adminConsoleEdit.
void WinCgBotIntegrationLayerPrivate::createFixedWindows()
{
    windows->registerClass(u"CORVIDAE_NIGHTOWL", true);
    windows->registerClass(u"#32770", true);
    windows->registerClass(u"Edit", true);
    mainWindow = windows->createWindow(
        u"CORVIDAE_NIGHTOWL", u"Brevont Messenger", WindowStyle::Overlapped, true, 0, kFixedWindowSize);
    logonWindow = windows->createWindow(
        u"#32770", u"Logon to Brevont Messenger", WindowStyle::Overlapped, true, 0, kFixedWindowSize);
    adminConsoleWindow = windows->createWindow(
        u"#32770", u"Admin Console", WindowStyle::Overlapped, true, 0, kFixedWindowSize);
    fixedButtons.append(windows->createWindow(
        u"Button", u"Apply", WindowStyle::Child, true, adminConsoleWindow, kFixedWindowSize));
    fixedButtons.append(windows->createWindow(
        u"Button", u"Close", WindowStyle::Child, true, adminConsoleWindow, kFixedWindowSize));
    // Registered under "Edit" and made with that class, so text a bot sets there reaches the room.
    adminConsoleEdit = windows->createWindow(
        u"Edit", std::u16string(), WindowStyle::Child, true, adminConsoleWindow, kFixedWindowSize);
}

// Walks the description depth first and creates a window for each node before its children, which
// need its handle as parent. A parent of 0 marks the top level and selects the overlapped style.
void WinCgBotIntegrationLayerPrivate::createTree(
    const QJsonArray& nodes, Handle parent, const domain::RoomId& room)
{
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        const std::u16string className = botWide(node.value(QStringLiteral("class_name")).toString());
        windows->registerClass(className, true);
        QString title = node.value(QStringLiteral("title")).toString();
        if (title == kRoomNameTitle) {
            // The placeholder is filled in once, at creation. If the name can't be read the title
            // is empty, so the placeholder itself never shows.
            const auto name = botApi->roomName(room);
            title = name.success ? name.value : QString();
        }
        const Handle window = windows->createWindow(className, botWide(title),
            parent != 0 ? WindowStyle::Child : WindowStyle::Overlapped, false, parent, QSize());
        // A failed window takes its whole subtree with it: passing handle 0 on would turn the
        // children into top-level windows.
        if (window == 0)
            continue;
        // This entry is what ties a window to its room. handle() relies on it, and so do the
        // duplicate check in roomJoined() and the cleanup in roomExited().
        windowRooms.insert(window, room);
        if (node.value(QStringLiteral("is_get_messages_anchor")).toBool(false))
            messageAnchors.append(window);
        // A node without "children" gives an empty array, which ends the recursion.
        createTree(node.value(QStringLiteral("children")).toArray(), window, room);
    }
}

void WinCgBotIntegrationLayerPrivate::roomJoined(const domain::RoomId& room)
{
    // The member list completes again on every reconnection: one tree per room.
    for (auto it = windowRooms.cbegin(); it != windowRooms.cend(); ++it) {
        if (it.value() == room)
            return;
    }
    createTree(windowHierarchy, 0, room);
}

// Removes the room's entries first and destroys the windows afterwards. Messages that arrive
// during destruction then find no room and fall through to the default behaviour, and the map
// isn't being iterated while windows go.
void WinCgBotIntegrationLayerPrivate::roomExited(const domain::RoomId& room)
{
    QVector<Handle> tops;
    for (auto it = windowRooms.begin(); it != windowRooms.end();) {
        if (it.value() != room) {
            ++it;
            continue;
        }
        // Copied out, because erase() below invalidates the iterator that the key belongs to.
        const Handle window = it.key();
        messageAnchors.removeAll(window);
        messagesText.remove(window);
        if (windows->parent(window) == 0)
            tops.append(window);
        it = windowRooms.erase(it);
    }
    for (Handle top : tops)
        windows->destroyWindow(top);
}

QString WinCgBotIntegrationLayerPrivate::chatText(const domain::RoomId& room) const
{
    const auto messages = botApi->chatMessages(room);
    return messages.success ? botChatText(messages.value, kMaxBotChatText) : QString();
}

QJSEngine& WinCgBotIntegrationLayerPrivate::script()
{
    // Made when a bot first needs it: a script engine costs the start-up megabytes, and most users
    // never run a bot.
    if (!scriptEngine) {
        scriptEngine = std::make_unique<QJSEngine>();
        scriptEngine->installExtensions(QJSEngine::AllExtensions);
        const QJSValue loaded = scriptEngine->evaluate(
            QString::fromUtf8(botResource(QStringLiteral(":/resources/javascript/rtf-to-plain.js"))), QString(),
            1);
        if (loaded.isError())
            qCWarning(lcBotLayer) << "RTF script:" << loaded.toString();
    }
    return *scriptEngine;
}

// Returns nothing when the script threw an error, so callers can tell an error text from a real
// result.
std::optional<QString> WinCgBotIntegrationLayerPrivate::evaluate(const QString& script)
{
    qCDebug(lcBotLayer) << "Executing:" << script;
    const QJSValue result = this->script().evaluate(script, QString(), 1);
    qCDebug(lcBotLayer) << "Result:" << result.toString();
    if (result.isError())
        return std::nullopt;
    return result.toString();
}

std::optional<QString> WinCgBotIntegrationLayerPrivate::plainTextOfRtf(const QByteArray& rtf)
{
    // Base64 contains no quote, backslash or line break, so the RTF can stand inside the
    // single-quoted script literal without escaping.
    const QByteArray base64 = predecodeRtf(rtf).toUtf8().toBase64();
    const std::optional<QString> text
        = evaluate(QStringLiteral("get_plain_from_rtf('%1');").arg(QString::fromLatin1(base64)));
    // An error text is no chat message: logged by evaluate, posted nowhere.
    if (!text)
        qCWarning(lcBotLayer) << "RTF conversion failed";
    return text;
}

// Each command needs the member list and the talking state to be readable; if either query fails
// or the room is empty, nothing happens, even for commands that don't use them.
void WinCgBotIntegrationLayerPrivate::runCommand(
    const domain::RoomId& room, std::uintptr_t command, std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto members = botApi->members(room);
    if (!members.success || members.value.isEmpty())
        return;
    // The first entry of the member list is taken as the own user, and the push-to-talk toggle
    // below depends on that order.
    const auto ownTalking = botApi->isTalking(room, members.value.first().second);
    if (!ownTalking.success)
        return;
    switch (command) {
    case kCommandRemoveMic:
        // Acts on the user last chosen through ListViewSetItemState, so a bot has to select a list
        // item before it sends this command or the bounce command.
        botApi->removeMicrophone(room, selectedUserId);
        break;
    case kCommandBounce:
        botApi->bounceUser(room, selectedUserId, QString());
        break;
    case kCommandAdminConsole:
        qCDebug(lcBotLayer) << "ID_ADMIN_ADMINCONSOLE requested";
        // Remembered so that text set later in the admin console's edit window, which belongs to
        // no room, can be sent to this one.
        adminConsoleRoom = room;
        break;
    case kCommandPushToTalk:
        qCDebug(lcBotLayer) << "ID_GROUPCHATMENU_PUSHTOTALK requested" << wParam << lParam;
        if (ownTalking.value)
            botApi->stopTalking(room);
        else
            botApi->startTalking(room);
        break;
    default:
        break;
    }
}

// An empty result asks for the window's default behaviour, while a value is the finished answer to
// the message. Some cases act and still return an empty result, so that the default behaviour
// follows.
std::optional<std::intptr_t> WinCgBotIntegrationLayerPrivate::handle(
    Handle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto roomIt = windowRooms.constFind(window);
    if (roomIt == windowRooms.constEnd()) {
        // The test against 0 keeps an edit window that could not be created from matching a
        // message for handle 0. Text is sent only once an admin console command has named a room.
        if (window == adminConsoleEdit && adminConsoleEdit != 0 && message == botmsg::SetText && lParam != 0
            && !adminConsoleRoom.isEmpty()) {
            botApi->sendStaticMessage(
                adminConsoleRoom, QString::fromUtf8(reinterpret_cast<const char*>(lParam)));
        }
        return std::nullopt;
    }
    const domain::RoomId room = roomIt.value();
    const bool anchor = messageAnchors.contains(window);

    // The member of a list index, when the index is inside the list.
    const auto memberAt = [this, &room](std::uintptr_t index) -> std::optional<QPair<QString, int>> {
        const auto members = botApi->members(room);
        // Compared as unsigned before the narrowing to int, so a very large index is rejected and
        // can't wrap into the valid range.
        if (!members.success || index >= std::uintptr_t(members.value.size()))
            return std::nullopt;
        return members.value.at(int(index));
    };

    switch (message) {
    case botmsg::SetText: {
        if (lParam == 0)
            return 0;
        const QByteArray rtf = QString::fromUtf8(reinterpret_cast<const char*>(lParam)).toUtf8();
        // A failed conversion sends nothing, yet the bot still gets 1. Only a null text is
        // answered with 0.
        if (const std::optional<QString> text = plainTextOfRtf(rtf))
            botApi->sendMessage(room, *text);
        return 1;
    }
    case botmsg::GetText: {
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        if (!anchor || !buffer || wParam == 0)
            return 0;
        // Prefers the text stored by the last GetTextLength, so that a bot which sized its buffer
        // from that answer gets the matching text even if messages arrived in between. Without a
        // stored text it is built for this call.
        const auto built = messagesText.constFind(window);
        const QString text = built != messagesText.constEnd() ? *built : chatText(room);
        // Room for the terminating zero: at most wParam - 1 characters.
        const int n = int(std::min<std::uintptr_t>(wParam - 1, std::uintptr_t(text.size())));
        // With wParam 10 and a text of 25 characters, n is 9: nine characters are copied, the zero
        // goes to buffer[9], and 9 is returned. Sizes count UTF-16 units, hence the multiplication
        // for memcpy.
        std::memcpy(buffer, text.utf16(), size_t(n) * sizeof(char16_t));
        buffer[n] = u'\0';
        return n;
    }
    // Rebuilds the text on each query and replaces the one stored for this window, so this is the
    // message that lets a bot see new chat lines.
    case botmsg::GetTextLength: {
        if (!anchor)
            return 0;
        const QString text = chatText(room);
        messagesText.insert(window, text);
        return text.size();
    }
    case botmsg::Close:
        windows->destroyWindow(window);
        return 0;
    case botmsg::Command:
        // The whole wParam is compared with the command ids, so a value with anything set in its
        // high word matches none of them.
        runCommand(room, wParam, wParam, lParam);
        return std::nullopt;
    case botmsg::IsAskingForMic: {
        const auto member = memberAt(wParam);
        if (!member)
            return 0;
        // A failed query is reported as not asking.
        const auto asking = botApi->isAskingForMic(room, member->second);
        return asking.success && asking.value ? 1 : 0;
    }
    case botmsg::ListViewGetItemCount: {
        // Valid list indexes run from 0 to this count less one. memberAt() reads the list anew, so
        // an index may name someone else after members come or go.
        const auto members = botApi->members(room);
        return members.success ? members.value.size() : 0;
    }
    case botmsg::ListViewSetItemState:
        // An index outside the list leaves the earlier selection in place.
        if (const auto member = memberAt(wParam))
            selectedUserId = member->second;
        return std::nullopt;
    case botmsg::ListViewGetItemTextA: {
        auto* item = reinterpret_cast<platform::botwin::ListViewItemA*>(lParam);
        const auto member = memberAt(wParam);
        if (!item || !member)
            return 0;
        item->iSubItem = 0;
        if (item->pszText && item->cchTextMax > 0) {
            const QByteArray nickname = member->first.toUtf8();
            // Leaves one byte for the terminating zero: with cchTextMax 8 and a nickname of 12
            // UTF-8 bytes, 7 are copied and the zero goes to index 7.
            const int n = std::min(item->cchTextMax - 1, int(nickname.size()));
            std::memcpy(item->pszText, nickname.constData(), size_t(n));
            item->pszText[n] = '\0';
        }
        // A fixed result, independent of the number of bytes copied, and also given when the item
        // has no text buffer.
        return 255;
    }
    case botmsg::ListViewGetItemW: {
        auto* item = reinterpret_cast<platform::botwin::ListViewItemW*>(lParam);
        const auto member = memberAt(wParam);
        if (!item || !member)
            return 0;
        const auto talking = botApi->isTalking(room, member->second);
        // The talking state reaches the bot as an image index, 10 for talking and 0 otherwise; a
        // failed query counts as not talking.
        item->iImage = talking.success && talking.value ? 10 : 0;
        return 1;
    }
    default:
        return std::nullopt;
    }
}

WinCgBotIntegrationLayer::WinCgBotIntegrationLayer(std::shared_ptr<domain::BotApi> botApi,
    std::shared_ptr<platform::botwin::WindowSystem> windows,
    std::shared_ptr<platform::NativeStore> nativeStore)
    : d(std::make_unique<WinCgBotIntegrationLayerPrivate>(
        this, std::move(botApi), std::move(windows), std::move(nativeStore)))
{
    // The private object already exists with its windows when the signals are connected. It is
    // also the receiver, so the connections end with it.
    domain::BotApi* api = d->botApi.get();
    connect(api, &domain::BotApi::roomJoined, d.get(),
        [this](const domain::RoomId& room) { d->roomJoined(room); });
    connect(api, &domain::BotApi::roomExited, d.get(),
        [this](const domain::RoomId& room) { d->roomExited(room); });
    connect(api, &domain::BotApi::currentUserChanged, d.get(), [this](const QString& nickname) {
        // The store is optional; without one the nickname is not recorded.
        if (d->nativeStore)
            d->nativeStore->setValue(
                QStringLiteral("HKEY_CURRENT_USER\\Software\\Brevont"), QStringLiteral("cur_user"), nickname);
    });
}

WinCgBotIntegrationLayer::~WinCgBotIntegrationLayer() = default;

} // namespace brevont::data
