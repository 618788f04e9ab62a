// The left panel's contact list at 2,000 and 10,000 contacts, through the whole stack the controller
// builds (contact manager over a recording gateway, adapter, model, sort/filter proxy, delegate and
// list widget), against a QListView with uniform item sizes and a trivial delegate over the same
// proxy fed the same way, measured in the same run, offscreen, in a 250 x 600 list at 96 DPI:
//
//  fill     the buddy list and the presence of a third of it, as a sign-in brings them (the list,
//           the contacts' starting states, the end of those), to the first painted frame;
//  change   one presence change of every contact in turn (online ones go away or offline, the
//           others come online), timed one by one;
//  notch    one wheel notch mid-list, repainted;
// then the live row widgets against the visible rows during the notches and the pooled row widgets
// 11 s after the last scroll. Each figure is printed with its target; the exit code is 0 only when
// all are met.

#include "core/Core.h"
#include "core/managers/ZulManager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "diduda/Scroll.h"
#include "domain/gateway/AccountRecords.h"
#include "duzi/display/DisplayScale.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/ContactListModel.h"
#include "ui/contact_list/ContactListSortFilterModel.h"
#include "ui/contact_list/ContactListWidget.h"
#include "ui/contact_list/ContactListWidgetController.h"
#include "ui/contact_list/ZulItemWidget.h"
#include "ui/contact_list/ZulManagerAdapter.h"
#include "ui/helpers/DefaultProfilePictures.h"

#include "WidgetBench.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QSet>
#include <QThread>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using brevont::domain::UserOnlineStatus;
using ui::contact_list::ContactListWidget;

constexpr int kSmall = 2000;
constexpr int kBig = 10000;
constexpr int kFirstUid = 1000;
const QSize kListSize(250, 600);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double mean(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / values.size();
}

using widgetbench::report;
using widgetbench::settle;
using widgetbench::wheel;

// Notches sweep 50 down, then 50 back up, so the list stays mid-way.
int sweepAngle(int k)
{
    return (k / 50) % 2 == 0 ? -120 : 120;
}

// Milliseconds per call of `step`, the median of `batches` batches of `perBatch` calls.
double msPerStep(int batches, int perBatch, const std::function<void(int)>& step)
{
    std::vector<double> times;
    int k = 0;
    for (int b = 0; b < batches; ++b) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < perBatch; ++i)
            step(k++);
        times.push_back(timer.nsecsElapsed() / 1e6 / perBatch);
    }
    return median(times);
}

std::vector<std::pair<brevont::domain::UserId, QString>> buddyList(int count)
{
    std::mt19937 random(11);
    std::vector<std::pair<brevont::domain::UserId, QString>> buddies;
    buddies.reserve(count);
    for (int i = 0; i < count; ++i)
        buddies.emplace_back(
            kFirstUid + i, QStringLiteral("zul%1").arg(random() % 10000000, 7, 10, QLatin1Char('0')));
    return buddies;
}

brevont::domain::ZulOnlineState presence(int userId, UserOnlineStatus status)
{
    brevont::domain::ZulOnlineState state;
    state.userId = userId;
    state.status = status;
    state.statusText = status == UserOnlineStatus::Offline ? QString() : QStringLiteral("on the phone");
    state.achievementLevel = userId % 7;
    state.color = QColor(0x20, 0x60, 0xa0);
    return state;
}

// Who is online after sign-in: a third, in three statuses.
UserOnlineStatus signInStatus(int i)
{
    static const UserOnlineStatus statuses[]
        = { UserOnlineStatus::Online, UserOnlineStatus::Away, UserOnlineStatus::Busy };
    return i % 3 == 0 ? statuses[(i / 3) % 3] : UserOnlineStatus::Offline;
}

// The change each contact sees: online ones go away or offline, the others come online.
UserOnlineStatus nextStatus(UserOnlineStatus now, int i)
{
    switch (now) {
    case UserOnlineStatus::Online:
        return i % 2 ? UserOnlineStatus::Away : UserOnlineStatus::Offline;
    case UserOnlineStatus::Offline:
        return UserOnlineStatus::Online;
    default:
        return UserOnlineStatus::Offline;
    }
}

// The contact manager over a recording gateway, published in the locator with default pictures.
class ContactCore
{
public:
    ContactCore()
    {
        core::Core::init();
        core::Core::Services services;
        services.zulManager = zuls;
        services.userProfilePictureRepository = userPictures;
        services.roomProfilePictureRepository = roomPictures;
        core::Core::instance()->publish(std::move(services));
    }
    ~ContactCore() { core::Core::destroy(); }
    ContactCore(const ContactCore&) = delete;
    ContactCore& operator=(const ContactCore&) = delete;

