/*
 * Checks which names and bytes become a Picture, and that an accepted one really shows. What is
 * drawn is judged by capturing the screen and comparing the bytes of the PNG files, with an empty
 * picture as the blank reference. Since a capture is itself a PNG, it also serves as a download to
 * decode.
 */
#include "platform/engine/picture.h"

#include <array>
#include <thread>
#include <vector>

#include "platform/device/files.h"
#include "platform/engine/screen.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

// Each shot replaces the scene and overwrites the same file, so the bytes are returned as a copy.
// Comparing shots relies on equal scenes giving equal bytes.
struct Pictures : testing::EngineTest {
  std::string ShotOf(const Picture& picture) {
    const ui::Image image =
        Show(R"(Picture { objectName: "It"; width: 100; height: 100 })").Find("It");
    image.SetPicture(picture);
    EXPECT_TRUE(Screen::Capture(folder.path() / "shot.png"));
    return *ReadFile(folder.path() / "shot.png");
  }

  static std::string Svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
                   viewBox="0 0 9 9">)" +
           content + "</svg>";
  }
};

TEST_F(Pictures, ANameSelectsOneOfOursAndNeverAPath) {
  EXPECT_TRUE(Picture::Resource("GamePlay/smile"));
  const std::string absolute = Engine::Assets() / "pictures/coin";
  // The coin picture exists, so the first two names are refused for their form and not for a
  // missing file.
  for (const std::string& name : {absolute, {"GamePlay/../coin"}, {"GamePlay/none"}, {""}}) {
    EXPECT_FALSE(Picture::Resource(name)) << name;
  }
}

TEST_F(Pictures, ADownloadIsShownOnlyWhenItIsAPicture) {
  const std::string blank = ShotOf({});
  EXPECT_NE(ShotOf(*Picture::Decode(Svg(R"(<circle r="9" fill="red"/>)"))), blank);
  EXPECT_TRUE(Picture::Decode(blank));
  // The long comment pushes the svg tag far back, so looking at the first bytes alone would not
  // recognise it.
  EXPECT_TRUE(Picture::Decode("<!--" + std::string(2000, 'x') + "-->" + Svg("")));
  for (const char* bytes : {"", "<html>Not found</html>", "<svg", "\x89PNG\r\n"}) {
    EXPECT_FALSE(Picture::Decode(bytes)) << bytes;
  }
}

// Pictures are decoded away from the frames, so two images may decode the same download at once.
TEST_F(Pictures, ADownloadDecodedOnSeveralThreadsAtOnceShowsWhicheverIsKept) {
  const std::string blank = ShotOf({});
  const std::string png = ShotOf(*Picture::Decode(Svg(R"(<circle r="9" fill="blue"/>)")));
  std::array<std::optional<Picture>, 8> decoded;
  {
    std::vector<std::jthread> threads;
    // Each thread writes an element of its own, and the jthreads join at the end of the block,
    // before the array is read.
    for (auto& one : decoded) threads.emplace_back([&one, &png] { one = Picture::Decode(png); });
  }
  const Picture first = *decoded.front();
  // Dropping the other results leaves one copy, which must still be able to draw.
  decoded = {};
  EXPECT_NE(ShotOf(first), blank);
}

TEST_F(Pictures, ADownloadCannotShowAFileOfThisDevice) {
  const std::string secret = folder.path() / "secret.png";
  // The target is a valid PNG, so the refusal below cannot come from a missing or broken file.
  ASSERT_TRUE(ReplaceFile(secret, ShotOf(Picture::Resource("coin"))));
  EXPECT_FALSE(
      Picture::Decode(Svg(R"(<image width="9" height="9" xlink:href=")" + secret + "\"/>")));
}

}  // namespace
}  // namespace tavlora
