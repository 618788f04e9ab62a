#pragma once

// The program's own URL schemes inside the web engine: one object per scheme and profile turns
// each request of a page into a call of the program's scheme handler and answers the engine from
// its reply. Part of the engine module only.

#include "core/network/SchemeHandlers.h"

#include <QByteArray>
#include <QVector>
#include <QWebEngineUrlSchemeHandler>

#include <memory>

class QWebEngineProfile;

namespace core::network::schemes {

using SchemeHandlerFunction = handler::ResultReply* (*)(const QString& url, QObject* context);

class SchemeQtPrivate;

// What the three scheme objects share: requests still waiting are answered only while the engine
// keeps their job.
class SchemeQt : public QWebEngineUrlSchemeHandler
{
public:
    SchemeQt(SchemeHandlerFunction handle, QObject* parent);
    ~SchemeQt() override;

    void requestStarted(QWebEngineUrlRequestJob* job) override;
    // Jobs asked for and not yet destroyed by the engine.
    int pendingJobCount() const;

private:
    std::unique_ptr<SchemeQtPrivate> d;
};

// "achievements"
class AchievementSchemeQt : public SchemeQt
{
public:
    AchievementSchemeQt(SchemeHandlerFunction handle, QObject* parent);
};

// "gifts"
class GiftIdSchemeQt : public SchemeQt
{
public:
    GiftIdSchemeQt(SchemeHandlerFunction handle, QObject* parent);
};

// "resources"
class ResourceSchemeQt : public SchemeQt
{
public:
    ResourceSchemeQt(SchemeHandlerFunction handle, QObject* parent);
};

struct SchemeQtHandler
{
    QByteArray scheme;
    SchemeHandlerFunction handle = nullptr;
};

// Registers the names with the engine's URL parser; before any profile exists, or it is too late.
void registerWebUrlSchemes(const QVector<SchemeQtHandler>& handlers);
// One scheme object per handler, children of the profile, installed on it in list order: the
// first for "achievements", then "gifts", then "resources".
void installUrlSchemeHandlers(QWebEngineProfile* profile, const QVector<SchemeQtHandler>& handlers);

} // namespace core::network::schemes
