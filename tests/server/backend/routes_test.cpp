/*
 * Sends requests to the backend as a phone or a browser would and checks the replies:
 * configuration, maintenance notices, pictures, pages and malformed input. The tests change the
 * config file, the options or the clock and then ask again. A changed config is picked up by the
 * next request, while a changed assets folder is followed by a Restart.
 */
#include "core/records/http_replies.h"
#include "core/records/rpc_data.h"
#include "server/backend/backend_test.h"

namespace tavlora::server::backend {
namespace {

class RoutesTest : public BackendTest {
 protected:
  std::size_t Announced(const std::string& path) {
    // A reply without a data field fails at value(), so a count of 0 means a list that is there
    // and empty.
    return json::Read<ModelJson::MessageNotification>(Fetch(path).body)->data.value().size();
  }
};

TEST_F(RoutesTest, TheConfigIsReadAgainAndAWrongOneIsIgnored) {
  EXPECT_THAT(Fetch("/api/appversion").body, HasSubstr("\"appVersion\":2.1,"));
  // This valid list of bets is what must survive each of the wrong files below. It differs from
  // the first config, so a fall back to defaults would show.
  Configure(R"({"bets": [300], "appVersion": 2.2})");
  EXPECT_THAT(Fetch("/api/appversion").body, HasSubstr("\"appVersion\":2.2,"));

  // Each text is paired with words that its complaint must contain. The first is cut off and
  // cannot be parsed, so the file is named; the others parse and break a rule of one field. Bets
  // must be a list of whole numbers above 0 that does not descend, and even 1e3 is refused for the
  // way it is written.
  const std::pair<const char*, const char*> wrong[] = {
      {R"({"bets": [100)", "config.json"},
      {R"({"bets": ["100"]})", "bets"},
      {R"({"bets": []})", "bets"},
      {R"({"bets": [100, 50]})", "bets"},
      {R"({"bets": [0]})", "bets"},
      {R"({"bets": [150.5]})", "bets"},
      {R"({"bets": [1e3]})", "bets"},
      {R"({"league": {"price": 1}})", "price"},
      {R"({"league": {"everyMinutes": 0}})", "everyMinutes"},
      {R"({"league": {"first": "2026-02-30 18:00:00"}})", "first"},
      {R"({"startingGold": -1})", "below 0"}};
  for (const auto& [text, complaint] : wrong) {
    Configure(text);
    EXPECT_EQ(Ask({}, "BetList").Data.json, R"([{"BetAmt":"300"}])") << text;
    // A backend that is just opening has no earlier config to keep, so the same text that a
    // running one ignores is an error here.
    EXPECT_THAT(Backend::Open({.config_file = options.config_file}, now).error(),
                HasSubstr(complaint));
  }
}

TEST_F(RoutesTest, MaintenanceBeginsAndEndsByItsDates) {
  const std::string items =
      R"([{"msg": "Oiling the dice", "startDate": "2026-06-01 13:00:00",
           "stopDate": "2026-06-01 14:00:00"}])";
  Configure("{\"notices\": " + items + ", \"maintenance\": " + items + "}");
  // The clock moves an hour per pass: before the start the notice is announced but not active,
  // between the dates it is both, and after the stop it is neither.
  for (const auto& [notices, active] : {std::pair{1u, 0u}, {1u, 1u}, {0u, 0u}}) {
    EXPECT_EQ(Announced("/api/maintenance"), notices);
    EXPECT_EQ(Announced("/api/Activemaintenance"), active);
    now += 1h;
  }
}

TEST_F(RoutesTest, EveryListedPictureIsServedAndNoOtherFile) {
  const auto countries = Get<std::vector<ModelJson::CountryData>>({}, "getcountrylist");
  EXPECT_GT(countries.size(), 240u);
  for (const auto& country : countries) {
    EXPECT_EQ(Fetch(country.CountryFlag).content_type, "image/svg+xml") << country.CountryName;
  }
  const auto avatar = Get<std::vector<ModelJson::ProfilePicData>>({}, "getavatarimage").at(1);
  EXPECT_EQ(Fetch(avatar.Path.str() + avatar.imageUrl.str()).body, "<svg/>");
  // Paths that climb out of the pictures folder, a bare folder, an unknown route and an empty
  // target all get the same plain 404.
  for (const char* target : {"/pictures/avatars/../../data/tavlora.db", "/pictures/avatars/",
                             "/pictures/flags/../../../../etc/passwd", "/api/nothing", ""}) {
    EXPECT_EQ(Fetch(target).status, 404) << target;
  }
  EXPECT_THAT(Fetch("/termsofservices/index").body, HasSubstr("<h1>Terms"));
  EXPECT_THAT(Fetch("/privacypolicy/index").body, HasSubstr("<h1>Privacy"));
}

// A phone parses a flag in the frame in which it arrives. The few flags drawn in great detail
// would hold that frame up, so they are served as drawings of our own.
TEST_F(RoutesTest, NoFlagIsServedThatTakesAFrameToParse) {
  constexpr std::size_t kLargestFlag = 200'000;
  // The assets are looked for beside the test's own executable, found through Linux's /proc,
  // because this test has to measure the real drawings. The option takes effect with the Restart.
  options.assets_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  Restart();
  for (const auto& country : Get<std::vector<ModelJson::CountryData>>({}, "getcountrylist")) {
    const HttpReply flag = Fetch(country.CountryFlag);
    EXPECT_EQ(flag.status, 200) << country.CountryName;
    EXPECT_LT(flag.body.size(), kLargestFlag) << country.CountryName;
  }
}

TEST_F(RoutesTest, MalformedRequestsAreRefusedAndMakeNoAccount) {
  // The last three forms fail in the device id: an escape without digits, one whose digits are not
  // hexadecimal, and one that decodes to a byte that is not valid UTF-8.
  for (const char* form : {"", "&&=", "registerType=Guest", "registerType=King&deviceId=a",
                           "registerType=Guest&deviceId=%", "registerType=Guest&deviceId=%zz",
                           "registerType=Guest&deviceId=%ff"}) {
    const auto reply = Post<ModelSocialProfile::ModelSuccesFailure>({}, "manage-user", form);
    EXPECT_EQ(reply.success, "false") << form;
    EXPECT_THAT(reply.message.str(), HasSubstr("Invalid"));
  }
  for (const char* envelope : {"", "[]", R"({"Data": 7})", R"({"Data": {"deviceId": {}}})"}) {
    // These go straight to Rpc, since the envelope itself is what is malformed.
    EXPECT_THAT(backend->Rpc("createuserprofile", envelope, {}, now).json,
                HasSubstr(R"("Status":false,"Message":"Invalid request")"));
  }
  EXPECT_EQ(Verdict({}, "makemerich"), "Unknown method");
  EXPECT_EQ(Fetch("/api/manage-user").status, 405);
  // A new account is granted opening gold, so a total of 0 shows that none of the requests above
  // made one.
  EXPECT_EQ(backend->AuditLedger().granted, 0);
}

}  // namespace
}  // namespace tavlora::server::backend
