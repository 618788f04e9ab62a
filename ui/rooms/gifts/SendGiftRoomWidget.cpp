/*
 * Lets the user pick up to 50 room members, or the room itself, and hands that choice to the gift
 * store. Rows exist only between showEvent(), which fills them from the session, and hideEvent(),
 * which drops them, so a selection has to be made after the panel is shown. In between, join and
 * exit signals keep the list in name order. Code that toggles a row changes selectedCount in the
 * same step and then refreshes the buttons that depend on it.
 */
#include "ui/rooms/gifts/SendGiftRoomWidget.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/gifts/SendGiftRoomMemberListItem.h"
#include "ui/style/Presets.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/Room18PlusBadge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::rooms {

namespace {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

// Limits the selection and also decides whether select-all is offered: with 50 rows its button
// shows, with 51 it is hidden.
constexpr int kMaxGiftRecipients = 50;

// The text arrives as a variable, which the translation tools cannot collect, so callers mark
// their literals with QT_TRANSLATE_NOOP. The result is in the language of the moment and must be
// fetched again after a change.
QString giftsText(const char* text)
{
    return QCoreApplication::translate("Gifts", text);
}

// One order for the first fill and for joins: lower-cased names by code unit.
bool giftRecipientNameBefore(const QString& a, const QString& b)
{
    // A strict order: equal names give false both ways, which puts a newcomer behind rows of the
    // same name.
    return a.toLower() < b.toLower();
}

// Only the thickness is fixed, at one unscaled pixel; the length is left to the layout or the
// caller. A plain frame is drawn in the WindowText colour, hence the palette change.
QFrame* giftPanelLine(QFrame::Shape shape, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    QPalette colours = line->palette();
    colours.setColor(QPalette::WindowText, QColor(QStringLiteral("#E8E8E8")));
    line->setPalette(colours);
    if (shape == QFrame::VLine)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}

// The skin's accent colour behind the title and the balance.
class HeaderWidget : public QWidget
{
public:
    HeaderWidget(bool privateRoom, QWidget* parent)
        : QWidget(parent)
        , accent(new style::SkinDependentColor(style::SkinDependentColor::Accent, this))
        , privateRoom(privateRoom)
    {
        // paintEvent() asks for the accent colour each time, so a repaint is enough to follow a
        // skin change.
        connect(accent, &style::SkinDependentColor::changed, this, [this] { update(); });
        closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/win/close"), this);
        closeButton->setAnimationDuration(0);
        closeButton->setFixedSize(closeButton->imageSize());
        title = new diduda::PlainText(this);
        title->setTextColor(Qt::white);
        title->setFont(robotoNormalFontPt(12));
        title->setAlignment(Qt::AlignCenter);
        caption = new diduda::PlainText(this);
        caption->setTextColor(Qt::white);
        caption->setFont(robotoNormalFontPt(10));
        balance = new diduda::PlainText(this);
        balance->setTextColor(Qt::white);
        balance->setFont(robotoMediumFontPt(13));

        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(dpiScaledMargins(QMargins(20, 8, 20, 10)));
        box->setSpacing(0);
        box->addWidget(title, 0, Qt::AlignHCenter);
        box->addStretch();
        auto* balanceRow = new QHBoxLayout;
        balanceRow->setContentsMargins(0, 0, 0, 0);
        balanceRow->setSpacing(dpiScaledX(4));
        balanceRow->addStretch();
        auto* captionBox = new QVBoxLayout;
        captionBox->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
        captionBox->setSpacing(0);
        captionBox->addWidget(caption, 0, Qt::AlignVCenter);
        balanceRow->addLayout(captionBox);
        balanceRow->addWidget(balance, 0, Qt::AlignVCenter);
        box->addLayout(balanceRow);
        // The close button is outside the layout and was created before the texts, which would
        // otherwise lie above it and could take its clicks.
        closeButton->raise();
    }

