#pragma once

#include "platform/authkit/Auth.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace brevont::platform::authkit {

// A kit for tests: completes on its own thread after `delayMs`, can fail, can never complete, and
// can start with a user kept from an earlier run.
class FakeAuth final : public Auth
{
public:
    struct Plan
    {
        int delayMs = 0;
        bool signInFails = false;
        bool tokenFails = false;
        bool neverComplete = false;
        QString errorMessage = QStringLiteral("kit refused");
        QByteArray token = "header.payload.sig";
        User signInUser { "kit-uid-1", "user@example.test", "Kit User" };
    };

    FakeAuth()
        : worker_([this] { run(); })
    {
    }
    ~FakeAuth() override { shutdown(); }

    void setPlan(const Plan& plan)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        plan_ = plan;
    }
    // A user the kit kept from an earlier run.
    void setUser(const User& user)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        user_ = user;
    }
    int signInCalls() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return signInCalls_;
    }
    Credential lastCredential() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastCredential_;
    }
    QByteArray lastCustomToken() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastCustomToken_;
    }

    User currentUser() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return user_;
    }
    void signInWithCredential(const Credential& credential, UserCompletion done) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            lastCredential_ = credential;
        }
        signIn(std::move(done));
    }
    void signInWithCustomToken(const QByteArray& token, UserCompletion done) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            lastCustomToken_ = token;
        }
        signIn(std::move(done));
    }
    void idToken(const User&, bool, TokenCompletion done) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Plan plan = plan_;
        schedule(plan, [done, plan] {
            done(plan.tokenFails ? Outcome<QByteArray> { false, plan.errorMessage, {} }
                                 : Outcome<QByteArray> { true, {}, plan.token });
        });
    }
    void signOut() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        user_ = User();
    }
    void shutdown() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        if (worker_.joinable())
            worker_.join();
    }

private:
    using Clock = std::chrono::steady_clock;

    void signIn(UserCompletion done)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++signInCalls_;
        const Plan plan = plan_;
        schedule(plan, [this, done, plan] {
            if (plan.signInFails)
                return done({ false, plan.errorMessage, {} });
            {
                std::lock_guard<std::mutex> lock(mutex_);
                user_ = plan.signInUser;
            }
            done({ true, {}, plan.signInUser });
        });
    }
    // Called with the mutex held.
    void schedule(const Plan& plan, std::function<void()> job)
    {
        if (plan.neverComplete || stopping_)
            return;
        jobs_.push_back({ Clock::now() + std::chrono::milliseconds(plan.delayMs), std::move(job) });
        wake_.notify_all();
    }
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (stopping_)
                return;
            if (jobs_.empty()) {
                wake_.wait(lock);
                continue;
            }
            auto next = jobs_.begin();
            for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
                if (it->first < next->first)
                    next = it;
            }
            if (Clock::now() < next->first) {
                wake_.wait_until(lock, next->first);
                continue;
            }
            auto job = std::move(next->second);
            jobs_.erase(next);
            lock.unlock();
            job();
            lock.lock();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<Clock::time_point, std::function<void()>>> jobs_;
    Plan plan_;
    User user_;
    Credential lastCredential_;
    QByteArray lastCustomToken_;
    int signInCalls_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace brevont::platform::authkit
