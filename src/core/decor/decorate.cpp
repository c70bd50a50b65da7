/*
 * Searches the tree under the root once for each tag and adds the matching component to the
 * objects found.
 */
#include "core/decor/decorate.h"

#include "core/decor/motions.h"
#include "core/decor/rgb_color.h"
#include "core/decor/rotations.h"

namespace tavlora {
namespace {

// A tag is text and cannot choose a type at run time, so each call below pairs the two by hand.
template <class Decoration>
void AddToTagged(const Object& root, std::string_view tag) {
  for (const Object& object : root.FindTagged(tag)) object.Add<Decoration>();
}

}  // namespace

void Decorate(const Object& root) {
  AddToTagged<AnimationScroll>(root, "AnimationScroll");
  AddToTagged<ButtonLogoShake>(root, "ButtonLogoShake");
  // The tag must equal the one in the scene letter for letter, unusual spelling included.
  AddToTagged<ButtonsAniamtion>(root, "ButtonsAniamtion");
  AddToTagged<MenuBtnanimation>(root, "MenuBtnanimation");
  AddToTagged<MenuBtnAnimation2>(root, "MenuBtnAnimation2");
  AddToTagged<RGBColor>(root, "RGBColor");
  AddToTagged<Rotate>(root, "Rotate");
  AddToTagged<RotateBg>(root, "RotateBg");
}

}  // namespace tavlora
