/*
 * Draws the two halves of the ban page and turns clicks in them into signals that carry a user id
 * or a nickname. User lists come in as whole vectors, are filtered, and are merged into the
 * existing rows by one shared routine; a click never removes a row itself, the next list does.
 * Clearing all bounces or all bans first swaps the list for a question page, while clearing
 * recents is signalled at once. The left half tracks whether a search is open, but leaves
 * preparing and showing the search page to whoever listens to its signals.
 */
#include "ui/rooms/admin/BansBouncesWidgets.h"

#include "core/languages/Languages.h"
#include "diduda/AnimatedStackedWidget.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/base/Presets.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QVBoxLayout>

namespace ui::rooms::ac {

using brevont::domain::admin::UserInfo;
using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Looks the text up in the "AdminConsole" context. Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context so that the translation tools collect them; a different
// context there would leave the text untranslated.
QString bansText(const char* text)
{
    return QCoreApplication::translate("AdminConsole", text);
}

// A radius of 10 on a height of 21 rounds the ends almost to half circles; both go through the
// same vertical scaling, so the shape holds at other DPI settings.
diduda::FlatButton* bansSmallButton(const QString& text, QWidget* parent)
{
    auto* button = new diduda::FlatButton(text, parent);
    button->setFixedHeight(dpiScaledY(21));
    button->setContentsMargins(dpiScaledMargins(QMargins(8, 0, 8, 0)));
    button->setFont(robotoNormalFontPt(8));
    button->setBackgroundColors(ui::style::secondaryButtonBackgroundColors());
    button->setTextColors(ui::style::secondaryButtonTextColors());
    button->setBorderColors(ui::style::secondaryButtonBorderColors());
    button->setBorderRadius(dpiScaledY(10));
    return button;
}

// The background is the colour an idle BansUserRow paints, so the rows and the empty space under
// them look like one surface. A null parent is passed for lists that are put into a stack
// afterwards.
diduda::List* bansList(QWidget* parent)
{
    auto* list = new diduda::List(Qt::Vertical, parent);
    list->setSelectionMode(2);
    list->setBackgroundColor(QColor(QStringLiteral("#f7f7f7")));
    return list;
}

diduda::PlainText* bansTitle(QWidget* parent)
{
    auto* title = new diduda::PlainText(parent);
    title->setTextFormat(Qt::PlainText);
    title->setFont(robotoNormalFontPt(10));
    title->setTextColor(blackAlpha180());
    return title;
}

// A hash set, so filtering a long recents or bounced list does not scan the ban list again for
// each user.
QSet<brevont::domain::UserId> bannedIds(const std::vector<UserInfo>& banned)
{
    QSet<brevont::domain::UserId> ids;
    ids.reserve(int(banned.size()));
    for (const UserInfo& user : banned)
        ids.insert(user.userId);
    return ids;
}

// Brings the list's rows to the users given, in their order: rows of users still there are kept
// (an answer that drops one user does not rebuild the other rows), missing ones are made.
void syncUserRows(diduda::List* list, const std::vector<UserInfo>& users,
    const std::function<BansUserRow*(const UserInfo&)>& makeRow)
{
    // The nickname is kept beside the id because a row sets its name text once, in its
    // constructor: a renamed user needs a new row. Ids are expected to be unique in users, since
    // rows are matched by id alone.
    QHash<brevont::domain::UserId, QString> wanted;
    wanted.reserve(int(users.size()));
    for (const UserInfo& user : users)
        wanted.insert(user.userId, user.nickname);
    QHash<brevont::domain::UserId, BansUserRow*> kept;
    // Runs from the end so that removing a row does not shift the indexes still to be visited. A
    // row goes if its user is gone, was renamed, or already has a kept row.
    for (int i = list->count() - 1; i >= 0; --i) {
        // The cast holds because the lists in this file get their items only from syncUserRows,
        // whose makeRow returns BansUserRow.
        auto* row = static_cast<BansUserRow*>(list->item(i));
        const brevont::domain::UserId uid = row->user().userId;
        const auto it = wanted.constFind(uid);
        if (it == wanted.constEnd() || it.value() != row->user().nickname || kept.contains(uid)) {
            list->removeItem(i);
            continue;
        }
        kept.insert(row->user().userId, row);
    }
    // Merges in target order, collecting neighbouring new rows to insert them in one call.
    // Example: rows A, B, C and users D, E, C, A. B was removed above; D and E are collected with
    // insertAt 0; at C they are inserted, giving D, E, A, C; C then moves from 3 to 2, and A is
    // already at 3.
    QVector<QWidget*> fresh;
    int insertAt = -1;
    for (int i = 0; i < int(users.size()); ++i) {
        BansUserRow* existing = kept.value(users[i].userId);
        if (existing) {
            // Pending rows must go in before indexOf is asked, because they shift the rows behind
            // them. After that, the positions before i match users, so a kept row can only be at i
            // or later.
            if (!fresh.isEmpty()) {
                list->insertItems(fresh, insertAt);
                fresh.clear();
            }
            const int at = list->indexOf(existing);
            if (at != i)
                list->moveItem(at, i);
            continue;
        }
        // The run starts where its first user belongs; later users of the same run follow it
        // directly and need no position of their own.
        if (fresh.isEmpty())
            insertAt = i;
        fresh.append(makeRow(users[i]));
    }
    // New users at the end of the list have no kept row after them to trigger the insert, so the
    // last run is added here.
    if (!fresh.isEmpty())
        list->insertItems(fresh, insertAt);
    list->updateLayout();
}

} // namespace

