/*
 * Takes a picture from address to image: the address is completed, its host is tested, the request
 * is polled frame by frame and the bytes are decoded. LoadPicture goes through Download, so the
 * host test covers both.
 */
#include "core/picture_loader.h"

#include "core/build_settings.h"
#include "platform/device/log.h"
#include "platform/net/http_client.h"

namespace tavlora {

// "/a.png" gets the server's address in front; an address without the leading slash stays as it
// is.
std::string FullAddress(const std::string& address) {
  return address.starts_with('/') ? BuildSettings::Server + address : address;
}

bool MayFetch(const std::string& address) {
  const std::string full = FullAddress(address);
  // The closing slash ends the host name. Without it, a longer host name that merely begins with
  // the same letters would pass.
  return full.starts_with(BuildSettings::Server + "/") ||
         full.starts_with("https://" + BuildSettings::SocialPictureHost + "/");
}

Routine Download(std::string address, std::function<void(const std::string&)> take) {
  if (address.empty()) co_return;
  if (!MayFetch(address)) {
    Log::Debug("A picture from elsewhere is not fetched: " + address);
    co_return;
  }
  const auto request = net::HttpRequest::Get(FullAddress(address));
  while (!request.IsDone()) co_await NextFrame();
  if (request.Reply()) {
    take(*request.Reply());
  } else {
    Log::Debug("A picture did not arrive: " + request.Reply().error());
  }
}

Routine LoadPicture(std::string address, ui::Image image) {
  return Download(std::move(address), [image](const std::string& bytes) {
    // Bytes that do not decode leave the image unchanged.
    if (const auto picture = Picture::Decode(bytes)) image.SetPicture(*picture);
  });
}

}  // namespace tavlora
