#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "server/rooms/rooms.h"

namespace tavlora::server {

struct Phone {
  Visitor visitor;
  // Empty for a phone on this machine.
  std::string address;
  std::string token;
  // While the backend has a question of this phone, its further frames wait. That keeps them in
  // order, and gives every phone the same share of the backend.
  bool asking = false;
  std::vector<std::string> waiting_frames;
};

// The connected phones, by connection and by user.
class Phones {
 public:
  Phone& Add(const Visitor& visitor) {
    Phone& phone = phones_[visitor.phone];
    phone.visitor = visitor;
    return phone;
  }
  void Remove(Phone& phone);
  Phone* Find(PhoneId id);
  std::vector<Phone*> SignedInAs(const std::string& user_id) const;
  int SignedInCount() const { return static_cast<int>(by_user_.size()); }

  // The empty id signs it out.
  void SetUser(Phone& phone, const std::string& user_id);

 private:
  std::unordered_map<PhoneId, Phone> phones_;
  std::unordered_map<std::string, std::vector<Phone*>> by_user_;
};

}  // namespace tavlora::server
