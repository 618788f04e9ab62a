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
        : server_(std::make_unique<httplib::Server>())
    {
        server_->set_keep_alive_max_count(1);
    }

    // HTTPS with the given certificate and key files.
    LocalHttpServer(const std::string& certPath, const std::string& keyPath)
        : server_(std::make_unique<httplib::SSLServer>(certPath.c_str(), keyPath.c_str()))
        , scheme_(QStringLiteral("https"))
    {
        server_->set_keep_alive_max_count(1);
    }

    ~LocalHttpServer()
    {
        release();
        server_->stop();
        if (thread_.joinable())
            thread_.join();
    }

    httplib::Server& server() { return *server_; }

    bool start()
    {
        if (!server_->is_valid())
            return false;
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop() before the accept loop runs is lost and the destructor's join would hang:
        // wait until the loop is running.
        for (int i = 0; i < 10000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server_->is_running();
    }

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme_).arg(port_).arg(path));
    }

    // Blocks a handler thread until release() or the limit, whichever comes first.
    void waitUntilReleased(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, limit, [this] { return released_; });
    }

    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

    // Pauses a content provider without holding up teardown.
    bool pause(std::chrono::milliseconds interval)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return !cv_.wait_for(lock, interval, [this] { return released_; });
    }

private:
    std::unique_ptr<httplib::Server> server_;
    QString scheme_ = QStringLiteral("http");
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};
