#include "platform/ui/widgets.h"

#include "platform/engine/qt/item_access.h"

namespace tavlora::ui {
namespace {

// A downloaded picture lives as long as an item shows it.
constexpr char kKeptPicture[] = "keptPicture";

}  // namespace

// Reading a property that the item lacks is the error.
Text::Text(Object object) : Object(std::move(object)) { Get(); }
Button::Button(Object object) : Control(std::move(object)) { Get<bool>("tappable"); }
InputField::InputField(Object object) : Control(std::move(object)) { Get<bool>("secret"); }
Dropdown::Dropdown(Object object) : Control(std::move(object)) { Index(); }
Toggle::Toggle(Object object) : Control(std::move(object)) { IsOn(); }
Image::Image(Object object) : Object(std::move(object)) { Get<std::string>("picture"); }
FillImage::FillImage(Object object) : Object(std::move(object)) { Fill(); }

Picture Image::picture() const {
  const QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  const QVariant kept = item->property(kKeptPicture);
  return kept.isValid() ? kept.value<Picture>() : Picture::Resource(Get<std::string>("picture"));
}

void Image::SetPicture(const Picture& picture) const {
  Set("picture", picture.name());
  if (QQuickItem* item = ItemOf(*this)) {
    item->setProperty(kKeptPicture, QVariant::fromValue(picture));
  }
}

}  // namespace tavlora::ui
