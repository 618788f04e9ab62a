/*
 * Searches for users by nickname and shows the hits as rows, with one page for waiting and one for
 * an empty result. Return starts a search; its answer fills the list, and a second query per user
 * then completes the rows. Later news about buddies, roles and pictures finds its row through an
 * index from user id to list position. Replies, signals and modal menus can outlast the rows, so
 * rows are looked up again by id or held by guarded pointers, and a generation counter drops the
 * answers of older searches.
 */
#include "ui/addzul/AddZulWidget.h"

#include "core/IZul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/router/Router.h"
#include "diduda/AnimatedStackedWidget.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/StandInTitleBar.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "ui/addzul/AddZulWidget_p.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AddZulItemWidget.h"
#include "ui/widgets/AddZulSearchWidget.h"
#include "ui/widgets/InviteCodeWidgetController.h"
#include "ui/widgets/NoResultsYetWidget.h"
#include "ui/widgets/ResultsNotFoundWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace ui::widgets {

using namespace ui::helpers;

namespace {

// Positions in the stack; they must match the order in which the constructor adds the pages.
constexpr int waitingPage = 0;
constexpr int notFoundPage = 1;
constexpr int resultsPage = 2;

// Wraps a placeholder in a page of its own. The stretch below it holds it at the top, under the
// scaled margin. The page has no parent until the stack takes it.
QWidget* placeholderPage(QWidget* placeholder, int top)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, dpiScaledY(top), 0, 0);
    layout->setSpacing(0);
    layout->addWidget(placeholder);
    layout->addStretch();
    return page;
}

void fillBackground(QWidget* widget, const QColor& color)
{
    // Without this a plain child widget would not paint the palette colour set below.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
}

} // namespace

// Both a child of the widget and held by its d. The holder goes first, and QObject's destructor
// then takes this object off the parent's list, so it is deleted once.
AddZulWidgetPrivate::AddZulWidgetPrivate(AddZulWidget* q)
    : QObject(q)
    , q(q)
{
}

AddZulWidgetPrivate::~AddZulWidgetPrivate() = default;

// Sets the texts that depend on the language. It needs the search box and the caption, so the
// constructor calls it after making them.
void AddZulWidgetPrivate::retranslate()
{
    searchBox->setPlaceholderText(QCoreApplication::translate("AddZul", "Enter your zul's nickname here"));
    caption->setText(QCoreApplication::translate("AddZul", "Search Result"));
    q->setWindowTitle(QCoreApplication::translate("AddZul", "Add a Zul"));
}

// Starts a search for the current text; an empty text goes back to the waiting page without asking
// anyone.
void AddZulWidgetPrivate::startSearch()
{
    if (searchText.isEmpty()) {
        // An answer still on its way must not replace the page asked for now.
        ++searchGeneration;
        pages->setCurrentIndex(waitingPage);
        return;
    }
    AddZulSearchReply* reply = nullptr;
    // A search function given in the services takes precedence over the manager. With neither, or
    // with a null reply, the page stays as it is and an earlier search may still deliver.
    if (services.searchByNickname)
        reply = services.searchByNickname(searchText);
    else if (services.zulManager)
        reply = services.zulManager->searchUsers(searchText);
    if (!reply)
        return;
    // Taken only once a reply exists. If "an" runs as 1 and "ann" as 2, the answer to "an" finds
    // the counter at 2 and is dropped.
    const quint64 generation = ++searchGeneration;
    reply->subscribe(this, [this, generation](AddZulSearchReply* done) {
        // Answers of searches started before the latest one are dropped, whatever order they arrive in.
        if (generation != searchGeneration)
            return;
        onSearchDone(done);
    });
}

// Chooses the page for the latest search's answer. A failure looks to the user like an empty
// result; the log tells them apart.
void AddZulWidgetPrivate::onSearchDone(AddZulSearchReply* reply)
{
    if (!reply->hasValue()) {
        qWarning().noquote() << "[AddZul] search failed";
        // The text follows each edit, so it may have been cleared since the search began; then
        // there is nothing to report as not found.
        if (searchText.isEmpty())
            pages->setCurrentIndex(waitingPage);
        else
            showNotFound();
        return;
    }
    showResults(reply->value());
}

void AddZulWidgetPrivate::showNotFound()
{
    notFound->setSearchText(searchText);
    pages->setCurrentIndex(notFoundPage);
}