    void setBalance(int credits) { balance->setText(core::localNumberText(credits)); }
    bool isPrivateRoom() const { return privateRoom; }

    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* caption = nullptr;
    diduda::PlainText* balance = nullptr;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), accent->color()); }
    void resizeEvent(QResizeEvent* event) override
    {
        // No layout places this button, so it is moved to the top right corner on every resize: in
        // a header 500 wide, a button 30 wide goes to x = 470.
        closeButton->move(width() - closeButton->width(), 0);
        QWidget::resizeEvent(event);
    }

private:
    style::SkinDependentColor* accent;
    bool privateRoom;
};

} // namespace

// Does the panel's work and is the context of its connections, so the handlers that use it are cut
// off when it is destroyed.
class SendGiftRoomWidgetPrivate : public QObject
{
public:
    SendGiftRoomWidget* q = nullptr;
    HeaderWidget* header = nullptr;
    diduda::PlainText* roomTitle = nullptr;
    diduda::ClickableLabel* roomPicture = nullptr;
    diduda::PlainText* roomName = nullptr;
    diduda::PlainText* firstHint = nullptr;
    diduda::PlainText* secondHint = nullptr;
    diduda::FlatButton* sendToRoomButton = nullptr;
    diduda::PlainText* pickLabel = nullptr;
    diduda::IconedButton* selectAllButton = nullptr;
    diduda::List* memberList = nullptr;
    diduda::FlatButton* sendGiftButton = nullptr;
    // May be null; openStore() then opens nothing.
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore;
    QSharedPointer<core::rooms::Session> session;
    // Equals the number of rows whose isSelected() is true; every toggle, removal and clearing has
    // to keep it so.
    int selectedCount = 0;
    // Handed on unchanged to the gift store.
    int source = 0;
    // The parent given at construction, passed to the store in place of this panel, which asks to
    // be closed as the store opens.
    QWidget* parentWidget = nullptr;
    // True from the end of showEvent() to hideEvent(); joins are ignored outside that span.
    bool listening = false;
    bool privateRoom = false;

    // The cast holds because only SendGiftRoomMemberListItem rows are put into the list. The index
    // must lie within 0 and count() - 1, which the callers see to.
    SendGiftRoomMemberListItem* row(int index) const
    {
        return static_cast<SendGiftRoomMemberListItem*>(memberList->item(index));
    }

    // Sets every fixed text again, and with it the tool tip, which also depends on the selection.
    // The room's name is not translated and is set in showEvent().
    void retranslate()
    {
        header->title->setText(privateRoom ? giftsText(QT_TRANSLATE_NOOP("Gifts", "Send a Gift to a Member"))
                                           : giftsText(QT_TRANSLATE_NOOP("Gifts", "Send a Gift to the Room or a Member")));
        header->caption->setText(giftsText(QT_TRANSLATE_NOOP("Gifts", "Your Credit Balance:")));
        roomTitle->setText(giftsText(QT_TRANSLATE_NOOP("Gifts", "Send a Gift to the Room")));
        firstHint->setText(giftsText(QT_TRANSLATE_NOOP("Gifts", "Help this room get noticed!")));
        secondHint->setText(giftsText(QT_TRANSLATE_NOOP("Gifts", "Each gift gets this room closer to a new achievement level.")));
        pickLabel->setText(giftsText(QT_TRANSLATE_NOOP("Gifts", "Pick a Gift for:")));
        sendToRoomButton->setText(giftsText(QT_TRANSLATE_NOOP("Gifts", "Send to Room")));
        sendGiftButton->setText(giftsText(QT_TRANSLATE_NOOP("Gifts", "Send Gift")));
        updateSelectAllToolTip();
    }

    void updateBalance()
    {
        core::Core* core = core::Core::instance();
        core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
        // Without a core or a signed-in user the balance reads 0.
        header->setBalance(me ? me->credits() : 0);
    }

