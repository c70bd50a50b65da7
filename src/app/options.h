#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "core/build_settings.h"

namespace tavlora {

struct Options {
  // None: the one on `port` of this machine, which the game starts itself when it does not answer.
  std::optional<std::string> server;
  unsigned short port = net::kDefaultPort;
  std::filesystem::path data;
  // Another player on this machine, whose data lies within `data`; empty for the first.
  std::string profile;
  // For the server that the game starts itself, which all profiles share.
  std::filesystem::path server_data;
  std::string store_link = BuildSettings::StoreLink;
  std::string social_picture_host = BuildSettings::SocialPictureHost;
  std::optional<std::uint64_t> seed;

  std::string Server() const { return server.value_or(BuildSettings::LocalServer(port)); }
};

enum class Program { kGame, kDrive };

// The options, or the code to exit with once the help or one line of complaint has been printed.
std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace tavlora
