#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/device/settings_store.h"
#include "platform/engine/signal.h"

namespace tavlora {

// What a phone offers an app, as well as a desktop can. The static calls go to the one that exists.
class Device {
 public:
  // A simulated device makes no sound and touches nothing outside its data folder.
  enum class Kind { kReal, kSimulated };
  enum class Platform { kAndroid, kIPhone, kEditor };

  struct SharedContent {
    std::string subject;
    std::string text;
    std::filesystem::path picture;
  };

  static constexpr Platform kPlatform = Platform::kEditor;
  static constexpr char kPlatformName[] = "LinuxEditor";
  static constexpr char kAppVersion[] = "2.1";

  // Throws when the folder cannot be used.
  Device(Kind kind, const std::filesystem::path& data_folder);
  ~Device();

  // Where the data lives unless the command line says otherwise.
  static std::filesystem::path DefaultDataFolder();

  static bool IsReal() { return Present().kind_ == Kind::kReal; }
  static const std::filesystem::path& DataFolder() { return Present().data_folder_; }
  static std::filesystem::path CacheFolder() { return DataFolder() / "cache"; }
  // A secret: it is the key to a guest's account. Clearing the settings store keeps it.
  static const std::string& UniqueId() { return Present().unique_id_; }

  static void Vibrate();
  static void KeepScreenAwake();
  // Web addresses only.
  static void OpenUrl(const std::string& url);
  static void Share(const SharedContent& content);

  // What was done ("sound", "vibrate", "open", "share") and with what.
  static inline Signal<std::string_view, std::string_view> Used;

 private:
  static Device& Present();

  static inline Device* present_ = nullptr;

  Kind kind_;
  std::filesystem::path data_folder_;
  std::string unique_id_;
  SettingsStore settings_;
  bool kept_awake_ = false;
  Scope scope_;
};

}  // namespace tavlora
