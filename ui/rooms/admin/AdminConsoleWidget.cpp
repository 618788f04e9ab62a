/*
 * Assembles the admin console window and keeps its tabs in step with the room. Clicks in the
 * header pick the page in the stack, and a change of presentation mode hides the YouTube tab or
 * brings it back after a short delay. Losing the connection closes the window. Every close runs
 * through closeEvent, which reports it to the owner once per showing.
 */
#include "ui/rooms/admin/AdminConsoleWidget.h"

#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "diduda/AnimatedStackedWidget.h"
#include "diduda/StandInTitleBar.h"
#include "diduda/base/ScreenArea.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/admin/AdminConsolePages.h"
#include "ui/rooms/admin/AdminsTab.h"
#include "ui/rooms/admin/BansBouncesWidgetController.h"
#include "ui/rooms/admin/HeaderWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::rooms {

// Holds the window's state. The widget pointers are not owned here; the bans controller is, and it
// goes away with this object, before the QWidget base deletes the remaining child widgets.
class AdminConsoleWidgetPrivate : public QObject
{
public:
    AdminConsoleWidget* q = nullptr;
    ac::HeaderWidget* header = nullptr;
    diduda::AnimatedStackedWidget* stack = nullptr;
    ac::GeneralTab* generalTab = nullptr;
    ac::RoomModeTab* roomModeTab = nullptr;
    QWidget* bansTab = nullptr;
    ac::AdminsTab* adminsTab = nullptr;
    ac::YouTubeTab* youTubeTab = nullptr;
    QTimer youTubeTabTimer;
    QString roomName;
    // Set once a close was reported, until the window is shown again: the connection's loss and
    // the controller may both close it, and its owner hears of the close once.
    bool closeReported = false;
    QSharedPointer<core::rooms::Session> session;
    std::unique_ptr<ac::BansBouncesWidgetController> bansController;

    // Needs q and roomName to be set first. The name is captured once in the constructor, so a
    // language change translates the title around the same name.
    void retitle()
    {
        q->setWindowTitle(QCoreApplication::translate("General", "Admin Console: %1")
                              .arg(duzi::utils::displayedLine(roomName)));
    }

    // Entering presentation mode hides the YouTube tab at once; leaving it only starts the timer,
    // whose timeout shows the tab.
    void applyPresentationMode()
    {
        if (session->isPresentationMode()) {
            // A switch back to presentation within the 600 ms wait would otherwise be followed by
            // the old timeout, which would show the tab again.
            youTubeTabTimer.stop();
            header->setYouTubeTabVisible(false);
            // The tab being hidden may be the one in use, so the header is moved to General.
            if (stack->currentWidget() == youTubeTab)
                header->selectGeneralTab();
        } else {
            youTubeTabTimer.start();
        }
    }
};

