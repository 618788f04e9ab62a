// The room directory's All Rooms page over 20,000 rooms in 50 × 20 subcategories, answered by an
// in-process directory, through the real room browser, list model and views, offscreen at 96 dpi.
// Same-run baseline: a QListView with uniform row sizes over a QSortFilterProxyModel of the names.
// Figures: a search matching all 20,000 while 20,000 are listed (Return to first chunk painted),
// the time per chunk when paging at 1,000 and at 20,000 loaded, one wheel notch at both sizes,
// the live row widgets and the memory per loaded room.
#include "WidgetBench.h"

#include "core/Core.h"
#include "core/rooms/RoomBrowser.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/rooms/RoomDirectoryGateway.h"
#include "duzi/base/Reply.h"
#include "ui/rooms/browser/AllRoomsBrowserController.h"
#include "ui/rooms/browser/AllRoomsBrowserWidget.h"
#include "ui/rooms/browser/RoomsTableView.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/models/RoomsModel.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QListView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStringListModel>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using brevont::domain::RoomId;
constexpr int kCategories = 50;
constexpr int kSubcategories = 20;
constexpr int kRooms = 20000;

// Answers at once (on the next turn), as a fast service would.
class BenchDirectory : public brevont::domain::RoomDirectoryGateway
{
public:
    duzi::base::Reply<brevont::domain::RoomCategoryTree>* categories() override
    {
        using Category = brevont::domain::RoomCategoryTree::Category;
        brevont::domain::RoomCategoryTree tree;
        for (int c = 0; c < kCategories; ++c) {
            auto category = QSharedPointer<Category>::create();
            category->id = 3000 + c;
            category->name = QStringLiteral("Category %1").arg(c);
            for (int s = 0; s < kSubcategories; ++s) {
                auto sub = QSharedPointer<Category>::create();
                sub->id = 100 * c + s;
                sub->roomCount = kRooms / (kCategories * kSubcategories);
                sub->name = QStringLiteral("Subcategory %1").arg(sub->id);
                sub->parent = category;
                category->subcategories.push_back(sub);
            }
            tree.categories.push_back(category);
        }
        return answered(tree);
    }

    duzi::base::Reply<Categories>* category(int) override { return answered(Categories()); }

    duzi::base::Reply<std::vector<brevont::domain::RoomInfoModel>>* roomsByIds(const std::vector<RoomId>& ids) override
    {
        std::vector<brevont::domain::RoomInfoModel> rooms;
        for (const RoomId& id : ids) {
            brevont::domain::RoomInfoModel r;
            r.id = id;
            r.name = QStringLiteral("Room number %1").arg(id.tableId());
            r.memberCount = id.tableId() % 300;
            r.followerCount = id.tableId() * 7 % 5000;
            r.publisherCount = id.tableId() % 7;
            rooms.push_back(r);
        }
        return answered(rooms);
    }

    duzi::base::Reply<std::vector<RoomId>>* searchRooms(const QString&, int, const QString&, bool) override
    {
        std::vector<RoomId> ids;
        for (int n = 1; n <= kRooms; ++n)
            ids.push_back(RoomId::fromTableId(n));
        return answered(ids);
    }

