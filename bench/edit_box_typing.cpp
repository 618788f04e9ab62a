// One keystroke at the end of a room edit box holding 10,000 characters with 5 coloured mentions,
// the colours drawn again as the controller does on the first change of a burst, against the same
// keystroke in a plain QTextEdit with the same text, in the same run. Target: at most 2x.
// And a long line typed into an empty box: 2,000 characters one by one into the edit box of a
// joined room, driven by its controller as in the room window, against a plain QTextEdit of the
// same width and font, in the same run: GUI-thread CPU for the whole line. Target: at most 2x.
#include "WidgetBench.h"
#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/gateway/RoomJoinRecords.h"
#include "tests/support/FakeAchievementsManager.h"
#include "tests/support/NullSettingsRepository.h"
#include "tests/support/RecordingMediaGateway.h"
#include "tests/support/RecordingServerGateway.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kTypingTextLength = 10000;
constexpr int kTypingMentions = 5;
constexpr int kTypingKeys = 100;

// Half-open range of text positions: the character at from belongs to it, the one at to does not.
struct TypingRange
{
    int from;
    int to;
};

// Returns exactly kTypingTextLength characters and appends the position of each mention to the
// list, which has to be empty beforehand if it is to match the text.
QString typingText(std::vector<TypingRange>* mentions)
{
    QString text;
    // Five mentions divide the text into six stretches, so text also follows the last one. The gap
    // is 10000 / 6 = 1666.
    const int gap = kTypingTextLength / (kTypingMentions + 1);
    for (int m = 0; m < kTypingMentions; ++m) {
        while (text.size() < (m + 1) * gap)
            text += QStringLiteral("lorem ipsum dolor sit amet ");
        const int from = int(text.size());
        text += QStringLiteral("@member%1 ").arg(m);
        // The trailing space is left out of the range. For the first mention the 27-character
        // phrase is repeated 62 times, so from is 1674, the text grows to 1683 and to is 1682,
        // which covers the eight characters of "@member0".
        mentions->push_back({ from, int(text.size()) - 1 });
    }
    // Single characters bring the text to the exact length. The last mention starts soon after
    // position 8330, so the padding is a run of well over a thousand characters without a space,
    // and the final cut can't reach a mention.
    while (text.size() < kTypingTextLength)
        text += QLatin1Char('x');
    return text.left(kTypingTextLength);
}

// sendEvent() delivers the key before it returns, processEvents() then runs what the key has
// queued, and repaint() paints at once where update() would only schedule it. A text edit paints
// its text on the viewport, which is why the paint target is passed separately.
void typeOneKey(QWidget* target, QWidget* paintTarget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    paintTarget->repaint();
}

// Seconds per keystroke in the room edit box, colours redrawn each time.
double editBoxKeystroke()
{
    std::vector<TypingRange> mentions;
    const QString text = typingText(&mentions);
    QWidget window;
    window.resize(600, 200);
    auto* box = new ui::rooms::RoomEditMessageWidget(&window);
    box->setGeometry(0, 80, 600, 120);
    window.show();
    box->setText(text);
    // The cast is unchecked: the edit field has to be a QTextEdit, or the viewport call below is
    // undefined.
    auto* field = static_cast<QTextEdit*>(box->editField());
    // The first show and layout of the long text are dealt with before the timer starts.
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kTypingKeys; ++i) {
        typeOneKey(field, field->viewport());
        // Read again after each key, so that the base colours also reach the character just typed.
        const int length = int(box->plainText().size());
        // The whole text comes first and the mentions after it, because the ranges overlap and the
        // base colours would otherwise be laid over those of the mentions. The mention ranges are
        // the ones of the starting text, so they fit only while keys go in behind the last
        // mention.
        box->highlightRange(0, length, QColor(0x1A, 0x1D, 0x1F, 229), Qt::white);
        for (const TypingRange& r : mentions)
            box->highlightRange(r.from, r.to, QColor(0x18, 0x95, 0xD2), QColor(0xE9, 0xF5, 0xFB));
    }
    // Wall time, not CPU time, averaged over the 100 keys and given in seconds.
    return double(timer.nsecsElapsed()) / 1e9 / kTypingKeys;
}

