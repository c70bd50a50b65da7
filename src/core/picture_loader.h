#pragma once

// Pictures by address: http and https only, of bounded size. An address that starts with "/" lies
// on our server. Run these routines on the component that shows the picture.

#include <functional>
#include <string>

#include "platform/engine/routine.h"
#include "platform/ui/widgets.h"

namespace tavlora {

std::string FullAddress(const std::string& address);

// Our server and the social network's picture host only. Other players publish the addresses of
// their pictures, and no one of them may have every phone at a table call a host of its choosing.
bool MayFetch(const std::string& address);

// Hands over the bytes of the file; a failure, or an address that may not be fetched, hands over
// nothing.
Routine Download(std::string address, std::function<void(const std::string& bytes)> take);

// Without a cache. With an empty address or a failure, the image keeps what it shows.
Routine LoadPicture(std::string address, ui::Image image);

}  // namespace tavlora
