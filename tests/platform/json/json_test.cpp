/*
 * Checks how records turn into JSON text and back: field order, the difference between none and
 * empty, default values, exact numbers and text encoding. Read returns either a record or an error
 * message, so bad input is tested without exceptions.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include "core/records/plugin_events.h"
#include "core/records/profile.h"
#include "core/records/room_properties.h"
#include "core/records/rpc_envelopes.h"
#include "platform/json/utf8.h"

namespace tavlora {
namespace {

using namespace ModelSocialProfile;

TEST(Json, WritesFieldsInOrderAndKeepsNoneApartFromEmpty) {
  const std::string text = R"({"UserId":"","winnerpos":null,"RoomCode":null})";
  EXPECT_EQ(json::Write(PinWinHome{.UserId = ""}), text);
  EXPECT_EQ(json::Write(*json::Read<PinWinHome>(text)), text);
}

TEST(Json, ReadingStartsFromTheRecordsOwnValuesAndDropsUnknownKeys) {
  const auto poll = json::Read<UpdatePlayerProfile>(R"({"Stranger":[1],"GamePlayed":3})");
  ASSERT_TRUE(poll);
  EXPECT_EQ(poll->GamePlayed, 3);
  // The text names neither field, so both keep what the record starts with: a value here, none
  // below.
  EXPECT_FALSE(poll->PrivateTableWin.IsNone());
  EXPECT_TRUE(poll->UserName.IsNone());
}

TEST(Json, GoldBeyondWhatADoubleHoldsStaysExact) {
  // This is 2^53 + 1, the first whole number that a double cannot hold; passing through one would
  // turn the final 3 into a 2.
  const UserProfile rich{.currentGold = 9'007'199'254'740'993};
  EXPECT_EQ(json::Read<UserProfile>(json::Write(rich))->currentGold, rich.currentGold);
}

TEST(Json, AnAnyFieldCarriesAMapInItsOrder) {
  // The keys are out of alphabetical order on purpose, so a map that sorts them would fail.
  const json::StringMap data{{"z", "1"}, {"a", std::nullopt}};
  const std::string text = json::Write(rpc::RpcRequestModel{"m", 0, json::ToAny(data)});
  EXPECT_EQ(text, R"({"Method":"m","ActionCode":0,"Data":{"z":"1","a":null}})");
  EXPECT_EQ(json::Read<rpc::RpcRequestModel>(text)->Data.json, R"({"z":"1","a":null})");
}

TEST(Json, BadInputIsAnErrorValue) {
  // Nesting this deep must end in an error and not exhaust the stack.
  const std::string deep = R"({"x":)" + std::string(100'000, '[');
  // For MaxPlayer, 256 and -1 lie just outside one byte, and neither a fraction nor a quoted
  // number is converted.
  for (const std::string& text : std::vector<std::string>{
           "", "{", "null", "[]", deep, R"({"MaxPlayer":256})", R"({"MaxPlayer":-1})",
           R"({"MaxPlayer":2.5})", R"({"MaxPlayer":"2"})", R"({"GameMode":7})"}) {
    EXPECT_FALSE(json::Read<ModelJson::RoomProperties>(text)) << text.substr(0, 40);
  }
  // The path in the message names the fields passed through but gives no index for the array.
  EXPECT_EQ(json::Read<PinWinHome>(R"({"winnerpos":{"PinIndexes":[{"PinName":true}]}})").error(),
            "wrong type at $.winnerpos.PinIndexes.PinName");
}

TEST(Json, AnyBytesAreWrittenSoThatTheyCanBeReadBack) {
  const std::string fine = "\"a\\\n\x01 é 🎲";
  EXPECT_EQ(*json::Read<std::string>(json::Write(fine)), fine);
  // Each of the four invalid bytes becomes one replacement character. The last three would encode
  // a surrogate, which UTF-8 does not allow.
  EXPECT_EQ(*json::Read<std::string>(json::Write(std::string("a\xFF\xED\xA0\x80"))), "a����");
  // The first two characters take one UTF-16 unit each and the die takes two.
  EXPECT_EQ(Utf16Length("aé🎲"), 4u);
}

}  // namespace
}  // namespace tavlora
