/*
 * Checks the text frames exchanged with the server, both by round trips and by refusals. An event
 * is read in two steps: ReadEvent checks the head, with code, sender and kind, and ReadContent
 * then checks the rest against that kind. Other frames are a name followed by a JSON object.
 */
#include <gmock/gmock.h>

#include "platform/net/frames/codec.h"
#include "platform/net/frames/event.h"

namespace tavlora::net {
namespace {

TEST(Events, ContentKeepsItsKind) {
  const std::vector<EventContent> contents = {{},
                                              7,
                                              -2147483647 - 1,
                                              "7",
                                              "",
                                              IntegerMap{},
                                              " two  spaces\n\"ü\" ",
                                              IntegerMap{{"senderid", 2}},
                                              TextMap{},
                                              TextMap{{"z", "2"}, {"a", "True"}}};
  for (const EventContent& content : contents) {
    const std::string frame = WriteEvent(255, content);
    const auto event = ReadEvent(frame);
    ASSERT_TRUE(event) << frame;
    EXPECT_EQ(event->code, 255);
    EXPECT_TRUE(ReadContent(*event) == content) << frame;
  }
}

TEST(Events, AMalformedHeadOrContentIsRefused) {
  for (const char* frame : {"", "event", "event 1", "event 256 0 n ", "event -1 0 n ",
                            "event 1 x n ", "event 1 0 q ", "event 1 0 tt ", "events 1 0 n "}) {
    EXPECT_FALSE(ReadEvent(frame)) << frame;
  }
  // These heads are valid, so value() succeeds and the content alone is at fault: one past the
  // largest int, no number, text among integers, an integer among texts and broken JSON.
  for (const char* frame : {"event 1 0 i 2147483648", "event 1 0 i ", R"(event 1 0 I {"a":"1"})",
                            R"(event 1 0 T {"a":1})", "event 1 0 T ["}) {
    EXPECT_FALSE(ReadContent(ReadEvent(frame).value())) << frame;
  }
}

TEST(Frames, AreANameAndJson) {
  EXPECT_EQ(WriteRequest(Rejoin{"0123456"}), R"(rejoin {"name":"0123456"})");
  // An unknown key in a notice is ignored.
  EXPECT_EQ(std::get<PlayerLeft>(*ReadNotice(R"(player_left {"actor":2,"later":1})")).actor, 2);
  // The cases are no name, no JSON, a name that is no request, an array for an object and text for
  // a number.
  for (const char* frame : {"", "leave", "left {}", "join []", R"(set_master {"actor":"1"})"}) {
    EXPECT_FALSE(ReadRequest(frame)) << frame;
  }
}

}  // namespace
}  // namespace tavlora::net
