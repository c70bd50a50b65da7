#pragma once

#include <memory>
#include <string>

#include "platform/json/result.h"
#include "server/net/event_loop.h"
#include "server/net/traffic.h"

namespace tavlora::server {

struct Switchboard;

// One listening port that speaks HTTP and, at the rooms' path, WebSocket.
class Port final : public Lines {
 public:
  // Number 0 picks a free one.
  static Result<std::unique_ptr<Port>> Open(EventLoop& loop, const std::string& address,
                                            unsigned short number);
  // Cuts every connection, without telling the handler.
  ~Port();

  unsigned short Number() const;
  std::string Url() const;
  bool IsLoopback() const;

  void Serve(TrafficHandler& handler);
  // To be called every net::kBeat. All time limits and rates are counted in beats.
  void Beat();
  // Nobody is connected, and nobody has been since the beat before.
  bool IsQuiet() const { return quiet_; }

  void Send(PhoneId phone, const Frame& frame) override;
  void HangUp(PhoneId phone, std::string_view reason) override;

 private:
  class Door;
  Port(std::shared_ptr<Door> door, std::shared_ptr<Switchboard> board);

  std::shared_ptr<Door> door_;
  std::shared_ptr<Switchboard> board_;
  PhoneId last_id_at_beat_ = kNoPhone;
  bool quiet_ = false;
};

}  // namespace tavlora::server
