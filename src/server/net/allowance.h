#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

namespace tavlora::server {

// How often something may happen: a stock that each use draws on and each beat tops up.
class Allowance {
 public:
  Allowance(int per_beat, int burst) : per_beat_(per_beat), burst_(burst), left_(burst) {}

  bool Spend(int amount = 1) {
    if (amount > left_) return false;
    left_ -= amount;
    return true;
  }
  void Beat() { left_ = std::min(burst_, left_ + per_beat_); }
  bool IsFull() const { return left_ == burst_; }

 private:
  int per_beat_;
  int burst_;
  int left_;
};

// Bounds the requests and the open connections of each remote address.
class AddressLimits {
 public:
  // Counts as one open connection for as long as it is kept, and draws on the address's requests.
  using Ticket = std::shared_ptr<Allowance>;

  static constexpr int kMostConnections = 256;
  static constexpr int kRequestsPerBeat = 100;
  static constexpr int kRequestBurst = 1000;

  // Null when the address has too many.
  Ticket Connect(const std::string& address);
  bool AllowRequest(const std::string& address) { return UseOf(address)->Spend(); }
  void Beat();

 private:
  const std::shared_ptr<Allowance>& UseOf(const std::string& address);

  std::unordered_map<std::string, std::shared_ptr<Allowance>> uses_;
};

}  // namespace tavlora::server
