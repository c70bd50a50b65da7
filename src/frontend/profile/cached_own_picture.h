#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The player's picture in the menu's header, and the same picture on the card: fetched once,
// through the picture cache, however often the menu shows the profile.
class CachedOwnPicture : public Component {
 public:
  CachedOwnPicture(Object header_image, ui::Image card_image)
      : Component(std::move(header_image)), card_image_(std::move(card_image)) {}

  void Show(const std::string& address);
  Picture picture() const { return header_image_.picture(); }

 private:
  Routine Load(std::string address);

  const ui::Image header_image_ = object();
  const ui::Image card_image_;
  const Picture fallback_ = header_image_.picture();
  std::string address_;
  RoutineHandle load_;
};

}  // namespace tavlora
