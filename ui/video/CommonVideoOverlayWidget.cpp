/*
 * Builds the overlay once from its options and then only reports clicks. The constructor makes the
 * buttons that were asked for, forwards each click as a signal of the overlay, and lays them out
 * as a top row, a centred action row and an options button at the bottom. Buttons that were not
 * wanted stay null, and later code skips them. The two size buttons can also be given callbacks,
 * which are asked again on show, on pointer entry and on request, and which decide whether a
 * button is enabled or faded.
 */
#include "ui/video/CommonVideoOverlayWidget.h"

#include "diduda/BaseButton.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/OverlayButtons.h"
#include "ui/video/ViewerGradientWidget.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QCoreApplication>
#include <QResizeEvent>

namespace ui::video {

// Holds plain pointers to widgets that the overlay owns as their Qt parent; nothing here deletes
// them.
class CommonVideoOverlayWidgetPrivate : public QObject
{
public:
    CommonVideoOverlayWidget::Options options;
    ViewerGradientWidget* gradient = nullptr;
    // A null button means its option was off. The close and options buttons are made in every
    // case.
    QWidget* nameLabel = nullptr;
    QWidget* roomNameButton = nullptr;
    QWidget* shrinkButton = nullptr;
    QWidget* expandButton = nullptr;
    // An empty function means there is no check, and the matching button is left as it is.
    std::function<bool()> canExpand;
    std::function<bool()> canShrink;
    QWidget* attachButton = nullptr;
    QWidget* detachButton = nullptr;
    QWidget* closeButton = nullptr;
    QWidget* selectUserButton = nullptr;
    QWidget* giftButton = nullptr;
    QWidget* nextButton = nullptr;
    QWidget* sendMessageButton = nullptr;
    QWidget* restrictButton = nullptr;
    QWidget* unrestrictButton = nullptr;
    QWidget* bounceButton = nullptr;
    QWidget* optionsButton = nullptr;
};

namespace {

// A button made only when its option asks, its click re-emitted as the overlay's signal.
template <typename Signal>
QWidget* optionalOverlayButton(bool wanted, QWidget* (*factory)(QWidget*), CommonVideoOverlayWidget* overlay,
    Signal signal)
{
    // Null is a normal result: callers store it, and the layout loops and updateSizeButtons test
    // for it.
    if (!wanted)
        return nullptr;
    QWidget* button = factory(overlay);
    // The cast is unchecked, so each factory passed in must return a diduda::BaseButton. The
    // signal is connected straight to another signal, with no slot between.
    QObject::connect(static_cast<diduda::BaseButton*>(button), &diduda::BaseButton::clicked, overlay, signal);
    return button;
}

} // namespace

CommonVideoOverlayWidget::CommonVideoOverlayWidget(const Options& options)
    : d(std::make_unique<CommonVideoOverlayWidgetPrivate>())
{
    using namespace overlay;
    // Closing the overlay also deletes it, so a holder must not use a plain pointer to it after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    d->options = options;
    // Made before the labels and buttons, since later siblings are stacked above earlier ones;
    // created last, it would cover them. It is in no layout, so resizeEvent sizes it. An alpha of
    // 191 out of 255 is about 75 percent opaque.
    d->gradient = new ViewerGradientWidget(
        QColor(0, 0, 0, 191), QColor(0, 0, 0, 0), helpers::dpiScaledY(55), helpers::dpiScaledY(55), this);
    auto* name = static_cast<diduda::PlainText*>(createNameLabel(this));
    name->setText(options.userName);
    d->nameLabel = name;
    if (options.showRoomName) {
        auto* chip = static_cast<diduda::FlatButton*>(
            createChipButton(QStringLiteral(":/resources/images/common/viewer_room_icon"), this));
        chip->setText(options.roomName);
        connect(chip, &diduda::BaseButton::clicked, this, &CommonVideoOverlayWidget::roomNameButtonClicked);
        d->roomNameButton = chip;
    }
    d->shrinkButton = optionalOverlayButton(
        options.showShrink, createShrinkButton, this, &CommonVideoOverlayWidget::shrinkButtonClicked);
    d->expandButton = optionalOverlayButton(
        options.showExpand, createExpandButton, this, &CommonVideoOverlayWidget::expandButtonClicked);
    d->attachButton = optionalOverlayButton(
        options.showAttach, createReattachButton, this, &CommonVideoOverlayWidget::attachButtonClicked);
    d->detachButton = optionalOverlayButton(
        options.showDetach, createDetachButton, this, &CommonVideoOverlayWidget::detachButtonClicked);
    d->closeButton
        = optionalOverlayButton(true, createCloseButton, this, &CommonVideoOverlayWidget::closeButtonClicked);
    d->selectUserButton = optionalOverlayButton(
        options.showSelectUser, createBroadcastersButton, this, &CommonVideoOverlayWidget::selectUserButtonClicked);
    d->giftButton = optionalOverlayButton(
        options.showGift, createSendGiftButton, this, &CommonVideoOverlayWidget::giftButtonClicked);
    // The tooltip names the user, so it is set here, where the options are known, and not in the
    // shared factory.
    if (d->giftButton) {
        d->giftButton->setToolTip(QCoreApplication::translate("General", "Send %1 a Virtual Gift")
                                      .arg(duzi::utils::displayedText(options.userName)));
    }
    d->nextButton = optionalOverlayButton(
        options.showNext, createNextVideoButton, this, &CommonVideoOverlayWidget::nextButtonClicked);
    d->sendMessageButton = optionalOverlayButton(options.showSendMessage, createSendMessageButton, this,
        &CommonVideoOverlayWidget::sendMessageButtonClicked);
    d->restrictButton = optionalOverlayButton(
        options.showRestrict, createRestrictButton, this, &CommonVideoOverlayWidget::restrictButtonClicked);
    d->unrestrictButton = optionalOverlayButton(
        options.showUnrestrict, createUnrestrictButton, this, &CommonVideoOverlayWidget::unrestrictButtonClicked);
    d->bounceButton = optionalOverlayButton(
        options.showBounce, createBounceButton, this, &CommonVideoOverlayWidget::bounceButtonClicked);
    d->optionsButton = optionalOverlayButton(
        true, createMoreOptionsButton, this, &CommonVideoOverlayWidget::optionsButtonClicked);

    auto* nameRow = new QHBoxLayout();
    nameRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 0, 0, 0)));
    nameRow->setSpacing(0);
    nameRow->addWidget(d->nameLabel, 0, Qt::AlignTop);
    auto* topLeft = new QVBoxLayout();
    topLeft->setContentsMargins(QMargins());
    topLeft->setSpacing(0);
    topLeft->addLayout(nameRow);
    // The room button sits under the name; without it the column holds the name alone.
    if (d->roomNameButton)
        topLeft->addWidget(d->roomNameButton, 0, Qt::AlignTop);
    auto* topRow = new QHBoxLayout();
    topRow->setContentsMargins(1, 7, 7, 0);
    topRow->setSpacing(0);
    topRow->addLayout(topLeft);
    topRow->addSpacing(helpers::dpiScaledX(6));
    // Takes up the free width, which keeps the window buttons at the right edge.
    topRow->addStretch();
    // List order is the order on screen. Each button brings its own gap, so a missing one leaves
    // no hole: with shrink and expand the row ends as shrink, 6, expand, 6 + 1, close, in units
    // before DPI scaling.
    for (QWidget* button : { d->shrinkButton, d->expandButton, d->attachButton, d->detachButton }) {
        if (!button)
            continue;
        topRow->addWidget(button, 0, Qt::AlignTop);
        topRow->addSpacing(helpers::dpiScaledX(6));
    }
    topRow->addSpacing(helpers::dpiScaledX(1));
    topRow->addWidget(d->closeButton, 0, Qt::AlignTop);
    auto* actionRow = new QHBoxLayout();
    actionRow->setContentsMargins(QMargins());
    actionRow->setSpacing(helpers::dpiScaledX(6));
    // Equal stretches at both ends centre whatever buttons are present.
    actionRow->addStretch();
    for (QWidget* button : { d->sendMessageButton, d->restrictButton, d->unrestrictButton, d->bounceButton,
             d->selectUserButton, d->giftButton, d->nextButton }) {
        if (button)
            actionRow->addWidget(button);
    }
    actionRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 0, 4)));
    layout->setSpacing(0);
    layout->addLayout(topRow);
    // This stretch and the one after the action row share the spare height equally, so the actions
    // sit midway between the top row and the options button.
    layout->addStretch();
    layout->addLayout(actionRow);
    layout->addStretch();
    layout->addWidget(d->optionsButton, 0, Qt::AlignHCenter);
}

