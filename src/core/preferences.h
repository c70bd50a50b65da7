#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/profile.h"
#include "platform/engine/signal.h"

namespace tavlora {

// The stored profile, the stored turn and the switches, over the settings store.
class Preferences {
 public:
  using UserProfile = ModelSocialProfile::UserProfile;

  // A guest of this device, made now.
  static UserProfile NewProfile();
  // None when nothing readable is stored.
  static std::optional<UserProfile> GetProfile();
  static UserProfile GetProfileOrGuest();
  // Empty without a profile.
  static std::string GetUserId();
  static void SetUserProfile(UserProfile userProfile);
  // Merges a profile poll. One whose totals are no numbers changes nothing.
  static void SetUpdateUserProfile(
      const ModelSocialProfile::UpdatePlayerProfile& UpdateUserProfile);

  // The gold of a reply that has just moved it, so that the gold tests need not wait for the next
  // poll. A text that is no number leaves the profile as it is.
  static void SetCurrentGold(std::string_view gold);

  static std::string GetDeviceToken();

  // A switch is stored as 0, or not at all, while it is on.
  static bool IsOn(std::string_view key);
  static void SetSwitch(std::string_view key, bool on);

  // Stored for the record, and read by nothing: the latest turn message, the colour of the seat
  // that moves, and the pins home of the seat whose win was examined last.
  static void SetTurn(std::string_view Turn);
  static void SetMovingColor(std::string_view color);
  static void SetPinsHomeExamined(int pins);

  // With the profile's JSON, which is also published to the room.
  static inline Signal<const std::string&> ProfileStored;
  static inline Signal<> ProfileMerged;
};

}  // namespace tavlora
