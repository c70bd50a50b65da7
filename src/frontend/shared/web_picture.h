#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// An image that shows the picture at an address, and its scene's own until that has arrived.
class WebPicture : public Component {
 public:
  using Component::Component;

  static WebPicture& On(const Object& image) { return image.Add<WebPicture>(); }

  // Asks the server only for a picture that it does not show yet.
  void DownloadImgFromURL(const std::string& pictureURL);
  Picture picture() const { return imageView.picture(); }

 private:
  const ui::Image imageView = object();
  const Picture fallback_ = imageView.picture();
  std::string address_;
  RoutineHandle download_;
};

}  // namespace tavlora
