/*
 * Shows a friend's challenge as a card on the canvas. Joining goes through TableInvitation with
 * two seats and not as creator, while the other button destroys the card.
 */
#include "frontend/tables/push_notification_data_fields.h"

#include "core/game_sound_manger.h"
#include "core/picture_loader.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void PushNotificationDataFields::Show(const Challenge& challenge) {
  const Object card = Scenes::Canvas().Instantiate("menu/Pushnotification_Popup");
  card.Add<PushNotificationDataFields>(challenge);
  GameSoundManger::instance->Notice.Play();
}

PushNotificationDataFields::PushNotificationDataFields(Object card, const Challenge& challenge)
    : TableInvitation(std::move(card), 2, ChallengeGame), Username(challenge.UserName) {
  // The base class reads the code and the bet when the player accepts; with an empty code, Accept
  // does nothing.
  TableCode = challenge.TableCode;
  BetAmount = challenge.BetAmt;
  mSG.Set(Username + " Challenged you for a match.(Bet: " + BetAmount + ")");
  Run(LoadPicture(challenge.Pic, picture));
  JoinNow.OnClick(*this, [this] { Accept(/*as_creator=*/false); });
  LaterJoin.OnClick(*this, [this] { object().Destroy(); });
}

}  // namespace tavlora