// The edit field's width and font in the box, so that both edits lay out the same lines.
struct TypingField
{
    int width = 0;
    QFont font;
};

// The window is shown and its events handled before the width is read, so that the layout has been
// applied. Width and font are returned by value, since the window and the box are gone once this
// returns.
TypingField editBoxField()
{
    QWidget window;
    window.resize(600, 200);
    auto* box = new ui::rooms::RoomEditMessageWidget(&window);
    box->setGeometry(0, 80, 600, 120);
    window.show();
    QApplication::processEvents();
    return { box->editField()->width(), box->editField()->font() };
}

// Seconds per keystroke in a plain QTextEdit of the same text, width and font.
double plainKeystroke()
{
    // Static, so the probe window is opened on the first call only, and before the timer starts.
    static const TypingField field = editBoxField();
    std::vector<TypingRange> mentions;
    const QString text = typingText(&mentions);
    QWidget window;
    window.resize(600, 200);
    auto* edit = new QTextEdit(&window);
    // The width is that of the field inside the box, not the 600 of the window. A different width
    // would wrap the text into other lines and make the layout work incomparable.
    edit->setGeometry(0, 80, field.width, 120);
    edit->setFont(field.font);
    window.show();
    edit->setPlainText(text);
    // setPlainText() leaves the cursor at the start. Without this move the keys would go in before
    // the first character and shift the whole text.
    edit->moveCursor(QTextCursor::End);
    edit->setFocus();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kTypingKeys; ++i)
        typeOneKey(edit, edit->viewport());
    return double(timer.nsecsElapsed()) / 1e9 / kTypingKeys;
}

void BM_EditBoxKeystroke(benchmark::State& state)
{
    double perKey = 0;
    for (auto _ : state) {
        perKey = editBoxKeystroke();
        // Reports the mean for one key, in seconds, in place of the time of the whole call, which
        // also builds and shows a window.
        state.SetIterationTime(perKey);
    }
    state.counters["ms_per_key"] = perKey * 1e3;
}
// Manual time makes the library use the value from SetIterationTime(). The count is fixed because
// the library would otherwise choose it from that small value, while each iteration really types
// 100 keys.
BENCHMARK(BM_EditBoxKeystroke)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BaselinePlainTextEditKeystroke(benchmark::State& state)
{
    double perKey = 0;
    for (auto _ : state) {
        perKey = plainKeystroke();
        state.SetIterationTime(perKey);
    }
    state.counters["ms_per_key"] = perKey * 1e3;
}
BENCHMARK(BM_BaselinePlainTextEditKeystroke)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Takes a copy, so the caller's order is kept. The list must not be empty. Five values give index
// 2, the middle; an even count gives the upper of the two middle values.
double typingMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printTypingRatio()
{
    std::vector<double> box, plain;
    // The two edits take turns, so that a change in machine load falls on both.
    for (int run = 0; run < 5; ++run) {
        box.push_back(editBoxKeystroke());
        plain.push_back(plainKeystroke());
    }
    const double b = typingMedian(box), p = typingMedian(plain);
    std::printf("edit box keystroke, 10000 characters, 5 mentions: %.2f ms; plain QTextEdit %.2f ms; "
                "ratio %.2f (target <= 2)\n",
        b * 1e3, p * 1e3, b / p);
}

// --- a long line typed into an empty box ------------------------------------------------------

constexpr int kLineLength = 2000;
// The same id is returned by both ownUserId callbacks and listed among the room's members, so the
// session finds its own user in the room.
constexpr int kLineOwnUid = 10;

// CPU time of the calling thread in milliseconds, so idle waits don't count; only differences mean
// something. 1 s and 500,000 ns give 1000.5.
double lineThreadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Words and spaces, as a person types a long line.
QChar lineCharacter(int i)
{
    // The phrase is 55 characters long and ends in a space, so words stay apart where it starts
    // over: index 54 is that space and 55 is "l" again. The 2,000 characters are 36 full phrases
    // and 20 more.
    static const QString words = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit ");
    return words.at(i % words.size());
}