// Replaces the whole list. Rows appear at once with what the search returned, and the replies to
// the second query fill in the rest one by one.
void AddZulWidgetPrivate::showResults(const AddZulSearchHits& hits)
{
    if (hits.isEmpty()) {
        showNotFound();
        return;
    }
    pages->setCurrentIndex(resultsPage);
    // List and index are cleared together, since old positions would point at the wrong rows. Rows
    // are only appended afterwards, which keeps the stored positions valid.
    list->clear();
    rowIndex.clear();
    QVector<brevont::domain::UserId> ids;
    ids.reserve(hits.size());
    for (const auto& [userId, nickname, status] : hits) {
        Q_UNUSED(status)
        AddZulItemWidget* item = createRow(userId);
        item->setNickname(nickname);
        // A neutral black at 180 of 255 opacity until the user's own colour arrives. The row
        // likewise starts as not a Zul, until updateRowFromInfo asks the manager.
        item->setNicknameColor(QColor(0, 0, 0, 180));
        item->setAvatar(picture(userId, nickname));
        item->setZul(false);
        list->addItem(item);
        rowIndex.insert(userId, list->indexOf(item));
        ids.append(userId);
    }
    list->updateLayout();
    if (!services.userInfoQuery)
        return;
    // One reply per user, matched to its row by id and not by order. A reply that comes after the
    // list was replaced changes a row only if that user is in the new list too.
    for (auto* reply : services.userInfoQuery->query(ids)) {
        reply->subscribe(this, [this](duzi::base::Reply<brevont::domain::UserGeneralInfo>* done) {
            if (!done->hasValue())
                return;
            const brevont::domain::UserGeneralInfo& info = done->value();
            updateRowFromInfo(info.userId, info.nickname, info.color, info.value3);
        });
    }
}

// Wires up one result row. Opening a conversation, adding and viewing the profile go straight out
// through the widget's signals; the two ways to the menu go through the event queue.
AddZulItemWidget* AddZulWidgetPrivate::createRow(brevont::domain::UserId userId)
{
    auto* item = new AddZulItemWidget(userId, q);
    connect(item, &AddZulItemWidget::openIMRequested, q, &AddZulWidget::openImRequested);
    connect(item, &AddZulItemWidget::addZulButtonClicked, q, &AddZulWidget::addZulButtonClicked);
    connect(item, &AddZulItemWidget::viewProfileClicked, q, &AddZulWidget::viewProfileClicked);
    // The menu runs modally: never inside the row's own signal, which a new result list or the
    // window's closing would delete under it.
    connect(
        item, &AddZulItemWidget::vButtonClicked, this,
        [this](int id, QPoint pointFromParent) { requestRowMenu(id, pointFromParent); },
        Qt::QueuedConnection);
    QPointer<AddZulItemWidget> guarded(item);
    connect(item, &QWidget::customContextMenuRequested, this, [this, guarded](const QPoint& position) {
        if (!guarded)
            return;
        // Id and position are copied now because the row may be gone by the time the queued call
        // runs. The position is mapped to the parent, the form the V button's signal delivers.
        const int id = guarded->userId();
        const QPoint pointFromParent = guarded->mapToParent(position);
        QMetaObject::invokeMethod(
            this, [this, id, pointFromParent] { requestRowMenu(id, pointFromParent); }, Qt::QueuedConnection);
    });
    return item;
}

void AddZulWidgetPrivate::updateRowFromInfo(
    brevont::domain::UserId userId, const QString& nickname, const QColor& color, int achievementLevel)
{
    // No row is a normal case: the list may have been replaced while the info was on its way.
    AddZulItemWidget* item = row(userId);
    if (!item)
        return;
    item->setNickname(nickname);
    item->setNicknameColor(color);
    item->setAchievementLevel(achievementLevel);
    item->setMenuOpen(false);
    item->setZul(isZul(userId));
}

// Runs from the event queue, so the row is looked up afresh and the request is dropped if the user
// has left the list.
void AddZulWidgetPrivate::requestRowMenu(brevont::domain::UserId userId, const QPoint& pointFromParent)
{
    QPointer<AddZulItemWidget> item = row(userId);
    if (!item)
        return;
    // The row looks open for as long as the signal's receivers run, which for a modal menu is
    // until it closes.
    item->setMenuOpen(true);
    const QPoint global = list->mapToGlobal(pointFromParent);
    // The window, and this private part with it, may be gone when the menu returns: only locals
    // are touched after the signal.
    emit q->zulContextMenuRequested(userId, item->isZul(), global);
    if (item)
        item->setMenuOpen(false);
}

