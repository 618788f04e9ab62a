/*
 * Draws one member of the send-gift panel as a row of name, badges and check mark. The private
 * object holds the member and the selected and hovered flags; three change signals of the member
 * all lead to one refresh of the whole row. Hovering is tracked here, while selection changes only
 * when the panel calls toggleSelected(), and both end in a new check icon and a repaint.
 */
#include "ui/rooms/gifts/SendGiftRoomMemberListItem.h"

#include "core/rooms/IMember.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/GiftWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

// Being a QObject lets it serve as the context of the member connections, so they end when the row
// destroys it. It declares no signals or slots and so needs no Q_OBJECT.
class SendGiftRoomMemberListItemPrivate : public QObject
{
public:
    explicit SendGiftRoomMemberListItemPrivate(SendGiftRoomMemberListItem* row)
        : q(row)
    {
    }

    SendGiftRoomMemberListItem* q;
    bool selected = false;
    bool hovered = false;
    widgets::AchievementWidget* achievement = nullptr;
    widgets::GiftWidget* gift = nullptr;
    QWidget* giftBox = nullptr;
    widgets::FlairWidget* flair = nullptr;
    QWidget* flairBox = nullptr;
    diduda::PlainText* nickname = nullptr;
    QLabel* checkMark = nullptr;
    const QColor hoverColor { QStringLiteral("#F5F5F5") };
    const QColor selectedHoverColor { QStringLiteral("#D8E5EC") };
    const QColor selectedColor { QStringLiteral("#E4F2F9") };
    // Shared ownership keeps the member alive as long as the row, so userId() and displayName()
    // still answer after the member has left the room.
    QSharedPointer<core::rooms::IMember> member;

    // Wraps a badge together with its left gap of 5 pixels, so hiding the box removes both and the
    // next badge moves up. The layout makes the picture a child of the box.
    QWidget* boxAround(QWidget* picture)
    {
        auto* box = new QWidget(q);
        auto* layout = new QHBoxLayout(box);
        layout->setSpacing(0);
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 0, 0, 0)));
        layout->addWidget(picture, 0, Qt::AlignVCenter);
        return box;
    }

    // Reads everything anew, whichever signal came. A badge without a value is hidden: an empty
    // flair name, level 0 or gift value 0.
    void updateFromMember()
    {
        const QString flairName = member->flairIconName();
        flairBox->setVisible(!flairName.isEmpty());
        flair->setFlair(flairName);
        const int level = member->achievement().value();
        achievement->setVisible(level != 0);
        achievement->setAchievement(level);
        const brevont::domain::Gift recent = member->gift();
        gift->setGift(recent);
        giftBox->setVisible(recent.value() != 0);
        nickname->setText(member->displayName());
        nickname->setTextColor(member->nameColor());
    }

    // Selected wins over hovered: a selected row shows the selected icon with or without the
    // mouse, a merely hovered row the plain icon, and any other row none.
    void updateCheckIcon()
    {
        const QSize size = helpers::dpiScaledSize(QSize(14, 14));
        if (selected || hovered) {
            checkMark->setPixmap(cachedSvgPixmap(selected
                    ? QStringLiteral(":/resources/images/common/check-icon-selected.svg")
                    : QStringLiteral(":/resources/images/common/check-icon.svg"),
                size, Qt::transparent));
            checkMark->show();
        } else {
            checkMark->hide();
        }
    }
};

SendGiftRoomMemberListItem::SendGiftRoomMemberListItem(QSharedPointer<core::rooms::IMember> member, QWidget* parent)
    : diduda::ListItem(parent)
    , d(std::make_unique<SendGiftRoomMemberListItemPrivate>(this))
{
    // The member must not be null: the connections and the first fill below use it unchecked.
    d->member = std::move(member);
    setFixedHeight(helpers::dpiScaledY(22));

    d->flair = new widgets::FlairWidget(this);
    d->flairBox = d->boxAround(d->flair);
    d->achievement = new widgets::AchievementWidget(this);
    d->achievement->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 0, 0, 0)));
    d->gift = new widgets::GiftWidget(2, this);
    d->gift->setContentsMargins(helpers::dpiScaledMargins(QMargins(2, 0, 0, 0)));
    d->giftBox = d->boxAround(d->gift);
    d->nickname = new diduda::PlainText(this);
    d->nickname->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->nickname->setFont(robotoNormalFontPt(10));
    d->nickname->setTextColor(blackAlpha180());
    d->checkMark = new QLabel(this);
    d->checkMark->setFixedSize(helpers::dpiScaledSize(QSize(14, 14)));
    d->checkMark->hide();

    auto* checkColumn = new QVBoxLayout;
    checkColumn->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 1, 0, 0)));
    checkColumn->setSpacing(0);
    checkColumn->addWidget(d->checkMark, 0, Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(helpers::dpiScaledMargins(QMargins(16, 0, 20, 0)));
    row->setSpacing(0);
    row->addWidget(d->nickname, 0, Qt::AlignVCenter);
    row->addWidget(d->achievement, 0, Qt::AlignVCenter);
    row->addWidget(d->giftBox);
    row->addWidget(d->flairBox);
    // Pushes the check mark to the right edge while name and badges stay together on the left.
    row->addStretch();
    row->addLayout(checkColumn);

    core::rooms::IMember* source = d->member.data();
    // One handler fits the three signals; their argument is ignored because the refresh reads the
    // member itself.
    auto update = [this](int) { d->updateFromMember(); };
    connect(source, &core::rooms::IMember::flairIconChanged, d.get(), update);
    connect(source, &core::rooms::IMember::achievementChanged, d.get(), update);
    connect(source, &core::rooms::IMember::giftIdChanged, d.get(), update);
    // The first fill needs all the widgets above to exist.
    d->updateFromMember();
}

// Defaulted here because the private type is complete only in this file, and unique_ptr needs that
// to delete it.
SendGiftRoomMemberListItem::~SendGiftRoomMemberListItem() = default;

// Flips this row only. The panel keeps a separate count, so each caller there adjusts it along
// with this call.
void SendGiftRoomMemberListItem::toggleSelected()
{
    d->selected = !d->selected;
    d->updateCheckIcon();
    update();
}

bool SendGiftRoomMemberListItem::isSelected() const
{
    return d->selected;
}

int SendGiftRoomMemberListItem::userId() const
{
    return d->member->uid();
}

QString SendGiftRoomMemberListItem::displayName() const
{
    return d->member->displayName();
}

void SendGiftRoomMemberListItem::enterEvent(QEvent* event)
{
    d->hovered = true;
    d->updateCheckIcon();
    // The background is drawn in paintEvent(), so a changed flag shows only after a repaint.
    update();
    diduda::ListItem::enterEvent(event);
}

void SendGiftRoomMemberListItem::leaveEvent(QEvent* event)
{
    d->hovered = false;
    d->updateCheckIcon();
    update();
    diduda::ListItem::leaveEvent(event);
}

void SendGiftRoomMemberListItem::paintEvent(QPaintEvent* event)
{
    if (d->selected || d->hovered) {
        QPainter painter(this);
        // Selected and hovered gives #D8E5EC, selected alone #E4F2F9, hovered alone #F5F5F5; with
        // neither flag nothing is filled. The base class paints afterwards, on top of the fill.
        painter.fillRect(rect(), d->selected ? (d->hovered ? d->selectedHoverColor : d->selectedColor) : d->hoverColor);
    }
    diduda::ListItem::paintEvent(event);
}

} // namespace ui::rooms
