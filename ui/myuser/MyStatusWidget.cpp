/*
 * Builds a fixed-width pop-up of three stacked sections, the status card, the broadcast row and
 * the message section, and paints either a shadow or a thin edge around them. Picking a status,
 * accepting a message or following the rooms link hides the pop-up and then emits the matching
 * signal; the broadcast switch emits its signal and leaves the pop-up open. The window's height is
 * summed by hand from the sections, so a section that changes height has to report it to
 * adjustHeight. The outer layout's margins are the one record of the room kept for the shadow, and
 * sizing, placing and painting read them from there.
 */
#include "ui/myuser/MyStatusWidget.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/base/DropShadow.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/StatusName.h"
#include "ui/myuser/ClickableFrame.h"
#include "ui/myuser/MyStatusMessageWidget.h"
#include "ui/myuser/MyStatusWidget_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui::widgets {

using namespace ui::helpers;

namespace {

QString broadcastText()
{
    return QCoreApplication::translate("General", "Broadcast the room I'm in");
}

} // namespace

MyStatusWidgetPrivate::MyStatusWidgetPrivate(MyStatusWidget* o)
    : q(o)
    , shadow(std::make_unique<diduda::base::DropShadow>())
{
}

MyStatusWidgetPrivate::~MyStatusWidgetPrivate() = default;

// Needs the four buttons and the check box to exist, so the constructor calls it near its end.
void MyStatusWidgetPrivate::retranslateUi()
{
    // Statuses count from 1 and the array from 0: statusButtons[0] gets the name of status 1,
    // statusButtons[3] that of status 4.
    for (int i = 0; i < 4; ++i)
        statusButtons[i]->setText(statusName(i + 1));
    broadcast->setText(broadcastText());
}

bool MyStatusWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The pop-up is a window of its own, and Qt does not hide child windows along with their
    // parent widget, so it would stay on screen after its parent went away.
    if (watched == q->parentWidget() && event->type() == QEvent::Hide)
        q->hide();
    // The event is watched, not consumed; the parent still handles its own hiding.
    return false;
}