// An empty canBan is allowed and means that the row never offers a ban. The status and ban widgets
// exist in each row and start hidden, while the remove button is made only for removable rows.
BansUserRow::BansUserRow(const UserInfo& user, bool removable, BanPredicate canBan, QWidget* parent)
    : diduda::ListItem(parent)
    , user_(user)
    , canBan_(std::move(canBan))
    , status_(new diduda::PlainText(this))
    , ban_(bansSmallButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Ban")), this))
{
    setFixedHeight(dpiScaledY(30));
    setSelectable(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(6, 0, 12, 0)));
    layout->setSpacing(dpiScaledX(4));
    if (removable) {
        remove_ = new diduda::IconedButton(
            QStringLiteral(":/resources/images/admin_console/close_bounced_button"), this);
        remove_->setFixedSize(dpiScaledSize(QSize(20, 20)));
        remove_->setAccessibleName(QStringLiteral("Remove"));
        layout->addWidget(remove_, 0, Qt::AlignVCenter);
        connect(remove_, &diduda::BaseButton::clicked, this, &BansUserRow::removeClicked);
    } else {
        // Reserves the width of the 20-wide remove button, so nicknames line up with those in
        // removable rows.
        layout->addSpacing(dpiScaledX(20));
    }
    auto* name = new diduda::PlainText(user.nickname, this);
    name->setObjectName(QStringLiteral("BansUserRow_Nickname"));
    // Nicknames are user input; plain text keeps markup in them from being rendered.
    name->setTextFormat(Qt::PlainText);
    name->setFont(robotoNormalFontPt(10));
    name->setTextColor(blackAlpha180());
    layout->addWidget(name, 1, Qt::AlignVCenter);
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(robotoNormalFontPt(9));
    status_->setTextColor(blackAlpha127());
    status_->hide();
    layout->addWidget(status_, 0, Qt::AlignVCenter);
    ban_->setAccessibleName(QStringLiteral("Ban"));
    ban_->hide();
    layout->addWidget(ban_, 0, Qt::AlignVCenter);
    connect(ban_, &diduda::BaseButton::clicked, this, &BansUserRow::banClicked);
}

