#pragma once

#include "core/records/plugin_events.h"
#include "platform/engine/signal.h"

namespace tavlora {

struct TableNews {
  // The seats have been filled from a list of players.
  Signal<> PlayersListed;
  // The match begins, or has begun while this phone was away. It may be told more than once.
  Signal<> Started;
  Signal<const ModelSocialProfile::PlayerWinning&> Won;
  Signal<const ModelSocialProfile::PlayerWinning&> Lost;

  // Silent while the player has chat switched off.
  Signal<const ModelSocialProfile::TextChatSendModel&> Message;
  Signal<const ModelSocialProfile::MessageSendModel&> Phrase;
  Signal<const ModelSocialProfile::EmojiSendModel&> Emoji;
};

}  // namespace tavlora
