/*
 * Provides two window bodies that share one header design: one wraps a live video tile, the other
 * an upgrade placeholder. Both get their header from makeDetachedHeader, stack the content beneath
 * it, report a click on the attach button as a signal and renew their texts when the language
 * changes. The tile version also takes its title from the tile's slot and asks an optional
 * callback whether attaching is possible now.
 */
#include "ui/video/DetachedRoomVideoSlotWidget.h"

#include "core/rooms/IMember.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/SkinManager.h"
#include "ui/video/RoomVideoSlotWidgetInterface.h"
#include "ui/video/UpgradePlaceholderWidget.h"
#include "ui/widgets/BackgroundColorWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace ui::video {

namespace {

// Carries the header's widgets back to the constructors. The pointers own nothing: the bar belongs
// to the window body, the title and button to the bar.
struct DetachedHeader
{
    widgets::BackgroundColorWidget* bar = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::IconedButton* attach = nullptr;
};

// The header both window bodies share; its colour follows the skin.
DetachedHeader makeDetachedHeader(QWidget* owner)
{
    DetachedHeader header;
    header.bar = new widgets::BackgroundColorWidget(owner);
    header.bar->setFixedHeight(helpers::dpiScaledY(29));
    // A child of the bar, so it follows the skin exactly as long as the bar exists. The present
    // colour is set directly and later ones arrive through the signal.
    auto* colour = new style::SkinDependentColor(style::SkinDependentColor::Accent, header.bar);
    header.bar->setColor(colour->color());
    QObject::connect(colour, &style::SkinDependentColor::changed, header.bar, &widgets::BackgroundColorWidget::setColor);
    auto* logo = new QLabel(header.bar);
    logo->setFixedSize(helpers::dpiScaledSize(QSize(22, 23)));
    logo->setAlignment(Qt::AlignLeft);
    logo->setContentsMargins(0, 1, 0, 0);
    logo->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/brevont_logo_icon.svg"),
        helpers::dpiScaledSize(QSize(22, 22)), Qt::transparent));
    header.title = new diduda::PlainText(header.bar);
    header.title->setFont(robotoNormalFontPt(10));
    header.title->setTextColor(QColor(QStringLiteral("#ffffff")));
    header.title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Mouse events pass through the title to the bar beneath it, as if the text were not there.
    header.title->setAttribute(Qt::WA_TransparentForMouseEvents);
    header.attach = new diduda::IconedButton(QStringLiteral(":/resources/images/common/attach-video-button"), header.bar);
    header.attach->setAnimationDuration(0);
    auto* row = new QHBoxLayout(header.bar);
    row->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 0, 0, 0)));
    row->setSpacing(0);
    row->addWidget(logo);
    row->addSpacing(helpers::dpiScaledX(11));
    // The stretches on both sides centre the title in the space between logo and button, not in
    // the bar as a whole.
    row->addStretch();
    row->addWidget(header.title);
    row->addStretch();
    row->addSpacing(helpers::dpiScaledX(9));
    row->addWidget(header.attach);
    return header;
}

QString reattachToolTip()
{
    // Looked up on every call, so retranslate gets the text in the language now installed.
    return QCoreApplication::translate("General", "Reattach video in the Chat Room");
}

void stackUnderHeader(QWidget* owner, QWidget* header, QWidget* content)
{
    owner->setFocusPolicy(Qt::ClickFocus);
    // Installing the layout on the owner makes it the parent of what is added. A tile handed in
    // thus becomes a child of the window body and is deleted with it unless it is moved out first.
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    // Without content the body is just the header.
    if (content)
        layout->addWidget(content);
}

} // namespace

DetachedRoomVideoSlotWidget::DetachedRoomVideoSlotWidget(RoomVideoSlotWidgetInterface* tile, QWidget* parent)
    : QWidget(parent)
    , tile_(tile)
{
    const DetachedHeader header = makeDetachedHeader(this);
    header_ = header.bar;
    title_ = header.title;
    attach_ = header.attach;
    connect(header.attach, &diduda::BaseButton::clicked, this, &DetachedRoomVideoSlotWidget::attachButtonClicked);
    stackUnderHeader(this, header_, tile_);
    // Needs the title and the attach button, so it comes after the members are set.
    retranslate();
    // The header is watched as well as the button, so the check is already renewed when the
    // pointer enters the bar on its way to the button.
    header_->installEventFilter(this);
    attach_->installEventFilter(this);
}

