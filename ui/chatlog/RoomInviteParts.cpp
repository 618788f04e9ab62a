/*
 * Makes the pieces of the invitation cards and works out the size and indent of their rows. Labels
 * get fixed heights from the metrics of the font scale, which lets roomInviteCardSize add up a
 * row's height without building one. The title and the join button get their texts from the
 * retranslate functions, both when they are made and after a language change.
 */
#include "ui/chatlog/RoomInviteParts.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

// Unscaled; it has to match the content height that setupCardContent sets.
constexpr int inviteBodyHeight = 44;

// The height is used as given, so callers pass one that is already scaled.
diduda::PlainText* inviteLabel(
    QWidget* parent, FontScale scale, int fontKind, const QColor& color, int height)
{
    auto* label = new diduda::PlainText(parent);
    label->setTextColor(color);
    label->setFixedHeight(height);
    label->setFont(ui::chatlog::chatFont(fontKind, scale));
    return label;
}

// Takes the unscaled size and scales it here, so callers must not scale it first.
ui::widgets::PixmapWidget* inviteIcon(QWidget* parent, const QString& path, const QSize& size)
{
    return new ui::widgets::PixmapWidget(cachedSvgPixmap(path, dpiScaledSize(size), Qt::transparent), parent);
}

// Translation tools cannot see a text passed in a variable, so callers mark the literal with
// QT_TRANSLATE_NOOP in this same context.
QString inviteText(const char* text)
{
    return QCoreApplication::translate("InstantMessage", text);
}

} // namespace

QWidget* createRoomInviteCard(QWidget* title, QWidget* body)
{
    auto* card = new QWidget;
    card->setFixedWidth(dpiScaledX(492));
    QPalette palette = card->palette();
    // This colour shows only while autoFillBackground is on; a selected row turns that off.
    palette.setColor(QPalette::Window, QColor(241, 243, 245, 255));
    card->setPalette(palette);
    card->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(card);
    layout->setSpacing(dpiScaledY(15));
    layout->setContentsMargins(dpiScaledMargins(QMargins(16, 16, 16, 16)));
    // The layout makes the title and the body children of the card, whatever parent they had
    // before.
    layout->addWidget(title);
    layout->addWidget(body);
    return card;
}

diduda::PlainText* createRoomInviteTitle(QWidget* parent, FontScale scale, bool publicRoom)
{
    auto* title = inviteLabel(parent, scale, ui::chatlog::InviteHeader, QColor(77, 77, 77, 255),
        metrics::invitationSubtitleHeight(scale));
    retranslateRoomInviteTitle(title, publicRoom);
    return title;
}

void retranslateRoomInviteTitle(diduda::PlainText* title, bool publicRoom)
{
    title->setText(publicRoom ? inviteText(QT_TRANSLATE_NOOP("InstantMessage", "YOU\u2019VE BEEN INVITED TO JOIN A ROOM."))
                              : inviteText(QT_TRANSLATE_NOOP("InstantMessage", "YOU\u2019VE BEEN INVITED TO JOIN A PRIVATE ROOM.")));
}

diduda::PlainText* createRoomInviteNameLabel(QWidget* parent, FontScale scale)
{
    // Room names are chosen by users: PlainText keeps them plain text.
    return inviteLabel(parent, scale, ui::chatlog::InviteRoomName, QColor(26, 29, 31, 255),
        metrics::invitationTitleHeight(scale));
}

diduda::PlainText* createRoomInviteCountLabel(QWidget* parent, FontScale scale)
{
    return inviteLabel(parent, scale, ui::chatlog::InviteText, QColor(77, 77, 77, 255),
        metrics::invitationTextHeight(scale));
}

ui::widgets::PixmapWidget* createMemberCountIcon(QWidget* parent)
{
    return inviteIcon(
        parent, QStringLiteral(":/resources/images/common/member-count-icon-dark.svg"), QSize(6, 9));
}

ui::widgets::PixmapWidget* createPublisherCountIcon(QWidget* parent)
{
    return inviteIcon(
        parent, QStringLiteral(":/resources/images/common/publisher-count-icon-dark.svg"), QSize(10, 7));
}

diduda::PlainText* createRoomInviteTimeLabel(FontScale scale)
{
    // No parent yet: the layout it is added to provides one. The alpha of 165 out of 255 leaves
    // the text about 65 percent opaque.
    auto* label = inviteLabel(nullptr, scale, ui::chatlog::InviteTime, QColor(26, 29, 31, 165),
        metrics::secondaryLineHeight(scale));
    label->setAlignment(Qt::AlignVCenter);
    return label;
}

diduda::FlatButton* createRoomInviteJoinButton(QWidget* parent, FontScale scale)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFixedHeight(dpiScaledY(37));
    button->setMinimumWidth(dpiScaledX(72));
    button->setTextContentsMargins(dpiScaledMargins(QMargins(14, 0, 14, 0)));
    button->setFont(ui::chatlog::chatFont(ui::chatlog::InviteButton, scale));
    // About half the height of 37, so the ends are practically semicircles.
    button->setBorderRadius(dpiScaledX(18));
    button->setAnimationDuration(100);
    button->setBorderVisible(false);
    button->setBackgroundColors(
        diduda::StateColors(QColor("#5AB9FB"), QColor("#71C5FF"), QColor("#51B0F2"), QColor("#5AB9FB")));
    button->setTextColors(diduda::StateColors(Qt::white));
    // Comes after setFont, because the width is measured with the button's font.
    retranslateRoomInviteJoinButton(button);
    return button;
}

void retranslateRoomInviteJoinButton(diduda::FlatButton* button)
{
    // The width is the text plus 14 on each side plus 16, but at least 72. Unscaled, a text 20
    // wide gives 64 and so 72, while one 40 wide gives 84.
    button->setText(inviteText(QT_TRANSLATE_NOOP("InstantMessage", "Join")));
    // The minimum width still holds for short texts.
    button->setFixedWidth(std::max(dpiScaledX(72),
        dpiScaledX(14) + dpiScaledX(14) + QFontMetrics(button->font()).horizontalAdvance(button->text())
            + dpiScaledX(16)));
}

// Adds up the card from top to bottom: margin, title, spacing, body, margin. Unscaled that is 16 +
// 15 + 44 + 16 = 91 plus the title's height. These numbers repeat those in createRoomInviteCard
// and have to change with them.
QSize roomInviteCardSize(int width, FontScale scale)
{
    return QSize(width,
        dpiScaledY(16) + metrics::invitationSubtitleHeight(scale) + dpiScaledY(15)
            + dpiScaledY(inviteBodyHeight) + dpiScaledY(16));
}

int roomInviteLeftIndent(bool withoutAvatarColumn, FontScale scale)
{
    if (withoutAvatarColumn)
        return dpiScaledX(16);
    // The avatar with its margin on both sides: a margin of 10 and an avatar 40 wide would give
    // 60.
    return 2 * AvatarWidget::horizontalMargin(scale) + AvatarWidget::avatarSize(scale).width();
}

} // namespace ui::chatlog
