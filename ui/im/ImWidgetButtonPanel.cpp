/*
 * Builds the row of four icon buttons and keeps it as wide as the buttons that show. The
 * constructor makes the buttons, turns their clicks into the panel's own signals, then runs
 * setToolTips() and layOut() once. From then on, a change of visibility runs layOut() again, and a
 * new peer name or a language change runs setToolTips() again. The buttons, their right-to-left
 * list and the peer's name live in the private object, whose two methods read all four buttons and
 * so need them made first.
 */
#include "ui/im/ImWidgetButtonPanel.h"
#include "ui/im/ImWidgetButtonPanel_p.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/IconedButton.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui::im {

namespace {

// Gives a button its fixed size, hand cursor, focus policy and tool tip painter. The fixed size
// matters to layOut(), which sums button widths before anything has been shown. An empty
// accessible text leaves the accessible name and description unset, as happens for the add button.
diduda::IconedButton* makeImHeaderButton(
    const QString& icon, const QString& objectName, const QString& accessibleText, QWidget* parent)
{
    auto* button = new diduda::IconedButton(icon, parent);
    button->setObjectName(objectName);
    if (!accessibleText.isEmpty()) {
        button->setAccessibleName(accessibleText);
        button->setAccessibleDescription(accessibleText);
    }
    button->setFixedSize(ImWidgetButtonPanel::buttonSize());
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    // Reached by Tab as by the pointer, ringed when reached so.
    button->setFocusPolicy(Qt::TabFocus);
    // Tool tips carry the peer's nickname: shown as plain text.
    diduda::CustomToolTipPainter::install(button);
    return button;
}

// The point is taken from the button's own size: its middle moved one scaled pixel right, and one
// scaled pixel above its bottom edge. A 36 by 36 button at scale 1 gives x = 18 + 1 = 19 and y =
// 36 - 1 = 35.
CoachPopupAnchor imHeaderButtonAnchor(core::CoachPopupType type, QWidget* button)
{
    return { type, button, button->width() / 2 + helpers::dpiScaledX(1), button->height() - helpers::dpiScaledY(1) };
}

} // namespace

QSize ImWidgetButtonPanel::buttonSize()
{
    return helpers::dpiScaledSize(QSize(36, 36));
}

int ImWidgetButtonPanel::buttonSpacing()
{
    return helpers::dpiScaledX(14);
}

ImWidgetButtonPanel::ImWidgetButtonPanel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ImWidgetButtonPanelPrivate>(this))
{
    // Only the height is settled here; the width follows the visible buttons and is set by
    // layOut().
    setFixedHeight(buttonSize().height());
    // Made in the order they read, from the left, which Tab follows; laid out from the right.
    d->addButton = makeImHeaderButton(
        QStringLiteral(":/resources/images/common/top_button_add_zul"), QStringLiteral("IM_AddZulButton"), QString(), this);
    d->callButton = makeImHeaderButton(QStringLiteral(":/resources/images/common/top_button_audio_call"),
        QStringLiteral("IM_AudioButton"), QStringLiteral("Call"), this);
    d->giftButton = makeImHeaderButton(QStringLiteral(":/resources/images/common/top_button_gift_old"),
        QStringLiteral("IM_GiftButton"), QStringLiteral("Send Gift"), this);
    d->menuButton = makeImHeaderButton(QStringLiteral(":/resources/images/common/top_button_menu_old"),
        QStringLiteral("IM_MenuButton"), QStringLiteral("More Option"), this);
    // layOut() walks this list from the panel's right edge, so the first entry ends up rightmost.
    // A button left out of it would be neither measured nor placed.
    d->buttons = { d->menuButton, d->giftButton, d->callButton, d->addButton };
    connect(d->menuButton, &diduda::BaseButton::clicked, this, [this] {
        // The geometry is in panel coordinates, so the corner is mapped from the panel and not
        // from the button. Adding the width to x gives the point past the edge, where
        // QRect::right() would be one pixel less: a button at x = 150, 36 wide, gives 186.
        const QRect button = d->menuButton->geometry();
        emit menuButtonClicked(mapToGlobal(QPoint(button.x() + button.width(), button.y() + button.height())));
    });
    connect(d->giftButton, &diduda::BaseButton::clicked, this, &ImWidgetButtonPanel::giftButtonClicked);
    connect(d->callButton, &diduda::BaseButton::clicked, this, &ImWidgetButtonPanel::callButtonClicked);
    connect(d->addButton, &diduda::BaseButton::clicked, this, &ImWidgetButtonPanel::addZulButtonClicked);
    d->setToolTips();
    d->layOut();
}

