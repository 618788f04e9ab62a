/*
 * Builds the controls shown over the own video, and separately starts the own broadcast in a room.
 * The options decide once, at construction, which optional buttons exist; each click is passed on
 * as a signal of the overlay, which leaves the action to whoever is connected. startMyBroadcast()
 * settles on a room by the given id, the only session or a menu. All its paths end in
 * startMyBroadcastIn(), which does nothing while the core or its video repository is absent.
 */
#include "ui/video/SelfOverlayVideoWidget.h"

#include "core/Core.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/video/RoomVideoRepository.h"
#include "diduda/BaseButton.h"
#include "diduda/FlatButton.h"
#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/OverlayButtons.h"
#include "ui/video/ViewerGradientWidget.h"

#include <QBoxLayout>
#include <QPointer>
#include <QResizeEvent>

namespace ui::video {

// The room name, attach, detach, shrink and expand pointers stay null when the options leave them
// out; stop, settings and close are always made. The widgets belong to the overlay by Qt
// parentage, so nothing is deleted here.
class SelfOverlayVideoWidgetPrivate : public QObject
{
public:
    SelfOverlayVideoWidget::Options options;
    ViewerGradientWidget* gradient = nullptr;
    QWidget* roomNameButton = nullptr;
    QWidget* attachButton = nullptr;
    QWidget* detachButton = nullptr;
    QWidget* shrinkButton = nullptr;
    QWidget* expandButton = nullptr;
    QWidget* stopButton = nullptr;
    QWidget* settingsButton = nullptr;
    QWidget* closeButton = nullptr;
};

namespace {

// Connects the click straight to a signal of the overlay, whose type differs per button, hence the
// template. The cast is unchecked: a factory passed here must return a diduda::BaseButton.
template <typename Signal>
QWidget* optionalSelfOverlayButton(
    bool wanted, QWidget* (*factory)(QWidget*), SelfOverlayVideoWidget* overlay, Signal signal)
{
    if (!wanted)
        return nullptr;
    QWidget* button = factory(overlay);
    QObject::connect(static_cast<diduda::BaseButton*>(button), &diduda::BaseButton::clicked, overlay, signal);
    return button;
}

void startMyBroadcastIn(const core::rooms::Id& roomId)
{
    auto* core = core::Core::instance();
    if (auto* videos = core ? core->roomVideoRepository() : nullptr)
        videos->startMyBroadcast(roomId);
}

} // namespace

SelfOverlayVideoWidget::SelfOverlayVideoWidget(const Options& options)
    : d(std::make_unique<SelfOverlayVideoWidgetPrivate>())
{
    using namespace overlay;
    // close() destroys the overlay, while hide() keeps it, so a pointer held across a close has to
    // be a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    d->options = options;
    // Made before the buttons, because later siblings stack above earlier ones. It is in no layout
    // and gets its size from resizeEvent alone.
    d->gradient = new ViewerGradientWidget(
        QColor(0, 0, 0, 191), QColor(0, 0, 0, 0), helpers::dpiScaledY(55), helpers::dpiScaledY(55), this);
    if (options.showRoomName) {
        auto* chip = static_cast<diduda::FlatButton*>(
            createChipButton(QStringLiteral(":/resources/images/common/my_broadcast_cam_icon"), this));
        chip->setText(options.roomName);
        connect(chip, &diduda::BaseButton::clicked, this, &SelfOverlayVideoWidget::roomNameButtonClicked);
        d->roomNameButton = chip;
    }
    d->attachButton = optionalSelfOverlayButton(
        options.showAttach, createReattachButton, this, &SelfOverlayVideoWidget::attachButtonClicked);
    d->detachButton = optionalSelfOverlayButton(
        options.showDetach, createDetachButton, this, &SelfOverlayVideoWidget::detachButtonClicked);
    d->shrinkButton = optionalSelfOverlayButton(
        options.showShrink, createShrinkButton, this, &SelfOverlayVideoWidget::shrinkButtonClicked);
    d->expandButton = optionalSelfOverlayButton(
        options.showExpand, createExpandButton, this, &SelfOverlayVideoWidget::expandButtonClicked);
    // The last three are always wanted and use the helper just to be made and connected the same
    // way.
    d->stopButton
        = optionalSelfOverlayButton(true, createStopVideoButton, this, &SelfOverlayVideoWidget::stopButtonClicked);
    d->settingsButton = optionalSelfOverlayButton(
        true, createVideoSettingsButton, this, &SelfOverlayVideoWidget::settingsButtonClicked);
    d->closeButton
        = optionalSelfOverlayButton(true, createCloseButton, this, &SelfOverlayVideoWidget::closeVideoButtonClicked);

    auto* topRow = new QHBoxLayout();
    topRow->setContentsMargins(QMargins());
    topRow->setSpacing(0);
    if (d->roomNameButton)
        topRow->addWidget(d->roomNameButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps the room name at the left and the other buttons at the right; without a room name the
    // buttons still stay right.
    topRow->addStretch();
    // The gap of 6 is added along with its button, so a missing button leaves no hole in the row.
    if (d->shrinkButton) {
        topRow->addWidget(d->shrinkButton, 0, Qt::AlignRight | Qt::AlignTop);
        topRow->addSpacing(helpers::dpiScaledX(6));
    }
    if (d->expandButton) {
        topRow->addWidget(d->expandButton, 0, Qt::AlignRight | Qt::AlignTop);
        topRow->addSpacing(helpers::dpiScaledX(6));
    }
    if (d->attachButton)
        topRow->addWidget(d->attachButton, 0, Qt::AlignRight | Qt::AlignTop);
    if (d->detachButton)
        topRow->addWidget(d->detachButton, 0, Qt::AlignRight | Qt::AlignTop);
    auto* closeBox = new QHBoxLayout();
    closeBox->setContentsMargins(helpers::dpiScaledMargins(QMargins(7, 0, 5, 0)));
    closeBox->setSpacing(0);
    closeBox->addWidget(d->closeButton, 0, Qt::AlignRight | Qt::AlignTop);
    topRow->addLayout(closeBox);
    auto* middleRow = new QHBoxLayout();
    middleRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(6, 0, 6, 10)));
    middleRow->setSpacing(helpers::dpiScaledX(6));
    middleRow->addStretch();
    middleRow->addWidget(d->stopButton);
    middleRow->addWidget(d->settingsButton);
    middleRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(2, 7, 2, 10)));
    layout->setSpacing(0);
    // Adding the rows to the widget's layout is what gives them an owner and makes their buttons
    // children of the overlay.
    layout->addLayout(topRow);
    layout->addStretch();
    layout->addLayout(middleRow);
    // Together with the equal stretch above, this centres the middle row in the space under the
    // top row. That row's own bottom margin of 10 lifts its buttons about 5 units higher.
    layout->addStretch();
}

