list(APPEND HUELEAF_GAME_TESTS
  game/data/DataManagerTest.cpp
  game/data/GameDataJsonTest.cpp
  game/data/SaveCrashSafetyTest.cpp
  game/data/GameDataReaderTest.cpp
  game/data/LayerColouringTest.cpp
  game/data/PictureRecoveryTest.cpp
)
# Shared helpers, singleton bases and the view framework.
list(APPEND HUELEAF_GAME_TESTS
  game/base/CanvasHelperTest.cpp
  game/base/HelpersTest.cpp
  game/base/LoggerTest.cpp
  game/base/ManualSingletonMonoTest.cpp
  game/base/ScrollRawImageTest.cpp
  game/base/SingletonMonoTest.cpp
  game/base/SingletonTest.cpp
  game/base/SpiningCircleTest.cpp
  game/base/TaskHelperTest.cpp
  game/base/UIManagerTest.cpp
  game/base/UISafePanelTest.cpp
  game/base/UIViewTest.cpp
)
# Application shell: start-up and scene flow.
list(APPEND HUELEAF_GAME_TESTS
  game/shell/GameManagerTest.cpp
  game/shell/InitViewTest.cpp
  game/shell/InitializeControllerTest.cpp
  game/shell/LoadingScreenTest.cpp
)
# Picture templates made from the test pictures, for the painting and content tests (read from
# <build>/test-fixtures/pictures by tests/game/content/FixtureTemplates.h).
file(GLOB HUELEAF_FIXTURE_SVGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fixtures/pictures/*.svg)
set(HUELEAF_FIXTURE_TEMPLATES)
foreach(svg ${HUELEAF_FIXTURE_SVGS})
  get_filename_component(slug ${svg} NAME_WE)
  set(out ${CMAKE_BINARY_DIR}/test-fixtures/pictures)
  add_custom_command(
    OUTPUT ${out}/${slug}.json ${out}/${slug}.full.pack ${out}/${slug}.mini.pack
    COMMAND picturetool picture ${svg} ${out} ${slug} fixtures/${slug}
    DEPENDS picturetool ${svg}
    COMMENT "Test picture template ${slug}"
    VERBATIM)
  list(APPEND HUELEAF_FIXTURE_TEMPLATES ${out}/${slug}.json)
endforeach()
add_custom_target(hueleaf_test_fixtures ALL DEPENDS ${HUELEAF_FIXTURE_TEMPLATES})

# The picture tool refuses pictures a player could not colour, naming the file and the element.
set(HUELEAF_REFUSED_PICTURES
  "broken-xml|broken-xml.svg: not readable XML"
  "duplicate-id|<rect id=\"twin\"> \\(line 3\\): the id \"twin\" is used by an earlier element too"
  "empty-region|<circle id=\"nothing\"> \\(line 3\\): is empty"
  "gradient-fill|<rect id=\"ground\"> \\(line 2\\): gradients and patterns are not supported"
  "hidden-region|<circle id=\"covered\"> \\(line 2\\): is hidden"
  "sliver-region|<rect id=\"thread\"> \\(line 3\\): is too small to tap"
  "text-element|<text id=\"caption\"> \\(line 3\\): <text> is not supported"
  "tiny-region|<circle id=\"speck\"> \\(line 3\\): is too small to tap"
  "wrong-viewbox|wrong-viewbox.svg: <svg>: the viewBox must be"
)
foreach(refusal ${HUELEAF_REFUSED_PICTURES})
  string(FIND "${refusal}" "|" bar)
  string(SUBSTRING "${refusal}" 0 ${bar} name)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${refusal}" ${start} -1 message)
  add_test(NAME picturetool.refuses.${name}
           COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:picturetool>
                   -DSVG=${PROJECT_SOURCE_DIR}/tests/fixtures/pictures/bad/${name}.svg
                   -DOUT=${CMAKE_BINARY_DIR}/test-fixtures/refused -DNAME=${name}
                   -P ${PROJECT_SOURCE_DIR}/tests/fixtures/pictures/RunRefused.cmake)
  set_tests_properties(picturetool.refuses.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
endforeach()
list(APPEND HUELEAF_GAME_TESTS
  game/painting/PictureGeneratorTest.cpp
  game/painting/PictureLayerTest.cpp
  game/painting/PictureTapCacheTest.cpp
  game/painting/PictureTapFinderTest.cpp
  game/painting/PictureTest.cpp
  game/linework/LineArtSegmenterTest.cpp
  game/linework/PhotoTracerTest.cpp
  game/linework/PictureImporterTest.cpp
  game/content/CatalogueLoaderTest.cpp
  game/content/ColorGroupConfigTest.cpp
  game/content/ConfigManagerTest.cpp
  game/content/OverlaySpriteConfigCollectionTest.cpp
  game/content/PictureConfigCollectionTest.cpp
  game/content/PictureManifestTest.cpp
  game/content/SuggestedColouringTest.cpp
  game/content/PicturePackTest.cpp
  game/content/PictureTemplateBuilderTest.cpp
)
# Colouring screen, palette, slider, tutorial, feedback, zoom and vibration.
list(APPEND HUELEAF_GAME_TESTS
  game/painting/ColorSliderTest.cpp
  game/painting/GameplayControllerTest.cpp
  game/painting/GameplayTutorialTest.cpp
  game/painting/HintSearchTest.cpp
  game/painting/PaintFxTest.cpp
  game/painting/PaintProgressTest.cpp
  game/painting/PaletteTest.cpp
  game/painting/PictureTapAssistTest.cpp
  game/painting/PictureZoomControllerTest.cpp
  game/painting/VibrationManagerTest.cpp
)
# Lobby: completion screen, gallery and my works, preview, export, home, first-open, settings,
# notices, rate-us.
list(APPEND HUELEAF_GAME_TESTS
  game/lobby/CompleteViewTest.cpp
  game/scenes/LabelExtents.cpp
  game/scenes/GameplaySceneLayoutTest.cpp
  game/scenes/LabelLayoutTest.cpp
  game/scenes/LobbyBackKeyTest.cpp
  game/scenes/PictureSelectLayoutTest.cpp
  game/scenes/SaveTroubleNoticeTest.cpp
  game/lobby/FirstOpenViewTest.cpp
  game/lobby/FullSizeExportTest.cpp
  game/lobby/HomeViewTest.cpp
  game/lobby/MessageViewTest.cpp
  game/lobby/MiniatureCacheTest.cpp
  game/lobby/MiniatureSnapshotTest.cpp
  game/lobby/NoInternetViewTest.cpp
  game/lobby/PictureSelectViewTest.cpp
  game/lobby/PhotoPageViewTest.cpp
  game/lobby/PreviewPictureViewTest.cpp
  game/lobby/ProgressBadgeTest.cpp
  game/lobby/RateAudioPlayerTest.cpp
  game/lobby/RateUsViewTest.cpp
  game/lobby/ScreenShooterTest.cpp
  game/lobby/SettingsViewTest.cpp
  game/lobby/SwitchButtonTest.cpp
)
# Local notifications: the monthly reminder schedule.
list(APPEND HUELEAF_GAME_TESTS
  game/notifications/NotificationManagerTest.cpp
)
# Advertising: the gate, banner and fallback, native ad cards, app-open ads, the main-thread queue.
list(APPEND HUELEAF_GAME_TESTS
  game/ads/AdsManagerTest.cpp
  game/ads/AppOpenAdManagerTest.cpp
  game/ads/BannerAdsManagerTest.cpp
  game/ads/MainThreadDispatcherTest.cpp
  game/ads/NativeAdsAdLoaderTest.cpp
)
# Analytics, remote configuration, service start-up, consent and the start-up notice.
list(APPEND HUELEAF_GAME_TESTS
  game/analytics/AnalyticsManagerTest.cpp
  game/analytics/GDPRManagerTest.cpp
  game/analytics/PopupInternetConnectionTest.cpp
  game/analytics/RemoteConfigControlTest.cpp
)
