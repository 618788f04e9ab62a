/*
 * Lays out a chat column in two ways: the header, chat layers and presentation banner sit in a
 * vertical layout inside mainContainer, while the edit box, side widget and editing panel float
 * above it as direct children placed by hand. resizeEvent() repositions them from the area's size,
 * and an event filter repeats the affected steps when the box or the panel changes size, or the
 * box its visibility. Both paths use the same placing functions, which read current heights and so
 * can run repeatedly. Whisper menu signals are passed on unchanged.
 */
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"

#include "diduda/FocusOrder.h"

#include "diduda/FlatButton.h"
#include "diduda/WindowPlacement.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget_p.h"
#include "ui/rooms/chatlog/PresentationModeDescriptionWidget.h"
#include "ui/widgets/WhisperMenuWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

ChatlogAreaWidgetPrivate::ChatlogAreaWidgetPrivate(ChatlogAreaWidget* q)
    : q(q)
{
}

bool ChatlogAreaWidgetPrivate::editBoxShown() const
{
    // isVisibleTo() tells whether the box would show if the area did, so sizes also come out right
    // while the window is still hidden.
    return editBox && editBox->isVisibleTo(q);
}

void ChatlogAreaWidgetPrivate::sizeMainContainer()
{
    // Without the edit box the main layout's last gap of 10 falls below the area's edge.
    const int edit = editBoxShown() ? editBox->height() + dpiScaledY(10) + dpiScaledY(10) : 0;
    // At scale 1, with height 500 and a box 40 high: 500 + 10 - 60 = 450. The layout's own gap
    // then ends the chat at 440 when there is no banner, and the box starts at 500 - 40 - 10 =
    // 450.
    mainContainer->setGeometry(0, 0, q->width(), q->height() + dpiScaledY(10) - edit);
}

void ChatlogAreaWidgetPrivate::placeEditBox()
{
    if (!editBox)
        return;
    editBox->move(dpiScaledX(11), q->height() - editBox->height() - dpiScaledY(10));
    // Width 400 with a shown side widget of 32: the reserve is 32 + 16 + 8 = 56, so the box is 400
    // - 56 - 11 = 333 wide and ends at 344, 8 before the side widget at 352.
    editBox->resize(q->width() - editBoxReserve() - dpiScaledX(11), editBox->height());
}

int ChatlogAreaWidgetPrivate::editBoxReserve() const
{
    const bool sideShown = sideWidget && sideWidget->isVisibleTo(q);
    return sideShown ? sideWidget->width() + dpiScaledX(16) + dpiScaledX(8) : dpiScaledX(16);
}

void ChatlogAreaWidgetPrivate::placeSideWidget()
{
    if (!sideWidget)
        return;
    sideWidget->move(q->width() - sideWidget->width() - dpiScaledX(16),
        q->height() - sideWidget->height() - dpiScaledY(10));
}

void ChatlogAreaWidgetPrivate::placeEditingPanel()
{
    if (!editingPanel)
        return;
    const int editHeight = editBox ? editBox->height() : 0;
    // The width goes first: the resize may change the panel's height, which the move then reads
    // afresh. A resize also comes back through eventFilter(); the nested call finds the width
    // already set and ends there.
    editingPanel->resize(q->width(), editingPanel->height());
    editingPanel->move(0, q->height() - editHeight - dpiScaledY(10) - editingPanel->height());
}

void ChatlogAreaWidgetPrivate::retranslate()
{
    whisperMenu->retranslate();
    // The button exists only once setHideChatButtonVisible() has built the header.
    if (hideChatButton)
        hideChatButton->setText(QCoreApplication::translate("RoomsBrowser", "Hide Chat"));
}

bool ChatlogAreaWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (editBox && watched == editBox) {
        switch (event->type()) {
        // The box keeps its bottom edge, so a taller one moves up and the chat and panel above it
        // give way. placeEditBox() resizes the box from within its own Resize event; this ends
        // once the size no longer changes.
        case QEvent::Resize:
            sizeMainContainer();
            placeEditBox();
            placeEditingPanel();
            break;
        // Sent when the box itself is shown or hidden, even while the window is off screen, and
        // after the state has changed, so editBoxShown() already gives the new answer.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            sizeMainContainer();
            q->updateGeometry();
            break;
        case QEvent::LayoutRequest:
            // The box floats over the area: its new needs reach the area's holders this way.
            q->updateGeometry();
            break;
        default:
            break;
        }
    } else if (editingPanel && watched == editingPanel && event->type() == QEvent::Resize) {
        placeEditingPanel();
    }
    // False lets the watched widgets still handle their own events.
    return false;
}