    void updateSendButton() { sendGiftButton->setEnabled(selectedCount > 0); }

    void updateSelectAllToolTip()
    {
        // The same rule as for the button's checked state: with 1 of 5 rows selected it offers
        // "Select all", with 2 of 5 or 1 of 1 "Deselect all".
        const bool all = selectedCount > 1 || selectedCount == memberList->count();
        selectAllButton->setToolTip(all ? giftsText(QT_TRANSLATE_NOOP("Gifts", "Deselect all")) : giftsText(QT_TRANSLATE_NOOP("Gifts", "Select all")));
    }

    // Makes the button follow the selection. From two selected rows on it is checked, so the next
    // press clears the selection instead of extending it.
    void updateSelectAllButton()
    {
        selectAllButton->setVisible(memberList->count() <= kMaxGiftRecipients);
        // The test for a full selection comes first, so that the only row of a list, once
        // selected, keeps the button checked although the count is below 2. An empty list counts
        // as full too, since 0 equals 0.
        if ((selectedCount > 1 && !selectAllButton->isChecked()) || selectedCount == memberList->count()) {
            selectAllButton->setChecked(true);
            selectAllButton->setVariant(1);
        } else if (selectedCount < 2 && selectAllButton->isChecked()) {
            selectAllButton->setChecked(false);
            selectAllButton->setVariant(0);
        }
        updateSelectAllToolTip();
    }

    // Runs on showing, hiding and logging out. The count is reset together with the rows, and the
    // buttons come last because they read both.
    void clearRows()
    {
        memberList->clear();
        memberList->updateLayout();
        selectedCount = 0;
        updateSendButton();
        updateSelectAllButton();
    }

    void reloadRoomPicture()
    {
        const QSharedPointer<core::rooms::Info> info = session ? session->info() : nullptr;
        core::Core* core = core::Core::instance();
        // Without room info or a picture repository the label keeps what it shows.
        if (!info || !core || !core->roomProfilePictureRepository())
            return;
        const QSize size = dpiScaledSize(QSize(116, 116));
        QPixmap picture = squareMaskedPixmap(core->roomProfilePictureRepository()->profilePicture(info->id(), size).pixmap);
        // Nothing to show yet: the present picture stays, and a later profilePictureChanged for
        // this room leads here again.
        if (picture.isNull())
            return;
        // Painted into the local pixmap, in its top left corner, before the label receives it.
        if (info->rating() == 2)
            widgets::paintRoom18PlusBadge(&picture, QRectF(0, 0, dpiScaledX(43), dpiScaledY(43)));
        roomPicture->setPixmap(picture);
    }

    // The signed-in user, who sends the gifts.
    bool isOwn(int uid) const { return session && uid > 0 && uid == session->ownUserId(); }

    // Builds all rows from the session's current members. The caller has to make sure there is a
    // session.
    void reloadMembers()
    {
        QVector<QSharedPointer<core::rooms::IMember>> members = session->members();
        QVector<QPair<QString, QSharedPointer<core::rooms::IMember>>> keyed;
        keyed.reserve(members.size());
        for (const auto& member : members) {
            // A gift goes to someone else: the sender is no recipient.
            if (isOwn(member->uid()))
                continue;
            // The lower-cased name is stored as the key, so it is computed once per member and not
            // at every comparison.
            keyed.append({ member->displayName().toLower(), member });
        }
        // Must give the same order as giftRecipientNameBefore(), or the search in
        // onMembersJoined() would look in the wrong half. Being stable, it leaves equal names in
        // session order: bob, Anna, Bob becomes Anna, bob, Bob.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        memberList->clear();
        QVector<QWidget*> rows;
        rows.reserve(keyed.size());
        for (const auto& entry : keyed)
            rows.append(new SendGiftRoomMemberListItem(entry.second, q));
        // All rows go in with one call, followed by a single layout pass.
        memberList->insertItems(rows, 0);
        memberList->updateLayout();
    }