MyStatusWidget::MyStatusWidget(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , d(std::make_unique<MyStatusWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("MyStatusWidget"));
    // The filter needs no removal in the destructor: Qt drops a filter object from the watched
    // object's list when that filter is destroyed.
    if (parent)
        parent->installEventFilter(d.get());
    diduda::base::applyWindowTranslucency(this);
    d->translucent = diduda::base::windowsDrawOwnShadows();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    d->statusCard = new QFrame(this);
    d->statusCard->setStyleSheet(QStringLiteral(".QFrame { background: white; }"));
    auto* cardLayout = new QVBoxLayout(d->statusCard);
    cardLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cardLayout->setSpacing(0);
    cardLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 7, 0, 7)));
    const int between = dpiScaledY(0);
    // The card's height is added up as the buttons go in. setFixedHeight resizes a button at once,
    // so height() is right before any layout has run. Unscaled, the card comes to 7 + 7 for the
    // margins and 4 * 25 for the buttons, 114 in all.
    int cardHeight = cardLayout->contentsMargins().top() + cardLayout->contentsMargins().bottom();
    for (int i = 0; i < 4; ++i) {
        d->statusButtons[i] = createStatusButton(i + 1, statusName(i + 1));
        if (i > 0) {
            cardLayout->addSpacing(between);
            cardHeight += between;
        }
        cardLayout->addWidget(d->statusButtons[i]);
        cardHeight += d->statusButtons[i]->height();
    }
    d->statusCard->setFixedHeight(cardHeight);
    // Each choice closes the pop-up first, then tells which status was picked.
    void (MyStatusWidget::*const choices[4])() = { &MyStatusWidget::onlineStatusButtonClicked,
        &MyStatusWidget::awayStatusButtonClicked, &MyStatusWidget::doNotDisturbStatusButtonClicked,
        &MyStatusWidget::invisibleStatusButtonClicked };
    for (int i = 0; i < 4; ++i) {
        // Copied so the lambda can keep it: the array is local to the constructor, and the click
        // comes long after it is gone.
        const auto choice = choices[i];
        connect(d->statusButtons[i], &diduda::FlatButton::clicked, this, [this, choice] {
            hide();
            emit(this->*choice)();
        });
    }

    d->broadcast = new diduda::CheckBox;
    d->broadcast->setObjectName(QStringLiteral("MyUserFull_Status_BroadcastCheckBox"));
    d->broadcast->setFixedHeight(dpiScaledY(39));
    d->broadcast->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->broadcast->setCursor(Qt::PointingHandCursor);
    d->broadcast->setText(broadcastText());
    d->broadcast->setAnimationDuration(40);
    d->broadcast->setFocusPolicy(Qt::StrongFocus);
    d->broadcast->setWordWrap(true);
    d->broadcast->setIndicatorAlignment(Qt::AlignTop);
    d->broadcast->setTextAlignment(Qt::AlignTop);
    d->broadcast->setContentsMargins(dpiScaledMargins(QMargins(10, 14, 0, 0)));
    // The qualified name reaches QWidget's own setter, so the margins Qt keeps for the widget are
    // zero whatever the call above did with its values.
    d->broadcast->QWidget::setContentsMargins(QMargins());
    d->broadcast->setTextContentsMargins(dpiScaledMargins(QMargins(0, 12, 10, 13)));
    // The click is passed on and nothing else happens here. The message section changes between
    // the room line and the message when the owner answers with setRoomBroadcast.
    connect(d->broadcast, &diduda::CheckBox::clicked, this, &MyStatusWidget::roomBroadcastButtonClicked);
    d->broadcastFrame = new ClickableFrame(this);
    d->broadcastFrame->setObjectName(QStringLiteral("MyUserFull_Status_BroadcastFrame"));
    d->broadcastFrame->setBackgroundColor(QColor("#ffffff"));
    d->broadcastFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->broadcastFrame->setCursor(Qt::PointingHandCursor);
    d->broadcastFrame->setContentWidget(d->broadcast);
    // Read after the check box got its fixed height above; before that, height() would give a
    // default size.
    d->broadcastFrame->setFixedHeight(d->broadcast->height());
    // A click anywhere on the row toggles the switch.
    connect(d->broadcastFrame, &ClickableFrame::clicked, d->broadcast, &diduda::CheckBox::click);
    connect(d->broadcastFrame, &ClickableFrame::contentHeightChanged, this, &MyStatusWidget::adjustHeight);

    d->messageSection = new MyStatusMessageWidget(this);
    d->messageSection->setObjectName(QStringLiteral("MyUserFull_Status_MessageSection"));
    connect(d->messageSection, &MyStatusMessageWidget::heightChanged, this, &MyStatusWidget::adjustHeight);
    // Hidden before the signal goes out, as with the status buttons, so slots run with the pop-up
    // already closed.
    connect(d->messageSection, &MyStatusMessageWidget::okClicked, this, [this](const QString& message) {
        hide();
        emit okButtonClicked(message);
    });
    connect(d->messageSection, &MyStatusMessageWidget::browseRoomsLinkClicked, this, [this] {
        hide();
        emit browseRoomsLinkClicked();
    });

    d->shadow->setSize(dpiScaledX(2));
    d->shadow->setColor(QColor(0, 0, 0, 80));

    auto line = [this] {
        auto* l = new QFrame(this);
        l->setStyleSheet(QStringLiteral(".QFrame { background: #E8E8E8; }"));
        l->setFixedHeight(dpiScaledY(1));
        return l;
    };
    auto* column = new QVBoxLayout;
    column->setContentsMargins(QMargins());
    column->setSpacing(0);
    column->addWidget(d->statusCard);
    column->addWidget(line());
    column->addWidget(d->broadcastFrame);
    column->addWidget(line());
    column->addWidget(d->messageSection);
    d->outer = new QHBoxLayout(this);
    d->outer->setContentsMargins(d->translucent ? dpiScaledMargins(QMargins(5, 4, 5, 6)) : QMargins(1, 1, 1, 1));
    // The margins depend on whether the window is translucent, and the width and height depend on
    // the margins, so a change has to go through them in this order: margins, width, height,
    // repaint.
    diduda::base::followWindowTranslucency(this, [this](bool) {
        d->translucent = diduda::base::windowsDrawOwnShadows();
        d->outer->setContentsMargins(d->translucent ? dpiScaledMargins(QMargins(5, 4, 5, 6)) : QMargins(1, 1, 1, 1));
        // The rows keep their width whatever the shadow's margins: narrower, the broadcast line wraps.
        const QMargins now = d->outer->contentsMargins();
        setFixedWidth(now.left() + now.right() + dpiScaledX(206));
        adjustHeight();
        update();
    });
    d->outer->setSpacing(0);
    d->outer->addLayout(column);
    const QMargins m = d->outer->contentsMargins();
    // The rows get 206 and the margins come on top. Unscaled, that is 5 + 206 + 5 = 216 with the
    // shadow and 1 + 206 + 1 = 208 with the plain edge.
    setFixedWidth(m.left() + m.right() + dpiScaledX(206));
    d->retranslateUi();
    // Gives the switch and the message section a matching start; the height is fitted afterwards,
    // when the sections and margins it adds up are in place.
    setRoomBroadcast(false);
    adjustHeight();
}

MyStatusWidget::~MyStatusWidget() = default;

