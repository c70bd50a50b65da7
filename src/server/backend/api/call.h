#pragma once

#include <string>

#include "core/forms/forms.h"
#include "platform/json/record.h"
#include "server/backend/refusal.h"
#include "server/backend/services.h"

namespace tavlora::server::backend {

// One request being answered, whether it came over HTTP or as a web-RPC.
struct Call {
  Services& services;
  const Caller& caller;
  json::StringMap fields;
  Time now;
  Effects effects;

  const std::string& Field(std::string_view key) const { return fields.Get(key); }

  // The token's account. A user id among the fields never says who is asking.
  Account Me() const {
    const std::optional<UserId> user = services.credentials.Holder(caller.token);
    Require(user.has_value(), "Please log in again");
    return services.accounts.Get(*user);
  }
};

// Gives the reply's record, or throws a Refusal.
using Handler = json::Any (*)(Call&);

inline void Require(const forms::Complaint& complaint) {
  Require(!complaint, complaint.value_or(""));
}

}  // namespace tavlora::server::backend
