/*
 * Builds the small card for the room a contact broadcasts in and the pop-up that carries it. The
 * card starts on a spinner page; setRoom turns it to the room page, measures the name, resizes the
 * card and hands the new size to the pop-up. The two point at each other: the pop-up keeps the
 * card, and the card reaches back through a guarded pointer to send the pop-up's signals. A Join
 * click, a deactivated window, the mouse leaving or the timer running out each emit closed and
 * then delete the pop-up from the event loop.
 */
#include "ui/contact_list/RoomBroadcastStatusPopup.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Spinner.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/SvgImage.h"
#include "duzi/utils/TextUtils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::contact_list {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The longest the name may make the card: three lines of the card's font and some.
constexpr int maximumNameHeight = 80;

} // namespace

class RoomBroadcastStatusPopupPrivate
{
public:
    RoomBroadcastStatusPopupContent* content = nullptr;
    QTimer* closeTimer = nullptr;
    // Stays the same for the pop-up's life; fillRoomBroadcastPopup compares it with the answer's
    // room, so a late answer for another room is dropped.
    brevont::domain::RoomId roomId;
};

class RoomBroadcastStatusPopupContentPrivate
{
public:
    // Held untyped: while the pop-up is being destroyed its base class still sends this content events,
    // and only a whole pop-up may be told anything.
    QPointer<QObject> popup;
    // The guarded pointer alone is not enough: it turns null only in the base destructors.
    // qobject_cast asks the object for its current class, so once the pop-up's own destructor is
    // done it gives null, and callers must test for that.
    RoomBroadcastStatusPopup* wholePopup() const
    {
        return qobject_cast<RoomBroadcastStatusPopup*>(popup.data());
    }
    bool rightToLeft = false;
    QStackedWidget* pages = nullptr;
    QWidget* loadingPage = nullptr;
    QWidget* infoPage = nullptr;
    diduda::Spinner* spinner = nullptr;
    widgets::SvgImage* lockIcon = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    QLabel* picture = nullptr;
    QLabel* name = nullptr;
    diduda::PlainText* memberCount = nullptr;
    diduda::PlainText* publisherCount = nullptr;
    diduda::PlainText* followerCount = nullptr;
    diduda::FlatButton* joinButton = nullptr;
};

