#include "fuzz/server_rig.h"

#include <cstdlib>
#include <iostream>

#include "platform/json/decimal.h"
#include "support/child_process.h"
#include "support/room_requests.h"

namespace tavlora::fuzz {
namespace {

using namespace std::chrono_literals;

void Check(bool holds, std::string_view fault) {
  if (holds) return;
  std::cerr << "finding: " << fault << '\n';
  std::abort();
}

std::string TakeUntil(char end, std::string_view& text) {
  const std::string_view part = text.substr(0, text.find(end));
  text.remove_prefix(std::min(part.size() + 1, text.size()));
  return std::string(part);
}

std::function<server::referee::Dice()> DiceIf(bool referee) {
  if (!referee) return nullptr;
  return [] { return server::referee::SeededDice(1); };
}

}  // namespace

std::string TakeWord(std::string_view& text) { return TakeUntil(' ', text); }

ServerRig::ServerRig(bool referee)
    : service_(*this, OpenBackend(),
               {.clock = [this] { return now_; }, .make_dice = DiceIf(referee)}) {
  for (int phone = 0; phone < kPhones; ++phone) {
    Connect(phone);
    Say(phone, testing::GuestLogin(phone));
    Check(!guests_[phone].token.empty(), "a guest cannot log in");
  }
}

ServerRig::~ServerRig() {
  for (const Guest& guest : guests_) service_.Disconnected(guest.line);
  Wait(1h);
  Check(service_.RoomCount() == 0, "a room outlives its players");
  const server::backend::Audit audit = backend_->AuditLedger();
  Check(audit.faults.empty(), "the ledger does not balance");
  Check(audit.on_tables == 0, "gold is left on a table");
}

void ServerRig::Play(const std::uint8_t* data, std::size_t size, const Step& step) {
  for (std::string_view script(reinterpret_cast<const char*>(data), size); !script.empty();) {
    const std::string line = TakeUntil('\n', script);
    if (line.empty()) continue;
    const int phone = static_cast<unsigned char>(line.front()) % kPhones;
    const std::string_view text = std::string_view(line).substr(1);
    if (text == "drop") {
      service_.Disconnected(guests_[phone].line);
      Connect(phone);
    } else if (text.starts_with("wait ")) {
      Wait(std::chrono::seconds(ParseDecimal<std::uint16_t>(text.substr(5)).value_or(1)));
    } else {
      step(phone, text);
    }
  }
}

void ServerRig::Say(int phone, const std::string& frame) {
  service_.Received(guests_[phone].line, frame);
}

void ServerRig::Request(int phone, server::WebRequest request) {
  request.token = guests_[phone].token;
  int answers = 0;
  service_.Serve(std::move(request), [&](const server::WebReply& reply) {
    ++answers;
    Check(reply.status < 500, "a request makes the server fail");
    CheckKeepsTokens(reply.body);
    if (!reply.token.empty()) guests_[phone].token = reply.token;
  });
  Check(answers == 1, "a request is not answered once");
}

void ServerRig::Send(server::PhoneId line, const server::Frame& frame) {
  if (net::ReadEvent(*frame)) return CheckKeepsTokens(*frame);
  const Result<net::Notice> notice = net::ReadNotice(*frame);
  Check(bool(notice), "a frame cannot be read");
  const auto* signed_in = std::get_if<net::SignedIn>(&*notice);
  if (!signed_in) return CheckKeepsTokens(*frame);
  for (Guest& guest : guests_) {
    if (guest.line == line) guest.token = signed_in->token;
  }
}

void ServerRig::Connect(int phone) {
  service_.Connected(guests_[phone].line = ++last_line_);
  Say(phone, net::Hello{"v2.1", guests_[phone].token});
}

void ServerRig::Wait(std::chrono::seconds time) {
  for (const server::Time end = now_ + time; now_ < end; service_.Advance()) {
    now_ = std::min(service_.NextDeadline().value_or(end), end);
  }
}

void ServerRig::CheckKeepsTokens(std::string_view text) const {
  for (const Guest& guest : guests_) {
    Check(guest.token.empty() || text.find(guest.token) == text.npos, "a token is given away");
  }
}

std::unique_ptr<server::backend::Backend> ServerRig::OpenBackend() {
  auto backend =
      *server::backend::Backend::Open({.assets_folder = testing::ProgramPath("assets")}, now_);
  backend_ = backend.get();
  return backend;
}

}  // namespace tavlora::fuzz
