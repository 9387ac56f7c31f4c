/*
 * Installs remote configuration, analytics, attribution and consent into the given Services,
 * taking each setting from the options or else from the build or the system.
 */
#include "app/OnlineServices.h"

#include <BuildSettings.h>

#include <memory>

#include "platform/services/Services.h"
#include "platform/system/ConsentRegion.h"
#include "platform/system/EventQueue.h"
#include "platform/system/EventRecorder.h"
#include "platform/system/HttpRemoteConfig.h"
#include "platform/system/LocaleConsent.h"
#include "platform/system/QueuedAnalytics.h"
#include "platform/system/QueuedAttribution.h"

namespace hueleaf {

// value_or falls back only when an option was not given at all: one given as an empty text still
// replaces the build's value.
void OnlineServices::Install(Services& services, const AppOptions& options, const std::filesystem::path& dataFolder) {
    services.Install(std::make_unique<HttpRemoteConfig>(options.RemoteConfigUrl.value_or(build::kRemoteConfigUrl),
                                                        dataFolder / HttpRemoteConfig::kCacheFileName));
    // One recorder is shared by analytics and attribution, so both write to the same queue file
    // instead of each opening its own.
    auto recorder = std::make_shared<EventRecorder>(EventQueue::FileIn(dataFolder),
                                                    options.AnalyticsUrl.value_or(build::kAnalyticsUrl),
                                                    options.AnalyticsKey.value_or(build::kAnalyticsKey), build::kVersion);
    services.Install(std::make_unique<QueuedAnalytics>(recorder));
    services.Install(std::make_unique<QueuedAttribution>(recorder));
    // FromSystem() is evaluated even when the options name a region, because value_or's argument
    // is computed first; its result is then dropped.
    services.Install(std::make_unique<LocaleConsent>(options.ConsentRegion.value_or(ConsentRegion::FromSystem()),
                                                     services.Store()));
}

}  // namespace hueleaf
