/*
 * Shows the blocked members as rows and unblocks them. A click on a row's cross, or a key on the
 * focused row, travels as a signal from the row to the list widget, which adds the member's id,
 * and on to the core's block list. The row is not taken out at that point. The block list reports
 * a change, the controller takes a fresh snapshot, and the list widget compares it with what it
 * shows and drops or adds rows. The controller creates the list widget, and a page adopts it
 * later.
 */
#include "ui/settings/BlockedUsersList.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "diduda/FocusFrame.h"
#include "diduda/IconedButton.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace ui::settings {

class BlockedUserListItemPrivate : public QObject
{
public:
    int userId = 0;
    bool hovered = false;
    diduda::PlainText* nickname = nullptr;
    diduda::IconedButton* unblock = nullptr;
    // Stays null until the row first has to show a ring; later updates only show or hide the same
    // frame.
    diduda::FocusFrame* ring = nullptr;
    // Assigned as the constructor's last step. Its callback runs update(), so update() tests it
    // for null before asking whether the ring shows.
    std::unique_ptr<diduda::FocusRingState> ringState;

    // The cross shows for the pointer over the row, or with the ring once the keys brought the
    // keyboard to it (not for the focus a window gives as it opens).
    void update(QWidget* row)
    {
        const bool ringed = row->hasFocus() && ringState && ringState->shows();
        unblock->setVisible(hovered || ringed);
        if (ringed && !ring)
            ring = new diduda::FocusFrame(row);
        if (ring) {
            ring->setVisible(ringed);
            // Keeps the frame above the nickname and the cross, which are its siblings in the row.
            ring->raise();
        }
        // The background colour depends on hovered, so the row repaints even when neither the
        // cross nor the ring changed.
        row->update();
    }
};

BlockedUserListItem::BlockedUserListItem(int userId, const QString& nickname, QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<BlockedUserListItemPrivate>())
{
    d->userId = userId;
    setFixedHeight(helpers::dpiScaledY(44));
    d->nickname = new diduda::PlainText(this);
    // Nicknames are the members' own text: never markup.
    d->nickname->setTextFormat(Qt::PlainText);
    d->nickname->setTextColor(QColor(26, 29, 31));
    d->nickname->setFont(robotoNormalFontPx(helpers::dpiScaledY(16)));
    d->nickname->setText(nickname);
    d->unblock = new diduda::IconedButton(QStringLiteral(":/resources/images/common/cross-icon"), this);
    d->unblock->setObjectName(QStringLiteral("Settings_Privacy_UnblockButton"));
    d->unblock->setAnimationDuration(100);
    d->unblock->setCursor(Qt::PointingHandCursor);
    d->unblock->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(18, 0, 18, 0)));
    layout->setSpacing(0);
    layout->addWidget(d->nickname, 0, Qt::AlignVCenter);
    // The stretch takes the free width between nickname and cross. It also absorbs the space when
    // the cross is hidden, so the nickname stays at the left edge.
    layout->addStretch();
    layout->addWidget(d->unblock);
    connect(d->unblock, &diduda::BaseButton::clicked, this, &BlockedUserListItem::unblockButtonClicked);
    // Reached by Tab like the rest of the page.
    setFocusPolicy(Qt::TabFocus);
    // The row itself has no text, only a child label, so it is given the nickname as the name that
    // assistive tools read out.
    setAccessibleName(nickname);
    d->ringState = std::make_unique<diduda::FocusRingState>([this] { d->update(this); });
}

// The unblocking keys end here and do not reach the base class. Nothing of the row is used after
// the signal, because its handlers can lead to the list removing this very row. Other keys first
// count as keyboard use, which may bring up the ring, and then go on to the base class.
void BlockedUserListItem::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit unblockButtonClicked();
        return;
    default:
        d->ringState->keyPressed();
        d->update(this);
        diduda::ListItem::keyPressEvent(event);
    }
}

// The reason tells the ring state how the focus arrived, so it has to be passed on before update()
// asks whether to show the ring.
void BlockedUserListItem::focusInEvent(QFocusEvent* event)
{
    d->ringState->focusIn(event->reason());
    d->update(this);
    diduda::ListItem::focusInEvent(event);
}

void BlockedUserListItem::focusOutEvent(QFocusEvent* event)
{
    d->ringState->focusOut(event->reason());
    d->update(this);
    diduda::ListItem::focusOutEvent(event);
}

BlockedUserListItem::~BlockedUserListItem() = default;

int BlockedUserListItem::userId() const
{
    return d->userId;
}

void BlockedUserListItem::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->update(this);
    diduda::ListItem::enterEvent(event);
}

void BlockedUserListItem::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->update(this);
    diduda::ListItem::leaveEvent(event);
}

void BlockedUserListItem::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), d->hovered ? QColor(219, 221, 222) : QColor(243, 245, 246));
    }
    diduda::ListItem::paintEvent(event);
}

class BlockedUserListWidgetPrivate : public QObject
{
public:
    BlockedUserListItem* makeRow(int userId, const QString& nickname);
    void retranslate();

    // Set first in the widget's constructor; makeRow() needs it as the receiver and the sender of
    // the id-carrying signal.
    BlockedUserListWidget* q = nullptr;
    diduda::List* list = nullptr;
    diduda::PlainText* emptyText = nullptr;
    // The members that have a row now. It must change together with the list, because setUsers()
    // works out additions and removals from it and not from the rows.
    std::map<int, QString> shown;
};