    duzi::base::Reply<std::vector<RoomId>>* subcategoryRooms(int, int subCategoryId, int, const QString&, bool) override
    {
        std::vector<RoomId> ids;
        for (int n = 0; n < kRooms / (kCategories * kSubcategories); ++n)
            ids.push_back(RoomId::fromTableId(subCategoryId * 100 + n + 1));
        return answered(ids);
    }

private:
    template <typename T> static duzi::base::Reply<T>* answered(T value)
    {
        auto* reply = new duzi::base::Reply<T>();
        reply->setValue(std::move(value));
        reply->finishLater();
        return reply;
    }
};

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Baseline
{
    double fillMs = 0;
    double keystrokeMs = 0;
    double notchMs = 0;
    // What the notches did: rows scrolled and paints of the viewport, so a notch that moved or
    // painted nothing is not taken for a fast one.
    double rowsPerNotch = 0;
    double paintsPerNotch = 0;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

Baseline measureBaseline()
{
    QStringList names;
    for (int n = 1; n <= kRooms; ++n)
        names << QStringLiteral("Room number %1").arg(n);
    QStringListModel source(names);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    // As a search box matches: "room number" keeps all 20,000 names, so the notches below scroll
    // a full list (a case-sensitive filter left it empty and the notch measured nothing).
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QListView view;
    view.setUniformItemSizes(true);
    view.resize(1000, 600);
    Baseline b;
    QElapsedTimer timer;
    timer.start();
    view.setModel(&proxy);
    view.show();
    widgetbench::settle();
    view.repaint();
    b.fillMs = timer.nsecsElapsed() / 1e6;
    std::vector<double> keys, notches;
    const QString typed = QStringLiteral("room number");
    for (int i = 1; i <= typed.size(); ++i) {
        timer.restart();
        proxy.setFilterFixedString(typed.left(i));
        view.viewport()->repaint();
        keys.push_back(timer.nsecsElapsed() / 1e6);
    }
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    // Per item: the scroll bar counts rows.
    const int firstRow = view.verticalScrollBar()->value();
    std::printf("baseline list: %d rows, scroll range 0-%d, first row in view %d\n", proxy.rowCount(),
        view.verticalScrollBar()->maximum(), view.indexAt(QPoint(5, 5)).row());
    for (int i = 0; i < 21; ++i) {
        timer.restart();
        widgetbench::wheel(view.viewport(), -120);
        view.viewport()->repaint();
        notches.push_back(timer.nsecsElapsed() / 1e6);
    }
    b.rowsPerNotch = double(view.verticalScrollBar()->value() - firstRow) / 21;
    b.paintsPerNotch = double(counter.paints) / 21;
    view.viewport()->removeEventFilter(&counter);
    b.keystrokeMs = median(keys);
    b.notchMs = median(notches);
    return b;
}

class DirectoryPage
{
public:
    DirectoryPage()
    {
        browser = std::make_shared<core::rooms::RoomBrowser>();
        browser->setDirectoryGateway(std::make_shared<BenchDirectory>());
        core::Core::init();
        core::Core::Services services;
        services.roomBrowser = browser;
        core::Core::instance()->publish(services);
        controller = std::make_unique<ui::rooms::AllRoomsBrowserController>();
        page.reset(controller->createWidget(nullptr));
        page->resize(1000, 700);
        page->show();
        widgetbench::settle();
    }

    ~DirectoryPage()
    {
        page.reset();
        controller.reset();
        core::Core::destroy();
    }

    ui::rooms::RoomsTableView* table() const { return page->roomsView()->table(); }
    int rows() const { return controller->roomsModel()->rowCount(); }

    // Until the list stops loading and the table has painted.
    void settleList()
    {
        for (int i = 0; i < 1000 && (i == 0 || page->roomsView()->isLoading()); ++i)
            widgetbench::settle();
        page->repaint();
    }

    // Scrolls to the end so the table asks for the next chunk, and waits for it; milliseconds.
    double nextChunk()
    {
        const int before = rows();
        QElapsedTimer timer;
        timer.start();
        table()->setScrollPosition(1 << 29);
        for (int i = 0; i < 200 && rows() <= before + 1; ++i)
            widgetbench::settle();
        // The loading row goes and the chunk's rooms come in the same turn.
        widgetbench::settle();
        page->repaint();
        return timer.nsecsElapsed() / 1e6;
    }

    // One notch until painted: the table it scrolls, as the baseline repaints its list only.
    double notch()
    {
        QElapsedTimer timer;
        timer.start();
        widgetbench::wheel(table(), -120);
        table()->repaint();
        return timer.nsecsElapsed() / 1e6;
    }

    // The same notch with the whole page repainted (categories column and header too).
    double notchWithPage()
    {
        QElapsedTimer timer;
        timer.start();
        widgetbench::wheel(table(), -120);
        page->repaint();
        return timer.nsecsElapsed() / 1e6;
    }

    std::shared_ptr<core::rooms::RoomBrowser> browser;
    std::unique_ptr<ui::rooms::AllRoomsBrowserController> controller;
    std::unique_ptr<ui::rooms::AllRoomsBrowserWidget> page;
};

// Real rooms in the list (the loading row left out).
int loadedRooms(const DirectoryPage& p)
{
    const int rows = p.rows();
    return rows > 0 ? rows - (p.controller->roomsModel()->index(rows - 1, 0).data(Qt::UserRole + 1).toInt() == 1) : 0;
}

int run()
{
    const Baseline base = measureBaseline();
    std::printf("baseline QListView + QSortFilterProxyModel, %d names: fill %.2f ms, keystroke %.2f ms, "
                "wheel notch %.3f ms (%.1f rows and %.1f paints a notch)\n",
        kRooms, base.fillMs, base.keystrokeMs, base.notchMs, base.rowsPerNotch, base.paintsPerNotch);

    DirectoryPage p;
    const long rssBefore = residentKiB();
    p.controller->search(QStringLiteral("room"), 49);
    p.settleList();
    std::vector<double> chunksAt1000, chunksAtEnd, notchesAt1000, notchesAtEnd;
    while (loadedRooms(p) < kRooms) {
        const int loaded = loadedRooms(p);
        const double ms = p.nextChunk();
        if (loaded >= 1000 && loaded < 1250)
            chunksAt1000.push_back(ms);
        if (loaded >= kRooms - 250)
            chunksAtEnd.push_back(ms);
        if (loaded >= 1000 && notchesAt1000.empty()) {
            for (int i = 0; i < 21; ++i) {
                p.table()->setScrollPosition(p.table()->scrollPosition() - 4000);
                widgetbench::settle();
                notchesAt1000.push_back(p.notch());
            }
        }
        if (loadedRooms(p) == loaded) {
            std::printf("paging stopped at %d rooms\n", loaded);
            return 1;
        }
    }
    const long rssAfter = residentKiB();
    p.table()->setScrollPosition(p.table()->scrollPosition() - 200000);
    widgetbench::settle();
    const int endBefore = p.table()->scrollPosition();
    for (int i = 0; i < 21; ++i)
        notchesAtEnd.push_back(p.notch());
    const double pixelsPerNotch = double(endBefore - p.table()->scrollPosition()) / 21;
    std::vector<double> pageNotches;
    for (int i = 0; i < 21; ++i)
        pageNotches.push_back(p.notchWithPage());
    const int rowHeight = ui::rooms::RoomTiles::defaultSize().height();
    const int visible = p.table()->height() / rowHeight + 1;
    const int live = p.table()->liveRowCount();

    // A new search matching all 20,000 while 20,000 are listed: Return to the first chunk painted.
    std::vector<double> searches;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        p.controller->search(QStringLiteral("number %1").arg(i), 49);
        for (int t = 0; t < 200 && (p.page->roomsView()->isLoading() || loadedRooms(p) < 25); ++t)
            widgetbench::settle();
        p.page->repaint();
        searches.push_back(timer.nsecsElapsed() / 1e6);
        // Back to 20,000 listed for the next round.
        if (i < 4) {
            while (loadedRooms(p) < kRooms)
                p.nextChunk();
        }
    }

    bool met = true;
    const double search = median(searches);
    const double chunk1000 = median(chunksAt1000);
    const double chunkEnd = median(chunksAtEnd);
    const double notch1000 = median(notchesAt1000);
    const double notchEnd = median(notchesAtEnd);
    const double perRoomKiB = double(rssAfter - rssBefore) / kRooms;
    met &= widgetbench::report("search of 20,000 while 20,000 listed, to first chunk (ms)", search,
        10 * base.keystrokeMs, "ms", "10 x baseline keystroke");
    std::printf("  per chunk: %.3f ms at 1,000 loaded, %.3f ms at 20,000\n", chunk1000, chunkEnd);
    met &= widgetbench::report("per-chunk time at 20,000 / at 1,000", chunkEnd / chunk1000, 2.0, "x");
    std::printf("  wheel notch at 20,000 moved %.1f px; with the whole page repainted %.3f ms\n",
        std::abs(pixelsPerNotch), median(pageNotches));
    met &= widgetbench::report("wheel notch at 20,000 (ms)", notchEnd, 4 * base.notchMs, "ms", "4 x baseline notch");
    met &= widgetbench::report("wheel notch at 20,000 / at 1,000", notchEnd / notch1000, 1.3, "x");
    met &= widgetbench::report("live row widgets over visible rows", live, visible + 2, "rows");
    met &= widgetbench::report("memory per loaded room (KiB)", perRoomKiB, 4.0, "KiB");
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QDirIterator fonts(
        QStringLiteral(":/fonts"), { QStringLiteral("*.ttf") }, QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    return run();
}
