#pragma once

#include <string>

#include "platform/net/frames/endpoint.h"

namespace tavlora {

// What differs from one installation to the next. The command line overrides these defaults.
struct BuildSettings {
  static std::string LocalServer(unsigned short port) {
    return "http://127.0.0.1:" + std::to_string(port);
  }
  // The room service lets only players of one version meet.
  static constexpr char kGameVersion[] = "v2.1";

  // The room service and the backend, without a closing slash.
  static inline std::string Server = LocalServer(net::kDefaultPort);
  static inline std::string StoreLink = "https://tavlora.example/get";
  static inline std::string SocialPictureHost = "pictures.social.example";
};

}  // namespace tavlora
