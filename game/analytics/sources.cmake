# Analytics and attribution, remote configuration, service start-up, consent and the start-up
# scene's no-network notice.
list(APPEND HUELEAF_GAME_SOURCES
  analytics/AnalyticsManager.cpp
  analytics/CloudServicesManager.cpp
  analytics/ConsentFormView.cpp
  analytics/GDPRManager.cpp
  analytics/PopupInternetConnection.cpp
  analytics/RemoteConfigControl.cpp
)