RoomBroadcastStatusPopupContent::RoomBroadcastStatusPopupContent(
    bool rightToLeft, RoomBroadcastStatusPopup* popup, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomBroadcastStatusPopupContentPrivate>())
{
    d->popup = popup;
    d->rightToLeft = rightToLeft;
    setMouseTracking(true);
    setObjectName(QStringLiteral("RoomBroadcastStatusPopup"));
    if (rightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    d->spinner = new diduda::Spinner(1, QColor(QStringLiteral("#dfdfdf")), Qt::transparent, this);
    d->spinner->setInterval(50);
    d->picture = new QLabel(this);
    d->picture->setFixedSize(dpiScaledSize(QSize(35, 35)));
    // Stands in until setPicture is called; it has the size and mask of the real picture, so the
    // swap does not change the shape.
    QPixmap placeholder(dpiScaledSize(QSize(35, 35)));
    placeholder.fill(QColor(QStringLiteral("#eef4fa")));
    d->picture->setPixmap(squareMaskedPixmap(placeholder));
    d->achievement = new widgets::AchievementWidget(this);
    d->achievement->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 8, 0)));
    d->achievement->hide();
    d->name = new QLabel(this);
    d->name->setObjectName(QStringLiteral("RoomBroadcastStatusPopup_Name"));
    // The room owner's text, shown as typed; plain text also keeps the lock's leading spaces.
    d->name->setTextFormat(Qt::PlainText);
    d->name->setWordWrap(true);
    d->name->setFont(robotoNormalFontPt(9));
    QPalette palette = d->name->palette();
    palette.setColor(QPalette::WindowText, blackAlpha204());
    d->name->setPalette(palette);
    const auto countText = [this] {
        auto* text = new diduda::PlainText(this);
        text->setTextFormat(Qt::PlainText);
        text->setTextColor(blackAlpha153());
        text->setFont(robotoNormalFontPt(8));
        text->setText(QStringLiteral("0"));
        return text;
    };
    d->memberCount = countText();
    d->publisherCount = countText();
    d->followerCount = countText();
    auto* memberIcon = new widgets::SvgImage(
        QStringLiteral(":/resources/images/common/member-count-icon.svg"), dpiScaledSize(QSize(6, 9)), this);
    auto* publisherIcon
        = new widgets::SvgImage(QStringLiteral(":/resources/images/common/publisher-count-icon.svg"),
            dpiScaledSize(QSize(10, 7)), this);
    auto* followerIcon
        = new widgets::SvgImage(QStringLiteral(":/resources/images/common/follower-count-icon.svg"),
            dpiScaledSize(QSize(8, 7)), this);

    d->joinButton = new diduda::FlatButton(this);
    d->joinButton->setObjectName(QStringLiteral("RoomBroadcastStatusPopup_JoinButton"));
    d->joinButton->setFixedHeight(dpiScaledY(34));
    d->joinButton->setBorderVisible(false);
    d->joinButton->setBorderRadius(0);
    d->joinButton->setAnimationDuration(100);
    d->joinButton->setText(QCoreApplication::translate("ContactList", "Join"));
    d->joinButton->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#EFF5FB")), QColor(QStringLiteral("#D0E7FA")),
            QColor(QStringLiteral("#D0E7FA")), QColor(QStringLiteral("#EFF5FB"))));
    d->joinButton->setTextColors(diduda::StateColors(QColor(QStringLiteral("#008ccf"))));

    d->loadingPage = new QWidget(this);
    auto* loading = new QHBoxLayout(d->loadingPage);
    loading->setContentsMargins(dpiScaledMargins(QMargins(8, 0, 8, 0)));
    loading->setSpacing(0);
    loading->addWidget(d->spinner);
    loading->addStretch();

    d->infoPage = new QWidget(this);
    // The card's 241 less two margins of 12, the picture's 35 and the gap of 11 leaves 171 units
    // for the pages, so this minimum of 143 fits.
    d->infoPage->setMinimumWidth(dpiScaledX(143));
    auto* info = new QVBoxLayout(d->infoPage);
    info->setContentsMargins(dpiScaledMargins(QMargins(0, 2, 0, 0)));
    info->setSpacing(dpiScaledY(2));
    info->addWidget(d->name);
    auto* counts = new QHBoxLayout;
    counts->setContentsMargins(dpiScaledMargins(QMargins(0, 4, 0, 0)));
    counts->setSpacing(0);
    counts->addWidget(d->achievement);
    counts->addWidget(memberIcon, 0, Qt::AlignVCenter);
    counts->addSpacing(dpiScaledX(4));
    counts->addWidget(d->memberCount, 0, Qt::AlignVCenter);
    counts->addSpacing(dpiScaledX(10));
    counts->addWidget(publisherIcon, 0, Qt::AlignVCenter);
    counts->addSpacing(dpiScaledX(4));
    counts->addWidget(d->publisherCount, 0, Qt::AlignVCenter);
    counts->addSpacing(dpiScaledX(10));
    counts->addWidget(followerIcon, 0, Qt::AlignVCenter);
    counts->addSpacing(dpiScaledX(4));
    counts->addWidget(d->followerCount, 0, Qt::AlignVCenter);
    counts->addStretch();
    // The row had no parent widget until now. Joining the page's layout makes its icons and labels
    // children of infoPage, so they show and hide with that page.
    info->addLayout(counts);
    d->name->setParent(d->infoPage);

    d->pages = new QStackedWidget(this);
    // The order of these two calls sets the numbers currentPage() returns: the spinner page is 0,
    // the room page 1.
    d->pages->addWidget(d->loadingPage);
    d->pages->addWidget(d->infoPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(0, 13, 0, 0)));
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 12, 0)));
    top->setSpacing(dpiScaledX(11));
    top->addWidget(d->picture, 0, Qt::AlignTop);
    top->addWidget(d->pages);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(d->joinButton);
    d->pages->setCurrentWidget(d->loadingPage);

    connect(d->joinButton, &diduda::FlatButton::clicked, this, [this] {
        RoomBroadcastStatusPopup* popup = d->wholePopup();
        if (!popup)
            return;
        // The room is announced before the close, while the pop-up still exists. deleteLater puts
        // off the deletion because the button sending this click belongs to the card being closed.
        emit popup->joinButtonClicked(popup->roomId());
        emit popup->closed();
        popup->deleteLater();
    });
}

