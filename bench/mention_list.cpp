// The mention suggestions of a room's edit box at 1,000 rows, against Qt's own list in the same run:
// - a 20-row page appended to 1,000 rows (fetchMore, the session's answer on a later turn, the rows
//   in), the model alone against appending the same rows to a QStandardItemModel, and with the list
//   shown (laid out and painted) against a QListView over that QStandardItemModel;
// - setCurrentRow one row down at a time over the shown list, each step scrolled into view and
//   painted, against setCurrentIndex + scrollTo of a QListView.
#include "WidgetBench.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/SessionServices.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"
#include "tests/ui/rooms/edit_box/MentionPagesSession.h"
#include "ui/rooms/edit_box/MentionSuggestionListController.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using brevont::domain::MentionCandidates;
using ui::MentionSuggestionListModel;

constexpr int kMentionRows = 1000;
constexpr int kMentionPage = MentionSuggestionListModel::pageSize;
// The steps start from the middle row, so from row 500 they end at row 560, still well inside the
// list.
constexpr int kMentionSteps = 60;

// Ids run on across pages, so no two rows share one: with 20 rows a page, page 2 and i = 3 give
// 1000 + 40 + 3 = 1043 and the nickname a_guest1043. The leading a matches the filter the room
// sets, and hasMore stays true so that a further page can be asked for after the thousandth row.
MentionCandidates mentionBenchPage(int page)
{
    MentionCandidates result;
    result.page = page;
    result.hasMore = true;
    for (int i = 0; i < kMentionPage; ++i) {
        brevont::domain::MentionCandidate c;
        c.userId = 1000 + page * kMentionPage + i;
        c.nickname = QStringLiteral("a_guest%1").arg(*c.userId);
        c.nameColor = QColor(0x20, 0x80, (i * 13) % 256);
        result.candidates << c;
    }
    return result;
}

// A room session whose answers the bench gives, so no page is built while a figure is taken.
struct MentionBenchRoom
{
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // The initialiser dereferences gateway, so gateway has to stay declared before this member.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QSharedPointer<core::rooms::Session> session;
    // The same object that session owns, kept as a plain pointer to reach the test class's own
    // members. It must not be deleted through this pointer, which dangles once the last session
    // reference goes.
    mentionpagestest::MentionPagesSession* pages = nullptr;
    std::unique_ptr<MentionSuggestionListModel> model;
    std::vector<MentionCandidates> answers;

    MentionBenchRoom()
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 10; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 10; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        pages = new mentionpagestest::MentionPagesSession(
            QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromTableId(8)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        session = QSharedPointer<core::rooms::Session>(pages);
        pages->holdAnswers = true;
        // The <= is needed: 1000 / 20 = 50, so 51 pages are made, 50 to fill the model and one for
        // the timed append.
        for (int page = 0; page <= kMentionRows / kMentionPage; ++page)
            answers.push_back(mentionBenchPage(page));
        model = std::make_unique<MentionSuggestionListModel>(session, nullptr);
        model->setFilter(QStringLiteral("a"));
        while (model->rowCount() < kMentionRows)
            nextPage();
    }

    ~MentionBenchRoom()
    {
        // The model goes first because it was built on the session; spelled out here, the order
        // does not hang on how the members are declared.
        model.reset();
        session.reset();
    }

    // Asks for the next page and waits for its rows.
    void nextPage()
    {
        const int before = model->rowCount();
        // While nothing has been asked yet, the fetch goes ahead whatever canFetchMore says. If a
        // request is already recorded and the model wants no more, the code goes on to answer the
        // last recorded one.
        if (model->canFetchMore(QModelIndex()) || pages->asked.isEmpty())
            model->fetchMore(QModelIndex());
        const int n = pages->asked.size() - 1;
        pages->answer(n, answers[std::size_t(pages->asked[n].page)]);
        QElapsedTimer waited;
        waited.start();
        // The rows come in on a later turn of the event loop, so the loop has to be run here; this
        // wait is part of the timed figure.
        while (model->rowCount() == before) {
            QCoreApplication::processEvents();
            if (waited.elapsed() > 5000) {
                std::fprintf(stderr, "mention page %d never arrived\n", n);
                std::abort();
            }
        }
    }
};

void appendStandardPage(QStandardItemModel& model, const MentionCandidates& page)
{
    for (const brevont::domain::MentionCandidate& c : page.candidates) {
        auto* item = new QStandardItem();
        // Roles are set while the item is outside the model, so a view gets one row insertion and
        // no change signal for each role.
        item->setData(*c.userId, MentionSuggestionListModel::UserIdRole);
        item->setData(0, MentionSuggestionListModel::TypeRole);
        item->setData(c.nickname, MentionSuggestionListModel::NicknameRole);
        item->setData(*c.nameColor, MentionSuggestionListModel::NameColorRole);
        item->setData(false, MentionSuggestionListModel::CurrentRole);
        // QListView's default delegate draws this role; without it the baseline would paint rows
        // with no text.
        item->setData(c.nickname, Qt::DisplayRole);
        model.appendRow(item);
    }
}

void fillStandardModel(QStandardItemModel& model)
{
    // Stops at page 49, unlike the room's <= loop, because the page timings build page 50
    // themselves.
    for (int page = 0; page < kMentionRows / kMentionPage; ++page)
        appendStandardPage(model, mentionBenchPage(page));
}

// A window with an edit field the shown list stands over.
struct MentionBenchWindow
{
    QWidget window;
    // A child of window, which deletes it; window must be declared first.
    QLineEdit* field = new QLineEdit(&window);

    MentionBenchWindow()
    {
        window.resize(600, 400);
        field->setGeometry(0, 360, 600, 40);
        window.show();
        widgetbench::settle();
    }
};

