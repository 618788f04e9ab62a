#pragma once

#include <QString>

#include <memory>

class SingleInstanceGuardPrivate;

// Tells a starting process whether another process of the same user already holds the key.
// A named shared-memory segment is the marker, a named system semaphore the lock around it.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString& key);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when this process now holds the marker: the segment, or where the segment cannot be
    // ours, the lock file in the user's runtime folder. False when another process holds either,
    // and when neither can be held.
    bool tryClaim();
    void release();

    // Lower-case hex SHA-1 of the UTF-8 bytes of key followed by those of suffix.
    static QString hashedKey(const QString& key, const QString& suffix);

private:
    std::unique_ptr<SingleInstanceGuardPrivate> d;
};
