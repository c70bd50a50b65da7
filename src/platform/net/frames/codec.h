#pragma once

// A request or notice travels as one text frame: its name, a space, and its fields as JSON.

#include <string>
#include <string_view>

#include "platform/json/result.h"
#include "platform/net/frames/notices.h"
#include "platform/net/frames/requests.h"

namespace tavlora::net {

std::string WriteRequest(const Request& request);
Result<Request> ReadRequest(std::string_view frame);

std::string WriteNotice(const Notice& notice);
Result<Notice> ReadNotice(std::string_view frame);

}  // namespace tavlora::net