CommonVideoOverlayWidget::~CommonVideoOverlayWidget() = default;

QPoint CommonVideoOverlayWidget::menuAnchorGlobal() const
{
    // The geometry is relative to the overlay, which is why the overlay does the mapping. It is
    // meaningful only once the layout has placed the button.
    const QRect geometry = d->optionsButton->geometry();
    return mapToGlobal(geometry.center());
}

void CommonVideoOverlayWidget::setSizeChecks(std::function<bool()> canExpand, std::function<bool()> canShrink)
{
    // The functions are kept for the overlay's whole life and called later from events, so
    // whatever they capture must stay valid that long.
    d->canExpand = std::move(canExpand);
    d->canShrink = std::move(canShrink);
    for (QWidget* button : { d->shrinkButton, d->expandButton }) {
        // Lets eventFilter see the pointer arrive at a button. Installing the same filter again
        // does not double it, so the checks may be replaced.
        if (button)
            button->installEventFilter(this);
    }
    updateSizeButtons();
}

void CommonVideoOverlayWidget::updateSizeButtons()
{
    // Pairs each button with its check, so both go through the same steps below.
    const std::pair<QWidget*, const std::function<bool()>*> buttons[]
        = { { d->expandButton, &d->canExpand }, { d->shrinkButton, &d->canShrink } };
    for (const auto& [button, check] : buttons) {
        // Calling an empty std::function would throw, so a button without a check is skipped.
        if (!button || !*check)
            continue;
        const bool can = (*check)();
        button->setEnabled(can);
        // The icon has no look of its own for that: faded, as a control that cannot act.
        auto* faded = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
        // The effect changes only when the answer does. Going from true to false adds the 0.35
        // fade, a second false finds it there and does nothing, and the next true removes it.
        if (!can && !faded) {
            faded = new QGraphicsOpacityEffect(button);
            faded->setOpacity(0.35);
            button->setGraphicsEffect(faded);
        } else if (can && faded) {
            // Setting null makes the widget delete the effect it owned, so the pointer in hand is
            // dead afterwards.
            button->setGraphicsEffect(nullptr);
        }
    }
}

void CommonVideoOverlayWidget::showEvent(QShowEvent* event)
{
    // Asked before the base handler, so an overlay that was hidden for a while does not come back
    // with old button states.
    updateSizeButtons();
    QWidget::showEvent(event);
}

bool CommonVideoOverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The grid changes while the pointer is elsewhere: asked again on the way to the button.
    if ((watched == d->expandButton || watched == d->shrinkButton) && event->type() == QEvent::Enter)
        updateSizeButtons();
    // The event is passed on in every case; the filter only watches.
    return QWidget::eventFilter(watched, event);
}

void CommonVideoOverlayWidget::resizeEvent(QResizeEvent* event)
{
    // Covers the whole overlay, since no layout manages the gradient.
    d->gradient->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace ui::video
