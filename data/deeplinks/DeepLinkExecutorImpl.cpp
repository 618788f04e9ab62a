#include "data/deeplinks/DeepLinkExecutorImpl.h"

#include "data/deeplinks/ReportedLink.h"

#include "core/qos/QosLogger.h"
#include "domain/deeplinks/DeepLinkWords.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>
#include <QVector>

#include <functional>
#include <map>

namespace brevont::data {

namespace words = domain::deeplinks;

class DeepLinkExecutorImplPrivate
{
public:
    ~DeepLinkExecutorImplPrivate()
    {
        utils.reset();
        errorHandler.reset();
        handler.reset();
    }

    std::unique_ptr<domain::DeepLinkHandler> handler;
    std::unique_ptr<domain::DeepLinkErrorHandler> errorHandler;
    // Kept alive for the builders' other users; the executor does not call them.
    std::shared_ptr<domain::DeepLinkUtils> utils;
    std::function<bool(const QString&)> signInWaits;
    std::function<void(const QUrl&, domain::LinkOrigin)> refusalNotice;
};

namespace {

// "/3/7/" -> "3/7": white space and the slashes at both ends go.
QString deepLinkPathArgument(const QUrl& link)
{
    static const QRegularExpression leading(QStringLiteral("^/+"));
    static const QRegularExpression trailing(QStringLiteral("/+$"));
    QString path = link.path(QUrl::FullyDecoded).trimmed();
    path.remove(leading);
    path.remove(trailing);
    return path;
}

domain::RegistrationBrowserType browserTypeFromText(const QString& text)
{
    if (text.compare(QLatin1String("embedded"), Qt::CaseInsensitive) == 0)
        return domain::RegistrationBrowserType::Embedded;
    return domain::RegistrationBrowserType::Default;
}

// The whole text must be a base-10 number: an optional minus and digits, nothing around them.
bool isDecimalText(const QString& text, bool allowMinus)
{
    int start = allowMinus && text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<int> linkInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return isDecimalText(text, true) && ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<quint32> linkUnsigned(const QString& text)
{
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 10);
    return isDecimalText(text, false) && ok ? std::optional<quint32>(value) : std::nullopt;
}

std::optional<qint64> linkInt64(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return isDecimalText(text, true) && ok ? std::optional<qint64>(value) : std::nullopt;
}

QString linkQueryValue(const QUrl& link, const QString& key)
{
    return QUrlQuery(link.query()).queryItemValue(key);
}

using WordAction = std::function<bool(domain::DeepLinkHandler&, const QUrl&)>;

// Whether a word runs for a link of one origin.
enum class Allowed {
    Yes,
    No,
    // Only while a sign-in of this program waits for that very word.
    WhileSignInWaits,
};

// A word's action and who may run it: the program itself, another program, other people's text.
struct WordRule
{
    // Most words run from anywhere: a bare action is such a rule.
    template <typename Action>
    WordRule(Action run, Allowed program = Allowed::Yes, Allowed otherProgram = Allowed::Yes,
        Allowed othersText = Allowed::Yes)
        : action(std::move(run))
        , fromProgram(program)
        , fromOtherProgram(otherProgram)
        , fromOthersText(othersText)
    {
    }

    WordAction action;
    Allowed fromProgram;
    Allowed fromOtherProgram;
    Allowed fromOthersText;

