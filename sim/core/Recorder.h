#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace sim {

// What a client sent, as the simulated service understood it.
struct RecordedRequest
{
    int connection = 0; // relay connection id (0 for HTTP)
    int channel = 0; // relay channel (0 chat, 1 audio, 2 video, 3 QoS); -1 for HTTP
    int type = 0; // request type; 0 when it could not be read
    QString name; // message class, or "METHOD /path" for HTTP
    QString summary;
    // When it was recorded, in ms of a steady clock (set by the recorder): for tests of timing.
    qint64 atMs = 0;
    // HTTP only, as received: the target before decoding, the headers ("Name: value", in the
    // server's order), and the body (empty for multipart ones, which their routes read).
    QString target;
    QStringList headers;
    QByteArray body;
};

enum class ViolationKind {
    MalformedFrame, // relay framing broken: the connection is closed
    MalformedMessage, // payload is not a request at all (no readable type)
    UnknownRequestType, // type the schema does not declare
    MissingRequiredField, // the client sent an uninitialized request
    BeforeStartup, // chat request before CliStartupData on that connection
    AfterDone, // anything after the session was closed
    BadStartupData, // CliStartupData without a device uuid or bootstrap endpoints
    UnknownMediaEndpoint, // a media server address the chat service never handed out
    BadHttpRequest, // an HTTP request without the key or the parts its route needs
    BadCredentials, // a REST request with a token the service never issued for it
    BadRestRequest, // a REST request without the headers its form needs
    BadRoomRequest, // a room request that addresses nobody, or someone who is not in the room
    BadContactRequest, // a contact request about nobody, oneself, or someone not among the user's contacts
    NotRoomAdmin, // an admin request from a session the room did not take in as an admin
    ComplaintWithoutBounce, // a bounce reason for someone the session did not just bounce
    PresenterMicOutOfStep, // "Set as Presenter" without its microphone grant about a second later
    AfterRoomLeft, // a request about a room the session has left
    BadVideoRequest, // a camera request with the wrong parameters, or an engine command out of turn
    QosContract, // a QoS engine message out of its contract (a second crash handler)
    CacheDataContract, // a cache read answered for a key never written, or with other data
    LoopbackLeftRunning, // an audio engine went away with its microphone test still on
};

const char* violationKindName(ViolationKind kind);

struct Violation
{
    ViolationKind kind = ViolationKind::MalformedMessage;
    int connection = 0;
    int type = 0;
    QString detail;
};

class RecorderPrivate;

// Every request and every contract violation. Thread-safe: the relay thread, the HTTP
// threads and the test thread all use it.
class Recorder
{
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void record(const RecordedRequest& request);
    void addViolation(const Violation& violation);

    QVector<RecordedRequest> requests() const;
    QVector<Violation> violations() const;
    int requestCount(int type) const;
    // Blocks the calling thread until `count` requests of `type` were recorded in total,
    // or `timeoutMs` passed. Never call it on the thread that serves the relay.
    bool waitForRequest(int type, int timeoutMs, int count = 1) const;
    // Blocks until `count` HTTP requests were recorded (they are recorded once answered).
    bool waitForHttpRequests(int count, int timeoutMs) const;
    // Same for violations (any kind).
    bool waitForViolations(int count, int timeoutMs) const;
    void clear();
    // Returns the violations and forgets them (a test that provoked them on purpose).
    QVector<Violation> takeViolations();

    // One line per violation, for test failure messages and the console.
    QString violationsText() const;

private:
    std::unique_ptr<RecorderPrivate> d;
};

} // namespace sim