ChatlogAreaWidget::ChatlogAreaWidget(
    QWidget* chatlog, QWidget* giftAnimation, QWidget* editBox, QWidget* sideWidget, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ChatlogAreaWidgetPrivate>(this))
{
    // Made before the floating widgets, because later siblings lie above earlier ones.
    d->mainContainer = new QWidget(this);
    d->mainContainer->move(0, 0);
    d->mainLayout = new QVBoxLayout(d->mainContainer);
    d->mainLayout->setContentsMargins(0, 0, 0, 0);
    d->mainLayout->setSpacing(0);
    d->chatContainer = new QWidget;
    d->chatGrid = new QGridLayout(d->chatContainer);
    d->chatGrid->setContentsMargins(0, 0, 0, 0);
    d->chatGrid->setSpacing(0);
    d->mainLayout->addWidget(d->chatContainer);
    d->mainLayout->addSpacing(dpiScaledY(10));

    // The later one lies above.
    if (chatlog)
        d->chatGrid->addWidget(chatlog, 0, 0);
    if (giftAnimation)
        d->chatGrid->addWidget(giftAnimation, 0, 0);

    // These adopt the widgets without placing them; positions come with the first resizeEvent().
    setEditBox(editBox);
    setSideWidget(sideWidget);
    // Top to bottom, and the microphone on the message box's right.
    diduda::keepFocusOrder(this, [d = d.get()] {
        // Read from d whenever the function runs, so a header, banner or panel made later is
        // included; until then its entry is null.
        return QList<QWidget*> { d->header, d->chatContainer, d->bannerContainer, d->editingPanel, d->editBox,
            d->sideWidget };
    });

    d->whisperMenu = new widgets::WhisperMenuWidget(this);
    d->whisperMenu->retranslate();
    connect(d->whisperMenu, &widgets::WhisperMenuWidget::patternChanged, this,
        &ChatlogAreaWidget::whisperMenuPatternChanged);
    connect(d->whisperMenu, &widgets::WhisperMenuWidget::userClicked, this,
        &ChatlogAreaWidget::whisperMenuUserClicked);
    connect(d->whisperMenu, &widgets::WhisperMenuWidget::allAdminsClicked, this,
        &ChatlogAreaWidget::whisperMenuAllAdminsClicked);
    connect(
        d->whisperMenu, &diduda::Popup::visibleChanged, this, &ChatlogAreaWidget::whisperMenuVisibleChanged);
}

ChatlogAreaWidget::~ChatlogAreaWidget()
{
    // d is destroyed before the QWidget base deletes the children, so the filter comes off while
    // both still exist.
    for (QWidget* watched : { d->editBox, d->editingPanel }) {
        if (watched)
            watched->removeEventFilter(d.get());
    }
}

void ChatlogAreaWidget::showEditBox()
{
    if (!d->editBox)
        return;
    d->editBox->show();
    d->editBox->setFocus();
    // Focus later given to the area itself goes on to the box.
    setFocusProxy(d->editBox);
}

void ChatlogAreaWidget::hideEditBox()
{
    // Cleared first, so that the area stops handing focus to a box about to be hidden.
    setFocusProxy(nullptr);
    if (d->editBox)
        d->editBox->hide();
}

void ChatlogAreaWidget::setHideChatButtonVisible(bool visible)
{
    // The first call builds the header, even when asked to hide it; later calls only switch its
    // visibility.
    if (!d->header) {
        auto* button = new diduda::FlatButton;
        button->setIcon(QStringLiteral(":/resources/images/common/private_room_hide_chat"));
        button->setIconVisible(true);
        button->setTextColors(diduda::StateColors(QColor("#666666")));
        const QColor grey("#666666");
        auto greyAlpha = [&grey](int alpha) {
            QColor c = grey;
            c.setAlpha(alpha);
            return c;
        };
        // Transparent, then the text's grey at 20 %, 40 % and about 8 % opacity (51, 102 and 20 of
        // 255).
        button->setBackgroundColors(
            { QColor(Qt::transparent), greyAlpha(51), greyAlpha(102), greyAlpha(20) });
        button->setBorderVisible(false);
        button->setBackgroundVisible(true);
        button->setBorderRadius(dpiScaledY(3));
        button->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 4, 6, 4)));
        button->setSpacing(dpiScaledX(6));
        button->setAnimationDuration(0);
        QFont font = robotoNormalFontPt(9);
        // 57 is QFont::Medium on the 0 to 99 weight scale of Qt 5.
        font.setWeight(57);
        button->setFont(font);
        button->setAccessibleName(QStringLiteral("Hide Chat"));
        button->setAccessibleDescription(QStringLiteral("Hide Chat"));
        connect(button, &diduda::FlatButton::clicked, this, &ChatlogAreaWidget::hideChatlogButtonClicked);
        d->hideChatButton = button;

        d->header = new QWidget;
        d->header->setFixedHeight(dpiScaledY(33));
        auto* box = new QHBoxLayout(d->header);
        box->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 7, 4, 0)));
        box->setSpacing(0);
        box->addWidget(button, 0, Qt::AlignRight | Qt::AlignTop);
        d->mainLayout->insertWidget(0, d->header);
        // Gives the button its text, so hideChatButton must be set by now.
        d->retranslate();
    }
    d->header->setVisible(visible);
}

