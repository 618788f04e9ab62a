// The settings window: the first opening (seven page controllers and pages, up to the body's first
// picture) against building as many plain check boxes, labels and combo boxes in one window; and
// one member blocked or unblocked with 1,000 in the list against inserting one label atop a box
// of 1,000, layout included. Both against baselines of the same run.
#include "core/Core.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "ui/settings/BlockedUsersList.h"
#include "ui/settings/SettingsWidgetController.h"

#include "WidgetBench.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using widgetbench::medianOf;

// A fresh store on disk for a signed-in user, published as the application's.
class BenchSettingsStore
{
public:
    // The order of the steps matters: the old file is deleted before the repository opens its own
    // gateway on it, and the user id is set before the repository is published, so the first
    // reader already sees a signed-in user with no stored choices.
    BenchSettingsStore()
    {
        // This temporary gateway is asked only for the file name and is gone by the end of the
        // line, before the file is removed.
        const QString path = brevont::data::SettingsGatewayQt().fileName();
        QFile::remove(path);
        store = std::make_unique<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());
        store->setCurrentUserId(4242);
        core::Core::init();
        core::Core::Services services;
        // Core gets a plain pointer; the store member stays the owner and has to outlive the
        // published services.
        services.applicationSettingsRepository = store.get();
        core::Core::instance()->publish(services);
    }
    // The destructor body runs before the members are destroyed, so Core goes while the repository
    // it points to is still alive.
    ~BenchSettingsStore() { core::Core::destroy(); }

    std::unique_ptr<brevont::data::SettingsRepositoryImpl> store;
};

struct Opening
{
    double seconds = 0;
    int widgets = 0;
};

// Opens the settings once and grabs the body; counts the widgets it made.
Opening openSettingsOnce()
{
    QElapsedTimer timer;
    timer.start();
    // The clock is already running here, so building the controller counts as part of the opening.
    ui::settings::SettingsWidgetController controller(nullptr);
    QWidget* host = controller.widget();
    host->resize(1300, 800);
    host->show();
    controller.showSettings();
    QCoreApplication::processEvents();
    // Grabbing renders the whole host into a pixmap, so the time includes a complete paint even if
    // the window system has not yet asked for one.
    const QPixmap picture = host->grab();
    Opening opening;
    // The time is read before the widgets are counted, and the controller is torn down only on
    // return, so neither adds to it.
    opening.seconds = double(timer.nsecsElapsed()) / 1e9;
    opening.widgets = host->findChildren<QWidget*>().size();
    benchmark::DoNotOptimize(picture.cacheKey());
    return opening;
}

// The same number of plain widgets, a third of each kind, in one window, up to its first picture.
double buildPlainWidgets(int count)
{
    QElapsedTimer timer;
    timer.start();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    for (int i = 0; i < count; ++i) {
        // The remainder picks the kind: for a count of 7, indices 0, 3 and 6 give check boxes, 1
        // and 4 labels, 2 and 5 combo boxes.
        switch (i % 3) {
        case 0:
            layout->addWidget(new QCheckBox(QStringLiteral("Switch %1").arg(i)));
            break;
        case 1:
            layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i)));
            break;
        default: {
            auto* combo = new QComboBox();
            combo->addItems({ QStringLiteral("One"), QStringLiteral("Two") });
            layout->addWidget(combo);
            break;
        }
        }
    }
    window.resize(1300, 800);
    window.show();
    QCoreApplication::processEvents();
    const QPixmap picture = window.grab();
    benchmark::DoNotOptimize(picture.cacheKey());
    return double(timer.nsecsElapsed()) / 1e9;
}

// Ids run from 1000 upwards, so 1,000 members take 1000 to 1999; an extra id must lie outside that
// range, because emplace leaves an existing key untouched and nothing would be added.
std::map<int, QString> blockedMembers(int count)
{
    std::map<int, QString> users;
    for (int i = 0; i < count; ++i)
        users.emplace(1000 + i, QStringLiteral("member%1").arg(i));
    return users;
}

// Does the pending layout work at once instead of leaving it to a later layout request, so that
// its cost falls inside the caller's timing. The widget may have no layout of its own, hence the
// null check.
void activateLayout(QWidget& widget)
{
    for (QLayout* layout : widget.findChildren<QLayout*>())
        layout->activate();
    if (QLayout* own = widget.layout())
        own->activate();
}

// The result of one blocking and unblocking: both times, and how many row widgets were created and
// destroyed on the way.
struct BlockStep
{
    double addSeconds = 0;
    double removeSeconds = 0;
    int rowsMade = 0;
    int rowsGone = 0;
};