// The session must not be null, since it is used at once; only its info may be missing, which
// leaves the room name empty. The window has no parent, so its creator has to manage its lifetime.
AdminConsoleWidget::AdminConsoleWidget(QSharedPointer<core::rooms::Session> session)
    : QWidget(nullptr)
    , d(std::make_unique<AdminConsoleWidgetPrivate>())
{
    d->q = this;
    setObjectName(QStringLiteral("AdminConsoleWidget"));
    d->session = std::move(session);
    d->roomName = d->session->info() ? d->session->info()->name() : QString();
    // CustomizeWindowHint turns off Qt's default title bar hints, so that the maximize and full
    // screen buttons can be switched off individually. That fits the fixed size below.
    setWindowFlag(Qt::CustomizeWindowHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setFixedSize(helpers::dpiScaledX(530), helpers::dpiScaledY(720));
    diduda::base::keepInsideScreen(this);
    setContentsMargins(0, 0, 0, 0);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#F7F7F7")));
    setPalette(p);
    setAutoFillBackground(true);
    d->retitle();

    // Single shot: each start gives one timeout, and a restart during the wait begins the 600 ms
    // again. The lambda uses the header, which exists long before the first start at the end of
    // this constructor.
    d->youTubeTabTimer.setSingleShot(true);
    d->youTubeTabTimer.setInterval(600);
    connect(&d->youTubeTabTimer, &QTimer::timeout, this, [this] { d->header->setYouTubeTabVisible(true); });

    d->header = new ac::HeaderWidget(this);
    // The pages are handed this same console object, so they act on one shared state.
    const auto console = d->session->adminConsole();
    d->bansController = std::make_unique<ac::BansBouncesWidgetController>(console);
    d->generalTab = new ac::GeneralTab(console, d->session);
    d->roomModeTab = new ac::RoomModeTab(console, d->session);
    d->bansTab = d->bansController->widget();
    d->adminsTab = new ac::AdminsTab(console, d->session);
    d->youTubeTab = new ac::YouTubeTab(d->session);

    d->stack = new diduda::AnimatedStackedWidget;
    d->stack->setTransitionType(diduda::AnimatedStackedWidget::HorizontalSlide);
    d->stack->setDuration(100);
    d->stack->setSlideMode(250);
    // The order of these calls fixes the indexes that page() takes: 0 General, 1 Room Mode, 2
    // bans, 3 admins, 4 YouTube.
    d->stack->addWidget(d->generalTab);
    d->stack->addWidget(d->roomModeTab);
    d->stack->addWidget(d->bansTab);
    d->stack->addWidget(d->adminsTab);
    d->stack->addWidget(d->youTubeTab);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new diduda::StandInTitleBar(this));
    column->addWidget(d->header);
    column->addWidget(d->stack);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(column, 0, 0);

    connect(d->header, &ac::HeaderWidget::clickedGeneralTab, this, [this] { d->stack->setCurrentWidget(d->generalTab); });
    connect(d->header, &ac::HeaderWidget::clickedRoomModeTab, this, [this] { d->stack->setCurrentWidget(d->roomModeTab); });
    connect(d->header, &ac::HeaderWidget::clickedBansTab, this, [this] { d->stack->setCurrentWidget(d->bansTab); });
    connect(d->header, &ac::HeaderWidget::clickedAdminsTab, this, [this] { d->stack->setCurrentWidget(d->adminsTab); });
    // This tab needs a second step: the playlist is asked for each time the tab is clicked, not
    // when the window is built.
    connect(d->header, &ac::HeaderWidget::clickedYouTubeTab, this, [this] {
        d->stack->setCurrentWidget(d->youTubeTab);
        d->youTubeTab->showPlaylist();
    });
    connect(d->generalTab, &ac::GeneralTab::upgradeNowRequested, this, &AdminConsoleWidget::upgradeNowRequested);
    d->stack->setCurrentWidget(d->generalTab);
    d->header->selectGeneralTab();
    // Connected before the first applyPresentationMode() call below, which sets the starting state
    // through the same path as later changes.
    connect(d->session.data(), &core::rooms::Session::presentationModeChanged, this, [this] { d->applyPresentationMode(); });
    // The close itself reports it.
    connect(d->session.data(), &core::rooms::Session::connectionLost, this, [this] { close(); });
    d->applyPresentationMode();
    // Decided once, while the window is being built.
    d->header->setRoomModeTabVisible(console && console->isPresentationModeAllowed());
}

// Defined here because the unique_ptr to the private class needs the complete type to delete it,
// and the header only declares that class.
AdminConsoleWidget::~AdminConsoleWidget() = default;

// A null widget is ignored, and so is a second one while the page is occupied; the caller then
// keeps it. An accepted widget is reparented to the page by the layout. If it is later deleted, Qt
// drops its layout item and the page can take a new one.
void AdminConsoleWidget::setYoutubePlaylistWidget(QWidget* widget)
{
    if (widget && d->youTubeTab->layout()->count() == 0)
        d->youTubeTab->layout()->addWidget(widget);
}

ac::HeaderWidget* AdminConsoleWidget::header() const
{
    return d->header;
}

QWidget* AdminConsoleWidget::currentPage() const
{
    return d->stack->currentWidget();
}

// Index in the order the constructor fills the stack, for example 3 for the admins page.
QWidget* AdminConsoleWidget::page(int index) const
{
    return d->stack->widget(index);
}

// The window keeps ownership; the pointer dies with it.
ac::BansBouncesWidgetController* AdminConsoleWidget::bansController() const
{
    return d->bansController.get();
}

// QWidget::close() delivers a close event even to a window already hidden, so two closes in a row
// would both arrive here. The first sets the flag and emits closed(); the second finds it set and
// returns.
void AdminConsoleWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    event->accept();
    if (d->closeReported)
        return;
    // Set before the signal goes out, so a receiver that calls close() again cannot cause a second
    // report.
    d->closeReported = true;
    emit closed();
}

// Showing the window again arms the report for its next close.
void AdminConsoleWidget::showEvent(QShowEvent* event)
{
    d->closeReported = false;
    QWidget::showEvent(event);
}

void AdminConsoleWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retitle();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
