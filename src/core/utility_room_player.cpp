/*
 * Carries a player's identity between the players of a room as player properties. One call
 * publishes this player's profile from the stored settings, and the getters read single values out
 * of the properties of whichever player they are given. Both sides have to use the same Constants
 * keys.
 */
#include "core/constants.h"
#include "core/preferences.h"
#include "core/utility.h"
#include "platform/device/settings_store.h"
#include "platform/net/room_client.h"

namespace tavlora {

void Utility::SetProfieToPhotonPlayer() {
  // The user id comes from Preferences; the other values are copied straight from the settings
  // store, where the same key names both the setting and the property. A renamed key therefore
  // changes what is read here as well as what the others receive.
  net::Properties profile{{Constants::USER_ID, Preferences::GetUserId()}};
  for (const char* key :
       {Constants::PHOTO, Constants::USER_NAME, Constants::COUNTRY_FLAG, Constants::COUNTRY_NAME}) {
    profile.Set(key, SettingsStore::GetString(key));
  }
  net::RoomClient::Instance().SetPlayerProperties(profile);
}

std::string Utility::GetUserID(const net::PlayerInfo& RemotePlayer) {
  return RemotePlayer.properties.Get(Constants::USER_ID);
}

std::string Utility::GetPhoto(const net::PlayerInfo& RemotePlayer) {
  return RemotePlayer.properties.Get(Constants::PHOTO);
}

std::string Utility::GetUserName(const net::PlayerInfo& RemotePlayer) {
  return RemotePlayer.properties.Get(Constants::USER_NAME);
}

std::string Utility::GetCountryID(const net::PlayerInfo& RemotePlayer) {
  return RemotePlayer.properties.Get(Constants::COUNRTY_ID);
}

std::string Utility::GetCountryName(const net::PlayerInfo& RemotePlayer) {
  return RemotePlayer.properties.Get(Constants::COUNTRY_NAME);
}

std::string Utility::GetCountryFlag(const net::PlayerInfo& RemotePlayer) {
  return RemotePlayer.properties.Get(Constants::COUNTRY_FLAG);
}

}  // namespace tavlora
