/*
 * Plays scripts against a whole service in memory and aborts when one of its checks fails. The
 * constructor logs the guests in and saves that moment, in start_ and in the backend's mark; Play
 * returns to both, runs the lines through Act and ends with Finish, which empties the rooms and
 * audits the gold. What the service sends comes back through Send, which picks up the tokens and
 * codes that later lines use. Clock and dice are part of the saved state, but the service itself
 * is not, so each script relies on the Finish before it.
 */
#include "fuzz/server_rig.h"

#include <cstdlib>
#include <iostream>

#include "platform/json/decimal.h"
#include "support/room_requests.h"

// A stack trace for every allocation, and fresh pages for a long quarantine, cost more than the
// server's own work. To see where memory came from, replay with
// ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() {
  return "malloc_context_size=0:quarantine_size_mb=8:allocator_release_to_os_interval_ms=-1";
}

namespace tavlora::fuzz {
namespace {

using namespace std::chrono_literals;

void Check(bool holds, std::string_view fault) {
  if (holds) return;
  std::cerr << "finding: " << fault << '\n';
  std::abort();
}

// Drops the end character too: up to a space, "dice 12" gives "dice" and leaves "12". Without an
// end character it takes everything, and the min keeps the removal within the text.
std::string TakeUntil(char end, std::string_view& text) {
  const std::string_view part = text.substr(0, text.find(end));
  text.remove_prefix(std::min(part.size() + 1, text.size()));
  return std::string(part);
}

std::function<server::referee::Dice()> DiceIf(bool referee, server::referee::Dice dice) {
  if (!referee) return nullptr;
  return [dice] { return dice; };
}

}  // namespace

std::string TakeWord(std::string_view& text) { return TakeUntil(' ', text); }

ServerRig::ServerRig(bool referee)
    : service_(*this, backend_.Open(),
               {.clock = [this] { return state_.now; },
                .make_dice = DiceIf(referee, [this] { return Draw(); })}) {
  for (int phone = 0; phone < kPhones; ++phone) {
    Connect(phone);
    Say(phone, testing::GuestLogin(phone));
    // The token is there right after Say because the service answers within the call, through
    // Send.
    Check(!state_.guests[phone].token.empty(), "a guest cannot log in");
  }
  // Saved together with the mark and before Finish, which disconnects the guests and moves the
  // clock on.
  start_ = state_;
  backend_.Mark();
  Finish();
}

void ServerRig::Play(std::string_view script, const Step& step) {
  said_.clear();
  state_ = start_;
  backend_.Rewind();
  for (int phone = 0; phone < kPhones; ++phone) Connect(phone);
  while (!script.empty()) {
    const std::string line = WithCodes(TakeUntil('\n', script));
    said_ += line;
    // The character '0' is 48 and picks phone 0, 'a' is 97 and picks phone 1. The cast keeps bytes
    // above 127 from giving a negative index.
    if (!line.empty()) Act(static_cast<unsigned char>(line[0]) % kPhones, line.substr(1), step);
  }
  Finish();
}

void ServerRig::Act(int phone, std::string_view text, const Step& step) {
  std::string_view rest = text;
  const std::string word = TakeWord(rest);
  if (word == "drop") {
    service_.Disconnected(state_.guests[phone].line);
    Connect(phone);
  } else if (word == "wait") {
    // Sixteen bits limit a wait to 65535 seconds, a little over 18 hours.
    Wait(std::chrono::seconds(ParseDecimal<std::uint16_t>(rest).value_or(1)));
  } else if (word == "dice" && !rest.empty()) {
    // Draw needs at least one character, hence no empty dice.
    state_.dice = rest;
  } else if (word == "call") {
    // Braces evaluate from left to right, so the method is taken off before the rest is read as
    // data.
    Say(phone, net::Rpc{TakeWord(rest), R"({"Data":)" + std::string(rest) + "}"});
  } else if (word == "sit") {
    Sit(phone, rest);
  } else {
    step(phone, text);
  }
}

void ServerRig::Say(int phone, const std::string& frame) {
  service_.Received(state_.guests[phone].line, frame);
}

void ServerRig::Request(int phone, server::WebRequest request) {
  request.token = state_.guests[phone].token;
  int answers = 0;
  service_.Serve(std::move(request), [&](const server::WebReply& reply) {
    ++answers;
    Check(reply.status < 500, "a request makes the server fail");
    CheckKeepsTokens(reply.body);
    if (!reply.token.empty()) state_.guests[phone].token = reply.token;
  });
  // Counted as soon as Serve returns, so an answer has to come within the call.
  Check(answers == 1, "a request is not answered once");
}

void ServerRig::Send(server::PhoneId line, const server::Frame& frame) {
  // A frame that goes to several phones in a row is looked at once, and so on_event hears of it
  // once.
  if (std::exchange(last_checked_, frame) == frame) return;
  if (const auto event = net::ReadEvent(*frame)) {
    on_event(*event);
    return CheckKeepsTokens(*frame);
  }
  const Result<net::Notice> notice = net::ReadNotice(*frame);
  Check(bool(notice), "a frame cannot be read");
  if (const auto* rpc = std::get_if<net::RpcReply>(&*notice)) NoteCodes(rpc->reply);
  const auto* signed_in = std::get_if<net::SignedIn>(&*notice);
  // A sign-in rightly carries a token, so it is stored for its guest instead of being checked.
  if (!signed_in) return CheckKeepsTokens(*frame);
  for (Guest& guest : state_.guests) {
    if (guest.line == line) guest.token = signed_in->token;
  }
}

void ServerRig::Connect(int phone) {
  // The new line is stored before the service hears of it, so that a frame sent during the call
  // finds its guest. Numbers are not reused, even across scripts.
  service_.Connected(state_.guests[phone].line = ++last_line_, "192.0.2.1");
  Say(phone, net::Hello{"v2.1", state_.guests[phone].token});
}

void ServerRig::Sit(int phone, std::string_view terms) {
  ModelJson::RoomProperties table{TakeWord(terms), TakeWord(terms)};
  table.MaxPlayer = ParseDecimal<std::uint8_t>(TakeWord(terms)).value_or(2);
  table.BetAmount = TakeWord(terms);
  table.GameRoom = TakeWord(terms);
  net::Join join = testing::TableRequest(table);
  if (table.LobbyName == Constants::GAMETYPE_TEAM_UP) join.lobby = table.LobbyName;
  Say(phone, join);
  Say(phone, net::WriteEvent(Constants::SEND_GAME_INIT, "{}"));
}

void ServerRig::Wait(std::chrono::seconds time) {
  // Steps from deadline to deadline: with one due after 4 seconds, a wait of 10 advances the
  // service at 4 and again at 10.
  for (const server::Time end = state_.now + time; state_.now < end; service_.Advance()) {
    state_.now = std::min(service_.NextDeadline().value_or(end), end);
  }
}

void ServerRig::Finish() {
  for (const Guest& guest : state_.guests) service_.Disconnected(guest.line);
  // Gives rooms that outlast their connections time to close before they are counted.
  Wait(1h);
  Check(service_.RoomCount() == 0, "a room outlives its players");
  const server::backend::Audit audit = backend_.Audit();
  for (const std::string& fault : audit.faults) std::cerr << fault << '\n';
  Check(audit.faults.empty(), "the ledger does not balance");
  Check(audit.on_tables == 0, "gold is left on a table");
}

int ServerRig::Draw() {
  std::rotate(state_.dice.begin(), state_.dice.begin() + 1, state_.dice.end());
  // The character just moved to the back is the one drawn, so "6415263" gives 6, 4, 1 and so on.
  // Any byte lands in 1 to 6: '7' becomes 1, and '0' wraps to 255 and becomes 4.
  return 1 + static_cast<unsigned char>(state_.dice.back() - '1') % 6;
}

void ServerRig::NoteCodes(std::string_view reply) {
  for (auto& [key, code] : state_.codes) {
    const std::string opening = '"' + key + R"(":")";
    const std::size_t at = reply.find(opening);
    // A code that this reply does not name keeps its last value.
    if (at == reply.npos) continue;
    std::string_view rest = reply.substr(at + opening.size());
    code = TakeUntil('"', rest);
  }
}

std::string ServerRig::WithCodes(std::string line) const {
  for (const auto& [key, code] : state_.codes) {
    // Replaces the first mention of each key; the added 1 covers the dollar sign.
    if (const std::size_t at = line.find('$' + key); at != line.npos) {
      line.replace(at, 1 + key.size(), code);
    }
  }
  return line;
}

// The fuzzer learns a token by watching comparisons, and may then have it echoed.
void ServerRig::CheckKeepsTokens(std::string_view text) const {
  for (const Guest& guest : state_.guests) {
    const auto holds_it = [&](std::string_view in) { return in.find(guest.token) != in.npos; };
    Check(!holds_it(text) || holds_it(said_), "a token is given away");
  }
}

}  // namespace tavlora::fuzz