    // The buddy list, then the presence of those online unless `withPresence` is false, then the
    // end of the sign-in's status changes.
    void signIn(int count, bool withPresence = true)
    {
        buddies_ = buddyList(count);
        statuses_.assign(count, UserOnlineStatus::Offline);
        emit session.loggedIn(false, QStringLiteral("alice"));
        emit gateway->zulsAdded(buddies_);
        for (int i = 0; i < count && withPresence; ++i) {
            statuses_[i] = signInStatus(i);
            if (statuses_[i] != UserOnlineStatus::Offline)
                emit gateway->zulOnlineStateChanged(presence(kFirstUid + i, statuses_[i]));
        }
        emit gateway->loginRelatedStatusChangesCompleted();
    }
    // Contact i's next presence; true when it moves between the online and offline contacts.
    bool change(int i)
    {
        const bool wasOffline = statuses_[i] == UserOnlineStatus::Offline;
        statuses_[i] = nextStatus(statuses_[i], i);
        emit gateway->zulOnlineStateChanged(presence(kFirstUid + i, statuses_[i]));
        return wasOffline != (statuses_[i] == UserOnlineStatus::Offline);
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    sessiontest::FakeSessionSettings sessionSettings;
    core::SessionController session { &sessionSettings, nullptr, gateway, nullptr };
    core::SessionState sessionState { &session };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    std::shared_ptr<core::managers::ZulManager> zuls
        = std::make_shared<core::managers::ZulManager>(&myUserInfo, &sessionState, gateway, nullptr);
    std::shared_ptr<ui::helpers::DefaultUserProfilePictureRepository> userPictures
        = std::make_shared<ui::helpers::DefaultUserProfilePictureRepository>();
    std::shared_ptr<ui::helpers::DefaultRoomProfilePictureRepository> roomPictures
        = std::make_shared<ui::helpers::DefaultRoomProfilePictureRepository>();

private:
    std::vector<std::pair<brevont::domain::UserId, QString>> buddies_;
    std::vector<UserOnlineStatus> statuses_;
};

// The order in which every contact changes once.
std::vector<int> changeOrder(int count)
{
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(5));
    return order;
}

// Milliseconds of each change, the list settled after each: all of them, and apart those that move a
// contact between the online and offline sections and those that keep it in its section.
struct ChangeTimes
{
    std::vector<double> all, moves, inSection;
};

ChangeTimes changeEveryContact(ContactCore& core, int count)
{
    ChangeTimes times;
    times.all.reserve(count);
    QElapsedTimer timer;
    for (int i : changeOrder(count)) {
        timer.start();
        const bool moved = core.change(i);
        settle();
        const double ms = timer.nsecsElapsed() / 1e6;
        times.all.push_back(ms);
        (moved ? times.moves : times.inSection).push_back(ms);
    }
    return times;
}

// The baseline's rows: the nickname on a plain row of the contact row's height.
class TrivialContactDelegate : public QAbstractItemDelegate
{
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->drawText(option.rect.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            index.data(ui::contact_list::UserNicknameRole).toString());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return { option.rect.width(), ui::contact_list::ZulItemWidget::rowHeight() };
    }
};

// The same proxy over the same model, fed by the same adapter, shown by a QListView.
class BaselineWorld
{
public:
    BaselineWorld()
    {
        adapter = std::make_shared<ui::contact_list::ZulManagerAdapter>(core.zuls.get());
        model = std::make_unique<ui::contact_list::ContactListModel>(
            adapter, core.roomPictures, core.userPictures, nullptr, nullptr);
        proxy.setSourceModel(model.get());
        view.setUniformItemSizes(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setItemDelegate(&delegate);
        view.setModel(&proxy);
        view.resize(kListSize);
        view.show();
        settle();
    }

    ContactCore core;
    std::shared_ptr<ui::contact_list::ZulManagerAdapter> adapter;
    std::unique_ptr<ui::contact_list::ContactListModel> model;
    ui::contact_list::ContactListSortFilterModel proxy;
    TrivialContactDelegate delegate;
    QListView view;
};

// The contact list as the main window has it.
class ListWorld
{
public:
    ListWorld()
    {
        controller = std::make_unique<ui::contact_list::ContactListWidgetController>(nullptr, nullptr);
        list()->resize(kListSize);
        list()->show();
        settle();
        for (QWidget* w : QApplication::topLevelWidgets())
            before_.insert(w);
    }
    ~ListWorld()
    {
        controller.reset();
        settle();
    }

