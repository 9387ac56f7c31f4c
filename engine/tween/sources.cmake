list(APPEND HUELEAF_ENGINE_SOURCES
  tween/EaseCurve.cpp
  tween/Invoker.cpp
  tween/Tween.cpp
  tween/TweenCore.cpp
  tween/TweenManager.cpp
  tween/Tweens.cpp
)
