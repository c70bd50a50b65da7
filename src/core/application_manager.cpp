/*
 * Shows a picture from its address, using the copy on the device if there is one and downloading
 * it otherwise. Both ways end in ShowDecoded, which does the slow work in the background and sets
 * the picture once that is done. The file name is derived from the address alone, so a later
 * request finds the earlier copy without any index.
 */
#include "core/application_manager.h"

#include <functional>
#include <memory>

#include "core/picture_loader.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/engine/background.h"
#include "platform/engine/digest.h"

namespace tavlora {
namespace {

void Keep(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code failure;
  // An error here is not reported by itself; if the folder is missing, the write below fails and
  // logs the warning. The picture is shown either way.
  std::filesystem::create_directories(file.parent_path(), failure);
  if (!ReplaceFile(file, bytes)) Log::Warning("A picture cannot be kept in " + file.string());
}

// Reading a file is quick, but keeping a new one and decoding a detailed flag each take longer
// than a frame lasts.
Routine ShowDecoded(ui::Image image, std::function<std::optional<Picture>()> decode) {
  // Shared by this routine and the background work, so the result has an owner on both sides.
  const auto picture = std::make_shared<std::optional<Picture>>();
  std::function<void()> work = [picture, decode = std::move(decode)] { *picture = decode(); };
  co_await InBackground(std::move(work));
  // An empty result means that the bytes could not be decoded.
  image.SetPicture(picture->value_or(Picture::Resource("no_avatar")));
}

}  // namespace

Routine ApplicationManager::GetImageFromURL(std::string defaultImagePath, ui::Image image) {
  if (!image) co_return;
  CachePath = Device::CacheFolder() / "Resources" / "Cache";
  if (defaultImagePath.empty() || !MayFetch(defaultImagePath)) {
    co_return image.SetPicture(Picture::Resource("no_avatar"));
  }

  const std::filesystem::path file = CachePath / GetFileName(defaultImagePath);
  if (auto kept = ReadFile(file)) {
    Log::Debug("SUCCESS CACHE LOAD OF file://" + file.string());
    // The closure owns the bytes, since it runs later and elsewhere.
    std::function<std::optional<Picture>()> decode = [bytes = std::move(*kept)] {
      return Picture::Decode(bytes);
    };
    co_await ShowDecoded(image, std::move(decode));
    co_return;
  }
  std::optional<std::string> arrived;
  // Capturing by reference works because this routine, which holds the variable, waits for the
  // download.
  co_await Download(defaultImagePath, [&arrived](const std::string& bytes) { arrived = bytes; });
  // Nothing arrived, so the image is left as it was.
  if (!arrived) co_return;
  std::function<std::optional<Picture>()> keep = [file, bytes = std::move(*arrived)] {
    Keep(file, bytes);
    return Picture::Decode(bytes);
  };
  co_await ShowDecoded(image, std::move(keep));
}

// Changing how the name is made would leave the files already kept unfound, and their pictures
// would be downloaded again.
std::string ApplicationManager::GetFileName(const std::string& hrefLink) {
  return Digest(FullAddress(hrefLink));
}

}  // namespace tavlora
