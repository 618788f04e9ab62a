/*
 * Builds the device list of a menu and the notice that takes its place. Entries are checkable
 * buttons kept in two places at once, a button group that finds them by id and a vertical layout
 * that gives their order, so adding and clearing touch both and then refresh the scroll area. A
 * click travels from the group straight out as buttonClicked. Checking an entry marks it at once
 * but scrolls later, from a zero timer, so that code must cope with a list rebuilt in between. The
 * notice is a fixed column of picture, texts and a link-like button.
 */
#include "ui/rooms/devices/DevicesAreaWidget.h"
#include "ui/rooms/devices/DevicesAreaWidget_p.h"

#include "diduda/ButtonGroup.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Scroll.h"
#include "diduda/ScrollArea.h"
#include "diduda/Separator.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/devices/DevicesMenuButton.h"
#include "ui/rooms/menus/BaseMenuWidget.h"
#include "ui/style/MenuMetrics.h"
#include "ui/widgets/PixmapWidget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::rooms {

DevicesAreaWidget::DevicesAreaWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DevicesAreaWidgetPrivate>(this))
{
    d->title = createMenuSectionTitle();
    d->title->setObjectName(QStringLiteral("DevicesArea_Title"));
    auto* buttons = new QWidget();
    buttons->setMaximumWidth(ui::style::menuMaximumWidth());
    d->buttonsLayout = new QVBoxLayout(buttons);
    d->buttonsLayout->setContentsMargins(0, 0, 0, 0);
    d->buttonsLayout->setSpacing(0);
    d->scrollArea = new diduda::ScrollArea();
    // The height is capped, not fixed; entries past the cap are reached by scrolling.
    d->scrollArea->setMaximumHeight(ui::style::menuListMaximumHeight());
    d->scrollArea->setWidget(buttons);
    d->scrollArea->verticalScroll()->setContentsMargins(helpers::dpiScaledMargins(QMargins(4, 5, 4, 5)));
    // Parented to the private object, which is destroyed before QWidget deletes its children, so
    // the group is gone by the time the buttons go.
    d->buttonGroup = new diduda::ButtonGroup(d.get());
    connect(d->buttonGroup, &diduda::ButtonGroup::buttonClicked, this, &DevicesAreaWidget::buttonClicked);

    // The title gets its own row so that the side margin of 12 applies to it alone and the list
    // below keeps the full width.
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 12, 0)));
    titleRow->addWidget(d->title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(titleRow);
    layout->addWidget(d->scrollArea);
    layout->addWidget(createMenuSeparator());
}

DevicesAreaWidget::~DevicesAreaWidget() = default;

void DevicesAreaWidget::setTitle(const QString& title)
{
    d->title->setText(title);
}

QString DevicesAreaWidget::title() const
{
    return d->title->text();
}

void DevicesAreaWidget::addDeviceButton(int id, const QString& text)
{
    DevicesMenuButton* button = createCheckableDevicesMenuButton();
    button->setText(text);
    // The id is stored on the button too, since checkedId() starts from the checked button and
    // reads it back from there.
    button->setProperty("deviceId", id);
    d->buttonGroup->addButton(button, id);
    d->buttonsLayout->addWidget(button);
    // Shown now rather than on the layout's next pass, so the list's height counts it at once and a
    // scroll asked in the same turn (a rebuild, then the selected device checked) can reach it.
    button->show();
    d->scrollArea->updateContentGeometry();
}