    ContactListWidget* list() const { return controller->widget(); }
    diduda::Scroll* scrollBar() const { return list()->findChild<diduda::Scroll*>(); }

    // Rows whose widget shows inside the list.
    int visibleRowCount() const
    {
        const QRect area = list()->contentWidget()->rect();
        int n = 0;
        for (int row : list()->liveRows()) {
            QWidget* w = list()->rowWidget(row);
            if (w && w->isVisible() && w->geometry().intersects(area))
                ++n;
        }
        return n;
    }
    void noteWidgets()
    {
        extraWidgets = std::max(extraWidgets, int(list()->liveRows().size()) - visibleRowCount());
        visibleRows = std::max(visibleRows, visibleRowCount());
    }
    // Row widgets handed back and kept for reuse: hidden, without a parent, made since the list was
    // shown.
    int pooledRowWidgets() const
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!before_.contains(w) && w != list() && !w->isVisible())
                ++n;
        }
        return n;
    }

    ContactCore core;
    std::unique_ptr<ui::contact_list::ContactListWidgetController> controller;
    int extraWidgets = 0;
    int visibleRows = 0;

private:
    QSet<QWidget*> before_;
};

struct SizeFigures
{
    double baseFill = 0, baseChange = 0, baseChangeMean = 0, baseNotch = 0;
    double fill = 0, change = 0, changeMean = 0, changeP90 = 0, notch = 0;
    // The buddy list alone, every contact offline.
    double fillBuddies = 0;
    double changeMove = 0, changeInSection = 0;
    // The same changes through the adapter, model and proxy without a view, and without the proxy.
    double modelsChange = 0, modelChange = 0;
};

double percentile90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() * 9 / 10];
}

void measureBaseline(int count, SizeFigures& f)
{
    std::vector<double> fills;
    for (int run = 0; run < 3; ++run) {
        BaselineWorld world;
        QElapsedTimer timer;
        timer.start();
        world.core.signIn(count);
        settle();
        world.view.repaint();
        fills.push_back(timer.nsecsElapsed() / 1e6);
        if (run < 2)
            continue;
        const ChangeTimes changes = changeEveryContact(world.core, count);
        f.baseChange = median(changes.all);
        f.baseChangeMean = mean(changes.all);
        world.view.scrollTo(
            world.proxy.index(world.proxy.rowCount() / 2, 0), QAbstractItemView::PositionAtCenter);
        settle();
        f.baseNotch = msPerStep(7, 100, [&](int k) {
            wheel(world.view.viewport(), sweepAngle(k));
            settle();
            world.view.repaint();
        });
    }
    f.baseFill = median(fills);
}

// Where the time of a change goes: the models without a view, with and without the proxy.
void measureModels(int count, SizeFigures& f)
{
    for (const bool withProxy : { true, false }) {
        ContactCore core;
        auto adapter = std::make_shared<ui::contact_list::ZulManagerAdapter>(core.zuls.get());
        ui::contact_list::ContactListModel model(
            adapter, core.roomPictures, core.userPictures, nullptr, nullptr);
        ui::contact_list::ContactListSortFilterModel proxy;
        if (withProxy)
            proxy.setSourceModel(&model);
        core.signIn(count);
        settle();
        (withProxy ? f.modelsChange : f.modelChange) = median(changeEveryContact(core, count).all);
    }
}

struct PoolFigures
{
    int pooledAfterScroll = 0;
    int pooledLater = 0;
    double emptyAfterSeconds = -1;
};

