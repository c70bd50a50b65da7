#pragma once

#include <string>

#include "core/constants/backend_paths.h"
#include "core/constants/keys.h"
#include "core/constants/names.h"
#include "core/constants/peer_codes.h"
#include "core/constants/plugin_codes.h"
#include "core/constants/rpc_methods.h"
#include "platform/json/text.h"

namespace tavlora {

// The constant tables, and the launch settings: what the menu leaves for the game scene. A launch
// setting is never stored and keeps its last value until the app ends.
struct Constants : constants::Names,
                   constants::BackendPaths,
                   constants::RpcMethods,
                   constants::PluginCodes,
                   constants::PeerCodes,
                   constants::StoreKeys,
                   constants::PropertyKeys {
  static constexpr int MinimumBetAmount = 100;
  static constexpr int IncrementBetAmount = 100;

  static inline std::string GameMode = GameMode_Classic;
  static inline std::string GameType = GAMETYPE_4_PLAYER;
  static inline std::string GamePlay = GamePlay_Local;
  static inline int UserBetAmount = 100;
  static inline int UserWinningAmount = 0;
  static inline bool Offline = false;
  static inline json::Text User_Type;
  static inline bool IsTeamUpEnabled = false;

  static bool IsLocalGame() { return GamePlay == GamePlay_Local; }
};

}  // namespace tavlora
