/*
 * Lists the avatars and the countries, then answers lookups by searching those lists. The avatars
 * come from the folder of our own pictures, the countries from the system's ISO file, and each
 * country carries the address of its flag. FileAt goes the other way, from an address to a file,
 * by comparing it with the listed entries.
 */
#include "server/backend/pictures.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/json/json.h"
#include "server/backend/secrets.h"
#include "server/backend/store/files.h"

namespace tavlora::server::backend {
namespace {

namespace fs = std::filesystem;
using ModelJson::CountryData;

constexpr char kCountryFile[] = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr char kFlagFolder[] = "/usr/share/iso-flags-svg/country-4x3";
constexpr char kFlagPath[] = "/pictures/flags/";

struct IsoCountry {
  std::string alpha_2;
  std::string numeric;
  std::string name;
  std::optional<std::string> common_name;
};
BOOST_DESCRIBE_STRUCT(IsoCountry, (), (alpha_2, numeric, name, common_name))

CountryData ToCountry(IsoCountry iso) {
  // The lowered letters become the flag's file name: SE gives /pictures/flags/se.svg.
  for (char& letter : iso.alpha_2) letter = static_cast<char>(std::tolower(letter));
  return {iso.numeric, iso.common_name.value_or(iso.name), kFlagPath + iso.alpha_2 + ".svg"};
}

// In UTF-8 this letter starts with a byte above all of ASCII, so Åland Islands would come last.
// With A as its key it falls between Afghanistan and Albania, while the name that is shown keeps
// its ring.
std::string SortKey(const CountryData& country) {
  constexpr std::string_view kRingedA = "Å";
  std::string name = country.CountryName;
  return name.starts_with(kRingedA) ? name.replace(0, kRingedA.size(), "A") : name;
}

std::vector<CountryData> ReadCountries() {
  using IsoFile = std::map<std::string, std::vector<IsoCountry>>;
  Result<IsoFile> file = json::Read<IsoFile>(ReadFile(kCountryFile).value_or(""));
  // Without countries the server still starts: the list is empty and FindCountry finds nothing.
  if (!file) {
    spdlog::warn("no countries: cannot read {}", kCountryFile);
    return {};
  }
  std::vector<CountryData> countries;
  for (const IsoCountry& iso : (*file)["3166-1"]) countries.push_back(ToCountry(iso));
  std::ranges::sort(countries, {}, SortKey);
  return countries;
}

// Read at the first call and then shared, so the reference that each Pictures keeps stays valid
// until the program ends.
const std::vector<CountryData>& SystemCountries() {
  static const std::vector<CountryData> kCountries = ReadCountries();
  return kCountries;
}

std::vector<std::string> ListAvatars(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code unreadable;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const fs::directory_entry& file : fs::directory_iterator(folder, unreadable)) {
    if (file.path().extension() == ".svg") names.push_back(file.path().filename());
  }
  if (names.empty()) spdlog::warn("no avatars in {}", folder.string());
  // A directory is read in no particular order.
  std::ranges::sort(names);
  return names;
}

// A flag that the phones draw wrongly or too slowly has a stand-in among our own pictures.
fs::path FlagFile(const fs::path& own_pictures, const fs::path& name) {
  const fs::path own = own_pictures / "flags" / name;
  std::error_code unreadable;
  return fs::exists(own, unreadable) ? own : kFlagFolder / name;
}

}  // namespace

// The avatars are listed from folder_, which must therefore stay declared before avatars_.
Pictures::Pictures(const fs::path& assets_folder)
    : folder_(assets_folder / "pictures"),
      avatars_(ListAvatars(folder_ / "avatars")),
      countries_(SystemCountries()) {}

std::string Pictures::RandomAvatar() const {
  // Without avatars even index 0 would be out of range.
  return avatars_.empty() ? "" : avatars_[RandomBelow(avatars_.size())];
}

std::optional<std::string> Pictures::FindAvatar(std::string_view text) const {
  for (const std::string& name : avatars_) {
    if (text == name || text == AvatarAddress(name)) return name;
  }
  return std::nullopt;
}

std::string Pictures::AvatarAddress(const std::string& name) {
  return name.empty() ? "" : kAvatarPath + name;
}

std::optional<CountryData> Pictures::FindCountry(std::string_view id) const {
  for (const CountryData& country : countries_) {
    if (country.CountryId.str() == id) return country;
  }
  return std::nullopt;
}

CountryData Pictures::CountryOf(const Account& account) const {
  // "0" is also the default of the country column, so an account that has not chosen and one whose
  // country is no longer listed look alike.
  return FindCountry(account.country).value_or(CountryData{"0", "", ""});
}

std::optional<fs::path> Pictures::FileAt(std::string_view address) const {
  if (const auto avatar = FindAvatar(address)) return folder_ / "avatars" / *avatar;
  for (const CountryData& country : countries_) {
    if (country.CountryFlag.str() == address)
      return FlagFile(folder_, fs::path(address).filename());
  }
  return std::nullopt;
}

}  // namespace tavlora::server::backend