void measureList(int count, SizeFigures& f, int* extraWidgets, int* visibleRows, PoolFigures* pool)
{
    {
        ListWorld world;
        QElapsedTimer timer;
        timer.start();
        world.core.signIn(count, false);
        settle();
        world.list()->repaint();
        f.fillBuddies = timer.nsecsElapsed() / 1e6;
    }
    std::vector<double> fills;
    for (int run = 0; run < 3; ++run) {
        ListWorld world;
        QElapsedTimer timer;
        timer.start();
        world.core.signIn(count);
        settle();
        world.list()->repaint();
        fills.push_back(timer.nsecsElapsed() / 1e6);
        if (run < 2)
            continue;
        const ChangeTimes changes = changeEveryContact(world.core, count);
        f.change = median(changes.all);
        f.changeMean = mean(changes.all);
        f.changeP90 = percentile90(changes.all);
        f.changeMove = median(changes.moves);
        f.changeInSection = median(changes.inSection);

        diduda::Scroll* bar = world.scrollBar();
        bar->setPosition(bar->maximum() / 2);
        settle();
        world.noteWidgets();
        f.notch = msPerStep(7, 100, [&](int k) {
            wheel(world.list(), sweepAngle(k));
            settle();
            world.list()->repaint();
            world.noteWidgets();
        });
        *extraWidgets = world.extraWidgets;
        *visibleRows = world.visibleRows;
        if (!pool)
            continue;
        // Back to the top, where titles take the place of contact rows: those are handed back.
        for (int k = 0; k < 40 && world.list()->anchorMode() != ContactListWidget::Top; ++k) {
            wheel(world.list(), 120 * 40);
            settle();
        }
        world.list()->repaint();
        pool->pooledAfterScroll = world.pooledRowWidgets();
        timer.restart();
        while (timer.elapsed() < 11000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (pool->emptyAfterSeconds < 0 && world.pooledRowWidgets() == 0)
                pool->emptyAfterSeconds = timer.elapsed() / 1000.0;
            QThread::msleep(10);
        }
        pool->pooledLater = world.pooledRowWidgets();
    }
    f.fill = median(fills);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    overrideDisplayMetrics(96, 96, 1.0);
    benchmark::Initialize(&argc, argv);

    SizeFigures small, big;
    int extraSmall = 0, extraBig = 0, visibleSmall = 0, visibleBig = 0;
    PoolFigures pool;
    measureBaseline(kSmall, small);
    measureBaseline(kBig, big);
    measureList(kSmall, small, &extraSmall, &visibleSmall, nullptr);
    measureList(kBig, big, &extraBig, &visibleBig, &pool);
    measureModels(kSmall, small);
    measureModels(kBig, big);

    std::printf("\nContact list, %dx%d offscreen at 96 DPI; a third of the contacts online at sign-in\n",
        kListSize.width(), kListSize.height());
    for (const auto& [n, f] : { std::make_pair(kSmall, small), std::make_pair(kBig, big) }) {
        std::printf(
            "  %5d contacts  baseline QListView (uniform sizes): fill %.2f ms, change %.4f ms (mean %.4f), "
            "notch %.4f ms\n",
            n, f.baseFill, f.baseChange, f.baseChangeMean, f.baseNotch);
        std::printf("  %5d contacts  contact list: fill %.2f ms, change %.4f ms (mean %.4f, 90%% %.4f), "
                    "notch %.4f ms\n",
            n, f.fill, f.change, f.changeMean, f.changeP90, f.notch);
        std::printf("  %5d contacts  fill of the buddy list alone (all offline) %.2f ms\n", n, f.fillBuddies);
        std::printf("  %5d contacts  change: %.4f ms moving a contact online/offline, %.4f ms within its "
                    "section; models without a view %.4f ms, without the proxy too %.4f ms\n",
            n, f.changeMove, f.changeInSection, f.modelsChange, f.modelChange);
    }
    std::printf("  live row widgets beyond the visible rows: %d at %d, %d at %d (up to %d visible)\n",
        extraSmall, kSmall, extraBig, kBig, std::max(visibleSmall, visibleBig));
    std::printf("  pooled row widgets: %d after scrolling back to the top, %d 11 s later (pool empty after "
                "%.2f s)\n\n",
        pool.pooledAfterScroll, pool.pooledLater, pool.emptyAfterSeconds);

    bool ok = true;
    ok &= report("fill 10,000 / fill 2,000", big.fill / small.fill, 6.0, "x");
    report("  the buddy list alone", big.fillBuddies / small.fillBuddies, 6.0, "x", "(not counted)");
    ok &= report("change 10,000 / change 2,000 (median per change)", big.change / small.change, 1.5, "x");
    report("change 10,000 / change 2,000 (mean per change)", big.changeMean / small.changeMean, 1.5, "x",
        "(not counted)");
    report(
        "  moves between online and offline", big.changeMove / small.changeMove, 1.5, "x", "(not counted)");
    report(
        "  changes within a section", big.changeInSection / small.changeInSection, 1.5, "x", "(not counted)");
    report("  the models and proxy without a view", big.modelsChange / small.modelsChange, 1.5, "x",
        "(not counted)");
    ok &= report("notch / baseline notch at 2,000", small.notch / small.baseNotch, 4.0, "x");
    ok &= report("notch / baseline notch at 10,000", big.notch / big.baseNotch, 4.0, "x");
    ok &= report("live row widgets beyond the visible rows (max)", std::max(extraSmall, extraBig), 2, "");
    ok &= report("pooled row widgets 11 s after scrolling stops", pool.pooledLater, 0, "");
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
