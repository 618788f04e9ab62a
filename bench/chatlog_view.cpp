// The chat-log view against a plain list view over the same 100 000 rows, offscreen at 800 × 600,
// each measured in the same run:
// 1. fill to the first frame (the baseline: a QListView with uniform item sizes, batch insert,
//    layout and repaint);
// 2. one wheel notch with repaint in the middle of the list, at 100 000 and at 1 000 rows;
// 3. one live append plus one removal at the front while at the bottom;
// 4. the same after scrolling through every row (size cache, persistent indexes);
// and the live row widgets, which must stay within the rows in view.

#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Text.h"
#include "diduda/Scroll.h"
#include "duzi/display/DisplayScale.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using core::chatlog::messages::MessageList;
using core::chatlog::messages::MessagePtr;

class BenchChatlog : public core::chatlog::CommonChatlog
{
public:
    MessagePtr findMessage(ClientMessageId) const override { return {}; }
    MessageList messages() const override { return {}; }
    bool isLatestLoaded() const override { return true; }
    std::optional<ServerMessageId> lastServerMessageId() const override { return {}; }
    std::optional<ServerMessageId> lastReadMarker() const override { return {}; }
    int unreadCount() const override { return 0; }
    QVector<ServerMessageId> unreadMentions() const override { return {}; }
    void markMentionRead(ServerMessageId) override { }
    void clearUnreadMentions() override { }
    void navigateToFirstUnreadMention() override { }
    void loadOlder() override { }
    void loadNewer() override { }
    void navigateToMessage(ServerMessageId) override { }
    void navigateToLastRead() override { }
    void reload() override { }
    void retryLoading() override { }
    int pageSize() const override { return 50; }
};

MessageList benchTexts(int first, int count)
{
    auto info = std::make_shared<core::chatlog::ChatlogUserInfo>();
    info->userId = 7;
    info->name = QStringLiteral("bench");
    MessageList list;
    list.reserve(count);
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = first; i < first + count; ++i) {
        list << core::chatlog::messages::Text::create(i + 1, start.addSecs(i * 10),
            QStringLiteral("message number %1 with a few words in it").arg(i), std::nullopt, std::nullopt,
            info, false);
    }
    return list;
}

