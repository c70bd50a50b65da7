#include "core/application_manager.h"

#include "core/picture_loader.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/engine/digest.h"

namespace tavlora {
namespace {

void Show(const ui::Image& image, const std::string& bytes) {
  image.SetPicture(Picture::Decode(bytes).value_or(Picture::Resource("no_avatar")));
}

void Keep(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  if (!ReplaceFile(file, bytes)) Log::Warning("A picture cannot be kept in " + file.string());
}

}  // namespace

Routine ApplicationManager::GetImageFromURL(std::string defaultImagePath, ui::Image image) {
  if (!image) co_return;
  CachePath = Device::CacheFolder() / "Resources" / "Cache";
  if (defaultImagePath.empty() || !MayFetch(defaultImagePath)) {
    co_return image.SetPicture(Picture::Resource("no_avatar"));
  }

  const std::filesystem::path file = CachePath / GetFileName(defaultImagePath);
  if (const auto kept = ReadFile(file)) {
    Log::Debug("SUCCESS CACHE LOAD OF file://" + file.string());
    co_return Show(image, *kept);
  }
  co_await Download(defaultImagePath, [&](const std::string& bytes) {
    Keep(file, bytes);
    Show(image, bytes);
  });
}

std::string ApplicationManager::GetFileName(const std::string& hrefLink) {
  return Digest(FullAddress(hrefLink));
}

}  // namespace tavlora
