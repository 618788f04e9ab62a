#pragma once

#include <httplib.h>

#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// A real HTTP server on loopback for the duration of one test. Register routes on server()
// before start(). Handlers that must stall call waitUntilReleased(); the destructor releases
// them before stopping, so teardown never hangs.
class LocalHttpServer
{
public:
    LocalHttpServer()
        : m_server(std::make_unique<httplib::Server>())
    {
        m_server->set_keep_alive_max_count(1);
    }

    // HTTPS with the given certificate and key files.
    LocalHttpServer(const std::string& certPath, const std::string& keyPath)
        : m_server(std::make_unique<httplib::SSLServer>(certPath.c_str(), keyPath.c_str()))
        , m_scheme(QStringLiteral("https"))
    {
        m_server->set_keep_alive_max_count(1);
    }

    ~LocalHttpServer()
    {
        release();
        m_server->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    httplib::Server& server() { return *m_server; }

    bool start()
    {
        if (!m_server->is_valid())
            return false;
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            return false;
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // A stop() before the accept loop runs is lost and the destructor's join would hang:
        // wait until the loop is running.
        for (int i = 0; i < 10000 && !m_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_server->is_running();
    }

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_scheme).arg(m_port).arg(path));
    }

    // Blocks a handler thread until release() or the limit, whichever comes first.
    void waitUntilReleased(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait_for(lock, limit, [this] { return m_released; });
    }

    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_cv.notify_all();
    }

    // Pauses a content provider without holding up teardown.
    bool pause(std::chrono::milliseconds interval)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_cv.wait_for(lock, interval, [this] { return m_released; });
    }

private:
    std::unique_ptr<httplib::Server> m_server;
    QString m_scheme = QStringLiteral("http");
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_released = false;
};
