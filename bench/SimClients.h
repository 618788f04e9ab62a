#pragma once

// The real client against the simulated service under an Xvfb of its own, for the benchmarks that
// drive it: the X server (windows by process, pings, a window manager's least), the service's
// control route, a client's own settings home, signing in and joining the Lounge.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace simclients {

constexpr int kLoungeTable = 5001;

inline int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

class XServer
{
public:
    explicit XServer(const QString& screen = QStringLiteral("1920x1080x24"))
    {
        const int wanted = qEnvironmentVariableIntValue("BREVONT_RUN_DISPLAY");
        for (int n = wanted > 0 ? wanted : 140; n < 200 && !display_; ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            name_ = QStringLiteral(":%1").arg(n);
            server_.start(QStringLiteral("Xvfb"),
                { name_, QStringLiteral("-screen"), QStringLiteral("0"), screen,
                    QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp") });
            for (int i = 0; i < 50 && !display_; ++i) {
                QThread::msleep(100);
                display_ = XOpenDisplay(name_.toLatin1().constData());
            }
            // Another bench starting at the same time may have taken the number first: its server
            // holds the lock, ours has gone, and the display opened is that one's.
            if (display_ && !holdsLock(n)) {
                XCloseDisplay(display_);
                display_ = nullptr;
            }
            if (!display_) {
                server_.kill();
                server_.waitForFinished(3000);
            }
        }
        if (display_) {
            XSetErrorHandler(ignoreXError);
            XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
            protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
            ping_ = XInternAtom(display_, "_NET_WM_PING", False);
            wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        }
    }
    ~XServer()
    {
        if (display_)
            XCloseDisplay(display_);
        server_.terminate();
        server_.waitForFinished(3000);
    }

    Display* display() const { return display_; }
    QString name() const { return name_; }

    // Milliseconds until a window titled `title` maps, measured from `clock`'s start; nothing once
    // `timeoutMs` have gone.
    std::optional<qint64> waitForMap(const QByteArray& title, const QElapsedTimer& clock, int timeoutMs)
    {
        while (clock.elapsed() < timeoutMs) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != MapNotify)
                    continue;
                char* name = nullptr;
                const bool named = XFetchName(display_, event.xmap.window, &name) && name;
                const bool wanted = named && QByteArray(name) == title;
                if (name)
                    XFree(name);
                if (wanted)
                    return clock.elapsed();
            }
            QThread::msleep(2);
        }
        return std::nullopt;
    }

    // A mapped top-level window of the process, 0 when it has none.
    Window windowOf(qint64 pid)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            return 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display_, children[i], &attributes)
                || attributes.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display_, children[i], wmPid_, 0, 1, False, XA_CARDINAL, &type, &format,
                    &items, &after, &data)
                    == Success
                && data) {
                if (items == 1 && qint64(*reinterpret_cast<unsigned long*>(data)) == pid)
                    found = children[i];
                XFree(data);
            }
        }
        if (children)
            XFree(children);
        return found;
    }

    // The windows answer a ping to the root with the redirect mask only; that makes this program
    // the window manager, which then maps and places what asks for it.
    void watchPings()
    {
        XSelectInput(
            display_, DefaultRootWindow(display_), SubstructureNotifyMask | SubstructureRedirectMask);
    }

    void ping(Window window, long serial)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping_);
        event.xclient.data.l[1] = serial;
        event.xclient.data.l[2] = long(window);
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

    // Calls `pong(window, serial)` for every answer waiting.
    template <typename Pong> void drain(Pong pong)
    {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapRequest) {
                XMapWindow(display_, event.xmaprequest.window);
            } else if (event.type == ConfigureRequest) {
                const XConfigureRequestEvent& request = event.xconfigurerequest;
                XWindowChanges changes {};
                changes.x = request.x;
                changes.y = request.y;
                changes.width = request.width;
                changes.height = request.height;
                changes.border_width = request.border_width;
                changes.sibling = request.above;
                changes.stack_mode = request.detail;
                XConfigureWindow(display_, request.window, request.value_mask, &changes);
            }
            if (event.type == ClientMessage && event.xclient.message_type == protocols_
                && Atom(event.xclient.data.l[0]) == ping_)
                pong(Window(event.xclient.data.l[2]), event.xclient.data.l[1]);
        }
    }

private:
    bool holdsLock(int n) const
    {
        QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
        return lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed().toLongLong() == server_.processId();
    }

    QProcess server_;
    QString name_;
    Display* display_ = nullptr;
    Atom protocols_ = 0;
    Atom ping_ = 0;
    Atom wmPid_ = 0;
};

// utime + stime of one process, in clock ticks.
inline qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
}

struct Memory
{
    double pss = 0;
    // Private_Clean + Private_Dirty: the pages no other process maps.
    double own = 0;
    // The PSS of the process's anonymous pages (heap, stacks): not moved by other programs mapping
    // the same libraries, which move PSS by megabytes between two readings.
    double anon = 0;
    // Anonymous pages (heap, stacks, copied library data): the private memory no other process
    // moves. The rest of `own` is library and program pages no other process maps at that moment,
    // which turn shared when another client maps them (tens of MiB between two readings), and the
    // pages of a file written a moment ago that the system has not stored yet.
    double anonymous = 0;
};

inline Memory memoryOf(qint64 pid)
{
    Memory m;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        const double mib = line.mid(colon + 1).trimmed().split(' ').value(0).toLongLong() / 1024.0;
        if (line.startsWith("Pss:"))
            m.pss = mib;
        else if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            m.own += mib;
        else if (line.startsWith("Pss_Anon:"))
            m.anon = mib;
        else if (line.startsWith("Anonymous:"))
            m.anonymous = mib;
    }
    return m;
}