// Does nothing for users without a row, so the manager's signals can be passed on unfiltered.
void AddZulWidgetPrivate::setRowIsZul(brevont::domain::UserId userId, bool zul)
{
    if (AddZulItemWidget* item = row(userId))
        item->setZul(zul);
}

// Asks for the picture again under the nickname the row shows now, which may have changed since
// the search.
void AddZulWidgetPrivate::updateRowPicture(brevont::domain::UserId userId)
{
    if (AddZulItemWidget* item = row(userId))
        item->setAvatar(picture(userId, item->nickname()));
}

// Returns null for a user who is not in the list, and also if the item at that position is not a
// result row.
AddZulItemWidget* AddZulWidgetPrivate::row(brevont::domain::UserId userId) const
{
    const auto at = rowIndex.constFind(userId);
    if (at == rowIndex.constEnd())
        return nullptr;
    return qobject_cast<AddZulItemWidget*>(list->item(at.value()));
}

// Follows the role of a user the manager knows; for others it does nothing. It can be called
// repeatedly for the same user.
void AddZulWidgetPrivate::watchRoles(brevont::domain::UserId userId)
{
    const auto zul = services.zulManager ? services.zulManager->findZul(userId) : nullptr;
    if (!zul)
        return;
    // The object is the sender, so the connection ends with it; one connection per object.
    connect(zul.data(), &core::IZul::roleChanged, this, &AddZulWidgetPrivate::onRoleChanged,
        Qt::UniqueConnection);
}

void AddZulWidgetPrivate::onRoleChanged(int userId)
{
    // Takes only the id from the signal and asks the manager for the resulting state.
    setRowIsZul(userId, isZul(userId));
}

// Being known to the manager is not enough; the object found must also say that it is a Zul.
// Without a manager the answer is false.
bool AddZulWidgetPrivate::isZul(brevont::domain::UserId userId) const
{
    const auto zul = services.zulManager ? services.zulManager->findZul(userId) : nullptr;
    return zul && zul->isZul();
}

// Without a picture repository the result is a null pixmap; otherwise a round picture cut from one
// of 35 x 35, scaled for the DPI.
QPixmap AddZulWidgetPrivate::picture(brevont::domain::UserId userId, const QString& nickname) const
{
    if (!services.pictures)
        return QPixmap();
    return circularPixmap(
        services.pictures->profilePicture(userId, nickname, dpiScaledSize(QSize(35, 35))).pixmap);
}

