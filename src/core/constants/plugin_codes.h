/*
 * Numbers the events that a phone and the referee exchange, each in one byte. Both sides must hold
 * the same numbers, and these are separate from PeerCodes, where 3 is PinMoveDone and not
 * SET_POSITION.
 */
#pragma once

#include <cstdint>

namespace tavlora::constants {

// The room events between a phone and the referee.
struct PluginCodes {
  static constexpr std::uint8_t SEND_GAME_INIT = 1;
  static constexpr std::uint8_t SET_PLAYER_DATA = 2;
  static constexpr std::uint8_t SET_POSITION = 3;
  static constexpr std::uint8_t SET_TURN = 4;
  static constexpr std::uint8_t SEND_DICE_NUMBER = 5;
  static constexpr std::uint8_t PIN_SELECTED = 6;
  static constexpr std::uint8_t PIN_MOVE_DONE = 7;
  static constexpr std::uint8_t PIN_BITE = 8;
  static constexpr std::uint8_t START_PRIVATE_GAME = 9;
  static constexpr std::uint8_t PLAYER_WIN = 10;
  static constexpr std::uint8_t WARNING_MESSAGE = 11;
  static constexpr std::uint8_t WINNER_DECLARED = 12;
  static constexpr std::uint8_t START_GAME = 13;
  static constexpr std::uint8_t PIN_WIN_HOME = 14;
  static constexpr std::uint8_t LEAVE_ROOM = 15;
  static constexpr std::uint8_t FLASH_MESSAGE = 16;
  static constexpr std::uint8_t BACKGROUND = 17;
  static constexpr std::uint8_t FOREGROUND = 18;
  // The series is not continuous: 19 and 24 have no name here, so a code cannot be worked out by
  // counting lines.
  static constexpr std::uint8_t FOREGROUND_COUNT = 20;
  static constexpr std::uint8_t DESTROY_PIN = 21;
  static constexpr std::uint8_t LEAVE_PLAYER = 22;
  static constexpr std::uint8_t EXTRA_TIMER = 23;
  static constexpr std::uint8_t SEND_MESSAGE_EVENT = 25;
  static constexpr std::uint8_t SEND_TEXT_MESSAGE_EVENT = 26;
  static constexpr std::uint8_t SEND_EMOJI_MESSAGE_EVENT = 27;
  static constexpr std::uint8_t RECIEVE_NO_PLAYER_FOUND_MSG = 28;
  // The two responses are their requests plus 100: SEND_DICE_NUMBER is 5 and its response 105,
  // PIN_SELECTED is 6 and its response 106. A byte ends at 255, which limits this scheme to
  // requests up to 155.
  static constexpr std::uint8_t RESPONSE_DICE_NUMBER = 105;
  static constexpr std::uint8_t RESPONSE_PIN_SELECTED = 106;
  static constexpr std::uint8_t UPDATED_PLAYER_DATA = 180;
};

}  // namespace tavlora::constants
