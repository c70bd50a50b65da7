#pragma once

#include <cstdint>
#include <string>

// What the menu's launchers leave for the waiting panels of the game scene. Each launcher derives
// from its part, so the values also go by the launcher's name.
namespace tavlora {

struct PrivateTableLaunch {
  static inline std::string RoomCode;
  // Whether this player opened the table. Every league player counts as its creator.
  static inline bool RoomCodeCreated = false;
  static inline std::string string_betamount;
};

struct TeamTableLaunch {
  // The code that two partners share.
  static inline std::string RoomCode;
  static inline std::string RoomName;
  static inline bool RoomCodeCreated = false;
  static inline std::string string_betamount;
};

struct TeamSeating {
  // Whether the room held two teams of two once this player had entered.
  static inline bool TeamupGameStart = false;
};

struct LeagueLaunch {
  static inline bool LeagueGame = false;
  // How long the league table waits for its players.
  static inline std::int16_t WaitMinutes = 0;
};

struct ChallengeLaunch {
  static inline bool ChallengeGame = false;
};

}  // namespace tavlora