// A status takes the place of the ban offer, because isBanOffered() requires the status label to
// be hidden; an empty text hides it again. The ban button itself follows at the next
// updateBanOffer() or when the cursor enters the row.
void BansUserRow::setStatusText(const QString& text)
{
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

// Uses isHidden() and not isVisible(), so the answer depends on this label's own state and stays
// right while the row or its page is off screen. The predicate is asked anew each time, so a ban
// limit reached meanwhile counts.
bool BansUserRow::isBanOffered() const
{
    return status_->isHidden() && canBan_ && canBan_(user_);
}

// For changes that happen while the cursor rests on the row, when no enter event would come to
// re-evaluate the offer.
void BansUserRow::updateBanOffer()
{
    ban_->setVisible(hovered_ && isBanOffered());
}

// Tells whether the button is set to show in its row, even if the row itself is not on screen.
bool BansUserRow::isBanButtonShown() const
{
    return !ban_->isHidden();
}

// The flag is set before the repaint is requested, since paintEvent picks the background from it.
void BansUserRow::enterEvent(QEvent* event)
{
    hovered_ = true;
    ban_->setVisible(isBanOffered());
    update();
    diduda::ListItem::enterEvent(event);
}

void BansUserRow::leaveEvent(QEvent* event)
{
    hovered_ = false;
    ban_->hide();
    update();
    diduda::ListItem::leaveEvent(event);
}

// Fills the whole row and does not call the base class, so anything ListItem would paint does not
// appear. The child labels and buttons draw themselves on top.
void BansUserRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(
        rect(), hovered_ ? QColor(QStringLiteral("#e2f1f8")) : QColor(QStringLiteral("#f7f7f7")));
}

// Only reports the answer. It does not hide itself, so the owner has to switch back to its list on
// both signals.
ClearAllQuestion::ClearAllQuestion(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* label = new diduda::PlainText(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(robotoNormalFontPt(10));
    label->setTextColor(blackAlpha180());
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    auto* yes = bansSmallButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Yes")), this);
    yes->setObjectName(QStringLiteral("ClearAllQuestion_Yes"));
    auto* no = bansSmallButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "No")), this);
    no->setObjectName(QStringLiteral("ClearAllQuestion_No"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(no);
    buttons->addSpacing(dpiScaledX(10));
    buttons->addWidget(yes);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(10, 40, 10, 10)));
    layout->addWidget(label);
    layout->addSpacing(dpiScaledY(12));
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(yes, &diduda::BaseButton::clicked, this, &ClearAllQuestion::confirmed);
    connect(no, &diduda::BaseButton::clicked, this, &ClearAllQuestion::declined);
}

RecentsTabWidget::RecentsTabWidget(BanPredicate canBan, QWidget* parent)
    : QWidget(parent)
    , canBan_(std::move(canBan))
    , list_(bansList(this))
    , clearAll_(bansSmallButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Clear all Recents")), this))
{
    list_->setObjectName(QStringLiteral("RecentsTab_List"));
    clearAll_->setObjectName(QStringLiteral("RecentsTab_ClearAll"));
    // Nothing to clear until the first setUsers() brings users.
    clearAll_->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, dpiScaledY(10));
    layout->setSpacing(dpiScaledY(10));
    layout->addWidget(list_, 1);
    layout->addWidget(clearAll_, 0, Qt::AlignHCenter);
    // Signalled directly, with no question in between, unlike the clear buttons for bounces and
    // bans.
    connect(clearAll_, &diduda::BaseButton::clicked, this, &RecentsTabWidget::deleteAllRecentsRequested);
}

// Shows recents in reverse, so the last entry comes first, and leaves out banned users. Recents 1,
// 2, 3 with 2 banned give the rows 3, 1.
void RecentsTabWidget::setUsers(const std::vector<UserInfo>& recents, const std::vector<UserInfo>& banned)
{
    const auto excluded = bannedIds(banned);
    std::vector<UserInfo> shown;
    shown.reserve(recents.size());
    for (auto it = recents.rbegin(); it != recents.rend(); ++it)
        if (!excluded.contains(it->userId))
            shown.push_back(*it);
    // The factory is called only during this call. Each row gets its own copy of the predicate,
    // and its handlers copy the id and nickname because the user reference points into the local
    // vector.
    syncUserRows(list_, shown, [this](const UserInfo& user) {
        auto* row = new BansUserRow(user, true, canBan_, list_);
        const int uid = user.userId;
        const QString nickname = user.nickname;
        connect(row, &BansUserRow::removeClicked, this, [this, uid] { emit deleteRecentRequested(uid); });
        connect(row, &BansUserRow::banClicked, this, [this, nickname] { emit banUserRequested(nickname); });
        return row;
    });
    // Looks at the unfiltered list: if the only recent user is banned, no row is shown, yet there
    // is still an entry to clear.
    clearAll_->setEnabled(!recents.empty());
}

