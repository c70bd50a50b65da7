/*
 * Plain records for turns, dice, pin moves, wins, chat and bites, each described to Boost.Describe
 * so that generic code can walk its members by name. Small records nest in larger ones: a
 * PinMoveDoneModel lists PinIndex entries and is itself held by PinWinHome and PlayerBiteData, so
 * it has to be defined ahead of both. The functions in pin_lists.h fill and read the pin records.
 * A new member has to go into the struct and into its BOOST_DESCRIBE_STRUCT line, as forgetting
 * the second still compiles.
 */
#pragma once

// The contents of the room events between a phone and the referee.

#include "platform/json/record.h"

namespace tavlora::ModelSocialProfile {

struct Playerdata {
  json::Text UserId;
  json::Text UserName;
  json::Text CountryFlag;
  json::Text ProfilePic;
  // Text here, while PlayerdataOffline keeps its ColorIndex as an int.
  json::Text ColorIndex;
  int BetAmount = 0;
  int position = 0;
  json::Text countryName;
};
BOOST_DESCRIBE_STRUCT(Playerdata, (),
                      (UserId, UserName, CountryFlag, ProfilePic, ColorIndex, BetAmount, position,
                       countryName))

// A seat of a game on one phone.
struct PlayerdataOffline {
  json::Text UserName;
  int ColorIndex = 0;
  int position = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerdataOffline, (), (UserName, ColorIndex, position))

struct PositionModel {
  int Pos = 0;
};
BOOST_DESCRIBE_STRUCT(PositionModel, (), (Pos))

struct TurnModel {
  json::Text UserId;
  json::Text Color;
  int Pos = 0;
  int Remainingtime = 0;
  int TotalActiontime = 0;
  int BgCount = 0;
  bool IsOpponentPinBite = false;
  json::Text PartnerUserId;
};
BOOST_DESCRIBE_STRUCT(TurnModel, (),
                      (UserId, Color, Pos, Remainingtime, TotalActiontime, BgCount,
                       IsOpponentPinBite, PartnerUserId))

struct DiceNumberModel {
  json::Text UserId;
  int Position = 0;
  int Dice_Number = 0;
};
BOOST_DESCRIBE_STRUCT(DiceNumberModel, (), (UserId, Position, Dice_Number))

struct PinStartAndEndPositions {
  // The pin's own number as decimal text, not its place on the path; DescribeMove writes it with
  // std::to_string and ChosenPin parses it back.
  json::Text PinIndex;
};
BOOST_DESCRIBE_STRUCT(PinStartAndEndPositions, (), (PinIndex))

struct PinSelectModel {
  json::Text UserId;
  int Dice_Number = 0;
  bool IsMove = false;
  bool IsRepeatMyTurn = false;
  // Both ends are path indexes as decimal text. For a pair, DescribeMove adds the number of steps
  // to the start, so 50 and 4 steps give 54, whatever the move's to() returns.
  json::Text PosFrom;
  json::Text PosTo;
  // ChosenPin reads only the front entry, and takes an absent or empty list to mean that no pin
  // was chosen.
  json::List<PinStartAndEndPositions> PinStartEndPos;
};
BOOST_DESCRIBE_STRUCT(PinSelectModel, (),
                      (UserId, Dice_Number, IsMove, IsRepeatMyTurn, PosFrom, PosTo, PinStartEndPos))

// A pin's number, 0 to 3, and its path index.
struct PinIndex {
  // ListPins fills these two by position, as {pin, seat.pins[pin]}. Both are ints, so swapping
  // them would compile and exchange number and place.
  int PinName = 0;
  int _PinIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PinIndex, (), (PinName, _PinIndex))

struct PinMoveDoneModel {
  json::List<PinIndex> PinIndexes;
  json::Text UserId;
  int Dice_Number = 0;
  bool IsMove = false;
  bool IsRepeatMyTurn = false;
};
BOOST_DESCRIBE_STRUCT(PinMoveDoneModel, (),
                      (PinIndexes, UserId, Dice_Number, IsMove, IsRepeatMyTurn))

struct PinWinHome {
  json::Text UserId;
  // Optional, so a missing position stays distinct from a PinMoveDoneModel with default values;
  // test it before reading.
  std::optional<PinMoveDoneModel> winnerpos;
  json::Text RoomCode;
};
BOOST_DESCRIBE_STRUCT(PinWinHome, (), (UserId, winnerpos, RoomCode))

struct PlayerWinning {
  json::Text UserId;
  // 64 bits wide, so a win may exceed what the int BetAmount of Playerdata can hold.
  std::int64_t WinningAmount = 0;
  json::Text Name;
  int Rank = 0;
  json::Text BetAmount;
};
BOOST_DESCRIBE_STRUCT(PlayerWinning, (), (UserId, WinningAmount, Name, Rank, BetAmount))

struct BackgroundUserId {
  json::Text UserId;
  int BgCount = 0;
  int Pos = 0;
  json::Text BetAmount;
};
BOOST_DESCRIBE_STRUCT(BackgroundUserId, (), (UserId, BgCount, Pos, BetAmount))

// The turn, as a returning phone is told it.
struct BgCountModel {
  // Overlaps with TurnModel, but adds IsDiceEnable and has no PartnerUserId. The two are separate
  // types, so a change to the turn's data has to be made in both.
  int BgCount = 0;
  int Remainingtime = 0;
  int Pos = 0;
  json::Text Color;
  json::Text UserId;
  int TotalActiontime = 0;
  bool IsDiceEnable = false;
  bool IsOpponentPinBite = false;
};
BOOST_DESCRIBE_STRUCT(BgCountModel, (),
                      (BgCount, Remainingtime, Pos, Color, UserId, TotalActiontime, IsDiceEnable,
                       IsOpponentPinBite))

struct UpdatedPlayerPosition {
  json::Text UserId;
  json::List<PinIndex> PinIndexes;
  int BgCount = 0;
  bool IsBackGround = false;
};
BOOST_DESCRIBE_STRUCT(UpdatedPlayerPosition, (), (UserId, PinIndexes, BgCount, IsBackGround))

struct FlashMsgModel {
  json::Text MsgType;
  json::Text Msg;
  json::Text UserId;
  json::Text Color;
};
BOOST_DESCRIBE_STRUCT(FlashMsgModel, (), (MsgType, Msg, UserId, Color))

struct WarningMessage {
  json::Text UserId;
  json::Text Message;
};
BOOST_DESCRIBE_STRUCT(WarningMessage, (), (UserId, Message))

struct WelcomeMessage {
  json::Text Message;
};
BOOST_DESCRIBE_STRUCT(WelcomeMessage, (), (Message))

struct TextChatSendModel {
  json::Text UserId;
  json::Text UserName;
  json::Text Message;
};
BOOST_DESCRIBE_STRUCT(TextChatSendModel, (), (UserId, UserName, Message))

struct MessageSendModel {
  json::Text UserId;
  json::Text Message;
};
BOOST_DESCRIBE_STRUCT(MessageSendModel, (), (UserId, Message))

struct EmojiSendModel {
  json::Text UserId;
  // Left as raw JSON, so this record does not fix the shape of the value.
  json::Any Emoji;
  json::Text EmojIndex;
};
BOOST_DESCRIBE_STRUCT(EmojiSendModel, (), (UserId, Emoji, EmojIndex))

}  // namespace tavlora::ModelSocialProfile

namespace tavlora::ModelJson {

struct PlayerBiteData {
  json::Text SelfUserId;
  json::Text OpponentUserId;
  json::Text myPlayerPinIndex;
  json::Text OpponentPinIndex;
  bool IsOpponentPinBite = false;
  // The described name is this exact spelling, so renaming the member changes the name that
  // reflection reports.
  std::optional<ModelSocialProfile::PinMoveDoneModel> OpponetData;
};
BOOST_DESCRIBE_STRUCT(PlayerBiteData, (),
                      (SelfUserId, OpponentUserId, myPlayerPinIndex, OpponentPinIndex,
                       IsOpponentPinBite, OpponetData))

}  // namespace tavlora::ModelJson
