/*
 * Holds all the parts of the running service and gives the public class its one way onto the relay
 * thread. Parts held by value live as long as this object, while those behind pointers can be
 * null, so code that uses them has to check. Calls into the chat side go through onRelayThread()
 * or askChat(), which wait for the result.
 */
#pragma once

#include "sim/core/SimService.h"

#include "sim/core/AdService.h"
#include "sim/core/AnalyticsCollector.h"
#include "sim/core/AttributionService.h"
#include "sim/core/AuthKitService.h"
#include "sim/core/ChatImageService.h"
#include "sim/core/PictureService.h"
#include "sim/core/ChatServer.h"
#include "sim/core/AssetKnobs.h"
#include "sim/core/CrownService.h"
#include "sim/core/HistoryService.h"
#include "sim/core/MediaServer.h"
#include "sim/core/OAuthRoutes.h"
#include "sim/core/PageService.h"
#include "sim/core/QosRecords.h"
#include "sim/core/Recorder.h"
#include "sim/core/RelayServer.h"
#include "sim/core/RestServer.h"
#include "sim/core/SignUpService.h"
#include "sim/core/SiteAssetService.h"
#include "sim/core/YoutubeSearchService.h"
#include "sim/core/WebServiceRoutes.h"
#include "sim/core/World.h"

#include <QObject>

#include <QThread>

#include <memory>
#include <utility>

namespace sim {

class SimServicePrivate
{
public:
    // Declared before the services built from it: members are made in this order and destroyed in
    // reverse, so `world` and `recorder` outlive everything that was handed them.
    World world;
    Recorder recorder;
    AuthKitService authKit { recorder };
    std::unique_ptr<OAuthRoutes> oauth;
    std::unique_ptr<RestServer> rest;
    // The room look-up by ids, as the controls set it.
    int roomsByIdsDelayMs = 0;
    bool roomsByIdsEmpty = false;
    std::unique_ptr<HistoryService> history;
    PageService pages { world };
    std::unique_ptr<SignUpService> signUp;
    std::unique_ptr<WebServiceRoutes> webServices;
    bool showKvOtlPage = false;
    std::unique_ptr<AdService> ads;
    CrownService crowns;
    AssetKnobs assetKnobs;
    AnalyticsCollector analytics { recorder };
    std::unique_ptr<AttributionService> attribution;
    QosRecords qos;
    ChatImageService chatImages;
    PictureService profilePictures;
    SiteAssetService siteAssets;
    YoutubeSearchService youtubeSearch;
    std::unique_ptr<QThread> thread;
    // Null means there is no relay thread to run on, and onRelayThread() then does nothing.
    QObject* context = nullptr; // lives on `thread`
    std::unique_ptr<ChatServer> chat;
    std::unique_ptr<MediaServer> media;
    std::unique_ptr<RelayServer> relay;
    quint16 relayPort = 0;
    quint16 httpPort = 0;
    bool running = false;

    // Runs `fn` on the relay thread and waits for it.
    template <typename Fn> void onRelayThread(Fn fn)
    {
        // `fn` is dropped without a sign, so callers set their result to a fallback value
        // beforehand.
        if (!context)
            return;
        // A blocking queued call to the thread one is already on would wait for itself forever, so
        // nested calls run directly.
        if (QThread::currentThread() == thread.get())
            fn();
        else
            QMetaObject::invokeMethod(context, fn, Qt::BlockingQueuedConnection);
    }

    // What `ask` tells of the chat server, asked on the relay thread; `otherwise` without one.
    template <typename T, typename Ask> T askChat(T otherwise, Ask ask)
    {
        // The fallback stays in place both when there is no chat server and when `ask` could not
        // be run at all.
        T result = std::move(otherwise);
        onRelayThread([&] {
            if (chat)
                result = ask(*chat);
        });
        return result;
    }

    void shutDown();
};

} // namespace sim