DetachedRoomVideoSlotWidget::~DetachedRoomVideoSlotWidget() = default;

void DetachedRoomVideoSlotWidget::setAttachCheck(std::function<bool()> canAttach)
{
    // Kept and called again from later events, so its captures must stay valid as long as this
    // widget or until another check replaces it. An empty function removes the check.
    canAttach_ = std::move(canAttach);
    updateAttachButton();
}

QWidget* DetachedRoomVideoSlotWidget::attachButton() const
{
    return attach_;
}

void DetachedRoomVideoSlotWidget::updateAttachButton()
{
    // With no check set the button is enabled; the test also keeps an empty function from being
    // called, which would throw.
    attach_->setEnabled(!canAttach_ || canAttach_());
}

bool DetachedRoomVideoSlotWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The grid's room changes while the pointer is elsewhere: asked again on the way to the button.
    if ((watched == header_ || watched == attach_) && event->type() == QEvent::Enter)
        updateAttachButton();
    return QWidget::eventFilter(watched, event);
}

void DetachedRoomVideoSlotWidget::showEvent(QShowEvent* event)
{
    // The answer may have changed while the window was hidden, so it is renewed before the show is
    // handled.
    updateAttachButton();
    QWidget::showEvent(event);
}

RoomVideoSlotWidgetInterface* DetachedRoomVideoSlotWidget::contentWidget() const
{
    return tile_;
}

int DetachedRoomVideoSlotWidget::headerHeight() const
{
    return header_->height();
}

void DetachedRoomVideoSlotWidget::updateTitle()
{
    // With no tile or no slot the title keeps its last text.
    const auto slot = tile_ ? tile_->slot() : nullptr;
    if (!slot)
        return;
    QString text;
    // Kind 1 gets the fixed text and kind 0 the member's name. An empty slot of kind 0 leaves the
    // text blank and so clears the title, while any other kind returns early and leaves the title
    // untouched.
    if (slot->kind() == 1)
        text = QCoreApplication::translate("General", "My video");
    else if (slot->kind() != 0)
        return;
    else if (!slot->isEmpty() && slot->roomMember())
        text = slot->roomMember()->displayName();
    static_cast<diduda::PlainText*>(title_)->setText(text);
}

QString DetachedRoomVideoSlotWidget::title() const
{
    return static_cast<diduda::PlainText*>(title_)->text();
}

void DetachedRoomVideoSlotWidget::retranslate()
{
    attach_->setToolTip(reattachToolTip());
    updateTitle();
}

void DetachedRoomVideoSlotWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; texts set from code do not
    // renew themselves.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

DetachedUpgradePlaceholderWrapperWidget::DetachedUpgradePlaceholderWrapperWidget(QWidget* parent)
    : QWidget(parent)
{
    // Same header, but with no check and no event filter: the attach button's enabled state is not
    // touched here.
    const DetachedHeader header = makeDetachedHeader(this);
    header_ = header.bar;
    title_ = header.title;
    attach_ = header.attach;
    connect(header.attach, &diduda::BaseButton::clicked, this,
        &DetachedUpgradePlaceholderWrapperWidget::attachButtonClicked);
    placeholder_ = new UpgradePlaceholderWidget(this);
    stackUnderHeader(this, header_, placeholder_);
    retranslate();
}

void DetachedUpgradePlaceholderWrapperWidget::retranslate()
{
    // The title does not depend on any slot, so it is set here together with the tooltip.
    static_cast<diduda::PlainText*>(title_)->setText(QCoreApplication::translate("General", "Unlock all videos"));
    attach_->setToolTip(reattachToolTip());
}

UpgradePlaceholderWidget* DetachedUpgradePlaceholderWrapperWidget::placeholderWidget() const
{
    return placeholder_;
}

int DetachedUpgradePlaceholderWrapperWidget::headerHeight() const
{
    // The bar's height is fixed when it is made, so the value holds before the first layout too.
    return header_->height();
}

QString DetachedUpgradePlaceholderWrapperWidget::title() const
{
    return static_cast<diduda::PlainText*>(title_)->text();
}

QWidget* DetachedUpgradePlaceholderWrapperWidget::attachButton() const
{
    return attach_;
}

void DetachedUpgradePlaceholderWrapperWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::video
