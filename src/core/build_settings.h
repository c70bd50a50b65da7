#pragma once

#include <string>

namespace tavlora {

// What differs from one installation to the next. The command line overrides these defaults.
struct BuildSettings {
  static constexpr char kDefaultServer[] = "http://127.0.0.1:8470";
  // The room service lets only players of one version meet.
  static constexpr char kGameVersion[] = "v2.1";

  // The room service and the backend, without a closing slash.
  static inline std::string Server = kDefaultServer;
  static inline std::string StoreLink = "https://tavlora.example/get";
  static inline std::string SocialPictureHost = "pictures.social.example";
};

}  // namespace tavlora
