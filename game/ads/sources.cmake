# Advertising: the interstitial gate, banner and fallback, native ad cards, app-open ads, the
# main-thread queue and the remote pacing values.
list(APPEND HUELEAF_GAME_SOURCES
  ads/AdsHooks.cpp
  ads/AdsManager.cpp
  ads/AdsReporting.cpp
  ads/AppOpenAdManager.cpp
  ads/BannerAdsManager.cpp
  ads/CompletedScreenLoader.cpp
  ads/MainThreadDispatcher.cpp
  ads/NativeAdSlotLoader.cpp
  ads/NativeAdsAdLoader.cpp
)