// The list and the question are created without a parent because they become the two pages of the
// stack. The clear button stays outside it and remains visible under both pages.
BouncedTabWidget::BouncedTabWidget(BanPredicate canBan, QWidget* parent)
    : QWidget(parent)
    , canBan_(std::move(canBan))
    , stack_(new diduda::AnimatedStackedWidget(this))
    , list_(bansList(nullptr))
    , question_(new ClearAllQuestion(bansText(QT_TRANSLATE_NOOP(
          "AdminConsole", "Are you sure you want to\n clear ALL bounces?\n (this can’t be undone)"))))
    , clearAll_(bansSmallButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Clear all Bounces")), this))
{
    list_->setObjectName(QStringLiteral("BouncedTab_List"));
    clearAll_->setObjectName(QStringLiteral("BouncedTab_ClearAll"));
    question_->setObjectName(QStringLiteral("BouncedTab_Question"));
    clearAll_->setEnabled(false);
    stack_->setDuration(0);
    stack_->addWidget(list_);
    stack_->addWidget(question_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, dpiScaledY(10));
    layout->setSpacing(dpiScaledY(10));
    layout->addWidget(stack_, 1);
    layout->addWidget(clearAll_, 0, Qt::AlignHCenter);
    // The button only opens the question; the request itself is sent after "Yes".
    connect(clearAll_, &diduda::BaseButton::clicked, this, [this] { stack_->setCurrentWidget(question_); });
    connect(question_, &ClearAllQuestion::declined, this, &BouncedTabWidget::hideConfirmation);
    // Returns to the list before signalling, so a listener that refills the rows right away finds
    // the list page already in front.
    connect(question_, &ClearAllQuestion::confirmed, this, [this] {
        hideConfirmation();
        emit unbounceAllUsersRequested();
    });
}

// Keeps the order given, unlike recents, and leaves out banned users. It does not touch the stack,
// so a question that is open stays open when new data arrives.
void BouncedTabWidget::setUsers(const std::vector<UserInfo>& bounced, const std::vector<UserInfo>& banned)
{
    const auto excluded = bannedIds(banned);
    std::vector<UserInfo> shown;
    shown.reserve(bounced.size());
    for (const UserInfo& user : bounced)
        if (!excluded.contains(user.userId))
            shown.push_back(user);
    syncUserRows(list_, shown, [this](const UserInfo& user) {
        auto* row = new BansUserRow(user, true, canBan_, list_);
        const int uid = user.userId;
        const QString nickname = user.nickname;
        connect(row, &BansUserRow::removeClicked, this, [this, uid] { emit unbounceUserRequested(uid); });
        connect(row, &BansUserRow::banClicked, this, [this, nickname] { emit banUserRequested(nickname); });
        return row;
    });
    // Counts hidden banned users too, as clearing applies to the whole bounced list and not just
    // to the rows shown.
    clearAll_->setEnabled(!bounced.empty());
}

// Has no effect on the data and may be called when no question is open; it is also used from
// outside when the user moves on to Recents or to the search.
void BouncedTabWidget::hideConfirmation()
{
    stack_->setCurrentWidget(list_);
}

bool BouncedTabWidget::isConfirmationShown() const
{
    return stack_->currentWidget() == question_;
}

// Takes the three pages ready-made and puts them into one stack. The tab buttons and the search
// box stay visible above whichever page is current.
BansLeftWidget::BansLeftWidget(
    RecentsTabWidget* recents, BouncedTabWidget* bounced, QWidget* searchPage, QWidget* parent)
    : QWidget(parent)
    , stack_(new diduda::AnimatedStackedWidget(this))
    , recents_(recents)
    , bounced_(bounced)
    , searchPage_(searchPage)
    , recentsTab_(new diduda::FlatButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Recents")), this))
    , bouncedTab_(new diduda::FlatButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Bounced")), this))
    , search_(new diduda::LineEdit(this))
    , closeSearch_(new diduda::IconedButton(
          QStringLiteral(":/resources/images/admin_console/close_bounced_button"), this))
{
    // Variant 0 is the idle tab and variant 1 the chosen one, which keeps the same blue in its
    // four states. The variant has to be switched together with the checked state.
    diduda::StateColors tabText;
    tabText.setColors(0, blackAlpha127(), blackAlpha180(), blackAlpha180(), blackAlpha127());
    tabText.setColors(1, QColor(QStringLiteral("#1795D2")), QColor(QStringLiteral("#1795D2")),
        QColor(QStringLiteral("#1795D2")), QColor(QStringLiteral("#1795D2")));
    for (diduda::FlatButton* tab : { recentsTab_, bouncedTab_ }) {
        tab->setCheckable(true);
        tab->setFixedHeight(dpiScaledY(30));
        tab->setFont(robotoNormalFontPt(10));
        tab->setTextColors(tabText);
        tab->setBackgroundVisible(false);
        tab->setBorderVisible(false);
    }
    recentsTab_->setObjectName(QStringLiteral("BansLeft_RecentsTab"));
    bouncedTab_->setObjectName(QStringLiteral("BansLeft_BouncedTab"));
    recentsTab_->setChecked(true);
    recentsTab_->setVariant(1);
    search_->setObjectName(QStringLiteral("BansLeft_Search"));
    search_->setFixedHeight(dpiScaledY(26));
    search_->setFont(robotoNormalFontPx(dpiScaledY(12)));
    search_->setPlaceholderText(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Search Users")));
    search_->setTextColors(diduda::translucentBlackColors());
    search_->setPlaceholderColors(diduda::inputPlaceholderColors());
    search_->setBorderColors(diduda::inputBorderColors());
    search_->setFocusedBorderColors(diduda::inputFocusedBorderColors());
    search_->setAccessibleName(QStringLiteral("Search Users"));
    // QLineEdit has no signal for gaining focus, so an event filter on it opens the search.
    search_->installEventFilter(this);
    closeSearch_->setObjectName(QStringLiteral("BansLeft_CloseSearch"));
    closeSearch_->setFixedSize(dpiScaledSize(QSize(20, 20)));
    closeSearch_->setAccessibleName(QStringLiteral("Close Search"));
    closeSearch_->hide();

    stack_->setDuration(0);
    stack_->addWidget(recents_);
    stack_->addWidget(bounced_);
    stack_->addWidget(searchPage_);
    stack_->setCurrentWidget(recents_);

    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(dpiScaledMargins(QMargins(12, 6, 12, 0)));
    tabs->setSpacing(dpiScaledX(12));
    tabs->addWidget(recentsTab_);
    tabs->addWidget(bouncedTab_);
    tabs->addStretch(1);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(dpiScaledMargins(QMargins(12, 4, 12, 6)));
    searchRow->setSpacing(dpiScaledX(4));
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(closeSearch_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(tabs);
    layout->addLayout(searchRow);
    layout->addWidget(stack_, 1);

    // The tab is switched before the signal goes out, so listeners already see the Recents page as
    // current.
    connect(recentsTab_, &diduda::BaseButton::clicked, this, [this] {
        chooseTab(true);
        emit recentsTabClicked();
    });
    connect(bouncedTab_, &diduda::BaseButton::clicked, this, [this] { chooseTab(false); });
    // textEdited reports only typing by the user. The clear() calls that close a search do not
    // emit it, so closing cannot reopen the search.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Usually focus has opened the search already. After a close with the box still focused no
        // new focus event comes, so the first typed character opens it here.
        if (!searching_) {
            searching_ = true;
            closeSearch_->show();
            emit openSearchClicked();
        }
        // Sent after the open signal, so the search page is refreshed before it receives the first
        // pattern.
        emit searchPatternChanged(text);
    });
    // Enter also opens a search that was closed while the box kept focus, and does so before the
    // global search is requested.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (!searching_) {
            searching_ = true;
            closeSearch_->show();
            emit openSearchClicked();
        }
        emit startGlobalSearchRequested();
    });
    // The search state is reset first and the signal comes last; the listener then clears the
    // results and brings the tab page back.
    connect(closeSearch_, &diduda::BaseButton::clicked, this, [this] {
        searching_ = false;
        search_->clear();
        closeSearch_->hide();
        emit closeSearchClicked();
    });
}

