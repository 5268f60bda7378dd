#pragma once
// The Android class names the bridges use.
class AndroidNamespace {
 public:
  // The engine's Android player class; its static field "currentActivity" holds the activity.
  static constexpr const char* EnginePlayerClass = "org.lorvane.engine.LorvanePlayer";
  static constexpr const char* JavaLangClass = "java.lang.Class";
  static constexpr const char* AndroidOsVibrator = "android.os.Vibrator";
  static constexpr const char* AndroidAppWallpaperManager = "android.app.WallpaperManager";
  static constexpr const char* AndroidOsBuildVersion = "android.os.Build$VERSION";
  static constexpr const char* AndroidGraphicsBitmapFactory = "android.graphics.BitmapFactory";
  static constexpr const char* AndroidWidgetToast = "android.widget.Toast";
};
