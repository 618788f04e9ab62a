/*
 * Builds the invite window and turns the ticks in its contact list into the ids that are sent out.
 * The constructor makes and arranges the child widgets; afterwards the window is driven through
 * its setters and answers with signals. The ticks live in the list's rows and nowhere else, so the
 * selection is read from the rows whenever it is asked for and is gone once they are cleared. A
 * language change or a new room name rebuilds the description from the stored name.
 */
#include "ui/rooms/invite/RoomInviteWidget.h"
#include "ui/rooms/invite/RoomInviteWidget_p.h"

#include "core/IZul.h"
#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/Separator.h"
#include "diduda/StandInTitleBar.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/invite/InviteList.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// Looks the text up at call time, so a later call gives the current language. Callers mark the
// literal with QT_TRANSLATE_NOOP in the same "General" context, because the translation tools
// cannot pick it up from the variable here.
QString inviteText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

diduda::Separator* inviteSeparator(QWidget* parent)
{
    auto* line = new diduda::Separator(parent);
    line->setFixedHeight(dpiScaledY(1));
    line->setColor(style::separatorColor());
    return line;
}

diduda::FlatButton* inviteFooterButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFixedSize(helpers::dpiScaledSize(QSize(113, 37)));
    button->setFont(robotoNormalFontPt(12));
    button->setBorderRadius(helpers::dpiScaledXF(18));
    button->setContentAlignment(Qt::AlignCenter);
    return button;
}

} // namespace

// Null when the widget at that index is not an itr::Item, so callers test the result before using
// it.
itr::Item* RoomInviteWidgetPrivate::row(int index) const
{
    return qobject_cast<itr::Item*>(contactList->item(index));
}

void RoomInviteWidgetPrivate::updateDescription()
{
    const QString pattern = inviteText(
        QT_TRANSLATE_NOOP("General", "Invite your online zuls to join you in %1. Choose one or more zuls from the list below."));
    const QFontMetrics metrics(description->font());
    const QString name = duzi::utils::displayedText(roomName);
    QString text = pattern.arg(name);
    // The label is at most 326 units wide and wraps, so 3 * 326 = 978 scaled pixels stands for
    // about three lines of text. A longer sentence gets the room name cut to 100 units. The raw
    // name is elided first and goes through displayedText after that, so the cut cannot take away
    // anything displayedText puts around the name.
    if (metrics.horizontalAdvance(text) > 3 * dpiScaledX(326))
        text = pattern.arg(
            duzi::utils::displayedText(metrics.elidedText(roomName, Qt::ElideRight, dpiScaledX(100))));
    description->setText(text);
}

void RoomInviteWidgetPrivate::retranslate()
{
    inviteButton->setText(inviteText(QT_TRANSLATE_NOOP("General", "Invite")));
    cancelButton->setText(inviteText(QT_TRANSLATE_NOOP("General", "Cancel")));
    updateDescription();
    q->setWindowTitle(inviteText(QT_TRANSLATE_NOOP("General", "Invite zuls to Room")));
}

// The ids are collected and emitted before the list is cleared, because the ticks vanish with the
// rows. Closing also destroys the window, but WA_DeleteOnClose defers that to the event loop, so q
// is still valid while this returns.
void RoomInviteWidgetPrivate::invite()
{
    std::vector<qint32> ids;
    for (int id : q->selectedUserIds())
        ids.push_back(id);
    emit q->invited(ids);
    contactList->clear();
    contactList->updateLayout();
    q->close();
}

