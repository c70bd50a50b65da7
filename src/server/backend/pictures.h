#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/rpc_data.h"
#include "server/backend/account.h"

namespace tavlora::server::backend {

// The avatars, and the countries with their flags. An address starts at the server's root, so it
// holds under whatever name and port a phone reaches the server.
class Pictures {
 public:
  static constexpr char kAvatarPath[] = "/pictures/avatars/";

  explicit Pictures(const std::filesystem::path& assets_folder);

  const std::vector<std::string>& avatars() const { return avatars_; }
  std::string RandomAvatar() const;
  // Takes an avatar's name or its address, and gives its name.
  std::optional<std::string> FindAvatar(std::string_view text) const;
  static std::string AvatarAddress(const std::string& name);

  const std::vector<ModelJson::CountryData>& countries() const { return countries_; }
  std::optional<ModelJson::CountryData> FindCountry(std::string_view id) const;
  // With an empty name and flag until the player has chosen one.
  ModelJson::CountryData CountryOf(const Account& account) const;

  // Only listed pictures have a file, so no address leads anywhere else.
  std::optional<std::filesystem::path> FileAt(std::string_view address) const;

 private:
  std::filesystem::path folder_;
  std::vector<std::string> avatars_;
  const std::vector<ModelJson::CountryData>& countries_;
};

}  // namespace tavlora::server::backend
