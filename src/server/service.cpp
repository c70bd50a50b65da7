/*
 * Joins phones, rooms and the backend. A frame from a phone goes through Received to Dispatch,
 * which picks a Handle overload by the type that was read. Questions for the backend go through
 * desk_, and their answers come back in a later call of Deliver. While a phone waits for an answer
 * its `asking` flag is set and its further frames queue up, so each phone's requests are handled
 * in order. Advance lets rooms and answers act on each other until nothing is left to deliver.
 */
#include "server/service.h"

#include <algorithm>

#include "core/constants.h"
#include "server/rooms/bounds.h"
#include "server/tables.h"

namespace tavlora::server {
namespace {

using backend::Backend;

// With 64 frames in the queue, the next one ends the connection.
constexpr std::size_t kMostWaitingFrames = 64;

// A frame that cannot be read as a request counts as no logout.
bool IsLogout(const std::string& frame) {
  const Result<net::Request> request = net::ReadRequest(frame);
  const net::Rpc* rpc = request ? std::get_if<net::Rpc>(&*request) : nullptr;
  return rpc && rpc->name == Constants::LOGOUT;
}

}  // namespace

// `setup` is moved from first, so the later initialisers read setup_. The lambda names rooms_
// while it is still being built, which holds as long as it is called only afterwards. rooms_ is
// declared last and so is destroyed before the desk and forfeits that its House refers to.
Service::Service(Lines& lines, std::unique_ptr<Backend> backend, Setup setup)
    : lines_(lines),
      setup_(std::move(setup)),
      desk_(std::move(backend), setup_.wake_now),
      rooms_(lines,
             MakeHouse(desk_, forfeits_, setup_.make_dice, setup_.clock,
                       [this](RoomId room, const std::string& user, const std::string& reason,
                              Time now) { rooms_.ShowOut(room, user, reason, now); })) {}

void Service::Connected(PhoneId id, const std::string& address) {
  Phone& phone = phones_.Add({.phone = id, .remote = !address.empty()});
  phone.address = address;
}

// The id must belong to a connected phone, since the result of Find is used unchecked.
void Service::Received(PhoneId id, std::string_view frame) {
  Phone& phone = *phones_.Find(id);
  if (phone.waiting_frames.size() >= kMostWaitingFrames) {
    return lines_.HangUp(id, "Too many requests at once");
  }
  // The view may not outlive this call, so the queue keeps its own copy.
  if (phone.asking) return void(phone.waiting_frames.emplace_back(frame));
  const Time now = setup_.clock();
  Dispatch(phone, frame, now);
  Advance(now);
}

void Service::Disconnected(PhoneId id) {
  Phone& phone = *phones_.Find(id);
  const Time now = setup_.clock();
  // A game says it as it ends, and does not stay until its earlier questions are answered.
  const auto logout = std::ranges::find_if(phone.waiting_frames, IsLogout);
  // The logout jumps the queue, and the other waiting frames go with the phone. It has to come
  // before Drop and Remove, because its handler still reads the phone's token, user and table.
  if (logout != phone.waiting_frames.end()) Dispatch(phone, *logout, now);
  rooms_.Drop(phone.visitor, now);
  phones_.Remove(phone);
  Advance(now);
}

void Service::Serve(WebRequest request, std::function<void(WebReply)> answer) {
  const Time now = setup_.clock();
  if (request.method != "POST") {
    Forward(request, "", answer, now);
  } else {
    // What a post may do depends on the table at which its user sits.
    desk_.Ask([token = request.token](Backend& backend) { return backend.Authenticate(token); },
              [this, request, answer](const auto& user_id, Time now) {
                // A token that does not authenticate is still forwarded, with an empty user.
                Forward(request, user_id.value_or(""), answer, now);
              });
  }
  Advance(now);
}

// A delivered answer may change a room, so the rooms get another turn after each delivery.
void Service::Advance(Time now) {
  do {
    rooms_.Advance(now);
  } while (desk_.Deliver(now));
  if (const auto next = rooms_.NextDeadline(); next && setup_.wake_at) setup_.wake_at(*next);
}

// Takes whatever has no overload of its own; for Hello, Rpc and Sync the plain overloads win over
// this template.
void Service::Handle(Phone& phone, const auto& room_request, Time now) {
  rooms_.Handle(phone.visitor, room_request, now);
}

void Service::Dispatch(Phone& phone, std::string_view frame, Time now) {
  if (const auto event = net::ReadEvent(frame)) return Handle(phone, *event, now);
  const Result<net::Request> request = net::ReadRequest(frame);
  if (!request) return lines_.Tell(phone.visitor.phone, net::Refused{request.error()});
  std::visit([&](const auto& fields) { Handle(phone, fields, now); }, *request);
}

void Service::Handle(Phone& phone, const net::Hello& hello, Time) {
  const PhoneId id = phone.visitor.phone;
  if (!IsSoundName(hello.version)) return lines_.HangUp(id, "The game version is missing");
  // The first version stays, whatever a later hello says.
  if (phone.visitor.version.empty()) phone.visitor.version = hello.version;
  phone.token = hello.token;
  phone.asking = true;
  desk_.Ask([token = hello.token](Backend& backend) { return backend.Authenticate(token); },
            [this, id, token = hello.token](const auto& user_id, Time now) {
              // The phone may have hung up in the meantime, so it is looked up again by id.
              if (Phone* asker = phones_.Find(id))
                Identify(*asker, user_id.value_or(""), token, now);
              lines_.Tell(id, net::Welcome{});
              Resume(id, now);
            });
}

void Service::Handle(Phone& phone, const net::Rpc& rpc, Time now) {
  const PhoneId id = phone.visitor.phone;
  if (phone.visitor.version.empty()) return lines_.Tell(id, net::Refused{"Say hello first"});
  // The backend gets a copy of the live state as it is now, and does not look into the rooms
  // itself.
  backend::Caller caller{phone.token, LiveFor(phone.visitor.user_id), phone.address};
  if (rpc.name == Constants::TEAM_UP_ROOM) {
    for (const Room* room : rooms_.RoomsIn(Constants::GAMETYPE_TEAM_UP)) {
      caller.live.team_tables.push_back(TableOf(*room, forfeits_));
    }
  }
  phone.asking = true;
  desk_.Ask([=](Backend& backend) { return backend.Rpc(rpc.name, rpc.parameters, caller, now); },
            [this, id, token = phone.token](backend::RpcReply reply, Time now) {
              // Effects come before the new session. The phone still has the token it asked with,
              // so it gets no push about its own call, and a sign-out in the same reply cannot
              // undo the sign-in below.
              Apply(reply.effects, token, now);
              const auto& session = reply.effects.signed_in;
              if (Phone* asker = phones_.Find(id); asker && session) {
                Identify(*asker, session->user, session->token, now);
                lines_.Tell(id, net::SignedIn{session->token});
              }
              lines_.Tell(id, net::RpcReply{std::move(reply.json)});
              // Comes last, so that the reply goes out ahead of those to the waiting frames.
              Resume(id, now);
            });
}

// A sync queues like any other frame, so Synced tells the phone that its earlier requests have
// been answered.
void Service::Handle(Phone& phone, const net::Sync&, Time) {
  lines_.Tell(phone.visitor.phone, net::Synced{});
}

// Runs the queue until a frame asks the backend again. With sync, rpc, sync waiting, the first
// sync is answered, the rpc sets `asking`, and the last sync stays until the rpc's answer calls
// Resume.
void Service::Resume(PhoneId id, Time now) {
  Phone* phone = phones_.Find(id);
  if (!phone) return;
  phone->asking = false;
  while (!phone->asking && !phone->waiting_frames.empty()) {
    // Dispatch takes a view, so the frame is moved out of the queue into a string that lives
    // through the call.
    const std::string frame = std::move(phone->waiting_frames.front());
    phone->waiting_frames.erase(phone->waiting_frames.begin());
    Dispatch(*phone, frame, now);
  }
}

void Service::Forward(const WebRequest& request, const std::string& user_id,
                      const std::function<void(WebReply)>& answer, Time now) {
  const backend::HttpRequest http{request.method, request.target, request.body};
  const backend::Caller caller{request.token, LiveFor(user_id), request.address};
  desk_.Ask([=](Backend& backend) { return backend.Http(http, caller, now); },
            [this, answer, token = request.token](backend::HttpReply reply, Time now) {
              Apply(reply.effects, token, now);
              const auto& session = reply.effects.signed_in;
              answer({reply.status, reply.content_type, std::move(reply.body),
                      session ? session->token : ""});
            });
}

backend::Live Service::LiveFor(const std::string& user_id) const {
  backend::Live live{.players_online = phones_.SignedInCount(), .tables_online = RoomCount()};
  if (const Room* room = rooms_.RoomOfUser(user_id)) live.table = TableOf(*room, forfeits_);
  return live;
}

void Service::Apply(const backend::Effects& effects, const std::string& askers_token, Time now) {
  for (const backend::Push& push : effects.pushes) {
    for (const Phone* phone : phones_.SignedInAs(push.to)) {
      // The user's phones with another token hear of it; the one that asked has its reply.
      if (phone->token != askers_token) lines_.Tell(phone->visitor.phone, net::Push{push.data});
    }
  }
  for (Phone* phone : phones_.SignedInAs(effects.signed_out.value_or(""))) {
    Identify(*phone, "", phone->token, now);
  }
}

// A new token for the same user leaves the seat alone. For another user, Drop must run while the
// visitor still carries the old id.
void Service::Identify(Phone& phone, const std::string& user_id, std::string token, Time now) {
  phone.token = std::move(token);
  if (user_id == phone.visitor.user_id) return;
  rooms_.Drop(phone.visitor, now);
  phones_.SetUser(phone, user_id);
}

}  // namespace tavlora::server