// Defaulted here, where the private class is complete, as std::unique_ptr needs that to delete it.
SelfOverlayVideoWidget::~SelfOverlayVideoWidget() = default;

void SelfOverlayVideoWidget::resizeEvent(QResizeEvent* event)
{
    d->gradient->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// A non-empty id is used as it is, without checking for a session in that room. With an empty id,
// no session means nothing happens, one session is taken without asking, and several open a menu
// at the anchor.
void startMyBroadcast(const core::rooms::Id& roomId, const QPoint& anchorGlobal, QWidget* parent)
{
    if (!roomId.isEmpty()) {
        startMyBroadcastIn(roomId);
        return;
    }
    auto* core = core::Core::instance();
    auto* rooms = core ? core->roomManager() : nullptr;
    if (!rooms || rooms->sessionCount() == 0)
        return;
    const auto sessions = rooms->sessions();
    if (sessions.size() == 1) {
        // A single session that is null or has no info starts nothing, and no menu is opened in
        // its place.
        if (const auto info = sessions.front() ? sessions.front()->info() : nullptr)
            startMyBroadcastIn(info->id());
        return;
    }
    // exec() runs its own event loop, during which the parent may be destroyed and the menu with
    // it. The guarded pointer is then null, and the delete at the end does nothing instead of
    // freeing the menu twice.
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(parent);
    for (const auto& session : sessions) {
        const auto info = session ? session->info() : nullptr;
        if (!info)
            continue;
        // Room names are the service's text: shown as typed, never a shortcut.
        auto* action
            = new diduda::menu::TextAction(diduda::menu::TextAction::literalText(info->name()), menu.data());
        action->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 5, 10, 5)));
        // Copied by value into the lambda, which runs after this loop's variables are gone.
        const core::rooms::Id id = info->id();
        // Queued: the start runs once the menu's loop is over, and only while the parent lives.
        QObject::connect(action, &QAction::triggered, parent, [id] { startMyBroadcastIn(id); }, Qt::QueuedConnection);
        menu->addAction(action);
    }
    // Centres the menu under the anchor by its widest action: with an anchor x of 500 and a width
    // of 200 it opens at 400.
    const QPoint at(anchorGlobal.x() - menu->maxActionWidth() / 2, anchorGlobal.y());
    menu->exec(at);
    delete menu.data();
}

} // namespace ui::video