void typeCharacter(QWidget* target, QChar c)
{
    // Works for letters a to z and the space, which is all the line contains: "d" is three after
    // "a" and gives Key_A + 3, that is Key_D. The text to insert travels as the event's string,
    // apart from the key code.
    const int key = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A + (c.toLower().unicode() - 'a');
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// GUI-thread CPU of each of the line's keystrokes, in milliseconds: the key, the event loop turn
// it causes and a paint of the field, as a window shows each one.
std::vector<double> typeLine(QWidget* target, QWidget* paintTarget)
{
    std::vector<double> costs;
    costs.reserve(kLineLength);
    for (int i = 0; i < kLineLength; ++i) {
        // The reading is taken anew for every key, so a cost that grows with the line shows up
        // between the first and the last entries.
        const double before = lineThreadCpuMs();
        typeCharacter(target, lineCharacter(i));
        QApplication::processEvents();
        paintTarget->repaint();
        costs.push_back(lineThreadCpuMs() - before);
    }
    return costs;
}

// A room joined as the server answers, with a few members, and its edit box controller.
class TypingRoom
{
public:
    TypingRoom()
        : core_(coreServices())
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kLineOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kLineOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QStringLiteral("token"); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        session = QSharedPointer<core::rooms::Session>::create(
            QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromTableId(5)), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        // The order follows a real join: the request, then the room data, then the member list.
        // The controller comes last and so starts on a room that is already joined.
        session->join();
        brevont::domain::RoomJoinData data;
        data.roomId = brevont::domain::RoomId::fromTableId(5);
        // The session was created with table id 5 only. The group id is added here because the
        // member list below names its room by group id 77 alone, so the two numbers have to agree.
        data.roomId.setGroupId(77);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        session->onJoined(data);
        brevont::domain::MemberListData list;
        list.roomId = brevont::domain::RoomId::fromGroupId(77);
        list.listCompleted = true;
        for (int uid : { kLineOwnUid, 1, 2, 3 }) {
            brevont::domain::MemberData m;
            m.uid = uid;
            m.nickname = QStringLiteral("member%1").arg(uid);
            list.members << m;
        }
        session->onMemberListReceived(list);
        controller = std::make_unique<ui::rooms::RoomEditMessageWidgetController>(
            session, ui::rooms::RoomEditMessageWidgetController::Environment(), nullptr);
    }

    ~TypingRoom()
    {
        // Controller and session go first, while the core and the settings still exist. The call
        // after them carries out pending deleteLater() requests, which otherwise wait for an event
        // loop and could run after those members are gone.
        controller.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    core::Core::Services coreServices()
    {
        core::Core::Services s;
        // Only the address is handed over, so settings has to outlive core_. It is declared before
        // core_ and is therefore destroyed after it.
        s.applicationSettingsRepository = &settings;
        return s;
    }

    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>();
    testsupport::NullSettingsRepository settings;
    testsupport::PublishedCore core_;
    QSharedPointer<core::rooms::Session> session;
    std::unique_ptr<ui::rooms::RoomEditMessageWidgetController> controller;
};

struct LineFigures
{
    double totalMs = 0;
    double firstKeysMs = 0; // mean of the first 200 keys
    double lastKeysMs = 0; // mean of the last 200 keys
    TypingField field;
};

// Adding costs[i] / 200 builds the mean directly: 200 keys of 2 ms each add 0.01 and end at 2. At
// least 200 costs are required, as the subtraction below is unsigned. With 2,000 the two means
// cover indices 0 to 199 and 1800 to 1999.
LineFigures lineFigures(const std::vector<double>& costs)
{
    LineFigures f;
    const int tail = 200;
    for (size_t i = 0; i < costs.size(); ++i) {
        f.totalMs += costs[i];
        if (i < size_t(tail))
            f.firstKeysMs += costs[i] / tail;
        if (i >= costs.size() - tail)
            f.lastKeysMs += costs[i] / tail;
    }
    return f;
}

LineFigures editBoxLine()
{
    TypingRoom room;
    QWidget window;
    window.resize(600, 300);
    // The box comes from the controller instead of being created here, so each key also sets off
    // the controller's own work, unlike in editBoxKeystroke().
    ui::rooms::RoomEditMessageWidget* box = room.controller->widget();
    box->setParent(&window);
    box->setGeometry(0, 180, 600, 120);
    window.show();
    auto* field = static_cast<QTextEdit*>(box->editField());
    field->setFocus();
    QApplication::processEvents();
    LineFigures f = lineFigures(typeLine(field, field->viewport()));
    // Copied while the window is still alive, for plainLine() to lay out its text in the same
    // width and font.
    f.field = { field->width(), field->font() };
    // Shows whether keys were lost or text was added, in which case the two edits did not do the
    // same work. It only prints a message; the figures are returned all the same.
    if (box->plainText().size() != kLineLength)
        std::fprintf(stderr, "the edit box holds %d characters, not %d\n", int(box->plainText().size()),
            kLineLength);
    return f;
}

// The edit starts empty, so the cursor needs no move to the end as it does in plainKeystroke().
LineFigures plainLine(const TypingField& field)
{
    QWidget window;
    window.resize(600, 300);
    auto* edit = new QTextEdit(&window);
    edit->setGeometry(0, 180, field.width, 120);
    edit->setFont(field.font);
    window.show();
    edit->setFocus();
    QApplication::processEvents();
    LineFigures f = lineFigures(typeLine(edit, edit->viewport()));
    f.field = field;
    return f;
}

void BM_EditBoxTypesALongLine(benchmark::State& state)
{
    LineFigures f;
    for (auto _ : state) {
        f = editBoxLine();
        // The total is in milliseconds and the library expects seconds: 500 ms is passed as 0.5.
        // Building the room and the window is not part of it.
        state.SetIterationTime(f.totalMs / 1e3);
    }
    state.counters["first_keys_ms"] = f.firstKeysMs;
    state.counters["last_keys_ms"] = f.lastKeysMs;
}
BENCHMARK(BM_EditBoxTypesALongLine)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BaselinePlainTextEditTypesALongLine(benchmark::State& state)
{
    // Taken from a box without a controller, once for all iterations. printLineRatio() instead
    // uses the field of the box it has just measured.
    static const TypingField field = editBoxField();
    LineFigures f;
    for (auto _ : state) {
        f = plainLine(field);
        state.SetIterationTime(f.totalMs / 1e3);
    }
    state.counters["first_keys_ms"] = f.firstKeysMs;
    state.counters["last_keys_ms"] = f.lastKeysMs;
}
BENCHMARK(BM_BaselinePlainTextEditTypesALongLine)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void printLineRatio()
{
    std::vector<double> box, plain;
    LineFigures lastBox, lastPlain;
    for (int run = 0; run < 3; ++run) {
        // The box has to run first, since the plain edit takes its width and font from that
        // result.
        lastBox = editBoxLine();
        lastPlain = plainLine(lastBox.field);
        box.push_back(lastBox.totalMs);
        plain.push_back(lastPlain.totalMs);
    }
    const double b = typingMedian(box), p = typingMedian(plain);
    // The totals and the ratio are medians of three runs, while the per-key figures for the first
    // and last 200 keys come from the last run alone, so they need not add up with the totals.
    std::printf("long line, %d characters typed one by one: edit box %.0f ms CPU (first 200 keys %.2f ms/key, "
                "last 200 %.2f ms/key); plain QTextEdit %.0f ms (%.2f, %.2f); ratio %.2f (target <= 2)\n",
        kLineLength, b, lastBox.firstKeysMs, lastBox.lastKeysMs, p, lastPlain.firstKeysMs, lastPlain.lastKeysMs,
        b / p);
}

} // namespace

int main(int argc, char** argv)
{
    return widgetbench::runGuiBenchmarks(argc, argv, [] {
        printTypingRatio();
        printLineRatio();
    });
}