RoomInviteWidget::RoomInviteWidget(QWidget* inviteCodeWidget)
    : QWidget(nullptr)
    , d(std::make_unique<RoomInviteWidgetPrivate>(this))
{
    // Controllers may take the ids through queued connections.
    qRegisterMetaType<std::vector<qint32>>("std::vector<qint32>");
    d->topSeparator = inviteSeparator(this);
    d->bottomSeparator = inviteSeparator(this);
    d->roomPicture = new diduda::ClickableLabel(this);
    d->roomPicture->setFixedSize(helpers::dpiScaledSize(QSize(35, 35)));
    d->roomPicture->setScaledContents(true);
    d->description = new diduda::PlainText(this);
    d->description->setFont(robotoNormalFontPt(10));
    d->description->setTextColor(QColor(0, 0, 0, 180));
    d->description->setMaximumSize(helpers::dpiScaledSize(QSize(326, 50)));
    d->description->setWordWrap(true);
    d->contactList = new InviteList(this);
    d->contactList->setBackgroundColor(QColor(QStringLiteral("#f7f7f7")));
    d->contactList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    d->contactList->setSelectionMode(0);

    d->inviteButton = inviteFooterButton(this);
    diduda::StateColors background;
    background.setColors(0, QColor(QStringLiteral("#6BDA3A")), QColor(QStringLiteral("#67E530")),
        QColor(QStringLiteral("#62D231")), QColor(QStringLiteral("#FFFFFF")));
    background.setColors(1, Qt::black, Qt::black, Qt::black, Qt::black);
    diduda::StateColors border;
    border.setColors(0, QColor(QStringLiteral("#6BDA3A")), QColor(QStringLiteral("#67E530")),
        QColor(QStringLiteral("#62D231")), QColor(231, 231, 231, 178));
    border.setColors(1, Qt::black, Qt::black, Qt::black, Qt::black);
    diduda::StateColors text;
    text.setColors(0, Qt::white, Qt::white, Qt::white, QColor(QStringLiteral("#e7e7e7")));
    text.setColors(1, Qt::black, Qt::black, Qt::black, Qt::black);
    d->inviteButton->setBackgroundColors(background);
    d->inviteButton->setBorderColors(border);
    d->inviteButton->setTextColors(text);
    d->inviteButton->setEnabled(d->inviteEnabled);

    d->cancelButton = inviteFooterButton(this);
    d->cancelButton->setBackgroundColors(diduda::StateColors(QColor(255, 255, 255, 0),
        QColor(QStringLiteral("#71C5FF")), QColor(QStringLiteral("#51B0F2")), QColor(Qt::transparent)));
    d->cancelButton->setBorderColors(
        diduda::StateColors(QColor(QStringLiteral("#98D5F1")), QColor(QStringLiteral("#71c5ff")),
            QColor(QStringLiteral("#71C5FF")), QColor(QStringLiteral("#98D5F1"))));
    d->cancelButton->setTextColors(
        diduda::StateColors(QColor(QStringLiteral("#59BAFF")), QColor(QStringLiteral("#FFFFFF")),
            QColor(QStringLiteral("#FFFFFF")), QColor(QStringLiteral("#59BAFF"))));

    // Takes the list's place in the column with the same size policy, so swapping the two in
    // setEmpty() leaves the separators and the footer where they are.
    d->emptyWidget = new RoomInviteEmptyWidget(this);
    d->emptyWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    d->emptyWidget->hide();
    connect(
        d->emptyWidget, &RoomInviteEmptyWidget::addZulsClicked, this, &RoomInviteWidget::addZulsRequested);
    // The signal carries no ids and the selection is not compared with the earlier one: a listener
    // asks selectedUserIds() for the current state.
    connect(d->contactList, &diduda::List::itemClicked, this, [this] { emit selectedUserIdsChanged(); });

    // Any close that is accepted destroys the window, so whoever keeps a pointer to it needs one
    // that clears itself, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowMaximizeButtonHint
        & ~Qt::WindowFullscreenButtonHint);
    setFixedSize(helpers::dpiScaledSize(QSize(428, 571)));
    setContentsMargins(0, 0, 0, 0);
    // A window of its own: its Invite and Cancel row must not open below the screen's edge.
    diduda::base::keepInsideScreen(this);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(helpers::dpiScaledMargins(QMargins(30, 22, 32, 18)));
    header->setSpacing(dpiScaledX(10));
    header->addWidget(d->roomPicture, 0, Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(d->description, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 25, 0)));
    footer->setSpacing(dpiScaledX(10));
    footer->addStretch();
    footer->addWidget(d->inviteButton);
    footer->addWidget(d->cancelButton);

    auto* codeRow = new QHBoxLayout;
    codeRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(7, 0, 0, 0)));
    codeRow->setSpacing(0);
    // The block is optional. setParent makes the window its owner, so it is destroyed with the
    // window, and its height is pinned to its size hint to leave the spare height to the list.
    if (inviteCodeWidget) {
        inviteCodeWidget->setParent(this);
        inviteCodeWidget->setFixedHeight(inviteCodeWidget->sizeHint().height());
        codeRow->addWidget(inviteCodeWidget);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 0, 15)));
    layout->setSpacing(0);
    layout->addWidget(new diduda::StandInTitleBar(this));
    layout->addLayout(header);
    layout->addLayout(codeRow);
    layout->addSpacing(dpiScaledY(14));
    layout->addWidget(d->topSeparator);
    layout->addWidget(d->contactList);
    layout->addWidget(d->emptyWidget);
    layout->addWidget(d->bottomSeparator);
    layout->addSpacerItem(new QSpacerItem(0, dpiScaledY(16), QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addLayout(footer);

    // Runs once the buttons and the description exist, as it writes to all of them.
    d->retranslate();
    connect(d->inviteButton, &diduda::BaseButton::clicked, this, [this] { d->invite(); });
    connect(d->cancelButton, &diduda::BaseButton::clicked, this, &QWidget::close);
}

RoomInviteWidget::~RoomInviteWidget() = default;

void RoomInviteWidget::clearUsers()
{
    d->contactList->clear();
    d->contactList->updateLayout();
}

// Inserts the rows above those already there and removes nothing, so a caller who wants to replace
// the list calls clearUsers() first. The layout is renewed once, after the whole batch.
void RoomInviteWidget::setUsers(std::vector<QSharedPointer<core::IZul>> users)
{
    QVector<QWidget*> rows;
    rows.reserve(static_cast<int>(users.size()));
    for (const QSharedPointer<core::IZul>& user : users)
        rows << new itr::Item(user);
    d->contactList->insertItems(rows, 0);
    d->contactList->updateLayout();
}

void RoomInviteWidget::removeUser(int userId)
{
    // Goes from the end to the start, so a removal shifts only rows already looked at: with five
    // rows, taking out index 3 moves row 4 to 3, and the loop goes on with 2.
    for (int index = d->contactList->count() - 1; index >= 0; --index) {
        if (itr::Item* item = d->row(index); item && item->userId() == userId)
            d->contactList->removeItem(index);
    }
    d->contactList->updateLayout();
}

// Only adds: a row whose id is not listed keeps its state, and an id without a row is skipped.
// With rows 7 and 8 and the ids 7 and 9, only row 7 is highlighted.
void RoomInviteWidget::setSelectedUserIds(QVector<int> userIds)
{
    for (int index = 0; index < d->contactList->count(); ++index) {
        if (itr::Item* item = d->row(index); item && userIds.contains(item->userId()))
            item->setHighlighted(true);
    }
}

QVector<int> RoomInviteWidget::selectedUserIds() const
{
    QVector<int> ids;
    for (int index = 0; index < d->contactList->count(); ++index) {
        if (itr::Item* item = d->row(index); item && item->isChecked())
            ids << item->userId();
    }
    return ids;
}

QVector<int> RoomInviteWidget::userIds() const
{
    QVector<int> ids;
    for (int index = 0; index < d->contactList->count(); ++index) {
        if (itr::Item* item = d->row(index))
            ids << item->userId();
    }
    return ids;
}

void RoomInviteWidget::setRoomPicture(const QPixmap& pixmap)
{
    d->roomPicture->setPixmap(pixmap);
}

void RoomInviteWidget::setInviteEnabled(bool enabled)
{
    d->inviteButton->setEnabled(enabled);
}

// Ticked rows are left out, so a selection that has reached the limit can still be reduced.
void RoomInviteWidget::setUncheckedUsersEnabled(bool enabled)
{
    for (int index = 0; index < d->contactList->count(); ++index) {
        if (itr::Item* item = d->row(index); item && !item->isChecked())
            item->setSelectable(enabled);
    }
}

void RoomInviteWidget::setRoomName(const QString& name)
{
    d->roomName = name;
    d->updateDescription();
}

// Shows one of the two and hides the other; the rows themselves are neither touched nor counted
// here.
void RoomInviteWidget::setEmpty(bool empty)
{
    d->emptyWidget->setVisible(empty);
    d->contactList->setVisible(!empty);
}

QString RoomInviteWidget::description() const
{
    return d->description->text();
}

void RoomInviteWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#ffffff")));
}

void RoomInviteWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