// The button starts as a child of the pop-up; adding it to the card's layout moves it under the
// card. The caller connects its click.
diduda::FlatButton* MyStatusWidget::createStatusButton(int status, const QString& text)
{
    auto* b = new diduda::FlatButton(text, this);
    // Named once, in the language active now; a language change keeps the name.
    b->setObjectName(QStringLiteral("MyUserFull_Status_Action%1").arg(text));
    b->setFixedHeight(dpiScaledY(25));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setCursor(Qt::PointingHandCursor);
    b->setBorderVisible(false);
    b->setBorderRadius(0);
    b->setBackgroundColors(
        diduda::StateColors(QColor("#ffffff"), QColor("#edf9ff"), QColor("#ffffff"), QColor("#ffffff")));
    b->setTextColors(diduda::StateColors(QColor(0, 0, 0, 180)));
    b->setFont(robotoNormalFontPt(10));
    b->setSpacing(dpiScaledX(15));
    b->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    b->setContentsMargins(dpiScaledMargins(QMargins(15, 0, 0, 0)));
    b->setTextContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 2)));
    b->setIcon(statusIconPath(status));
    b->setAnimationDuration(0);
    // Reached by Tab once the card is open from the keys.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Adds the three sections, the two separator lines and the outer margins. Unscaled, with the
// shadow's margins of 4 and 6, that is 114 + 39 + 2 + 10 = 165 plus the message section. The
// height is fixed, so the layout cannot grow the window by itself and a missed call leaves a
// section squeezed or with a gap.
void MyStatusWidget::adjustHeight()
{
    const QMargins m = d->outer->contentsMargins();
    setFixedHeight(d->messageSection->height() + d->broadcastFrame->height() + d->statusCard->height()
        + 2 * dpiScaledX(1) + m.top() + m.bottom());
}

// Does not resize the pop-up: if the section's height changes with its mode, its heightChanged
// signal brings adjustHeight.
void MyStatusWidget::setRoomBroadcast(bool on)
{
    if (on)
        d->messageSection->showRoomInfo();
    else
        d->messageSection->showStatus();
    d->broadcast->setChecked(on);
}

bool MyStatusWidget::isRoomBroadcastChecked() const
{
    return d->broadcast->isChecked();
}

void MyStatusWidget::setStatusMessage(const QString& text)
{
    d->messageSection->setStatusMessage(text);
}

// Reads the editor, so during editing it gives what the user has typed so far, not a text handed
// to setStatusMessage in the meantime.
QString MyStatusWidget::statusMessage() const
{
    return d->messageSection->text();
}

void MyStatusWidget::setInRoom(bool inRoom)
{
    d->inRoom = inRoom;
    d->messageSection->setInRoom(inRoom);
}

bool MyStatusWidget::isInRoom() const
{
    return d->inRoom;
}

// Takes the statuses 1 to 4 offered in this pop-up. Anything else, 0 included, gives an empty
// path, unlike MyUserWidget::statusIconPath, which has an icon for 0 as well.
QString MyStatusWidget::statusIconPath(int status)
{
    const QString base = QStringLiteral(":/resources/images/common/");
    switch (status) {
    case 1:
        return base + QStringLiteral("ico_online");
    case 2:
        return base + QStringLiteral("ico_away");
    case 3:
        return base + QStringLiteral("ico_dnd");
    case 4:
        return base + QStringLiteral("ico_invisible");
    default:
        return QString();
    }
}

void MyStatusWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslateUi();
    QWidget::changeEvent(event);
}

void MyStatusWidget::showEvent(QShowEvent* event)
{
    // The card's corner, not the shadow's, lands on the point the pop-up was moved to.
    const QMargins m = d->outer->contentsMargins();
    // The shift is relative to the current position, so the pop-up has to be moved to its point
    // again before the next show, or it creeps up and left. Moved to (100, 200) with margins 5 and
    // 4, the window goes to (95, 196) and the card's corner sits at (100, 200).
    move(pos() - QPoint(m.left(), m.top()));
    // No focus of its own: as a pop-up it takes the keys anyway, and the focus it leaves goes back,
    // ring and all, when it closes.
    QWidget::showEvent(event);
}

void MyStatusWidget::paintEvent(QPaintEvent* event)
{
    const QRect inner = rect().marginsRemoved(d->outer->contentsMargins());
    if (!d->translucent) {
        QPainter painter(this);
        painter.fillRect(rect(), diduda::base::opaqueWindowEdgeColor());
        painter.fillRect(inner, Qt::white);
    } else {
        QPainter painter(this);
        const auto mode = painter.compositionMode();
        // Painting a transparent colour in the normal mode changes nothing; Clear really empties
        // the pixels, so a repaint does not lay a second shadow over the first and darken it.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(mode);
        // With the odd-even rule a point in the margin lies in one rectangle and is painted, while
        // a point in the card lies in both and is left out. The shadow thus stays off the card's
        // area.
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(rect());
        ring.addRect(inner);
        painter.setClipPath(ring);
        d->shadow->paint(&painter, rect());
        // Replaces the ring as the clip. With the ring still set, the white fill would be cut away
        // entirely.
        painter.setClipRect(inner);
        painter.fillRect(inner, Qt::white);
    }
    QWidget::paintEvent(event);
}

} // namespace ui::widgets