    void onMembersJoined(const QVector<qint32>& userIds)
    {
        // While the panel is hidden there is no list to extend; the next showEvent() reads the
        // members afresh and finds these too.
        if (!listening)
            return;
        for (qint32 uid : userIds) {
            const QSharedPointer<core::rooms::IMember> member = session->member(uid);
            // The session may have no member for the id, and the user's own joining adds no row.
            if (!member || isOwn(uid))
                continue;
            // The rows are in name order, so the first row the newcomer precedes is found by halving.
            const QString name = member->displayName();
            // Rows Anna, Carl, Dave and newcomer Bob: the middle is 1 and Bob precedes Carl, so
            // high becomes 1; the middle is then 0 and Bob does not precede Anna, so low becomes
            // 1. Bob is inserted at 1. In an empty list the loop is skipped and the index is 0.
            int low = 0;
            int high = memberList->count();
            while (low < high) {
                const int middle = (low + high) / 2;
                if (giftRecipientNameBefore(name, row(middle)->displayName()))
                    high = middle;
                else
                    low = middle + 1;
            }
            // The list places its rows on every insertion.
            memberList->insertItem(new SendGiftRoomMemberListItem(member, q), low);
        }
        // More rows can turn a full selection into a partial one or pass the limit of 50. The send
        // button stays as it is, since a new row is not selected.
        updateSelectAllButton();
    }

    // Needs no check of listening: while the panel is hidden the list is empty and the loop finds
    // nothing.
    void onMemberExited(const QSharedPointer<core::rooms::IMember>& member)
    {
        if (!member)
            return;
        for (int i = 0; i < memberList->count(); ++i) {
            if (row(i)->userId() != member->uid())
                continue;
            // Has to be read before removeItem(), after which index i no longer stands for this
            // row.
            if (row(i)->isSelected())
                --selectedCount;
            memberList->removeItem(i);
            memberList->updateLayout();
            // The rows behind the removed one have moved up, so the loop must not go on with its
            // old index.
            break;
        }
        updateSelectAllButton();
        updateSendButton();
    }

    void onRowClicked(int index)
    {
        // An index outside the list is ignored.
        SendGiftRoomMemberListItem* clicked = index >= 0 && index < memberList->count() ? row(index) : nullptr;
        if (!clicked)
            return;
        if (clicked->isSelected()) {
            clicked->toggleSelected();
            // Deselecting works at the limit as well. With 50 selected, a click on another row
            // changes nothing until one is given up.
            --selectedCount;
        } else if (selectedCount < kMaxGiftRecipients) {
            clicked->toggleSelected();
            ++selectedCount;
        }
        updateSelectAllButton();
        updateSendButton();
    }

    // The argument is the button's new state. Rows already selected are kept and count towards the
    // limit: with 10 of 40 selected, 30 more are toggled.
    void onSelectAllClicked(bool checked)
    {
        selectAllButton->setVariant(checked ? 1 : 0);
        for (int i = 0; i < memberList->count(); ++i) {
            SendGiftRoomMemberListItem* item = row(i);
            if (checked && !item->isSelected() && selectedCount < kMaxGiftRecipients) {
                item->toggleSelected();
                ++selectedCount;
            } else if (!checked && item->isSelected()) {
                item->toggleSelected();
                --selectedCount;
            }
        }
        // The button has just taken its state from the click, so only the tool tip and the send
        // button need refreshing.
        updateSelectAllToolTip();
        updateSendButton();
    }