// The choice is stored first because the closeSearchClicked listener may call showCurrentTabPage()
// at once. With a search open over Recents, a click on Bounced sets recentsChosen_ to false,
// closes the search and lands on Bounced.
void BansLeftWidget::chooseTab(bool recents)
{
    recentsChosen_ = recents;
    // Set explicitly because a checkable button toggles on click: clicking the tab that is already
    // chosen would otherwise uncheck it.
    recentsTab_->setChecked(recents);
    recentsTab_->setVariant(recents ? 1 : 0);
    bouncedTab_->setChecked(!recents);
    bouncedTab_->setVariant(recents ? 0 : 1);
    if (searching_) {
        searching_ = false;
        search_->clear();
        closeSearch_->hide();
        emit closeSearchClicked();
    }
    // Needed even without a search, when nothing else has switched the page; after a search it may
    // repeat what the listener did, with the same result.
    showCurrentTabPage();
}

void BansLeftWidget::setSearchMaxLength(int length)
{
    search_->setMaxLength(length);
}

// Changes the page only; the search flag, the box and its close button are reset by the callers
// that end a search.
void BansLeftWidget::showCurrentTabPage()
{
    // The cast gives both branches a common type, since the two pages are unrelated classes below
    // QWidget.
    stack_->setCurrentWidget(recentsChosen_ ? static_cast<QWidget*>(recents_) : bounced_);
}