    Allowed from(domain::LinkOrigin origin) const
    {
        switch (origin) {
        case domain::LinkOrigin::Program:
            return fromProgram;
        case domain::LinkOrigin::OtherProgram:
            return fromOtherProgram;
        case domain::LinkOrigin::OthersText:
            break;
        }
        return fromOthersText;
    }
};

// Each action answers false when the link's arguments do not fit its word. Text other people wrote
// (chat, statuses, room names, server messages, web pages) may navigate: rooms, users, pages and
// stores. It never quits, registers or signs in; sign-in words run only while a sign-in waits.
const std::map<QString, WordRule>& deepLinkWordTable()
{
    using H = domain::DeepLinkHandler;
    auto plain = [](void (H::*operation)()) {
        return WordAction([operation](H& h, const QUrl&) {
            (h.*operation)();
            return true;
        });
    };
    // Words whose one path argument is a number; anything else is a malformed link.
    auto withNumber = [](void (H::*operation)(int)) {
        return WordAction([operation](H& h, const QUrl& link) {
            const std::optional<int> number = linkInt(deepLinkPathArgument(link));
            if (!number)
                return false;
            (h.*operation)(*number);
            return true;
        });
    };
    const auto notFromText = [](WordAction action) {
        return WordRule(std::move(action), Allowed::Yes, Allowed::Yes, Allowed::No);
    };
    const auto signIn = [](WordAction action) {
        return WordRule(std::move(action), Allowed::WhileSignInWaits, Allowed::WhileSignInWaits, Allowed::No);
    };
    static const std::map<QString, WordRule> table = {
        { words::kAllRooms, plain(&H::showAllRooms) },
        { words::kCreatePrivateRoom, plain(&H::createPrivateRoom) },
        { words::kDiscover, plain(&H::showDiscover) },
        { words::kExit, notFromText(plain(&H::exitApplication)) },
        { words::kFollowing, plain(&H::showMyRooms) },
        { words::kGroup,
            [](H& h, const QUrl& link) {
                static const QRegularExpression leadingNumber(QStringLiteral("^-*\\d+"));
                const QRegularExpressionMatch match = leadingNumber.match(deepLinkPathArgument(link));
                const std::optional<int> table = match.hasMatch() ? linkInt(match.captured()) : std::nullopt;
                if (!table)
                    return false;
                h.openGroup(domain::RoomId::fromTableId(*table));
                return true;
            } },
        { words::kHome, plain(&H::showHome) },
        { words::kInvitation,
            [](H& h, const QUrl& link) {
                h.openInvitation(linkQueryValue(link, QStringLiteral("invitecode")));
                return true;
            } },
        { words::kJoinPrivate,
            [](H& h, const QUrl& link) {
                h.joinPrivateRoom(deepLinkPathArgument(link));
                return true;
            } },
        { words::kLeaderboard, plain(&H::showLeaderboard) },
        { words::kLogin, signIn([](H& h, const QUrl& link) {
             h.loginWithToken(deepLinkPathArgument(link));
             return true;
         }) },
        { words::kMyRooms, plain(&H::showMyRooms) },
        { words::kOpenUserMiniProfile,
            [](H& h, const QUrl& link) {
                // Without a valid id nothing happens, and that is not an error.
                if (const std::optional<quint32> uid = linkUnsigned(deepLinkPathArgument(link)))
                    h.openUserMiniProfile(*uid);
                return true;
            } },
        { words::kProfile,
            [](H& h, const QUrl& link) {
                h.openProfile(linkUnsigned(deepLinkPathArgument(link)));
                return true;
            } },
        { words::kEditProfile, plain(&H::editProfile) },
        { words::kOpenRoom, plain(&H::openMyRoom) },
        { words::kZulList, plain(&H::showZulList) },
        { words::kPropsDashboard, plain(&H::showPropsDashboard) },
        { words::kPurchaseCredits, plain(&H::showHome) },
        { words::kRecents, plain(&H::showMyRooms) },
        { words::kRegister, notFromText([](H& h, const QUrl& link) {
             h.showRegistration(browserTypeFromText(linkQueryValue(link, QStringLiteral("browserType"))),
                 linkQueryValue(link, QStringLiteral("actionSource")));
             return true;
         }) },
        { words::kSelfGid, withNumber(&H::openGiftStoreForSelfWithGift) },
        { words::kSelfVgid,
            [](H& h, const QUrl& link) {
                const QString argument = deepLinkPathArgument(link);
                if (argument.isEmpty()) {
                    h.openGiftStoreForSelf();
                    return true;
                }
                const QStringList parts = argument.split(QLatin1Char('/'));
                const std::optional<int> gift = parts.size() == 1 ? linkInt(parts.first()) : std::nullopt;
                if (!gift)
                    return false;
                h.openGiftStoreForSelfWithGift(*gift);
                return true;
            } },
        { words::kSettings, plain(&H::showSettings) },
        { words::kSettingsPrivacy, plain(&H::showPrivacySettings) },
        { words::kShowCatSub,
            [](H& h, const QUrl& link) {
                const QStringList parts = deepLinkPathArgument(link).split(QLatin1Char('/'));
                if (parts.size() != 2)
                    return false;
                const std::optional<int> category = linkInt(parts.at(0));
                const std::optional<int> subcategory = linkInt(parts.at(1));
                if (!category || !subcategory)
                    return false;
                h.showCategory(*category, *subcategory);
                return true;
            } },
        { words::kStickers, plain(&H::showStickers) },
        { words::kSub, plain(&H::openSubscription) },
        { words::kUid, withNumber(&H::openUser) },
        { words::kVgStore,
            [](H& h, const QUrl& link) {
                const QString argument = deepLinkPathArgument(link);
                if (argument.isEmpty()) {
                    h.openGiftStoreForSelf();
                    return true;
                }
                const QStringList parts = argument.split(QLatin1Char('/'));
                if (parts.size() != 2)
                    return false;
                const std::optional<int> number = linkInt(parts.at(1));
                if (!number)
                    return false;
                // The kind is compared with case.
                if (parts.at(0) == QLatin1String("uid")) {
                    h.openGiftStoreForUser(*number);
                    return true;
                }
                if (parts.at(0) == QLatin1String("group")) {
                    h.openGiftStoreForRoom(domain::RoomId::fromTableId(*number));
                    return true;
                }
                return false;
            } },
        { words::kFacebookRedirect, signIn([](H& h, const QUrl& link) {
             h.facebookRedirect(link);
             return true;
         }) },
        { words::kAppleRedirect, signIn([](H& h, const QUrl& link) {
             h.appleRedirect(link);
             return true;
         }) },
        { words::kCtk, signIn([](H& h, const QUrl& link) {
             h.customTokenLogin(link);
             return true;
         }) },
        { words::kGoToMessage,
            [](H& h, const QUrl& link) {
                const QString joinToken = linkQueryValue(link, QStringLiteral("join_token"));
                const QString roomText = linkQueryValue(link, QStringLiteral("room_id"));
                const qint64 messageId
                    = linkInt64(linkQueryValue(link, QStringLiteral("message_id"))).value_or(0);
                if (!joinToken.isEmpty())
                    h.goToMessage(joinToken, messageId);
                else if (!roomText.isEmpty())
                    h.goToRoomMessage(domain::RoomId::fromTableId(linkInt(roomText).value_or(0)), messageId);
                return true;
            } },
    };
    return table;
}

const char* originText(domain::LinkOrigin origin)
{
    switch (origin) {
    case domain::LinkOrigin::Program:
        return "own";
    case domain::LinkOrigin::OtherProgram:
        return "another program's";
    case domain::LinkOrigin::OthersText:
        break;
    }
    return "other people's text";
}

} // namespace

DeepLinkExecutorImpl::DeepLinkExecutorImpl(std::unique_ptr<domain::DeepLinkHandler> handler,
    std::unique_ptr<domain::DeepLinkErrorHandler> errorHandler, std::shared_ptr<domain::DeepLinkUtils> utils)
    : d(std::make_unique<DeepLinkExecutorImplPrivate>())
{
    d->handler = std::move(handler);
    d->errorHandler = std::move(errorHandler);
    d->utils = std::move(utils);
}

DeepLinkExecutorImpl::~DeepLinkExecutorImpl() = default;

void DeepLinkExecutorImpl::setSignInWaiting(std::function<bool(const QString& word)> waits)
{
    d->signInWaits = std::move(waits);
}

void DeepLinkExecutorImpl::setRefusalNotice(std::function<void(const QUrl&, domain::LinkOrigin)> notice)
{
    d->refusalNotice = std::move(notice);
}

void DeepLinkExecutorImpl::execute(const QUrl& link, domain::LinkOrigin origin)
{
    // Only the program's own scheme: "http://exit" must not quit, nor "https://login/T" sign in.
    const bool ownScheme = link.scheme().compare(words::kScheme, Qt::CaseInsensitive) == 0;
    const auto& table = deepLinkWordTable();
    const QString word = link.host(QUrl::FullyDecoded);
    const auto rule = ownScheme ? table.find(word) : table.end();
    if (rule == table.end()) {
        qWarning().noquote() << "[DeepLinks] unknown" << originText(origin)
                             << "link:" << reportedLinkText(link);
        if (d->errorHandler)
            d->errorHandler->handleUnknown(link);
        // A click on a word this client does not know must not look like a dead link either.
        if (d->refusalNotice)
            d->refusalNotice(link, origin);
        return;
    }
    const Allowed allowed = rule->second.from(origin);
    const bool runs = allowed == Allowed::Yes
        || (allowed == Allowed::WhileSignInWaits && d->signInWaits && d->signInWaits(word));
    if (!runs) {
        // Not an unknown link: a known word from where it may not run.
        qWarning().noquote() << "[DeepLinks] refused" << originText(origin)
                             << "link:" << reportedLinkText(link);
        if (d->refusalNotice)
            d->refusalNotice(link, origin);
        return;
    }
    if (!d->handler || !rule->second.action(*d->handler, link)) {
        qWarning().noquote() << "[DeepLinks] malformed" << originText(origin)
                             << "link:" << reportedLinkText(link);
        if (d->errorHandler)
            d->errorHandler->handleUnknown(link);
    }
}

DeepLinkErrorHandlerImpl::DeepLinkErrorHandlerImpl(core::qos::QosLogger* qos)
    : qos_(qos)
{
}

void DeepLinkErrorHandlerImpl::handleUnknown(const QUrl& link)
{
    // Component 4, category 11, event 11, level 16.
    core::qos::LogMsgData record(4, 11, 11, 16);
    record.summary = QStringLiteral("unknown_deeplink");
    record.details[0] = reportedLinkText(link);
    if (qos_)
        qos_->log(record);
    else
        core::qos::log(record);
}

} // namespace brevont::data