    // Opens the store for the room or for the selected members, provided there is a store and room
    // info, and asks to be closed in either case.
    void openStore(bool toRoom)
    {
        const QSharedPointer<core::rooms::Info> info = session ? session->info() : nullptr;
        if (giftStore && info) {
            if (toRoom) {
                giftStore->openRoomGiftStore(info->id(), info->name(), parentWidget, source);
            } else {
                // The store takes UserId values, so the plain ids are converted one by one.
                QVector<brevont::domain::UserId> ids;
                for (int id : q->selectedUserIds())
                    ids.append(id);
                giftStore->openGiftWidget(ids, info->id(), info->name(), parentWidget, source);
            }
        }
        // Comes last: if the receiver hides the panel, hideEvent() drops the rows, and the
        // selection could no longer be read.
        emit q->closeButtonClicked();
    }

    diduda::FlatButton* makeRoundButton(bool withBorder)
    {
        auto* button = new diduda::FlatButton(q);
        button->setBorderVisible(withBorder);
        // About half the height of 23, which gives the button round ends.
        button->setBorderRadius(dpiScaledX(11));
        button->setFixedHeight(dpiScaledY(23));
        button->setFont(robotoNormalFontPt(10));
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // Side margins only: eight above and below would leave no room for the text in 23 pixels.
        button->setTextContentsMargins(dpiScaledMargins(QMargins(8, 0, 8, 0)));
        button->setBackgroundColors(style::primaryButtonBackgroundColors());
        if (withBorder)
            button->setBorderColors(style::primaryButtonBorderColors());
        button->setTextColors(style::primaryButtonTextColors());
        return button;
    }

    // Makes a centred text as a child of the panel; the layouts place it later.
    diduda::PlainText* makeText(const QFont& font, bool wrap)
    {
        auto* text = new diduda::PlainText(q);
        text->setTextColor(blackAlpha180());
        text->setFont(font);
        text->setWordWrap(wrap);
        text->setAlignment(Qt::AlignCenter);
        return text;
    }
};

