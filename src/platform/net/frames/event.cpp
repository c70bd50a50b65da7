/*
 * Turns events into text frames and back. Reading goes in two steps: ReadEvent splits off code,
 * sender and kind letter and leaves the content unparsed, and ReadContent parses it later, by that
 * letter. So "event 7 2 t hi there" gives code 7, sender 2, kind t and the content "hi there". The
 * view points into the frame's text and must not outlive it.
 */
#include "platform/net/frames/event.h"

#include "platform/json/decimal.h"
#include "platform/json/json.h"

namespace tavlora::net {
namespace {

constexpr std::string_view kPrefix = "event ";

// In the order of EventContent's alternatives.
constexpr std::string_view kKinds = "nitIT";
// This checks the count only. A letter out of order would still compile, and WriteEvent would
// label content with the wrong kind.
static_assert(kKinds.size() == std::variant_size_v<EventContent>);

// Takes the text up to the next space and drops that space too. When no space is left, the word is
// the whole rest, and the min keeps the cut within bounds.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find(' '));
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

template <class Parsed>
std::optional<EventContent> Keep(Parsed parsed) {
  if (!parsed) return std::nullopt;
  return EventContent(std::move(*parsed));
}

struct ContentWriter {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const auto& number_or_map) const { return json::Write(number_or_map); }
};

}  // namespace

std::optional<EventView> ReadEvent(std::string_view frame) {
  if (!frame.starts_with(kPrefix)) return std::nullopt;
  frame.remove_prefix(kPrefix.size());
  const auto code = ParseDecimal<EventCode>(TakeWord(frame));
  const auto sender = ParseDecimal(TakeWord(frame));
  const std::string_view kind = TakeWord(frame);
  // The length is checked first because find would also accept an empty word or a run such as
  // "ni".
  if (!code || !sender || kind.size() != 1 || kKinds.find(kind) == kKinds.npos) return std::nullopt;
  return EventView{*code, *sender, ContentKind(kind.front()), frame};
}

std::optional<EventContent> ReadContent(const EventView& event) {
  switch (event.kind) {
    case ContentKind::kNone:
      return EventContent();
    case ContentKind::kInteger:
      return Keep(ParseDecimal(event.content));
    case ContentKind::kText:
      return EventContent(std::string(event.content));
    case ContentKind::kIntegerMap:
      return Keep(json::Read<IntegerMap>(event.content));
    case ContentKind::kTextMap:
      return Keep(json::Read<TextMap>(event.content));
  }
  return std::nullopt;
}

std::string WriteEvent(const EventView& event) {
  // The prefix takes 6, the code up to 3, a space 1, the sender up to 11 with its sign, and the
  // kind between two spaces 3.
  constexpr std::size_t kLongestHead = 24;
  std::string frame;
  frame.reserve(kLongestHead + event.content.size());
  frame.append(kPrefix).append(std::to_string(event.code)).append(1, ' ');
  frame.append(std::to_string(event.sender)).append({' ', static_cast<char>(event.kind), ' '});
  frame.append(event.content);
  return frame;
}

std::string WriteEvent(EventCode code, const EventContent& content) {
  // No sender is set, so it stays kPluginActor. The text made by the visit lives until the call
  // returns, which is as long as the view needs it.
  return WriteEvent({.code = code,
                     .kind = ContentKind(kKinds[content.index()]),
                     .content = std::visit(ContentWriter(), content)});
}

}  // namespace tavlora::net
