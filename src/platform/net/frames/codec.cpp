#include "platform/net/frames/codec.h"

#include "platform/json/json.h"

namespace tavlora::net {
namespace {

template <class Frames>
std::string Write(const Frames& frame) {
  return std::visit(
      [](const auto& fields) { return std::string(fields.kName) + ' ' + json::Write(fields); },
      frame);
}

template <class Frames, std::size_t kIndex = 0>
Result<Frames> ReadFields(std::string_view name, std::string_view text) {
  if constexpr (kIndex == std::variant_size_v<Frames>) {
    return Error{"unknown frame"};
  } else {
    using Fields = std::variant_alternative_t<kIndex, Frames>;
    if (name != Fields::kName) return ReadFields<Frames, kIndex + 1>(name, text);
    Result<Fields> fields = json::Read<Fields>(text);
    if (!fields) return Error{fields.error()};
    return Frames(std::move(*fields));
  }
}

template <class Frames>
Result<Frames> Read(std::string_view frame) {
  const std::string_view name = frame.substr(0, frame.find(' '));
  return ReadFields<Frames>(name, frame.substr(name.size()));
}

}  // namespace

std::string WriteRequest(const Request& request) { return Write(request); }
Result<Request> ReadRequest(std::string_view frame) { return Read<Request>(frame); }

std::string WriteNotice(const Notice& notice) { return Write(notice); }
Result<Notice> ReadNotice(std::string_view frame) { return Read<Notice>(frame); }

}  // namespace tavlora::net
