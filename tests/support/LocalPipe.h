#pragma once

// A named pipe in a folder of its own that tells whether anyone opened it to read: markup from
// others that names it must never make the program open it (a pipe or a device there would hold
// the reader). A reader that does open it finds an empty file and goes on.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class LocalPipe
{
public:
    LocalPipe()
        : path_(QFile::encodeName(dir_.filePath(QStringLiteral("sheet.css"))))
    {
        made_ = dir_.isValid() && ::mkfifo(path_.constData(), 0600) == 0;
        if (!made_)
            return;
        // Opening for writing without waiting succeeds only while someone opens the pipe to read;
        // closing it again lets that reader go on. Every later reader is let go the same way.
        watcher_ = std::thread([this] {
            while (!stopped_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::yield();
            }
        });
    }
    ~LocalPipe() { stop(); }
    LocalPipe(const LocalPipe&) = delete;
    LocalPipe& operator=(const LocalPipe&) = delete;

    bool isValid() const { return made_; }
    QString url() const { return QUrl::fromLocalFile(QFile::decodeName(path_)).toString(); }

    // Whether anyone opened the pipe to read up to now; stops watching.
    bool openedForReading()
    {
        stop();
        return opened_;
    }

private:
    void stop()
    {
        stopped_ = true;
        if (watcher_.joinable())
            watcher_.join();
    }

    QTemporaryDir dir_;
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stopped_ { false };
    std::atomic<bool> opened_ { false };
    std::thread watcher_;
};

// Markup of a cast whose head links a style sheet at `url`, with the words "a".
inline QString castBodyLinkingStyleSheet(const QString& url)
{
    return QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
                          "<body><p>a</p></body></html>")
        .arg(url);
}

} // namespace testsupport
