/*
 * Runs a search page with two modes. Local mode filters a snapshot of the room's users that
 * refresh takes; global mode asks a replaceable lookup for the user with exactly the typed
 * nickname. Both build their rows through addRow, so the banned mark and the ban action work alike
 * in either. A generation counter, raised by each lookup and by leaving global mode, makes late
 * answers harmless, and globalMode decides whether refresh may redraw the list.
 */
#include "ui/rooms/admin/SearchTabWidgetController.h"

#include "core/Core.h"
#include "core/helpers/UserInfoQuery.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QSet>
#include <QVBoxLayout>

namespace ui::rooms::ac {

using brevont::domain::admin::UserInfo;

namespace {

// The context must be the same "AdminConsole" that the QT_TRANSLATE_NOOP marks name, or the
// translation is not found and the source text is shown.
QString searchText(const char* text)
{
    return QCoreApplication::translate("AdminConsole", text);
}

void lookUpThroughUserSearch(
    const QString& nickname, QObject* context, std::function<void(std::optional<int>)> answer)
{
    core::Core* services = core::Core::instance();
    // Without the service the answer comes before this function returns, so a caller must finish
    // its own preparation before it asks.
    if (!services || !services->userInfoQuery()) {
        answer(std::nullopt);
        return;
    }
    auto* reply = services->userInfoQuery()->findUserIdByNickname(nickname);
    reply->subscribe(context, [answer = std::move(answer)](duzi::base::Reply<int>* r) {
        // A failed reply and an id of zero or less both count as nobody found.
        answer(r->hasValue() && r->value() > 0 ? std::optional<int>(r->value()) : std::nullopt);
    });
}

} // namespace

class SearchTabWidgetControllerPrivate : public QObject
{
public:
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole;
    BanPredicate canBan;
    // The list and the status line are children of this page and die with it, so their raw
    // pointers are good only while this is not null.
    QPointer<QWidget> page;
    diduda::List* list = nullptr;
    diduda::PlainText* status = nullptr;
    QString pattern;
    bool globalMode = false;
    // Only the latest global lookup may fill the page.
    int lookupGeneration = 0;
    // The users from the last refresh, one entry per id; typing filters these without asking the
    // console again.
    std::vector<UserInfo> candidates;
    QSet<brevont::domain::UserId> banned;
    SearchTabWidgetController::NicknameLookup lookup = lookUpThroughUserSearch;

    void addRow(const UserInfo& user)
    {
        auto* row = new BansUserRow(user, false, canBan, list);
        if (banned.contains(user.userId))
            row->setStatusText(searchText(QT_TRANSLATE_NOOP("AdminConsole", "Banned")));
        // Copied because the click comes long after the reference to the user has ended. The ban
        // goes by nickname, not by id.
        const QString nickname = user.nickname;
        connect(row, &BansUserRow::banClicked, this, [this, nickname] { adminConsole->banNickname(nickname); });
        list->addItem(row);
    }

    // An empty status takes no room above the results.
    void showStatus(const QString& text)
    {
        status->setText(text);
        status->setVisible(!text.isEmpty());
    }

    void showLocal()
    {
        list->clear();
        // An empty pattern lists every candidate; "ann" finds both "ANN" and "Joanna", as case is
        // ignored and the match may be anywhere in the nickname.
        for (const UserInfo& user : candidates)
            if (pattern.isEmpty() || user.nickname.contains(pattern, Qt::CaseInsensitive))
                addRow(user);
        list->updateLayout();
        showStatus(list->count() == 0 && !pattern.isEmpty() ? searchText(QT_TRANSLATE_NOOP("AdminConsole", "No users found")) : QString());
    }