// One member blocked and then unblocked with 1,000 listed; the rows made and gone are counted.
BlockStep blockOneOfAThousand(ui::settings::BlockedUserListWidget& list, int extraId)
{
    std::map<int, QString> users = blockedMembers(1000);
    // The rows present before the change are kept by address, to tell reused rows from new ones
    // afterwards.
    const auto before = list.findChildren<ui::settings::BlockedUserListItem*>();
    users.emplace(extraId, QStringLiteral("newcomer"));
    BlockStep step;
    QElapsedTimer timer;
    timer.start();
    list.setUsers(users);
    activateLayout(list);
    QCoreApplication::processEvents();
    step.addSeconds = double(timer.nsecsElapsed()) / 1e9;
    const auto after = list.findChildren<ui::settings::BlockedUserListItem*>();
    // A list that keeps its rows gives 1 here; one that rebuilt them all at new addresses would
    // give 1,001. The search runs after the time is taken.
    for (auto* row : after)
        step.rowsMade += before.contains(row) ? 0 : 1;
    // Taking the extra member out again restores the starting list, so the next run begins with
    // the same 1,000.
    users.erase(extraId);
    timer.restart();
    list.setUsers(users);
    activateLayout(list);
    widgetbench::settle();
    step.removeSeconds = double(timer.nsecsElapsed()) / 1e9;
    const auto last = list.findChildren<ui::settings::BlockedUserListItem*>();
    // Some rows in this older list may have been deleted by now, so their addresses are only
    // compared and never followed.
    for (auto* row : after)
        step.rowsGone += last.contains(row) ? 0 : 1;
    return step;
}

// The baseline: one label inserted atop a box of 1,000 labels, layout included.
double insertOneLabelAtop(QScrollArea& window, QVBoxLayout* box)
{
    QElapsedTimer timer;
    timer.start();
    auto* label = new QLabel(QStringLiteral("newcomer"));
    box->insertWidget(0, label);
    box->activate();
    QCoreApplication::processEvents();
    // The time is taken before the label is removed, so only the insertion is measured.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // Deleting the label also takes it out of the box, and the activation after it settles the
    // layout, so the next call starts from 1,000 labels with no work left over.
    delete label;
    box->activate();
    Q_UNUSED(window)
    return seconds;
}

void BM_SettingsFirstOpening(benchmark::State& state)
{
    BenchSettingsStore store;
    for (auto _ : state) {
        const Opening opening = openSettingsOnce();
        // Manual time passes on only the measured span, leaving out the widget count and the
        // teardown of the window.
        state.SetIterationTime(opening.seconds);
        state.counters["widgets"] = opening.widgets;
    }
}
BENCHMARK(BM_SettingsFirstOpening)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Takes its own measurements rather than reusing those of the registered benchmark, and compares
// medians so that one slow run does not decide a ratio.
void printFigures()
{
    BenchSettingsStore store;
    std::vector<double> openings, plains;
    int widgets = 0;
    for (int run = 0; run < 5; ++run) {
        const Opening opening = openSettingsOnce();
        widgets = opening.widgets;
        openings.push_back(opening.seconds);
        // The plain window is built straight after each opening with the widget count just found,
        // so both sides of the ratio cover the same number.
        plains.push_back(buildPlainWidgets(widgets));
    }
    const double open = medianOf(openings), plain = medianOf(plains);
    std::printf("settings first opening: %.1f ms for %d widgets; %d plain widgets %.1f ms\n", open * 1e3, widgets,
        widgets, plain * 1e3);
    widgetbench::report("first opening / plain widgets", open / plain, 5.0, "x");

    // Both scrolled in a window of the page's size, as on the Privacy page.
    QScrollArea listArea;
    // The scroll area takes ownership in setWidget. It is declared after the store, so the list is
    // destroyed while the store is still published.
    auto* list = new ui::settings::BlockedUserListWidget();
    list->setUsers(blockedMembers(1000));
    listArea.setWidget(list);
    listArea.resize(800, 600);
    listArea.show();
    QScrollArea window;
    auto* labels1000 = new QWidget();
    auto* box = new QVBoxLayout(labels1000);
    for (int i = 0; i < 1000; ++i)
        box->addWidget(new QLabel(QStringLiteral("member%1").arg(i)));
    window.setWidget(labels1000);
    window.setWidgetResizable(true);
    window.resize(800, 600);
    window.show();
    // The first layout and paint of both windows happen here, outside the timed steps.
    QCoreApplication::processEvents();
    std::vector<double> adds, removes, labels;
    int made = 0, gone = 0;
    for (int run = 0; run < 7; ++run) {
        // The ids 90000 to 90006 lie clear of the listed 1000 to 1999, so each run really adds a
        // member.
        const BlockStep step = blockOneOfAThousand(*list, 90000 + run);
        adds.push_back(step.addSeconds);
        removes.push_back(step.removeSeconds);
        // The largest count of the runs is kept, so a single run that rebuilt the list still
        // shows.
        made = std::max(made, step.rowsMade);
        gone = std::max(gone, step.rowsGone);
        labels.push_back(insertOneLabelAtop(window, box));
    }
    const double add = medianOf(adds), remove = medianOf(removes), label = medianOf(labels);
    std::printf("1,000 blocked: block one %.3f ms (%d row made), unblock one %.3f ms (%d row gone); "
                "one label atop 1,000 %.3f ms\n",
        add * 1e3, made, remove * 1e3, gone, label * 1e3);
    widgetbench::report("block one of 1,000 / label atop 1,000", add / label, 3.0, "x");
    widgetbench::report("unblock one of 1,000 / label atop 1,000", remove / label, 3.0, "x");
    // One row made and one gone give 0; a full rebuild on adding would make 1,001 rows and give
    // 1,000.
    widgetbench::report("rows made or gone per change beyond one", double(std::max(made, gone) - 1), 0.0, "rows");
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] {
        printFigures();
    });
}