double millis(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void wheel(QWidget* target, int notches)
{
    const QPoint at(100, 100);
    QWheelEvent event(
        at, at, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

struct ListFigures
{
    double fill = 0;
    double notch = 0;
    double appendTrim = 0;
};

ListFigures measureBaseline(int rows)
{
    ListFigures f;
    QStringListModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.resize(800, 600);
    view.setModel(&model);
    view.show();
    settle();
    QStringList lines;
    for (int i = 0; i < rows; ++i)
        lines << QStringLiteral("bench: message number %1 with a few words in it").arg(i);
    f.fill = millis([&] {
        model.insertRows(0, rows);
        for (int i = 0; i < rows; ++i)
            model.setData(model.index(i), lines.at(i));
        view.scrollToBottom();
        view.repaint();
    });
    view.scrollTo(model.index(rows / 2));
    settle();
    std::vector<double> notches;
    for (int i = 0; i < 20; ++i)
        notches.push_back(millis([&] {
            wheel(view.viewport(), i % 2 ? 1 : -1);
            view.repaint();
        }));
    f.notch = median(notches);
    view.scrollToBottom();
    settle();
    std::vector<double> appends;
    for (int i = 0; i < 20; ++i)
        appends.push_back(millis([&] {
            model.insertRows(model.rowCount(), 1);
            model.setData(model.index(model.rowCount() - 1), QStringLiteral("live"));
            model.removeRows(0, 1);
            view.scrollToBottom();
            view.repaint();
        }));
    f.appendTrim = median(appends);
    return f;
}

struct ChatlogFigures
{
    ListFigures list;
    double notchAfterScroll = 0;
    double appendAfterScroll = 0;
    int mostLive = 0;
    int mostInView = 0;
};

ChatlogFigures measureChatlog(int rows, bool scrollThrough)
{
    ChatlogFigures f;
    auto log = std::make_shared<BenchChatlog>();
    ui::chatlog::BaseChatlogWidgetController controller;
    QWidget* container = controller.widget();
    container->resize(800, 600);
    container->show();
    controller.setChatlog(log);
    settle();
    const MessageList entries = benchTexts(0, rows);
    f.list.fill = millis([&] {
        emit log->messagesAddedToEnd(entries);
        container->repaint();
    });
    settle();
    ui::chatlog::ChatlogView* view = controller.view();
    view->scrollToIndex(controller.model()->index(controller.model()->rowCount() / 2));
    settle();
    auto notch = [&] {
        std::vector<double> notches;
        for (int i = 0; i < 20; ++i)
            notches.push_back(millis([&] {
                wheel(view, i % 2 ? 1 : -1);
                view->repaint();
            }));
        return median(notches);
    };
    int next = rows;
    auto appendTrim = [&] {
        view->scrollToBottom();
        settle();
        std::vector<double> appends;
        for (int i = 0; i < 20; ++i) {
            MessageList one = benchTexts(next++, 1);
            const MessagePtr first = entries.at(i + (scrollThrough ? 20 : 0));
            appends.push_back(millis([&] {
                emit log->messagesAddedToEnd(one);
                emit log->messageRemoved(first->clientMessageId);
                QCoreApplication::processEvents();
                view->repaint();
            }));
        }
        return median(appends);
    };
    f.list.notch = notch();
    f.list.appendTrim = appendTrim();
    if (scrollThrough) {
        view->scrollBar()->setPosition(0);
        settle();
        while (view->scrollMode() != ui::chatlog::ChatlogView::PinnedToBottom) {
            wheel(view, -15);
            f.mostLive = std::max(f.mostLive, controller.delegate()->liveItemWidgetCount());
            f.mostInView = std::max(f.mostInView, int(view->visibleIndexes().size()));
        }
        view->scrollToIndex(controller.model()->index(controller.model()->rowCount() / 2));
        settle();
        f.notchAfterScroll = notch();
        f.appendAfterScroll = appendTrim();
    }
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    overrideDisplayMetrics(96, 96, 1.0);
    const ListFigures base = measureBaseline(100000);
    const ChatlogFigures big = measureChatlog(100000, true);
    const ChatlogFigures small = measureChatlog(1000, false);
    std::printf("%-44s %12s %12s\n", "", "baseline ms", "chat log ms");
    std::printf("%-44s %12.2f %12.2f  (x%.2f)\n", "fill 100 000 rows to the first frame", base.fill,
        big.list.fill, big.list.fill / base.fill);
    std::printf("%-44s %12.3f %12.3f  (x%.2f)\n", "wheel notch mid-list, 100 000 rows", base.notch,
        big.list.notch, big.list.notch / base.notch);
    std::printf("%-44s %12s %12.3f  (100 000 / 1 000: x%.2f)\n", "wheel notch mid-list, 1 000 rows", "",
        small.list.notch, big.list.notch / small.list.notch);
    std::printf("%-44s %12.3f %12.3f  (x%.2f)\n", "append + front removal at the bottom", base.appendTrim,
        big.list.appendTrim, big.list.appendTrim / base.appendTrim);
    std::printf("%-44s %12s %12.3f  (100 000 / 1 000: x%.2f)\n", "append + front removal, 1 000 rows", "",
        small.list.appendTrim, big.list.appendTrim / small.list.appendTrim);
    std::printf("%-44s %12s %12.3f\n", "notch after scrolling through every row", "", big.notchAfterScroll);
    std::printf("%-44s %12s %12.3f\n", "append + removal after the full scroll", "", big.appendAfterScroll);
    std::printf("most live row widgets %d, most rows in view %d\n", big.mostLive, big.mostInView);
    return 0;
}