// The banner is built when shown and deleted when hidden; a repeated call with the same value does
// nothing.
void ChatlogAreaWidget::setPresentationBannerVisible(bool visible)
{
    if (visible && !d->presentationBanner) {
        d->bannerContainer = new QWidget;
        d->bannerContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto* box = new QHBoxLayout(d->bannerContainer);
        box->setContentsMargins(helpers::dpiScaledMargins(QMargins(14, 0, 14, 0)));
        box->setSpacing(0);
        d->presentationBanner = new PresentationModeDescriptionWidget;
        box->addWidget(d->presentationBanner);
        d->mainLayout->addWidget(d->bannerContainer);
    } else if (!visible && d->presentationBanner) {
        // Deleting the container takes the banner inside it along and removes both from the
        // layout. Both pointers must be cleared, since the focus order and the next call read
        // them.
        delete d->bannerContainer;
        d->bannerContainer = nullptr;
        d->presentationBanner = nullptr;
    }
}

// Null detaches the current panel. A replaced panel loses the filter but is neither hidden nor
// deleted here.
void ChatlogAreaWidget::setEditingPanel(QWidget* panel)
{
    if (d->editingPanel)
        d->editingPanel->removeEventFilter(d.get());
    d->editingPanel = panel;
    if (!panel)
        return;
    // Reparenting makes a widget invisible, so a panel adopted here has to be shown by the caller.
    if (panel->parentWidget() != this)
        panel->setParent(this);
    panel->installEventFilter(d.get());
    d->placeEditingPanel();
}

void ChatlogAreaWidget::addChatLayer(QWidget* layer)
{
    // Shares the single grid cell with the chat log, so it covers the log and the layers added
    // before it.
    d->chatGrid->addWidget(layer, 0, 0);
}

void ChatlogAreaWidget::setEditBox(QWidget* editBox)
{
    if (d->editBox) {
        d->editBox->removeEventFilter(d.get());
        diduda::keepInSight(d->editBox, false);
    }
    d->editBox = editBox;
    if (!editBox)
        return;
    // Keeps the visibility it was handed over with; one never hidden on purpose counts as shown.
    const bool explicitlyHidden
        = editBox->testAttribute(Qt::WA_WState_ExplicitShowHide) && editBox->isHidden();
    // The visibility had to be read before this call, which hides the widget. isHidden() alone
    // would not do: a widget made without a parent reports true until it is first shown.
    editBox->setParent(this);
    editBox->setHidden(explicitlyHidden);
    editBox->installEventFilter(d.get());
    // The room's message box: a window opening later keeps clear of it.
    diduda::keepInSight(editBox);
}

// The side widget gets no event filter; it is placed from resizeEvent(). A replaced one stays
// where it was, with its parent and visibility unchanged.
void ChatlogAreaWidget::setSideWidget(QWidget* sideWidget)
{
    d->sideWidget = sideWidget;
    if (!sideWidget)
        return;
    const bool explicitlyHidden
        = sideWidget->testAttribute(Qt::WA_WState_ExplicitShowHide) && sideWidget->isHidden();
    sideWidget->setParent(this);
    sideWidget->setHidden(explicitlyHidden);
}

void ChatlogAreaWidget::showWhisperMenu(
    const std::vector<WhisperMember>& members, bool allAdmins, const WhisperMenuPosition& position)
{
    std::vector<widgets::WhisperMenuWidget::Item> items;
    items.reserve(members.size());
    for (const WhisperMember& member : members)
        items.push_back({ member.nickname, member.nicknameColor, member.userId });
    d->whisperMenu->setContentSize(helpers::dpiScaledSize(QSize(200, 196)));
    d->whisperMenu->setItems(items, allAdmins);
    // Asked for only after size and items are set, because the callback works from the menu's
    // height. Without a callback the menu opens at (0, 0).
    const QPoint topLeft = position ? position(d->whisperMenu->frame()->height()) : QPoint();
    d->whisperMenu->showAt(topLeft);
}

CoachPopupAnchor ChatlogAreaWidget::coachPopupAnchor() const
{
    CoachPopupAnchor anchor;
    anchor.type = core::CoachPopupType::RoomChatlog;
    anchor.widget = d->chatContainer;
    anchor.x = dpiScaledX(300);
    anchor.y = dpiScaledY(230);
    return anchor;
}

QSize ChatlogAreaWidget::minimumSizeHint() const
{
    // The floating edit box, whole, beside the side widget.
    if (!d->editBoxShown())
        return QWidget::minimumSizeHint();
    // A box needing 200 beside a side widget of 32 gives 200 + 56 + 11 = 267 at scale 1. The
    // height of 0 sets no lower limit.
    return { d->editBox->minimumSizeHint().width() + d->editBoxReserve() + dpiScaledX(11), 0 };
}

void ChatlogAreaWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Uses the box's height from before placeEditBox(); if the new width changes that height, the
    // box's Resize event runs this step again. The panel comes last because it stands on the box.
    d->sizeMainContainer();
    d->placeEditBox();
    d->placeSideWidget();
    d->placeEditingPanel();
}

void ChatlogAreaWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
