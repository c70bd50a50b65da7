/*
 * Exercises the two picture loaders, the address filter, the connection probe and the REST client
 * against the fixture's own test server. Picture tests go through Shown, which puts a known
 * picture on the image, runs one loader and returns the name left behind. The probe and REST tests
 * hand out callbacks from Recording, and the order and prefixes in story show which callback ran.
 * Several tests stop the server or change a static setting midway, so their statements depend on
 * their order.
 */
#include "core/application_manager.h"
#include "core/connected_test.h"
#include "core/internet_checker.h"
#include "core/picture_loader.h"
#include "core/rest_client.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DownloadsTest : public ConnectedTest {
 protected:
  // What an image that showed a coin shows afterwards.
  std::string Shown(Routine (*load)(std::string, ui::Image), const std::string& address) {
    // The coin is a marker: if it is still there afterwards, the loader left the image alone.
    image.SetPicture(Picture::Resource("coin"));
    scope.Run(load(address, image));
    Settle();
    return image.picture().name();
  }

  // The prefix is copied into the callback and tells in story which of two callbacks was called.
  auto Recording(const std::string& prefix) {
    return [=, this](const std::string& text) { story.push_back(prefix + text); };
  }

  const ui::Image image = Show(R"(Picture { objectName: "Image" })").Find("Image");
};

// Both addresses end in the same "/../../x", so a cache name cut from the last slash would be "x"
// for both. The set reaches size 4 only if the two pictures differ from each other, from the
// marker and from the default.
TEST_F(DownloadsTest, APictureIsFetchedOnceUnderANameThatItsAddressCannotChoose) {
  const auto cached = ApplicationManager::GetImageFromURL;
  const std::string fox = Shown(cached, "/pictures/avatars/fox.svg?/../../x");
  const std::string owl = Shown(cached, "/pictures/avatars/owl.svg?/../../x");
  EXPECT_EQ(std::set({fox, owl, std::string("coin"), std::string("no_avatar")}).size(), 4);
  EXPECT_EQ(Shown(cached, "/ping"), "no_avatar");
  EXPECT_EQ(Shown(cached, ""), "no_avatar");
  EXPECT_EQ(Shown(cached, "/missing"), "coin");
  // Five addresses have been tried by now, yet three entries are expected. An entry written
  // outside the directory through "../" would be missing from this count.
  EXPECT_EQ(
      std::ranges::distance(std::filesystem::directory_iterator(ApplicationManager::CachePath)), 3);

  // With the server down, the fox can only come from the cache.
  server.Stop();
  EXPECT_EQ(Shown(cached, "/pictures/avatars/fox.svg?/../../x"), fox);
}

TEST_F(DownloadsTest, NoLoaderReadsAFileOfThisMachine) {
  const std::string file = Engine::Assets() / "pictures/avatars/fox.svg";
  using Loader = Routine (*)(std::string, ui::Image);
  // On a refused address LoadPicture leaves the image as it was, while GetImageFromURL puts the
  // default there.
  for (const auto& [load, unfetched] : {std::pair<Loader, std::string>{LoadPicture, "coin"},
                                        {ApplicationManager::GetImageFromURL, "no_avatar"}}) {
    EXPECT_EQ(Shown(load, "file://" + file), unfetched);
    EXPECT_EQ(Shown(load, file), "coin");
    // A picture that does load shows that the refusals above are not due to a loader that never
    // works.
    EXPECT_NE(Shown(load, "/pictures/avatars/fox.svg"), "coin");
  }
}

TEST_F(DownloadsTest, OnlyOurServerAndTheSocialPictureHostAreAsked) {
  BuildSettings::SocialPictureHost = "pictures.social.example";
  const std::string own = server.Url();
  // The refused rows are near misses. Text before "@" is user information, so the host there is
  // elsewhere.example, and the added "0" or ".elsewhere.example" would pass a plain prefix
  // comparison. The social host is accepted by https only.
  for (const auto& [address, allowed] :
       {std::pair<std::string, bool>{"/pictures/avatars/fox.svg", true},
        {own + "/pictures/avatars/fox.svg", true},
        {"https://pictures.social.example/42/picture?type=large", true},
        {"http://pictures.social.example/42/picture", false},
        {"https://pictures.social.example.elsewhere.example/42/picture", false},
        {"https://pictures.social.example@elsewhere.example/42/picture", false},
        {own + "0/pictures/avatars/fox.svg", false},
        {own + "@elsewhere.example/pictures/avatars/fox.svg", false},
        {"http://elsewhere.example/pictures/avatars/fox.svg", false},
        {"file:///pictures/avatars/fox.svg", false}}) {
    EXPECT_EQ(MayFetch(address), allowed) << address;
  }
}

TEST_F(DownloadsTest, APictureOnAnotherHostShowsTheDefaultAndIsNotFetched) {
  TestServer elsewhere{{.referee = false}};
  neighbours.push_back(&elsewhere);
  const std::string foreign = elsewhere.Url() + "/pictures/avatars/fox.svg";
  EXPECT_EQ(Shown(ApplicationManager::GetImageFromURL, foreign), "no_avatar");
  EXPECT_EQ(Shown(LoadPicture, foreign), "coin");
  // The image alone would not betray a download that was thrown away, so the cache is searched for
  // the name it would have had.
  EXPECT_FALSE(std::filesystem::exists(ApplicationManager::CachePath /
                                       ApplicationManager::GetFileName(foreign)));

  // The same file from our own server, by its full address.
  const std::string own = server.Url() + "/pictures/avatars/fox.svg";
  EXPECT_NE(Shown(ApplicationManager::GetImageFromURL, own), "no_avatar");
  EXPECT_NE(Shown(LoadPicture, own), "coin");
}

TEST_F(DownloadsTest, TheProbeIsSlowAfterFiveSilentSecondsAndGoodWhenItFails) {
  scope.Run(InternetChecker::CheckConnectionSpeed(Recording("good "), Recording("slow ")));
  // 4.9 seconds stay just under the limit of five, and the next 0.2 bring the total to 5.1.
  Pass(4.9);
  EXPECT_THAT(story, IsEmpty());
  Pass(0.2);
  server.Stop();
  scope.Run(InternetChecker::CheckConnectionSpeed(Recording("good "), Recording("slow ")));
  Settle();
  EXPECT_THAT(story, ElementsAre("slow Connection Speed Slow!", "good Connection Speed Good!"));
}

TEST_F(DownloadsTest, ARefusalIsAReplyAnErrorIsAFailureAndAnUnloadedSceneHearsNeither) {
  const auto charge = [&] {
    // The client is looked up at each call, so the last charge uses the one of the scene shown by
    // then.
    RestClient::OfScene()->SendUserBetData(Recording("reply "), Recording("failure "), "", "");
  };
  charge();
  Settle();
  charge();
  // The scene is replaced while the second charge is still unanswered, which is why three charges
  // leave only two entries in story.
  Show("");
  Settle();
  Constants::BASE_URL += "nowhere/";
  charge();
  Settle();
  EXPECT_THAT(story, ElementsAre(HasSubstr(R"(reply {"success":"false")"), HasSubstr("failure ")));
}

}  // namespace
}  // namespace tavlora::testing