AddZulWidget::AddZulWidget(QWidget* parent, AddZulSearchServices services)
    : QWidget(parent)
    , d(new AddZulWidgetPrivate(this))
{
    // Moved in first, because the connections further down read the services from there.
    d->services = std::move(services);
    setObjectName(QStringLiteral("AddZulWidget"));

    d->searchBox = new AddZulSearchWidget;
    d->searchBox->setObjectName(QStringLiteral("AddZulWidget_Search"));
    d->searchBox->setFixedHeight(dpiScaledY(37));
    QPalette clear = d->searchBox->palette();
    clear.setColor(d->searchBox->backgroundRole(), QColor(255, 255, 255, 0));
    d->searchBox->setPalette(clear);
    d->searchBox->setAccessibleName(QStringLiteral("Search Button"));
    d->searchBox->setAccessibleDescription(QStringLiteral("Search Button"));
    // Keeps the search text within the length a nickname can have.
    d->searchBox->setMaxLength(core::Router::nicknameMaxLength());
    d->searchBox->setFocus(Qt::ActiveWindowFocusReason);

    d->waiting = new NoResultsYetWidget;
    d->notFound = new ResultsNotFoundWidget(ResultsNotFoundWidget::Plain);
    d->notFound->setObjectName(QStringLiteral("AddZulWidget_NotFound"));

    d->caption = new diduda::PlainText;
    d->caption->setFont(robotoLightFontPt(11));
    d->caption->setTextColor(QColor(0, 0, 0, 204));
    d->caption->setFixedHeight(dpiScaledY(18));

    d->list = new diduda::List(Qt::Vertical);
    d->list->setObjectName(QStringLiteral("AddZulWidget_Results"));
    d->pages = new diduda::AnimatedStackedWidget;
    d->inviteCodeController = new InviteCodeWidgetController(this, 0);

    // Makes a new line at each call, since a widget can stand in only one place of a layout.
    auto separator = [this] {
        auto* line = new diduda::Separator(this);
        line->setColor(QColor("#E5E5E5"));
        line->setBackgroundColor(QColor("#E5E5E5"));
        line->setFixedHeight(dpiScaledY(1));
        return line;
    };

    auto* searchPanel = new QWidget;
    searchPanel->setFixedHeight(dpiScaledY(76));
    fillBackground(searchPanel, QColor("#FFFFFF"));
    auto* searchLayout = new QHBoxLayout(searchPanel);
    searchLayout->setContentsMargins(dpiScaledMargins(QMargins(24, 19, 25, 20)));
    searchLayout->setSpacing(0);
    searchLayout->addWidget(d->searchBox);

    auto* content = new QWidget;
    fillBackground(content, QColor("#FAFAFA"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(QMargins());
    contentLayout->setSpacing(0);
    // The order of the three additions gives the page numbers: waiting 0, not found 1, results 2.
    d->pages->addWidget(placeholderPage(d->waiting, 61));
    d->pages->addWidget(placeholderPage(d->notFound, 120));
    auto* results = new QWidget;
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(QMargins());
    resultsLayout->setSpacing(0);
    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(dpiScaledMargins(QMargins(25, 15, 0, 15)));
    captionRow->setSpacing(0);
    captionRow->addWidget(d->caption);
    resultsLayout->addLayout(captionRow);
    resultsLayout->addWidget(d->list);
    d->pages->addWidget(results);
    contentLayout->addWidget(d->pages);
    contentLayout->addWidget(separator());
    // The controller may have no widget to offer; the window then ends with the separator.
    if (QWidget* invite = d->inviteCodeController->widget(this)) {
        // The margins come before the size hint is read, so that the fixed height can take in the
        // 20 above and the 20 below.
        invite->setContentsMargins(dpiScaledMargins(QMargins(0, 20, 0, 20)));
        invite->setFixedHeight(invite->sizeHint().height());
        contentLayout->addWidget(invite);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    layout->addWidget(new diduda::StandInTitleBar(this));
    layout->addWidget(separator());
    layout->addWidget(searchPanel);
    layout->addWidget(separator());
    layout->addWidget(content);

    // Typing only records the text; the search itself waits for Return.
    connect(d->searchBox, &AddZulSearchWidget::editTextChanged, d.get(),
        [this](const QString& text) { d->searchText = text; });
    connect(d->searchBox, &AddZulSearchWidget::returnPressed, d.get(), [this] { d->startSearch(); });
    if (core::managers::ZulManager* zuls = d->services.zulManager) {
        using M = core::managers::ZulManager;
        // New buddies need a role connection of their own, as the loop below covers only those
        // known when the window opens. Their rows, if there are some, are brought up to date at
        // once.
        connect(zuls, &M::buddiesAdded, d.get(), [this](const QVector<qint32>& buddies) {
            for (const qint32 userId : buddies) {
                d->watchRoles(userId);
                d->setRowIsZul(userId, d->isZul(userId));
            }
        });
        // Sets the row to false directly, without asking the manager, so it does not matter
        // whether the manager still finds the user at this moment.
        connect(zuls, &M::buddyRemoved, d.get(), [this](int userId) { d->setRowIsZul(userId, false); });
        for (const auto& zul : zuls->zuls())
            d->watchRoles(zul->userId());
    }
    d->pages->setCurrentIndex(waitingPage);
    d->retranslate();
    // Pictures can change after a row was made; the repository's signal names the user, and a user
    // without a row is ignored.
    if (d->services.pictures) {
        connect(d->services.pictures, &brevont::domain::UserProfilePictureRepository::profilePictureChanged,
            d.get(), [this](brevont::domain::UserId userId) { d->updateRowPicture(userId); });
    }

    // Closing destroys the window, its rows and the private part, even while a row's menu is still
    // running. Code that continues after such a call may touch only locals and guarded pointers.
    setAttribute(Qt::WA_DeleteOnClose);
    // Customized hints keep only the ones named: the title bar with its close button stays, the
    // maximize button goes.
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    // Fixed in both directions, so the layouts above are made for this one size.
    setFixedSize(dpiScaledX(420), dpiScaledY(527));
    // The keyboard's way out, with or without a title bar.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Makes Escape work while a child such as the search box has the focus, but not from other
    // windows.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

AddZulWidget::~AddZulWidget() = default;

int AddZulWidget::currentPage() const
{
    return d->pages->currentIndex();
}

// Renews the texts when the application's language changes; the base class still gets the event.
void AddZulWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