double modelPageMs()
{
    // A fresh room for each figure, so the page lands on the same number of rows instead of on a
    // list that grows from run to run.
    MentionBenchRoom room;
    widgetbench::settle();
    QElapsedTimer timer;
    timer.start();
    room.nextPage();
    return timer.nsecsElapsed() / 1e6;
}

double standardPageMs()
{
    QStandardItemModel model;
    fillStandardModel(model);
    // Page 50, with ids 2000 to 2019, is built before the clock starts, as the room's answers are.
    const MentionCandidates page = mentionBenchPage(kMentionRows / kMentionPage);
    QElapsedTimer timer;
    timer.start();
    appendStandardPage(model, page);
    return timer.nsecsElapsed() / 1e6;
}

double shownPageMs()
{
    MentionBenchRoom room;
    MentionBenchWindow host;
    // Declared after room and host, so it is destroyed before the model, the session and the field
    // it was given.
    ui::MentionSuggestionListController controller(room.session, room.model.get(), nullptr);
    controller.show(host.field, host.field, 40, 360);
    if (controller.list())
        controller.list()->show();
    widgetbench::settle();
    QElapsedTimer timer;
    timer.start();
    room.nextPage();
    // This second settle() belongs to the figure: it is where the new rows are laid out and
    // painted, while the one before the timer clears the work left from showing the window.
    widgetbench::settle();
    return timer.nsecsElapsed() / 1e6;
}

double shownStandardPageMs()
{
    QStandardItemModel model;
    fillStandardModel(model);
    MentionBenchWindow host;
    // Being a stack object with a parent, the view must be declared after host: it then dies first
    // and leaves the window's child list, so the window does not try to delete it.
    QListView view(&host.window);
    view.setGeometry(15, 60, 300, 300);
    view.setModel(&model);
    view.show();
    widgetbench::settle();
    const MentionCandidates page = mentionBenchPage(kMentionRows / kMentionPage);
    QElapsedTimer timer;
    timer.start();
    appendStandardPage(model, page);
    widgetbench::settle();
    return timer.nsecsElapsed() / 1e6;
}

// ms per step down, each step scrolled into view and painted.
double currentRowStepMs()
{
    MentionBenchRoom room;
    MentionBenchWindow host;
    ui::MentionSuggestionListController controller(room.session, room.model.get(), nullptr);
    controller.show(host.field, host.field, 40, 360);
    if (controller.list())
        controller.list()->show();
    widgetbench::settle();
    const int start = room.model->rowCount() / 2;
    room.model->setCurrentRow(start);
    widgetbench::settle();
    QElapsedTimer timer;
    timer.start();
    for (int step = 1; step <= kMentionSteps; ++step) {
        room.model->setCurrentRow(start + step);
        // Settling after each step keeps the repaints of several steps from merging into one,
        // which would make a step look cheaper.
        widgetbench::settle();
    }
    return timer.nsecsElapsed() / 1e6 / kMentionSteps;
}

double standardCurrentRowStepMs()
{
    QStandardItemModel model;
    fillStandardModel(model);
    MentionBenchWindow host;
    QListView view(&host.window);
    view.setGeometry(15, 60, 300, 300);
    view.setModel(&model);
    view.show();
    const int start = model.rowCount() / 2;
    view.setCurrentIndex(model.index(start, 0));
    view.scrollTo(model.index(start, 0));
    widgetbench::settle();
    QElapsedTimer timer;
    timer.start();
    for (int step = 1; step <= kMentionSteps; ++step) {
        const QModelIndex index = model.index(start + step, 0);
        view.setCurrentIndex(index);
        view.scrollTo(index);
        widgetbench::settle();
    }
    return timer.nsecsElapsed() / 1e6 / kMentionSteps;
}

void BM_MentionModelPageAt1000Rows(benchmark::State& state)
{
    // The figure is in ms and SetIterationTime takes seconds: 0.5 ms is passed on as 0.0005.
    for (auto _ : state)
        state.SetIterationTime(modelPageMs() / 1e3);
}
// Manual time leaves out the building of the 1,000 rows, so the library would not see that cost
// when choosing an iteration count; the fixed five bound it.
BENCHMARK(BM_MentionModelPageAt1000Rows)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_BaselineStandardModelPageAt1000Rows(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(standardPageMs() / 1e3);
}
BENCHMARK(BM_BaselineStandardModelPageAt1000Rows)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void printMentionFigures()
{
    // Each ratio divides the mention list's time by the Qt baseline's, so 0.6 ms against 0.3 ms
    // prints 2.00, and a value below 1 means the mention list was faster.
    const double model = widgetbench::medianOf(7, modelPageMs);
    const double standard = widgetbench::medianOf(7, standardPageMs);
    const double shown = widgetbench::medianOf(5, shownPageMs);
    const double shownStandard = widgetbench::medianOf(5, shownStandardPageMs);
    const double step = widgetbench::medianOf(3, currentRowStepMs);
    const double standardStep = widgetbench::medianOf(3, standardCurrentRowStepMs);
    std::printf("mention page of %d appended to %d rows: model %.3f ms, QStandardItemModel %.3f ms, ratio %.2f\n",
        kMentionPage, kMentionRows, model, standard, model / standard);
    std::printf("  with the list shown: %.3f ms, QListView over QStandardItemModel %.3f ms, ratio %.2f\n", shown,
        shownStandard, shown / shownStandard);
    std::printf("setCurrentRow one down with scrolling at %d rows: %.3f ms, QListView %.3f ms, ratio %.2f\n",
        kMentionRows, step, standardStep, step / standardStep);
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] { printMentionFigures(); });
}