// Not called from inside this class: the listener of openSearchClicked calls it once the results
// are ready to be seen.
void BansLeftWidget::showSearchPage()
{
    stack_->setCurrentWidget(searchPage_);
}

QWidget* BansLeftWidget::currentPage() const
{
    return stack_->currentWidget();
}

// Opens the search once per session; further focus events do nothing while searching_ is set. The
// event is passed on, so the box still handles its focus normally.
bool BansLeftWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == search_ && event->type() == QEvent::FocusIn && !searching_) {
        searching_ = true;
        closeSearch_->show();
        emit openSearchClicked();
    }
    return QWidget::eventFilter(watched, event);
}

// The counter and the filter stay above the stack, so they remain in view while the question
// replaces the list.
BansRightWidget::BansRightWidget(QWidget* parent)
    : QWidget(parent)
    , counter_(bansTitle(this))
    , filter_(new diduda::LineEdit(this))
    , stack_(new diduda::AnimatedStackedWidget(this))
    , list_(bansList(nullptr))
    , question_(new ClearAllQuestion(bansText(QT_TRANSLATE_NOOP(
          "AdminConsole", "Are you sure you want to\n clear ALL bans?\n (this can’t be undone)"))))
    , clearAll_(bansSmallButton(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Clear all Bans")), this))
{
    auto* title = bansTitle(this);
    title->setText(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Banned")));
    counter_->setObjectName(QStringLiteral("BansRight_Counter"));
    counter_->setTextColor(blackAlpha127());
    list_->setObjectName(QStringLiteral("BansRight_List"));
    question_->setObjectName(QStringLiteral("BansRight_Question"));
    clearAll_->setObjectName(QStringLiteral("BansRight_ClearAll"));
    clearAll_->setEnabled(false);
    filter_->setObjectName(QStringLiteral("BansRight_Filter"));
    filter_->setFixedHeight(dpiScaledY(26));
    filter_->setFont(robotoNormalFontPx(dpiScaledY(12)));
    filter_->setPlaceholderText(bansText(QT_TRANSLATE_NOOP("AdminConsole", "Find Banned User")));
    filter_->setTextColors(diduda::translucentBlackColors());
    filter_->setPlaceholderColors(diduda::inputPlaceholderColors());
    filter_->setBorderColors(diduda::inputBorderColors());
    filter_->setFocusedBorderColors(diduda::inputFocusedBorderColors());
    stack_->setDuration(0);
    stack_->addWidget(list_);
    stack_->addWidget(question_);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(dpiScaledMargins(QMargins(12, 6, 12, 0)));
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(counter_);
    auto* filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(dpiScaledMargins(QMargins(12, 4, 12, 6)));
    filterRow->addWidget(filter_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, dpiScaledY(10));
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addSpacing(dpiScaledY(4));
    layout->addLayout(filterRow);
    layout->addWidget(stack_, 1);
    layout->addSpacing(dpiScaledY(10));
    layout->addWidget(clearAll_, 0, Qt::AlignHCenter);

    // textChanged also fires for changes made by code, so the rows follow the box however its text
    // was set.
    connect(filter_, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connect(clearAll_, &diduda::BaseButton::clicked, this, [this] { stack_->setCurrentWidget(question_); });
    connect(question_, &ClearAllQuestion::declined, this, [this] { stack_->setCurrentWidget(list_); });
    // Shows the list again before the request goes out, as the bounced page does.
    connect(question_, &ClearAllQuestion::confirmed, this, [this] {
        stack_->setCurrentWidget(list_);
        emit unbanAllUsersRequested();
    });
}

// Both numbers come from the caller and not from the rows, so filtering leaves the counter alone:
// 3 bans of 50 read as "3/50", in the local number format. The two-argument arg() fills both
// places in one pass, so inserted text is not searched for markers.
void BansRightWidget::setBannedCount(int count, int maximum)
{
    counter_->setText(
        QStringLiteral("%1/%2").arg(core::localNumberText(count), core::localNumberText(maximum)));
}

QString BansRightWidget::counterText() const
{
    return counter_->text();
}

// Rows get an empty predicate, so they never offer a ban to someone already banned; their remove
// button means unban.
void BansRightWidget::setBannedUsers(const std::vector<UserInfo>& banned)
{
    syncUserRows(list_, banned, [this](const UserInfo& user) {
        auto* row = new BansUserRow(user, true, {}, list_);
        const int uid = user.userId;
        connect(row, &BansUserRow::removeClicked, this, [this, uid] { emit unbanUserRequested(uid); });
        return row;
    });
    clearAll_->setEnabled(!banned.empty());
    // Must follow the merge: newly made rows have not been checked against the pattern yet.
    applyFilter();
}

void BansRightWidget::setSearchMaxLength(int length)
{
    filter_->setMaxLength(length);
}

// Hides rows and never removes them, so the merge in setBannedUsers() still sees the full list.
// Matching ignores case and accepts any position: "an" keeps "Anna" and "Ivan" and hides "Bob".
void BansRightWidget::applyFilter()
{
    const QString pattern = filter_->text();
    // With no pattern now and none before, no row is hidden. When a pattern has just been erased,
    // filtered_ is still true, so one more pass runs to show the rows again.
    if (pattern.isEmpty() && !filtered_)
        return;
    filtered_ = !pattern.isEmpty();
    for (int i = 0; i < list_->count(); ++i) {
        auto* row = static_cast<BansUserRow*>(list_->item(i));
        row->setShownInList(pattern.isEmpty() || row->user().nickname.contains(pattern, Qt::CaseInsensitive));
    }
    list_->updateLayout();
}

// Adding the halves to the layout makes them children of this page, which then owns them. Equal
// stretch gives both the same share of the width beside the one-pixel line.
BansBouncesTab::BansBouncesTab(BansLeftWidget* left, BansRightWidget* right, QWidget* parent)
    : QWidget(parent)
{
    // Without this a plain child widget would not paint its Window colour, and the white set below
    // would have no effect.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
    setPalette(p);
    auto* line = new diduda::Separator(this);
    line->setFixedWidth(1);
    line->setColor(QColor(QStringLiteral("#d8d8d8")));
    line->setBackgroundColor(QColor(QStringLiteral("#d8d8d8")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(left, 1);
    layout->addWidget(line);
    layout->addWidget(right, 1);
}

} // namespace ui::rooms::ac