class Service
{
public:
    explicit Service(QString base)
        : base_(std::move(base))
    {
    }

    // Waits for the answer; the set-up needs them in order.
    QString post(const QString& path, const QByteArray& body = QByteArray())
    {
        QNetworkReply* reply = network_.post(request(path), body);
        QEventLoop wait;
        QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        wait.exec();
        const QString answer = QString::fromUtf8(reply->readAll()).trimmed();
        reply->deleteLater();
        return answer;
    }

    // Does not wait: the load keeps its beat.
    void send(const QString& path, const QByteArray& body = QByteArray())
    {
        QNetworkReply* reply = network_.post(request(path), body);
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

private:
    QNetworkRequest request(const QString& path) const
    {
        QNetworkRequest request(QUrl(base_ + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        return request;
    }

    QString base_;
    QNetworkAccessManager network_;
};

struct Client
{
    QTemporaryDir home;
    QProcessEnvironment env;
    QProcess process;
};

// `env` with its settings, data, cache and runtime folders in `home`: a first run after installation.
inline QProcessEnvironment withHome(const QTemporaryDir& home, QProcessEnvironment env)
{
    for (const char* folder : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        env.insert(QLatin1String(folder), home.filePath(QLatin1String(folder)));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    return env;
}

inline void prepareHome(Client& client, const QProcessEnvironment& base)
{
    client.env = withHome(client.home, base);
}

// Runs a second instance with a link (it hands the link to the running one and ends).
inline void handOver(const Client& client, const QString& program, const QString& link)
{
    QProcess second;
    second.setProcessEnvironment(client.env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.setStandardOutputFile(QProcess::nullDevice());
    second.start(program, { QStringLiteral("-url=") + link });
    second.waitForFinished(60000);
}

// Signs `nickname` in on a fresh client and joins the Lounge; false when a step did not come.
inline bool startInLounge(Client& client, const QString& program, const QStringList& wrap, Service& service,
    const QString& nickname, XServer& x, int scale)
{
    // The service's one-time-login page signs the first run in as `nickname`.
    service.post(QStringLiteral("/sim/control/kv-otl"), nickname.toUtf8());
    client.process.setProcessEnvironment(client.env);
    client.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.process.setStandardOutputFile(QProcess::nullDevice());
    if (wrap.isEmpty())
        client.process.start(program, QStringList());
    else
        client.process.start(wrap.first(), wrap.mid(1) + QStringList { program });
    QElapsedTimer clock;
    clock.start();
    // Under a wrapper the program's own pid is the wrapper's (valgrind execs in place).
    while (!x.windowOf(client.process.processId()) && clock.elapsed() < 30000 * scale)
        QThread::msleep(50);
    if (!x.windowOf(client.process.processId()))
        return false;
    QThread::msleep(6000 * scale);
    handOver(client, program, QStringLiteral("brevont://group/%1").arg(kLoungeTable));
    QThread::msleep(5000 * scale);
    return true;
}

// The client and the simulated service built next to the running benchmark; false, having said
// so, when either is missing.
inline bool clientAndServiceNextToThis(const char* bench, QString* client, QString* simulator)
{
    const QString dir = QCoreApplication::applicationDirPath();
    *client = dir + QStringLiteral("/brevont");
    *simulator = dir + QStringLiteral("/brevont-sim");
    if (QFileInfo::exists(*client) && QFileInfo::exists(*simulator))
        return true;
    std::printf("%s: build brevont and brevont-sim next to this program first\n", bench);
    return false;
}

// The simulated service on free ports (another one may hold the usual ones), its first run's
// one-time login signing `nickname` in (none when empty), and the environment its clients run with.
struct SimulatedService
{
    ~SimulatedService()
    {
        process.terminate();
        process.waitForFinished(5000);
    }

    bool start(const QString& simulator, const QString& nickname)
    {
        const QString config = home.filePath(QStringLiteral("local-config.brevontkv"));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        QStringList arguments { QStringLiteral("--http-port"), QStringLiteral("0"), QStringLiteral("--relay-port"),
            QStringLiteral("0"), QStringLiteral("--write-config"), config };
        if (!nickname.isEmpty())
            arguments << QStringLiteral("--kv-otl") << nickname;
        process.start(simulator, arguments);
        const QString envFile = config + QStringLiteral(".env");
        for (int i = 0; i < 100 && QFileInfo(envFile).size() == 0; ++i)
            QThread::msleep(100);
        environment = QProcessEnvironment::systemEnvironment();
        QFile envText(envFile);
        if (!envText.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : envText.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                environment.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        environment.insert(QStringLiteral("BREVONTKV_CONFIG_FILE_PATH"), config);
        environment.remove(QStringLiteral("QT_FONT_DPI"));
        // Pages the client opens "in the browser" are visited by the service: the first-run sign-in.
        if (!nickname.isEmpty())
            environment.insert(QStringLiteral("BREVONT_SIM_BROWSER"), QStringLiteral("1"));
        QFile configFile(config);
        if (!configFile.open(QIODevice::ReadOnly))
            return false;
        service = std::make_unique<Service>(QJsonDocument::fromJson(configFile.readAll())
                                                .object()
                                                .value(QStringLiteral("bootstrap"))
                                                .toObject()
                                                .value(QStringLiteral("backend_app_url"))
                                                .toString());
        return true;
    }

    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment;
    std::unique_ptr<Service> service;
};

} // namespace simclients
