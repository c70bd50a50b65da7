/*
 * Equips the play scene with a board, its controller and one way to run the match: locally,
 * through the event controller, or through the peer controller. The choice falls once, when the
 * scene is wired. Exit handling and popups are the same for all three.
 */
#include "app/wiring.h"
#include "match/chat/chat_handeller.h"
#include "match/exit/exit_game_handeller.h"
#include "match/exit/room_return.h"
#include "match/game_controller.h"
#include "match/local/local_match.h"
#include "match/local/team_leave_popup.h"
#include "match/online/event_controller.h"
#include "match/options/info_popup_handeller.h"
#include "match/options/popup_settings.h"
#include "match/results/win_prize_popup.h"
#include "match/waiting/player_searching_script.h"
#include "peermatch/multiplayer_game_controller.h"
#include "platform/engine/made.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

// Also when the connection was lost on the way here.
bool IsRefereed() {
  const net::RoomClient& client = net::RoomClient::Instance();
  // The room is read only while there is one; without it the match counts as refereed.
  return !client.InRoom() || client.Room().refereed;
}

void WireOnlineMatch(const Object& canvas, GameController& game) {
  canvas.Add<RoomReturn>();
  game.SearchingPlayer.Add<PlayerSearchingScript>();
  if (IsRefereed()) {
    canvas.Add<ChatHandeller>(canvas.Add<EventController>(game).Chat());
  } else {
    canvas.Add<ChatHandeller>(canvas.Add<peer::MultiplayerGameController>(game));
  }
}

}  // namespace

void WireGamePlay(const Object& canvas) {
  // The board is added first because the controller is built on it, and what follows takes the
  // controller by reference.
  GameController& game = canvas.Add<GameController>(canvas.Add<GameBoard>());
  if (Constants::IsLocalGame()) {
    canvas.Add<LocalMatch>(game);
  } else {
    WireOnlineMatch(canvas, game);
  }
  // The back key answers the question of a waiting table rather than asking another.
  canvas.Add<ExitGameHandeller>([&game] { return game.Waiting().CloseLeaveQuestion(); });
  canvas.Add<ExitPopupTeamUp>(game);
  canvas.Find("WinPrizePopup").Add<WinPrizePopup>();
  // Unlike the prize popup, these two get their component only once they are made.
  AddWhenMade<PopupSettings>(game.PopupMenu);
  AddWhenMade<Info_PopupHandeller>(canvas.Find("PopupInfo"));
}

}  // namespace tavlora
