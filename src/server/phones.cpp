/*
 * Keeps the phones by connection id, and in by_user_ lists of pointers to those signed in; SetUser
 * alone changes the lists. The pointers hold because an unordered_map does not move its elements
 * when it grows.
 */
#include "server/phones.h"

namespace tavlora::server {

void Phones::Remove(Phone& phone) {
  // Signing out comes first, or by_user_ would keep a pointer to an erased phone.
  SetUser(phone, "");
  // The id is copied because the original lies inside the element being erased.
  phones_.erase(PhoneId(phone.visitor.phone));
}

Phone* Phones::Find(PhoneId id) {
  const auto found = phones_.find(id);
  return found == phones_.end() ? nullptr : &found->second;
}

std::vector<Phone*> Phones::SignedInAs(const std::string& user_id) const {
  const auto found = by_user_.find(user_id);
  return found == by_user_.end() ? std::vector<Phone*>() : found->second;
}

void Phones::SetUser(Phone& phone, const std::string& user_id) {
  if (const auto earlier = by_user_.find(phone.visitor.user_id); earlier != by_user_.end()) {
    std::erase(earlier->second, &phone);
    // Empty lists are dropped, since SignedInCount counts the keys.
    if (earlier->second.empty()) by_user_.erase(earlier);
  }
  phone.visitor.user_id = user_id;
  if (!user_id.empty()) by_user_[user_id].push_back(&phone);
}

}  // namespace tavlora::server
