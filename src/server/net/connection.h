#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "server/net/allowance.h"
#include "server/net/traffic.h"

namespace tavlora::server {

// One socket, speaking HTTP or WebSocket. It lives as long as it has an operation under way.
class Connection {
 public:
  virtual void Send(const Frame&) {}
  // Says why, where the protocol has a way to, and then ends.
  virtual void Close(std::string_view /*reason*/) { Abort(); }
  virtual void Abort() = 0;
  virtual void Beat() = 0;

 protected:
  ~Connection() = default;
};

// What the connections of one port share. It may outlive the port; the handler is then null.
struct Switchboard {
  TrafficHandler* handler = nullptr;
  AddressLimits limits;
  std::unordered_map<PhoneId, Connection*> connections;
  PhoneId last_id = kNoPhone;

  PhoneId Add(Connection& connection) {
    connections.emplace(++last_id, &connection);
    return last_id;
  }
};

}  // namespace tavlora::server
