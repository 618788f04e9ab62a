#pragma once

#include "core/router/Router.h"

// What the program reads of the merged configuration: the whole, the service's hosts, numbers,
// lists and the URLs built from placeholders.
inline void readRouterConfiguration(const core::Router& router)
{
    (void)router.resultConfiguration();
    (void)router.configurationSnapshot();
    (void)router.serviceBaseUrl();
    (void)router.qosConfig();
    (void)router.videoDevicesBlacklist();
    (void)router.livesearchUrl();
    (void)router.roomHistoryUrl();
    (void)router.reportRoomUrl();
    (void)router.propsRewardsUrl();
    (void)router.jsonFileVersions();
    (void)router.aupFeedUrl();
    (void)router.stickersJsonUrl();
    (void)router.imageUploadPublicKey();
    (void)router.maxPasswordLength();
    (void)router.aupCheckIntervalMinutes();
    (void)router.idleMonitorTimeoutInSeconds();
    (void)router.websvcUrl();
    (void)router.achievementsJsonUrl();
    (void)router.delayBetweenRoomJoinsMs();
    (void)router.roomChatlogMaxMessagesCount();
    (void)router.qtLogFile();
}
