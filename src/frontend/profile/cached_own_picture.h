#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The player's picture in the menu's header, and the same picture on the card: fetched once,
// through the picture cache, however often the menu shows the profile.
class CachedOwnPicture : public Component {
 public:
  explicit CachedOwnPicture(Object header_image) : Component(std::move(header_image)) {}

  void Show(const std::string& address);
  // The card is made only when it is first opened; from then on it follows the header.
  void ShowOnCard(ui::Image card_image);
  Picture picture() const { return header_image_.picture(); }

 private:
  Routine Load(std::string address);

  const ui::Image header_image_ = object();
  ui::Image card_image_;
  const Picture fallback_ = header_image_.picture();
  std::string address_;
  RoutineHandle load_;
};

}  // namespace tavlora