RoomBroadcastStatusPopupContent::~RoomBroadcastStatusPopupContent() = default;

void RoomBroadcastStatusPopupContent::setRoom(const QString& name, bool locked, int achievement)
{
    d->pages->setCurrentWidget(d->infoPage);
    int indent = 0;
    if (locked) {
        // A repeated call replaces the icon instead of stacking another on it; deleting the
        // initial null does nothing.
        delete d->lockIcon;
        d->lockIcon = new widgets::SvgImage(QStringLiteral(":/resources/images/common/locked-small-icon.svg"),
            dpiScaledSize(QSize(7, 9)), d->infoPage);
        d->lockIcon->setObjectName(QStringLiteral("RoomBroadcastStatusPopup_Lock"));
        // A child made after its parent became visible stays hidden until it is shown.
        d->lockIcon->show();
        indent = d->lockIcon->width() + dpiScaledX(5);
    }
    d->achievement->setAchievement(achievement);
    d->achievement->setVisible(achievement != 0);
    // The lock lies over the start of the text, so leading spaces make room for it. An icon 7 wide
    // and a gap of 5 need 12 pixels; with a space 4 wide that is 3 spaces, and a remainder is
    // dropped.
    const QFontMetrics metrics(d->name->font());
    // A font without a space width must not divide by zero.
    const int spaces = indent / qMax(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    d->name->setText(QString(spaces, QLatin1Char(' ')) + duzi::utils::displayedText(name));
    const int width = qMax(1, d->name->width());
    const int textHeight = qMin(dpiScaledY(maximumNameHeight),
        metrics
            .boundingRect(
                QRect(0, 0, width, dpiScaledY(maximumNameHeight)), Qt::TextWordWrap, d->name->text())
            .height());
    // At scale 1 a name 15 high gives a card of 93, and the cap of 80 gives at most 158.
    setFixedHeight(textHeight + dpiScaledY(78));
    // setFixedHeight has already resized the card, so size() is the new one; the pop-up has to be
    // told, as it was given the card's first size.
    if (RoomBroadcastStatusPopup* popup = d->wholePopup())
        popup->setContentSize(size());
    if (d->lockIcon) {
        // The icon is in no layout and is placed by hand, in the coordinates of infoPage, which is
        // also the name's parent. A right-to-left name starts at the right edge even in a
        // left-to-right window, so the lock goes there too.
        const QPoint at = d->name->isRightToLeft() || name.isRightToLeft()
            ? QPoint(d->name->x() + d->name->width() - d->lockIcon->width(), d->name->y() + dpiScaledY(2))
            : QPoint(d->name->x(), d->name->y() + dpiScaledY(2));
        d->lockIcon->move(at);
    }
}

void RoomBroadcastStatusPopupContent::setNameColor(const QColor& color)
{
    QPalette palette = d->name->palette();
    palette.setColor(QPalette::WindowText, color);
    d->name->setPalette(palette);
}

void RoomBroadcastStatusPopupContent::setPicture(const QPixmap& picture)
{
    d->picture->setPixmap(picture);
}

void RoomBroadcastStatusPopupContent::setMemberCount(int count)
{
    d->memberCount->setText(core::localNumberText(count));
}

void RoomBroadcastStatusPopupContent::setPublisherCount(int count)
{
    d->publisherCount->setText(core::localNumberText(count));
}

void RoomBroadcastStatusPopupContent::setFollowerCount(int count)
{
    d->followerCount->setText(core::localNumberText(count));
}

int RoomBroadcastStatusPopupContent::currentPage() const
{
    return d->pages->currentIndex();
}

bool RoomBroadcastStatusPopupContent::event(QEvent* event)
{
    // Closes the card when its window stops being the active one, for example after a click in
    // another window. While the pop-up is being destroyed wholePopup() gives null, and the event
    // just goes on to QWidget.
    if (event->type() == QEvent::WindowDeactivate) {
        if (RoomBroadcastStatusPopup* popup = d->wholePopup()) {
            emit popup->closed();
            popup->deleteLater();
        }
    }
    return QWidget::event(event);
}

void RoomBroadcastStatusPopupContent::enterEvent(QEvent* event)
{
    emit mouseEntered();
    QWidget::enterEvent(event);
}

void RoomBroadcastStatusPopupContent::leaveEvent(QEvent* event)
{
    emit mouseLeaved();
    QWidget::leaveEvent(event);
}

RoomBroadcastStatusPopup::RoomBroadcastStatusPopup(
    bool rightToLeft, const brevont::domain::RoomId& roomId, QWidget* parent)
    : diduda::Popup(parent)
    , d(std::make_unique<RoomBroadcastStatusPopupPrivate>())
{
    d->roomId = roomId;
    d->content = new RoomBroadcastStatusPopupContent(rightToLeft, this, parent);
    d->content->setFixedSize(dpiScaledSize(QSize(241, 92)));
    setToolTipWindow(true);
    setWidget(d->content);
    setContentSize(d->content->size());
    setArrowVisible(true);
    // setRoom changes only the card's height, so the arrow placed here keeps its position along
    // the width. At scale 1 that is 241 / 2 - 7 = 113.
    setArrowPosition(Top, d->content->width() / 2 - dpiScaledX(7));
    d->closeTimer = new QTimer(this);
    d->closeTimer->setSingleShot(true);
    d->closeTimer->setInterval(400);
    connect(d->closeTimer, &QTimer::timeout, this, &RoomBroadcastStatusPopup::closePopup);
    // Reaching the card stops the timer, so after startCloseTimer() the pointer has 400 ms to
    // travel to it. Leaving the card closes it at once, with no second delay.
    connect(
        d->content, &RoomBroadcastStatusPopupContent::mouseEntered, this, [this] { d->closeTimer->stop(); });
    connect(d->content, &RoomBroadcastStatusPopupContent::mouseLeaved, this,
        &RoomBroadcastStatusPopup::closePopup);
}

RoomBroadcastStatusPopup::~RoomBroadcastStatusPopup() = default;

RoomBroadcastStatusPopupContent* RoomBroadcastStatusPopup::content() const
{
    return d->content;
}

brevont::domain::RoomId RoomBroadcastStatusPopup::roomId() const
{
    return d->roomId;
}

void RoomBroadcastStatusPopup::showAt(const QPoint& globalPoint)
{
    // A card 241 wide shown at x = 500 starts at 500 - 120 = 380.
    diduda::Popup::showAt(QPoint(globalPoint.x() - d->content->width() / 2, globalPoint.y()));
    // The window must become active first, or losing activation could not close the card through
    // event().
    if (QWidget* window = d->content->window())
        window->activateWindow();
}

void RoomBroadcastStatusPopup::startCloseTimer()
{
    d->closeTimer->start();
}

void RoomBroadcastStatusPopup::closePopup()
{
    // Runs from signals of the timer and the card, both still in use at this moment, so the
    // deletion waits for the event loop.
    emit closed();
    deleteLater();
}

} // namespace ui::contact_list
