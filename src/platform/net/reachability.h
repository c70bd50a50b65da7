#pragma once

namespace tavlora::net {

// False only when the device says that it has no network and the server is not on this machine.
bool IsNetworkReachable();

}  // namespace tavlora::net
