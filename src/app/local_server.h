#pragma once

#include <filesystem>

namespace tavlora {

// Starts the server that lies beside this program, unless one answers on the port. It ends
// by itself after the last player, who need not be this one.
void StartLocalServerIfNone(unsigned short port, const std::filesystem::path& data_folder);

}  // namespace tavlora