ImWidgetButtonPanel::~ImWidgetButtonPanel() = default;

// Fills the sentences from the stored peerName, so it runs again after each change of name or
// language. Until setPeerName() is called, the name is the empty string the panel starts with.
void ImWidgetButtonPanelPrivate::setToolTips()
{
    // The name in its own isolate: an override in it cannot turn the rest of the sentence.
    const QString name = duzi::utils::displayedText(peerName);
    menuButton->setToolTip(QCoreApplication::translate("General", "More options"));
    addButton->setToolTip(QCoreApplication::translate("General", "Add %1 to your Zul list").arg(name));
    giftButton->setToolTip(QCoreApplication::translate("General", "Send %1 a Virtual Gift").arg(name));
    callButton->setToolTip(QCoreApplication::translate("General", "Call %1").arg(name));
}

// Two passes: the first adds up the widths of the shown buttons and the gaps between them, the
// second places them leftwards from the right edge. At scale 1, four 36-pixel buttons with gaps of
// 14 give 4 * 36 + 3 * 14 = 186, and the buttons land at x = 150, 100, 50 and 0.
void ImWidgetButtonPanelPrivate::layOut()
{
    const int spacing = ImWidgetButtonPanel::buttonSpacing();
    int width = 0;
    int shown = 0;
    for (diduda::IconedButton* button : buttons) {
        // isHidden() tells whether the button itself was hidden, whereas isVisible() is false as
        // long as the panel is not on screen. The constructor's call would find no button to lay
        // out if it asked the latter.
        if (button->isHidden())
            continue;
        width += button->width();
        ++shown;
    }
    // One gap fewer than buttons; the lower bound of zero keeps the width from going negative when
    // none is shown.
    width += std::max(0, shown - 1) * spacing;
    owner->setFixedWidth(width);
    int x = width;
    for (diduda::IconedButton* button : buttons) {
        if (button->isHidden())
            continue;
        x -= button->width();
        button->move(x, 0);
        x -= spacing;
    }
}

void ImWidgetButtonPanel::setAddZulButtonVisible(bool visible)
{
    // The visibility has to change before layOut(), which reads it to decide what to count and
    // where the remaining buttons go.
    d->addButton->setVisible(visible);
    d->layOut();
}

void ImWidgetButtonPanel::setCallButtonVisible(bool visible)
{
    d->callButton->setVisible(visible);
    d->layOut();
}

void ImWidgetButtonPanel::setButtonsEnabled(bool enabled)
{
    d->addButton->setEnabled(enabled);
    d->giftButton->setEnabled(enabled);
    d->menuButton->setEnabled(enabled);
}

void ImWidgetButtonPanel::setPeerName(const QString& name)
{
    d->peerName = name;
    d->setToolTips();
}

CoachPopupAnchor ImWidgetButtonPanel::addZulButtonAnchor() const
{
    return imHeaderButtonAnchor(core::CoachPopupType::ImAddZulButton, d->addButton);
}

CoachPopupAnchor ImWidgetButtonPanel::sendGiftButtonAnchor() const
{
    return imHeaderButtonAnchor(core::CoachPopupType::ImSendGiftButton, d->giftButton);
}

void ImWidgetButtonPanel::changeEvent(QEvent* event)
{
    // The tool tips are stored as finished strings, so a new translator has no effect on them
    // until they are set again.
    if (event->type() == QEvent::LanguageChange)
        d->setToolTips();
    QWidget::changeEvent(event);
}

} // namespace ui::im
