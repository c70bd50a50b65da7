#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavlora {

// Something that an image can show. The default is no picture.
class Picture {
 public:
  Picture() = default;

  // The game's own pictures/NAME.svg. A name that is not one of them gives no picture, so a name
  // from outside cannot reach any other file.
  static Picture Resource(std::string_view name);
  // From a downloaded SVG, PNG or JPEG file; none when the bytes are not a picture. On any thread.
  static std::optional<Picture> Decode(std::string bytes);

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Picture& other) const { return name_ == other.name_; }
  // What a Picture item of a scene knows it by.
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::shared_ptr<const std::string> bytes_;
};

}  // namespace tavlora
