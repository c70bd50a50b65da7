/*
 * Numbers the events of a peer-hosted match and spells the keys under which their contents are
 * stored. An event is told by its one-byte code, and the values inside it by their text keys, so
 * sender and receiver must agree on both. The codes overlap with those of PluginCodes but mean
 * other things: 4 is AssignNextTurn_Event here and SET_TURN there. A code can therefore be read
 * only when it is known which of the two sets the room uses.
 */
#pragma once

#include <cstdint>

namespace tavlora::constants {

// The room events of a peer-hosted match, and the keys of their contents.
struct PeerCodes {
  // The codes run from 1 to 22 with no gap or repeat, so 23 is the next one free. Renumbering one
  // makes a phone with the old number take the event for another.
  static constexpr std::uint8_t SendDiceNo_Event = 1;
  static constexpr std::uint8_t AssignPlayerPinMove_Event = 2;
  static constexpr std::uint8_t PinMoveDone = 3;
  static constexpr std::uint8_t AssignNextTurn_Event = 4;
  static constexpr std::uint8_t StartGamePrivateTable_Event = 5;
  static constexpr std::uint8_t SendMessage_Event = 6;
  static constexpr std::uint8_t SendChatTextMessage_Event = 7;
  static constexpr std::uint8_t SendEmojiMessage_Event = 8;
  static constexpr std::uint8_t SendWinUserData_Event = 9;
  static constexpr std::uint8_t StartGameTeamUp_Event = 10;
  static constexpr std::uint8_t BackGameTeamUp_Event = 11;
  static constexpr std::uint8_t LeaveGameTeamUp_Event = 12;
  // From here on most names lack the _Event ending, but they are codes of the same series and must
  // not reuse a number from above.
  static constexpr std::uint8_t SendDataToConnectedPlayer = 13;
  static constexpr std::uint8_t SendPlayerGameData = 14;
  static constexpr std::uint8_t SendPlayerLeftRoom = 15;
  static constexpr std::uint8_t SendBuddyRequest = 16;
  static constexpr std::uint8_t SendBuddyRequestResponseDenied = 17;
  static constexpr std::uint8_t SendBuddyRequestResponseAccepted = 18;
  static constexpr std::uint8_t SendGameFinishedEvent = 19;
  static constexpr std::uint8_t Lobby_Event = 20;
  static constexpr std::uint8_t SendDisconnectEvent = 21;
  static constexpr std::uint8_t SendConnectEvent = 22;

  // The compiler checks the constant's name but not its text: if one side spells a key
  // differently, the other finds no entry under it.
  static constexpr char KEY_SENDERID[] = "senderid";
  static constexpr char KEY_USERID[] = "senderid";
  static constexpr char KEY_DICENUMBER[] = "dicenumber";
  static constexpr char KEY_SELECTEDPININDEX[] = "selectedpinindex";
  static constexpr char KEY_USER_NAME[] = "username";
  static constexpr char KEY_VALIDTOROLL[] = "validtoroll";
  static constexpr char KEY_PIN_MOVE[] = "pinmove";
  static constexpr char KEY_PIN_MOVE_DONE[] = "pinmovedone";
  static constexpr char KEY_ASSIGN_PLAYER_MOVE[] = "assignplayermove";
  static constexpr char KEY_MESSAGE[] = "message";
  static constexpr char KEY_JSONDATA[] = "jsondata";
  static constexpr char KEY_OTHERPLAYERID[] = "otherplayerid";
  static constexpr char KEY_PLAYER_GAME_PROPERTIES[] = "playergameproperties";
  static constexpr char KEY_PLAYER_WIN_PROPERTIES[] = "playerwinproperties";
  static constexpr char KEY_MOVABLE_PIN[] = "movablepin";
  static constexpr char KEY_TIME_DURATION[] = "timeduration";
  static constexpr char KEY_DICE_ROLL[] = "diceroll";
  // The one key with capitals; a lookup by exact text needs them kept.
  static constexpr char USER_WINNING_AMOUNT[] = "UserWinningAmount";
};

}  // namespace tavlora::constants
