#pragma once

// Shared by the ad view memory programs: the summed proportional set size of a process and its
// descendants (the web engine's helper processes), and the page both programs load.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <algorithm>
#include <vector>

namespace admemory {

inline std::vector<qint64> processTree(qint64 root)
{
    std::vector<qint64> tree { root };
    bool grew = true;
    const QStringList all = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    while (grew) {
        grew = false;
        for (const QString& entry : all) {
            bool numeric = false;
            const qint64 pid = entry.toLongLong(&numeric);
            if (!numeric || std::find(tree.begin(), tree.end(), pid) != tree.end())
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1
                && std::find(tree.begin(), tree.end(), fields[1].toLongLong()) != tree.end()) {
                tree.push_back(pid);
                grew = true;
            }
        }
    }
    return tree;
}

// The memory of a process tree in MiB, summed from each process's smaps_rollup: proportional set
// size, resident set size, and the pages no other process maps (Private_Clean + Private_Dirty).
struct TreeMemory
{
    double pss = 0;
    double rss = 0;
    double privateMiB = 0;
};

inline TreeMemory treeMemory(qint64 root)
{
    qint64 pss = 0, rss = 0, priv = 0;
    const auto kib = [](const QByteArray& line, int at) { return line.mid(at).trimmed().split(' ').value(0).toLongLong(); };
    for (qint64 pid : processTree(root)) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                pss += kib(line, 4);
            else if (line.startsWith("Rss:"))
                rss += kib(line, 4);
            else if (line.startsWith("Private_Clean:"))
                priv += kib(line, 14);
            else if (line.startsWith("Private_Dirty:"))
                priv += kib(line, 14);
        }
    }
    return { pss / 1024.0, rss / 1024.0, priv / 1024.0 };
}

inline double treePssMiB(qint64 root)
{
    return treeMemory(root).pss;
}

inline bool selfMapsWebEngine()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5WebEngine");
}

// Lets the program run its events for a while, so that memory settles.
inline void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// Waits (running events) until done() or the time is up.
template <typename Done> bool waitFor(Done done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return done();
}

// The same small ad page for both programs, with no network behind it.
inline QString adPageUrl()
{
    return QStringLiteral(
        "data:text/html,<html><body style='margin:0;background:%23fff3e0;font:12px sans-serif'>"
        "<a href='https://ads.test/x'>An advertiser's page</a></body></html>");
}

constexpr int settleMs = 3000;
constexpr int loadWaitMs = 30000;

} // namespace admemory