// The row's own signal carries no id, so the lambda adds it. The row is made without a parent; the
// caller has to put it into the list.
BlockedUserListItem* BlockedUserListWidgetPrivate::makeRow(int userId, const QString& nickname)
{
    auto* row = new BlockedUserListItem(userId, nickname);
    QObject::connect(row, &BlockedUserListItem::unblockButtonClicked, q, [this, userId] {
        emit q->unblockButtonClicked(userId);
    });
    return row;
}

void BlockedUserListWidgetPrivate::retranslate()
{
    emptyText->setText(QCoreApplication::translate("Settings", "You haven\u2019t blocked any members"));
}

BlockedUserListWidget::BlockedUserListWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<BlockedUserListWidgetPrivate>())
{
    d->q = this;
    setObjectName(QStringLiteral("Settings_Privacy_BlockedMemberWidget"));
    d->list = new diduda::List(Qt::Vertical, this);
    d->emptyText = createDescriptionText(this);
    d->emptyText->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(1, 1, 1, 1)));
    layout->setSpacing(0);
    layout->addWidget(d->list);
    layout->addWidget(d->emptyText, 0, Qt::AlignCenter);
    d->retranslate();
    // Starts in the empty state, with the text visible and the height of three rows, before any
    // snapshot arrives.
    setUsers({});
}

BlockedUserListWidget::~BlockedUserListWidget() = default;

// With no rows yet, the members are inserted in the map's order, by ascending id. Later calls
// compare ids alone: members missing from the new map lose their row, new ones get a row at the
// top. If 5 and 9 are added in one call, 5 is inserted first and 9 then lands above it.
void BlockedUserListWidget::setUsers(const std::map<int, QString>& users)
{
    if (d->list->count() == 0) {
        d->shown = users;
        QVector<QWidget*> rows;
        for (const auto& [userId, nickname] : users)
            rows.append(d->makeRow(userId, nickname));
        if (!rows.isEmpty())
            d->list->insertItems(rows, 0);
    } else {
        // Both differences are collected before anything changes, so that shown is not altered
        // while it is being walked.
        std::vector<std::pair<int, QString>> added;
        std::vector<int> removed;
        for (const auto& [userId, nickname] : users) {
            if (d->shown.find(userId) == d->shown.end())
                added.emplace_back(userId, nickname);
        }
        for (const auto& entry : d->shown) {
            if (users.find(entry.first) == users.end())
                removed.push_back(entry.first);
        }
        for (int userId : removed) {
            d->shown.erase(userId);
            // Row positions shift with each removal and insertion, so the row is searched by id
            // each time. The loop stops after the removal because the index no longer fits the
            // list.
            for (int i = 0; i < d->list->count(); ++i) {
                auto* row = static_cast<BlockedUserListItem*>(d->list->item(i));
                if (row->userId() == userId) {
                    d->list->removeItem(i);
                    break;
                }
            }
        }
        for (const auto& [userId, nickname] : added) {
            d->shown.emplace(userId, nickname);
            d->list->insertItem(d->makeRow(userId, nickname), 0);
        }
    }
    const int rows = d->list->count();
    d->emptyText->setVisible(rows == 0);
    d->list->setVisible(rows > 0);
    // The height follows the row count from three rows up. In unscaled units, no members or three
    // members give 3 * 44 + 2 = 134, and five give 222. The 44 is scaled before multiplying, just
    // as in the row's own fixed height, so rounding cannot make them differ; the 2 is the border
    // above and below.
    setFixedHeight(qMax(3, rows) * helpers::dpiScaledY(44) + 2 * helpers::dpiScaledY(1));
}

int BlockedUserListWidget::rowCount() const
{
    return d->list->count();
}

void BlockedUserListWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(QStringLiteral("#FCFCFC")));
        painter.setPen(QColor(26, 29, 31, 17));
        painter.setBrush(Qt::NoBrush);
        // A one pixel outline reaches one pixel past the rectangle's width and height, so the
        // right and bottom are pulled in to keep it inside the widget.
        painter.drawRect(rect().marginsRemoved(helpers::dpiScaledMargins(QMargins(0, 0, 1, 1))));
    }
    QWidget::paintEvent(event);
}

void BlockedUserListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

namespace {

// Copies the block list with ids narrowed to int, the type that rows and signals carry. Without a
// core or a block list the result is empty, which shows as the text for no members.
std::map<int, QString> blockedSnapshot()
{
    std::map<int, QString> snapshot;
    auto* core = core::Core::instance();
    if (core && core->blockedUsers()) {
        for (const auto& [userId, nickname] : core->blockedUsers()->users())
            snapshot.emplace(static_cast<int>(userId), nickname);
    }
    return snapshot;
}

} // namespace

BlockedUsersListController::BlockedUsersListController(QObject* parent)
    : QObject(parent)
    , widget_(new BlockedUserListWidget())
{
    auto* core = core::Core::instance();
    core::BlockedUsers* blocked = core ? core->blockedUsers() : nullptr;
    if (blocked) {
        // The block list is the context, so the connection ends with it and the captured pointer
        // is not used afterwards.
        connect(widget_, &BlockedUserListWidget::unblockButtonClicked, blocked,
            [blocked](int userId) { blocked->unblock(userId); });
    }
    widget_->setUsers(blockedSnapshot());
    // The widget is the context: the page may go before this controller.
    if (blocked) {
        BlockedUserListWidget* widget = widget_;
        connect(blocked, &core::BlockedUsers::changed, widget, [widget] { widget->setUsers(blockedSnapshot()); });
    }
}

BlockedUsersListController::~BlockedUsersListController()
{
    // Not yet adopted by a page: nobody else deletes it.
    if (widget_ && !widget_->parent())
        delete widget_.data();
}

QWidget* BlockedUsersListController::listWidget() const
{
    return widget_;
}

} // namespace ui::settings
