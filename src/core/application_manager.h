#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/routine.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// Pictures that are downloaded once and then kept on the device.
class ApplicationManager {
 public:
  static inline std::filesystem::path CachePath;

  // An empty address, one that may not be fetched, or a file that is no picture, shows
  // "no_avatar". After a failed download the image keeps what it shows.
  static Routine GetImageFromURL(std::string defaultImagePath, ui::Image image);
  // A digest of the whole address, so that no address can choose its file.
  static std::string GetFileName(const std::string& hrefLink);
};

}  // namespace tavlora
