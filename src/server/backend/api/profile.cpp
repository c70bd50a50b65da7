/*
 * Shows and changes the caller's own profile, and lists the countries and avatars to choose from.
 * The two updates find the account first, check the choice against what Pictures offers, and store
 * it last, so a refused choice changes nothing.
 */
#include "core/records/profile.h"

#include "platform/json/json.h"
#include "server/backend/api/handlers.h"

namespace tavlora::server::backend::api {

json::Any GetUserData(Call& call) {
  // This very word sends the phone to its login screen.
  Require(call.services.credentials.Holder(call.caller.token).has_value(), "Logout");
  // Comes after the check above, so that a token without a holder is answered with exactly that
  // word.
  const Account me = call.Me();
  // The online count goes out as it is, without the minimum of 1 that the login profile applies.
  // The password field is part of the record but is sent empty.
  return json::ToAny(ModelSocialProfile::UpdatePlayerProfile{
      .photo = Pictures::AvatarAddress(me.avatar),
      .UserName = me.name,
      .countryFlag = call.services.pictures.CountryOf(me).CountryFlag,
      .Level = me.Level(),
      .TotalEarning = std::to_string(me.earned),
      .CurrentGold = std::to_string(me.gold),
      .PlayerId = me.PlayerId(),
      .League = me.League(),
      .GamesWon = std::to_string(me.Won()),
      .WinRate = me.WinRate(),
      .TwoPlayerWins = std::to_string(me.won_two),
      .FourPlayerWins = std::to_string(me.won_four),
      .PrivateTableWin = std::to_string(me.won_private),
      .OnlinePlayers = call.caller.live.players_online,
      .OnlineTables = call.caller.live.tables_online,
      .GamePlayed = me.played,
      .IsLoggedIn = true,
      .CurrentPassword = ""});
}

json::Any UpdateUserData(Call& call) {
  const Account me = call.Me();
  const std::string& typed = call.Field("UserName");
  const std::string& chosen = call.Field("imageUrl");
  Require(forms::CheckName(typed));
  const std::string name(forms::TrimName(typed));
  // An empty imageUrl keeps the present picture. A picture that FindAvatar does not know leaves
  // this without a value, which the next line refuses.
  const auto avatar = chosen.empty() ? me.avatar : call.services.pictures.FindAvatar(chosen);
  Require(avatar.has_value(), "Please choose one of the pictures");
  // Name and picture are stored in one call, after both have passed their checks.
  call.services.accounts.SetNameAndAvatar(me.id, name, *avatar);
  return json::ToAny(ModelJson::UpdateProfilePicNameData{Pictures::kAvatarPath, name,
                                                         Pictures::AvatarAddress(*avatar)});
}

json::Any CountryUpdate(Call& call) {
  const Account me = call.Me();
  const auto country = call.services.pictures.FindCountry(call.Field("CountryID"));
  Require(country.has_value(), "Please choose one of the countries");
  // Stores the id of the country that was found, not the text that the phone sent.
  call.services.accounts.SetCountry(me.id, country->CountryId);
  return json::ToAny(*country);
}

json::Any GetCountryList(Call& call) { return json::ToAny(call.services.pictures.countries()); }

json::Any GetAvatarImages(Call& call) {
  std::vector<ModelJson::ProfilePicData> avatars;
  for (const std::string& name : call.services.pictures.avatars()) {
    // The file name and the folder travel as separate values, and the folder is the same in every
    // row.
    avatars.push_back({name, Pictures::kAvatarPath});
  }
  return json::ToAny(avatars);
}

}  // namespace tavlora::server::backend::api