    void lookUpGlobally()
    {
        // If "bob" is asked as generation 4 and "bobby" as 5, the answer for 4 no longer matches
        // the counter and is dropped. The waiting text is set before the lookup because the answer
        // may come at once and would otherwise be overwritten.
        const int generation = ++lookupGeneration;
        list->clear();
        list->updateLayout();
        showStatus(searchText(QT_TRANSLATE_NOOP("AdminConsole", "Searching...")));
        // Kept apart from pattern, which may change while the answer is on its way; the row shows
        // the nickname that was asked for.
        const QString nickname = pattern;
        lookup(nickname, this, [this, generation, nickname](std::optional<int> userId) {
            if (generation != lookupGeneration || !globalMode)
                return;
            list->clear();
            if (userId)
                addRow(UserInfo { *userId, nickname });
            list->updateLayout();
            showStatus(userId ? QString() : searchText(QT_TRANSLATE_NOOP("AdminConsole", "No users found")));
        });
    }
};

SearchTabWidgetController::SearchTabWidgetController(
    std::shared_ptr<brevont::domain::RoomAdminConsole> adminConsole, BanPredicate canBan, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SearchTabWidgetControllerPrivate>())
{
    d->adminConsole = std::move(adminConsole);
    d->canBan = std::move(canBan);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("BansSearchPage"));
    d->page = page;
    d->list = new diduda::List(Qt::Vertical, page);
    d->list->setObjectName(QStringLiteral("BansSearch_List"));
    d->list->setSelectionMode(2);
    d->list->setBackgroundColor(QColor(QStringLiteral("#f7f7f7")));
    d->status = new diduda::PlainText(page);
    d->status->setObjectName(QStringLiteral("BansSearch_Status"));
    d->status->setTextFormat(Qt::PlainText);
    d->status->setFont(robotoLightFontPt(10));
    d->status->setTextColor(blackAlpha127());
    d->status->setAlignment(Qt::AlignHCenter);
    d->status->hide();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(helpers::dpiScaledY(6));
    layout->addWidget(d->status);
    // The stretch of 1 gives the list all the spare height, while the status line keeps its own.
    layout->addWidget(d->list, 1);
}

SearchTabWidgetController::~SearchTabWidgetController() = default;

// The page is created without a parent and the destructor does not delete it, so whoever places it
// takes it over.
QWidget* SearchTabWidgetController::widget() const
{
    return d->page;
}

diduda::List* SearchTabWidgetController::list() const
{
    return d->list;
}

QString SearchTabWidgetController::statusText() const
{
    return d->status->text();
}

void SearchTabWidgetController::setNicknameLookup(NicknameLookup lookup)
{
    d->lookup = std::move(lookup);
}

// Empties the page but keeps the candidates and the banned ids, so the next pattern can be
// filtered without a refresh. Raising the generation drops an answer still on its way.
void SearchTabWidgetController::clear()
{
    d->pattern.clear();
    d->globalMode = false;
    ++d->lookupGeneration;
    d->list->clear();
    d->list->updateLayout();
    d->showStatus(QString());
}

void SearchTabWidgetController::refresh()
{
    d->candidates.clear();
    QSet<brevont::domain::UserId> seen;
    // Members come first, so a user who is both a member and a recent appears once, with the
    // member's data.
    for (const auto& source : { d->adminConsole->members(), d->adminConsole->recents(), d->adminConsole->bounced() })
        for (const UserInfo& user : source)
            if (!seen.contains(user.userId)) {
                seen.insert(user.userId);
                d->candidates.push_back(user);
            }
    d->banned.clear();
    for (const UserInfo& user : d->adminConsole->banned())
        d->banned.insert(user.userId);
    // A global result stays on the page; the new candidates are used once the search is local
    // again.
    if (!d->globalMode)
        d->showLocal();
}

void SearchTabWidgetController::updateBanned()
{
    d->banned.clear();
    for (const UserInfo& user : d->adminConsole->banned())
        d->banned.insert(user.userId);
    // Changes the rows in place instead of rebuilding them, so a global result also keeps its row
    // and only its mark and ban offer change.
    for (int i = 0; i < d->list->count(); ++i) {
        auto* row = qobject_cast<BansUserRow*>(d->list->item(i));
        if (!row)
            continue;
        row->setStatusText(d->banned.contains(row->user().userId) ? searchText(QT_TRANSLATE_NOOP("AdminConsole", "Banned")) : QString());
        row->updateBanOffer();
    }
}

void SearchTabWidgetController::setSearchPattern(const QString& pattern)
{
    d->pattern = pattern;
    // In global mode each change of the pattern starts a new lookup. Emptying the pattern ends
    // global mode, and later typing filters locally until startGlobalSearch is called again.
    if (d->globalMode && !pattern.isEmpty())
        d->lookUpGlobally();
    else {
        d->globalMode = false;
        ++d->lookupGeneration;
        d->showLocal();
    }
}

void SearchTabWidgetController::startGlobalSearch()
{
    d->globalMode = true;
    // There is no nickname to look up, so the page falls back to the full local list.
    if (d->pattern.isEmpty()) {
        d->globalMode = false;
        ++d->lookupGeneration;
        d->showLocal();
        return;
    }
    d->lookUpGlobally();
}

} // namespace ui::rooms::ac
