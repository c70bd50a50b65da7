#include <gtest/gtest.h>

#include "rules/rules.h"

namespace tavlora::rules {
namespace {

TEST(Variants, EachIsKnownByItsOwnNameAndNoOtherNameIsOne) {
  for (const Variant variant : kVariants) EXPECT_EQ(VariantNamed(NameOf(variant)), variant);
  for (const char* name : {"", "classic", "Quick ", "Ludo"}) {
    EXPECT_EQ(VariantNamed(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace tavlora::rules
