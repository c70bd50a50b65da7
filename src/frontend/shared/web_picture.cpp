/*
 * Loads a picture from an address into an image, which shows its fallback meanwhile.
 */
#include "frontend/shared/web_picture.h"

#include "core/picture_loader.h"

namespace tavlora {

void WebPicture::DownloadImgFromURL(const std::string& pictureURL) {
  // The same address is loaded again only if no download runs and the fallback still shows, so a
  // failed download can be retried.
  if (pictureURL == address_ && (download_.IsRunning() || picture() != fallback_)) return;
  address_ = pictureURL;
  // Stopped first, so that a late picture from the old address cannot replace the new one.
  download_.Stop();
  imageView.SetPicture(fallback_);
  download_ = Run(LoadPicture(address_, imageView));
}

}  // namespace tavlora