SendGiftRoomWidget::SendGiftRoomWidget(std::shared_ptr<ui::gifts::GiftStoreController> giftStore,
    QSharedPointer<core::rooms::Session> session, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<SendGiftRoomWidgetPrivate>())
{
    d->q = this;
    d->giftStore = std::move(giftStore);
    d->session = std::move(session);
    d->parentWidget = parent;
    // Read once; the panel's width and the room column depend on it, so it stays fixed for the
    // life of the panel.
    d->privateRoom = d->session && d->session->isPrivateRoom();
    setFocusPolicy(Qt::ClickFocus);
    // A private room has no room column, so its panel is 350 wide instead of 500.
    setFixedSize(dpiScaledSize(QSize(d->privateRoom ? 350 : 500, 630)));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    d->header = new HeaderWidget(d->privateRoom, this);
    d->header->setFixedHeight(dpiScaledY(87));

    // The room column.
    d->roomTitle = d->makeText(robotoLightFontPt(11), true);
    d->roomPicture = new diduda::ClickableLabel(this);
    d->roomPicture->setFixedSize(dpiScaledSize(QSize(116, 116)));
    d->roomName = d->makeText(robotoNormalFontPt(11), false);
    d->firstHint = d->makeText(robotoLightFontPt(10), true);
    d->secondHint = d->makeText(robotoLightFontPt(10), true);
    d->sendToRoomButton = d->makeRoundButton(false);
    auto* roomColumn = new QVBoxLayout;
    roomColumn->setContentsMargins(dpiScaledMargins(QMargins(25, 0, 24, 24)));
    roomColumn->setSpacing(0);
    roomColumn->addStretch();
    roomColumn->addWidget(d->roomTitle, 0, Qt::AlignHCenter);
    roomColumn->addSpacing(dpiScaledY(30));
    roomColumn->addWidget(d->roomPicture, 0, Qt::AlignHCenter);
    roomColumn->addSpacing(dpiScaledY(29));
    roomColumn->addWidget(d->roomName, 0, Qt::AlignHCenter);
    roomColumn->addSpacing(dpiScaledY(19));
    roomColumn->addWidget(d->firstHint, 0, Qt::AlignHCenter);
    roomColumn->addWidget(d->secondHint, 0, Qt::AlignHCenter);
    roomColumn->addSpacing(dpiScaledY(23));
    roomColumn->addWidget(d->sendToRoomButton, 0, Qt::AlignHCenter);
    roomColumn->addStretch();
    QFrame* columnLine = giftPanelLine(QFrame::VLine, this);

    // The member column.
    d->pickLabel = d->makeText(robotoLightFontPt(11), true);
    d->pickLabel->setFixedHeight(dpiScaledY(38));
    d->pickLabel->setMaximumWidth(dpiScaledX(188));
    // Replaces the centring set by makeText().
    d->pickLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->selectAllButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/room_gift_select_all"), this);
    d->selectAllButton->setFixedSize(dpiScaledSize(QSize(38, 38)));
    d->selectAllButton->setIconSize(d->selectAllButton->imageSize());
    d->selectAllButton->setCheckable(true);
    d->selectAllButton->setAnimationDuration(60);
    d->memberList = new diduda::List(Qt::Vertical, this);
    d->memberList->setSelectionMode(diduda::List::ExtendedSelection);
    d->sendGiftButton = d->makeRoundButton(true);
    d->sendGiftButton->setAnimationDuration(60);
    auto* memberColumn = new QVBoxLayout;
    memberColumn->setContentsMargins(0, 0, 0, 0);
    memberColumn->setSpacing(0);
    auto* pickRow = new QHBoxLayout;
    pickRow->setContentsMargins(dpiScaledMargins(QMargins(10, 5, 9, 5)));
    pickRow->setSpacing(0);
    pickRow->addWidget(d->pickLabel, 0, Qt::AlignBottom);
    pickRow->addStretch();
    pickRow->addWidget(d->selectAllButton, 0, Qt::AlignBottom);
    memberColumn->addLayout(pickRow);
    memberColumn->addWidget(giftPanelLine(QFrame::HLine, this));
    // The stretch gives the list all the height the other parts leave over.
    memberColumn->addWidget(d->memberList, 1);
    QFrame* shortLine = giftPanelLine(QFrame::HLine, this);
    shortLine->setFixedWidth(dpiScaledX(230));
    memberColumn->addWidget(shortLine, 0, Qt::AlignHCenter);
    memberColumn->addSpacing(dpiScaledY(13));
    memberColumn->addWidget(d->sendGiftButton, 0, Qt::AlignHCenter);
    memberColumn->addSpacing(dpiScaledY(13));

    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    if (d->privateRoom) {
        // These widgets are children of the panel and would appear unplaced when it is shown. They
        // are hidden rather than deleted because retranslate() and showEvent() still write to
        // them.
        for (QWidget* w : std::initializer_list<QWidget*> { d->roomTitle, d->roomPicture, d->roomName, d->firstHint,
                 d->secondHint, d->sendToRoomButton, columnLine })
            w->hide();
        // This layout was never added to another one, so nothing else would delete it. Deleting a
        // layout leaves its widgets alone.
        delete roomColumn;
    } else {
        columns->addLayout(roomColumn);
        columns->addWidget(columnLine);
    }
    columns->addLayout(memberColumn, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(d->header);
    box->addLayout(columns, 1);
    // Has to follow the creation of all the widgets, the member list included, as the tool tip
    // reads its row count.
    d->retranslate();

    connect(d->header->closeButton, &diduda::BaseButton::clicked, this, &SendGiftRoomWidget::closeButtonClicked);
    connect(d->selectAllButton, &diduda::BaseButton::clicked, d.get(),
        [this](bool checked) { d->onSelectAllClicked(checked); });
    connect(d->sendToRoomButton, &diduda::BaseButton::clicked, d.get(), [this] { d->openStore(true); });
    connect(d->sendGiftButton, &diduda::BaseButton::clicked, d.get(), [this] { d->openStore(false); });
    connect(d->memberList, &diduda::List::itemClicked, d.get(), [this](int index) { d->onRowClicked(index); });
    // Each service may be null; the panel then works without its updates.
    if (core::Core* core = core::Core::instance()) {
        if (core->myUserInfo())
            connect(core->myUserInfo(), &core::MyUserInfo::changed, d.get(), [this] { d->updateBalance(); });
        // The rows belong to the session that ended, so they are dropped even if the panel stays
        // open.
        if (core->sessionState())
            connect(core->sessionState(), &core::SessionState::loggedOut, d.get(), [this] { d->clearRows(); });
        if (const auto pictures = core->roomProfilePictureRepository()) {
            connect(pictures.get(), &brevont::domain::RoomProfilePictureRepository::profilePictureChanged, d.get(),
                [this](const brevont::domain::RoomId& roomId) {
                    // The repository reports pictures of any room, so others are filtered out
                    // here.
                    if (d->session && d->session->info() && d->session->info()->id() == roomId)
                        d->reloadRoomPicture();
                });
        }
    }
    // Without a session the panel can still be built and shown, with an empty list.
    if (d->session) {
        connect(d->session.data(), &core::rooms::Session::membersJoined, d.get(),
            [this](const QVector<qint32>& ids) { d->onMembersJoined(ids); });
        connect(d->session.data(), &core::rooms::Session::memberExited, d.get(),
            [this](const QSharedPointer<core::rooms::IMember>& member) { d->onMemberExited(member); });
    }
    // The signals report only later changes, so the first values are set here.
    d->updateBalance();
    d->updateSendButton();
}

SendGiftRoomWidget::~SendGiftRoomWidget() = default;

void SendGiftRoomWidget::setSource(int source)
{
    d->source = source;
}

int SendGiftRoomWidget::source() const
{
    return d->source;
}

int SendGiftRoomWidget::headerHeight() const
{
    return d->header->height();
}

// Follows the order of the rows, not that of the clicks. While the panel is hidden the result is
// empty.
QVector<int> SendGiftRoomWidget::selectedUserIds() const
{
    QVector<int> ids;
    for (int i = 0; i < d->memberList->count(); ++i) {
        if (d->row(i)->isSelected())
            ids.append(d->row(i)->userId());
    }
    return ids;
}

// Adds to the present selection and must be called after the panel is shown, since showing clears
// it. Ids without a row are ignored. The order of rows decides who still fits: with 48 selected
// and five more ids given, the first two of them in the list are taken.
void SendGiftRoomWidget::selectUsers(const QVector<int>& userIds)
{
    for (int i = 0; i < d->memberList->count() && d->selectedCount < kMaxGiftRecipients; ++i) {
        SendGiftRoomMemberListItem* item = d->row(i);
        if (!item->isSelected() && userIds.contains(item->userId())) {
            item->toggleSelected();
            ++d->selectedCount;
        }
    }
    d->updateSelectAllButton();
    d->updateSendButton();
}

void SendGiftRoomWidget::showEvent(QShowEvent* event)
{
    // Each showing starts with no selection and a fresh list, whatever the panel held before.
    d->clearRows();
    if (d->session) {
        if (const QSharedPointer<core::rooms::Info> info = d->session->info())
            d->roomName->setText(info->name());
        d->reloadRoomPicture();
        d->reloadMembers();
    }
    // Clearing left the button checked, as 0 of 0 rows counts as full. With rows present and none
    // selected, this call unchecks it.
    d->updateSelectAllButton();
    // Set once the list is filled and sorted, which the insertion of later joins relies on.
    d->listening = true;
    QWidget::showEvent(event);
}

void SendGiftRoomWidget::hideEvent(QHideEvent* event)
{
    // The selection is lost here, so whoever needs the ids has to read them before hiding the
    // panel.
    d->clearRows();
    d->listening = false;
    QWidget::hideEvent(event);
}

void SendGiftRoomWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; the texts already set do not
    // change by themselves.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
