/*
 * Keeps two lists, requests and contract violations, each in the order its entries were added.
 * Writers append under one mutex and then signal a condition variable that both lists share; the
 * wait methods sleep on it and test their own count again after a signal, so an addition to either
 * list wakes them. Readers get copies, never a reference into the lists. Counts run from the last
 * clear() or, for violations, from the last takeViolations() if that came later.
 */
#include "sim/core/Recorder.h"
#include "sim/core/Recorder_p.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace sim {

const char* violationKindName(ViolationKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // without a text. The return after the switch covers a value outside the enum.
    switch (kind) {
    case ViolationKind::MalformedFrame:
        return "malformed frame";
    case ViolationKind::MalformedMessage:
        return "malformed message";
    case ViolationKind::UnknownRequestType:
        return "unknown request type";
    case ViolationKind::MissingRequiredField:
        return "missing required field";
    case ViolationKind::BeforeStartup:
        return "request before start-up";
    case ViolationKind::AfterDone:
        return "request after done";
    case ViolationKind::UnknownMediaEndpoint:
        return "unknown media endpoint";
    case ViolationKind::BadStartupData:
        return "incomplete start-up data";
    case ViolationKind::BadRoomRequest:
        return "bad room request";
    case ViolationKind::BadContactRequest:
        return "bad contact request";
    case ViolationKind::NotRoomAdmin:
        return "admin request from a non-admin";
    case ViolationKind::ComplaintWithoutBounce:
        return "complaint without bounce";
    case ViolationKind::PresenterMicOutOfStep:
        return "presenter's microphone out of step";
    case ViolationKind::AfterRoomLeft:
        return "request after leaving the room";
    case ViolationKind::BadVideoRequest:
        return "bad video request";
    case ViolationKind::QosContract:
        return "QoS message out of contract";
    case ViolationKind::CacheDataContract:
        return "cache confirmation out of contract";
    case ViolationKind::LoopbackLeftRunning:
        return "microphone test left running";
    case ViolationKind::BadHttpRequest:
        return "bad HTTP request";
    case ViolationKind::BadCredentials:
        return "wrong credentials";
    case ViolationKind::BadRestRequest:
        return "malformed REST request";
    }
    return "violation";
}

Recorder::Recorder()
    : d(std::make_unique<RecorderPrivate>())
{
}
Recorder::~Recorder() = default;

void Recorder::record(const RecordedRequest& request)
{
    // The time is read before the lock is taken, so entries from two threads can stand in the list
    // in a slightly different order than their stamps.
    RecordedRequest stamped = request;
    stamped.atMs = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                       .count();
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->requests.push_back(stamped);
    }
    // Wakes all waiters, since each may wait for a different condition, and does so after the
    // unlock so that they can take the mutex at once.
    d->changed.notify_all();
}

void Recorder::addViolation(const Violation& violation)
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->violations.push_back(violation);
    }
    d->changed.notify_all();
}

QVector<RecordedRequest> Recorder::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}

QVector<Violation> Recorder::violations() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->violations;
}

// The caller must hold the mutex. HTTP entries (negative channel) never count, but the other
// channels are not told apart: a chat request of type 1 and a QoS message of type 1 give 2.
static int countOf(const QVector<RecordedRequest>& requests, int type)
{
    int n = 0;
    for (const RecordedRequest& r : requests) {
        if (r.type == type && r.channel >= 0)
            ++n;
    }
    return n;
}

int Recorder::requestCount(int type) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return countOf(d->requests, type);
}

bool Recorder::waitForRequest(int type, int timeoutMs, int count) const
{
    // The condition is tested before sleeping, so a count already reached returns true at once;
    // after a timeout the result is that of a last test. The mutex is free while the thread
    // sleeps.
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [&] { return countOf(d->requests, type) >= count; });
}

bool Recorder::waitForHttpRequests(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::count_if(d->requests.begin(), d->requests.end(), [](const RecordedRequest& r) {
            return r.channel < 0;
        }) >= count;
    });
}

bool Recorder::waitForViolations(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [&] { return d->violations.size() >= count; });
}

void Recorder::clear()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->requests.clear();
    d->violations.clear();
}

QVector<Violation> Recorder::takeViolations()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Swapping under the lock means a violation added meanwhile lands either in this result or in
    // the next one, never in both or in neither.
    QVector<Violation> out;
    out.swap(d->violations);
    return out;
}

QString Recorder::violationsText() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    QString text;
    for (const Violation& v : d->violations) {
        // The detail goes in last: a "%1" inside it would otherwise be taken for a placeholder by
        // the next arg().
        text += QStringLiteral("[%1] connection %2 type %3: %4\n")
                    .arg(QString::fromLatin1(violationKindName(v.kind)))
                    .arg(v.connection)
                    .arg(v.type)
                    .arg(v.detail);
    }
    return text;
}

} // namespace sim