void DevicesAreaWidget::clearDeviceButtons()
{
    // Out of the group and the layout now, freed later: a rebuild can run from an entry's own click.
    for (diduda::BaseButton* button : d->buttonGroup->buttons()) {
        // Leaving the layout makes indexOf() return -1 for this entry, which is how a scroll still
        // pending from checkDeviceButton() finds out that it is stale.
        d->buttonGroup->removeButton(button);
        d->buttonsLayout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    d->scrollArea->updateContentGeometry();
}

void DevicesAreaWidget::checkDeviceButton(int id)
{
    // An id that isn't in the list changes nothing, neither the mark nor the scroll position.
    diduda::BaseButton* button = d->buttonGroup->button(id);
    if (!button)
        return;
    button->setChecked(true);
    QPointer<diduda::BaseButton> entry = button;
    // The private object is the timer's context: if this widget dies first, the call is dropped
    // and the captured this goes unused. The guarded pointer covers an entry already freed, the
    // index test below one that was cleared but still waits for its deferred delete.
    QTimer::singleShot(0, d.get(), [this, entry] {
        if (!entry)
            return;
        const int index = d->buttonsLayout->indexOf(entry);
        if (index < 0)
            return;
        // Bottom edge of the entry, counted in equal row heights, less the visible height. With
        // rows of 30 and an area 180 high, index 7 gives 8 * 30 - 180 = 60, which brings the entry
        // to the bottom edge; index 5 gives 0 and the position is left as it is.
        const int over = (index + 1) * ui::style::menuItemHeight() - d->scrollArea->height();
        if (over > 0)
            d->scrollArea->verticalScroll()->setPosition(over);
    });
}

// Follows the layout, so the result is in display order and no longer holds cleared entries, even
// those not freed yet. Items without a widget are skipped.
QList<QWidget*> DevicesAreaWidget::deviceButtons() const
{
    QList<QWidget*> buttons;
    for (int i = 0; i < d->buttonsLayout->count(); ++i)
        if (QWidget* widget = d->buttonsLayout->itemAt(i)->widget())
            buttons << widget;
    return buttons;
}

// Gives -1 when no entry is checked; -1 is therefore not usable as a device id.
int DevicesAreaWidget::checkedId() const
{
    diduda::BaseButton* checked = d->buttonGroup->checkedButton();
    if (!checked)
        return -1;
    return checked->property("deviceId").toInt();
}

int DevicesAreaWidget::scrollPosition() const
{
    return d->scrollArea->verticalScroll()->position();
}

QWidget* DevicesAreaWidget::scrollArea() const
{
    return d->scrollArea;
}

NoDevicesFoundPlaceholder::NoDevicesFoundPlaceholder(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<NoDevicesFoundPlaceholderPrivate>(this))
{
    // The fixed width settles where the wrapped description breaks: 300 less 12 on either side
    // leaves 276 for the text, before DPI scaling.
    setFixedWidth(helpers::dpiScaledX(300));
    const QColor textColor(26, 29, 31, 127);
    d->picture = new widgets::PixmapWidget(this);
    d->title = new diduda::PlainText(this);
    d->title->setObjectName(QStringLiteral("NoDevices_Title"));
    d->title->setTextColor(textColor);
    d->title->setAlignment(Qt::AlignHCenter);
    d->title->setFont(robotoMediumFontPx(helpers::dpiScaledY(14)));
    d->description = new diduda::PlainText(this);
    d->description->setObjectName(QStringLiteral("NoDevices_Description"));
    d->description->setTextColor(textColor);
    d->description->setAlignment(Qt::AlignHCenter);
    d->description->setFont(robotoNormalFontPx(helpers::dpiScaledY(14)));
    d->description->setWordWrap(true);
    d->settingsButton = new diduda::FlatButton(this);
    d->settingsButton->setObjectName(QStringLiteral("NoDevices_Settings"));
    d->settingsButton->setFixedHeight(helpers::dpiScaledY(20));
    d->settingsButton->setFont(robotoMediumFontPx(helpers::dpiScaledY(15)));
    // Without border and background the button looks like a text link; the colour and the hand
    // cursor mark it as clickable.
    d->settingsButton->setBorderVisible(false);
    d->settingsButton->setBackgroundVisible(false);
    d->settingsButton->setTextColors(diduda::StateColors(QColor(QStringLiteral("#5AB9FB"))));
    d->settingsButton->setCursor(Qt::PointingHandCursor);
    connect(d->settingsButton, &diduda::BaseButton::clicked, this,
        &NoDevicesFoundPlaceholder::settingsButtonClicked);

    auto* layout = new QVBoxLayout(this);
    // Spacing is zero because each gap has its own size, added by hand between the items: 20, 7
    // and 16.
    layout->setSpacing(0);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 12, 12, 12)));
    layout->addWidget(d->picture, 0, Qt::AlignHCenter);
    layout->addSpacing(helpers::dpiScaledY(20));
    layout->addWidget(d->title);
    layout->addSpacing(helpers::dpiScaledY(7));
    layout->addWidget(d->description);
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->settingsButton);
}

NoDevicesFoundPlaceholder::~NoDevicesFoundPlaceholder() = default;

void NoDevicesFoundPlaceholder::setPicture(const QPixmap& picture)
{
    d->picture->setPixmap(picture);
}

void NoDevicesFoundPlaceholder::setTitle(const QString& title)
{
    d->title->setText(title);
}

void NoDevicesFoundPlaceholder::setDescription(const QString& description)
{
    d->description->setText(description);
}

void NoDevicesFoundPlaceholder::setButtonText(const QString& text)
{
    d->settingsButton->setText(text);
}

QString NoDevicesFoundPlaceholder::title() const
{
    return d->title->text();
}

QString NoDevicesFoundPlaceholder::description() const
{
    return d->description->text();
}

QString NoDevicesFoundPlaceholder::buttonText() const
{
    return d->settingsButton->text();
}

QWidget* NoDevicesFoundPlaceholder::settingsButton() const
{
    return d->settingsButton;
}

} // namespace ui::rooms
