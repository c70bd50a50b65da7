/*
 * Logs players in as guests by device or socially by facebookid, and checks what the backend
 * keeps, answers and refuses for them. A login yields a token, and later calls are judged by that
 * token rather than by ids in their data. Several tests move the clock or restart the backend on
 * the same folder, to see which limits run out and what has been stored. Refusals are compared by
 * their message, which Verdict returns in place of "accepted".
 */
#include "core/forms/name.h"
#include "core/records/rpc_data.h"
#include "server/backend/backend_test.h"

namespace tavlora::server::backend {
namespace {

using AccountsTest = BackendTest;

TEST_F(AccountsTest, AGuestFindsTheSameAccountAfterARestart) {
  const Player first = Guest("phone a");
  EXPECT_THAT(first.profile.userName.str(), ::testing::MatchesRegex("Guest [0-9]{4}"));
  EXPECT_TRUE(ParseDecimal<std::int32_t>(first.id));
  EXPECT_EQ(first.profile.currentGold, 2500);
  EXPECT_NE(Guest("phone b").id, first.id);

  Restart();
  EXPECT_EQ(backend->Authenticate(first.token), first.id);
  EXPECT_EQ(json::Write(Guest("phone a").profile), json::Write(first.profile));
  EXPECT_THAT(effects.pushes, IsEmpty());

  const auto reply = Post<ModelSocialProfile::ModelSuccesFailure>(
      {}, "manage-user", "registerType=Guest&deviceId=phone%20a&userName=Guest");
  EXPECT_EQ(json::Write(reply.data->at(0)), json::Write(first.profile));
  EXPECT_EQ(backend->Authenticate(effects.signed_in->token), first.id);
}

TEST_F(AccountsTest, NoSecretIsStoredOrSentBack) {
  // Guest sends the device id as its password too, so the prefix searched for below covers the
  // device, that password and the new one.
  const Player guest = Guest("secret-device");
  EXPECT_EQ(Verdict(guest, "changepassword", {{"NewPassword", "secret-word"}}), "accepted");
  EXPECT_THAT(json::Write(guest.profile) + json::Write(Poll(guest)), Not(HasSubstr("secret-")));

  std::string stored;
  for (const auto& file : std::filesystem::directory_iterator(options.data_folder)) {
    stored += *ReadFile(file);
  }
  // The name has to turn up first, which proves that the files hold readable data; otherwise the
  // two searches below would pass on anything.
  ASSERT_NE(stored.find(guest.profile.userName), stored.npos);
  EXPECT_EQ(stored.find("secret-"), stored.npos);
  EXPECT_EQ(stored.find(guest.token), stored.npos);
}

TEST_F(AccountsTest, ALoginOnAnotherPhoneLogsTheFirstOut) {
  const Player first = Social("Ann", "phone a");
  const Player second = Social("Ann", "phone b");
  ASSERT_EQ(effects.pushes.size(), 1u);
  EXPECT_EQ(effects.pushes[0].to, first.id);
  EXPECT_THAT(effects.pushes[0].data.Get("jsondata").str(), HasSubstr("another phone"));
  EXPECT_EQ(effects.signed_out, first.id);
  EXPECT_EQ(Verdict(first, "getuserdata"), "Logout");

  EXPECT_EQ(Verdict(second, "logout"), "accepted");
  EXPECT_EQ(Verdict(second, "getuserdata"), "Logout");
}

TEST_F(AccountsTest, OnlyTheTokenSaysWhoIsAsking) {
  const Player ann = Social("Ann");
  const Player thief = Guest("thief");
  const StringMap as_ann = {{"UserId", ann.id},      {"userId", ann.id},
                            {"UserName", "Robbed"},  {"gold", "2000"},
                            {"msg", "me@thief.org"}, {"paymentMethod", "Gift card"},
                            {"CountryID", "276"},    {"NewPassword", "mine"}};
  const std::string before = json::Write(Poll(ann));
  EXPECT_NE(Get<UpdatePlayerProfile>(thief, "getuserdata", as_ann).UserName, "Ann");
  // logout stands last because it ends the guest's own session, and the calls after it would be
  // refused. The accepted calls work on the guest's own account, whose 2500 gold covers the 2000
  // asked for.
  for (const char* method :
       {"updateuserdata", "countryupdate", "goldwithdrawalrequest", "changepassword", "logout"}) {
    EXPECT_EQ(Verdict({}, method, as_ann), "Please log in again") << method;
    EXPECT_EQ(Verdict({"made up"}, method, as_ann), "Please log in again") << method;
    EXPECT_EQ(Verdict(thief, method, as_ann), "accepted") << method;
  }
  EXPECT_EQ(json::Write(Poll(ann)), before);
}

TEST_F(AccountsTest, TheTestSignInNeedsLoopbackOrTheConfig) {
  EXPECT_EQ(Social("Wolfgang").profile.userName, "Wolfgang");
  const StringMap ann = {
      {"registerType", "Facebook"}, {"facebookid", "ann"}, {"userName", "Ann"}, {"deviceId", "a"}};
  EXPECT_THAT(Verdict({.address = "192.0.2.7"}, "createuserprofile", ann),
              HasSubstr("does not allow"));
  options.loopback = false;
  Restart();
  EXPECT_THAT(Verdict({}, "createuserprofile", ann), HasSubstr("does not allow"));
  EXPECT_FALSE(effects.signed_in);
  // No Restart follows, so the running backend has to pick up the changed config file.
  Configure(R"({"testSignIn": true})");
  const Player social = LogIn(ann);
  // The same text as device id and as facebookid gives two accounts, so the two kinds of id do not
  // mix.
  EXPECT_NE(Guest("ann").id, social.id);
}

TEST_F(AccountsTest, OneAddressMakesOnlySoManyAccountsAnHour) {
  Configure(R"({"guestsPerHour": 3, "testSignIn": true})");
  const auto log_in = [&](const std::string& address, const std::string& device) {
    return Verdict({.address = address}, "createuserprofile",
                   {{"registerType", "Guest"}, {"deviceId", device}});
  };
  const auto sign_in = [&](const std::string& address, const std::string& name) {
    return Verdict({.address = address}, "createuserprofile",
                   {{"registerType", "Facebook"},
                    {"facebookid", name},
                    {"userName", name},
                    {"deviceId", "x"}});
  };
  // Devices a and b, with Ann below, make three accounts and use up the allowance; the second a is
  // a return and costs nothing.
  for (const char* device : {"a", "b", "a"}) EXPECT_EQ(log_in("192.0.2.7", device), "accepted");
  EXPECT_EQ(sign_in("192.0.2.7", "Ann"), "accepted");
  EXPECT_THAT(log_in("192.0.2.7", "c"), HasSubstr("Too many new accounts"));
  EXPECT_THAT(sign_in("192.0.2.7", "Bob"), HasSubstr("Too many new accounts"));
  EXPECT_FALSE(effects.signed_in);
  EXPECT_EQ(sign_in("192.0.2.7", "Ann"), "accepted") << "one who has an account signs in";
  EXPECT_EQ(log_in("198.51.100.1", "c"), "accepted");
  for (const char* device : {"d", "e", "f"}) EXPECT_EQ(log_in("", device), "accepted");
  now += 1h;
  EXPECT_EQ(log_in("192.0.2.7", "g"), "accepted");
  // The first address made a, b, Ann and later g, the second made c, and d, e and f came without
  // one: eight accounts with 2500 each. The refused logins granted nothing.
  EXPECT_EQ(backend->AuditLedger().granted, 8 * 2500);
}

TEST_F(AccountsTest, APasswordIsCheckedAndNeverLocksItsOwnerOut) {
  const Player ann = Guest("a");
  const auto change = [&](const char* current, const char* chosen) {
    return Verdict(ann, "changepassword", {{"CurrentPassword", current}, {"NewPassword", chosen}});
  };
  EXPECT_EQ(change("", "abc"), "Minimum 4 characters are required");
  EXPECT_EQ(change("", "abcd"), "accepted");
  // The accepted change and these four guesses make five attempts, the same allowance as in the
  // next test, so even the right password has to wait. The password that was too short did not
  // count.
  for (const char* guess : {"", "a", "b", "c"}) {
    EXPECT_EQ(change(guess, "efgh"), "Current password is wrong");
  }
  EXPECT_THAT(change("abcd", "efgh"), HasSubstr("Too many attempts"));
  now += 1min;
  EXPECT_EQ(change("abcd", "efgh"), "accepted");
  EXPECT_EQ(Guest("a").id, ann.id);
}

TEST_F(AccountsTest, OneAccountsAttemptsHoldUpNoOtherAccount) {
  const Player mallory = Guest("m");
  const auto change = [&](const Player& player, const char* current) {
    return Verdict(player, "changepassword",
                   {{"CurrentPassword", current}, {"NewPassword", "abcd"}});
  };
  // A new guest has no password yet, so an empty current one would match and "wrong" does not.
  // After five tries even the empty one is held up, while six other accounts go ahead at the same
  // moment.
  for (int guess = 0; guess < 5; ++guess) {
    EXPECT_EQ(change(mallory, "wrong"), "Current password is wrong");
  }
  EXPECT_THAT(change(mallory, ""), HasSubstr("Too many attempts"));
  for (const char* device : {"a", "b", "c", "d", "e", "f"}) {
    EXPECT_EQ(change(Guest(device), ""), "accepted") << device;
  }
  now += 5s;
  EXPECT_THAT(change(mallory, ""), HasSubstr("Too many attempts"));
}

TEST_F(AccountsTest, NameAvatarAndCountryAreCheckedAndKept) {
  const Player ann = Guest("a");
  const auto save = [&](const char* name, const char* avatar) {
    return Verdict(ann, "updateuserdata", {{"imageUrl", avatar}, {"UserName", name}});
  };
  EXPECT_EQ(save("Ann", "owl.svg"), "accepted");
  // The empty avatar leaves owl.svg in place, and the name is plain text that has to come back
  // letter for letter. The next two saves are refused for their names, so their cat.svg must not
  // be kept although that picture exists.
  EXPECT_EQ(save("'); DROP TABLE", ""), "accepted");
  EXPECT_EQ(save("", "cat.svg"), "Enter name");
  EXPECT_THAT(save("Sixteen letters!", "cat.svg"), HasSubstr("maximum 15"));
  EXPECT_NE(save("Ann", "http://elsewhere.example/spy.svg"), "accepted");
  EXPECT_EQ(Verdict(ann, "countryupdate", {{"CountryID", "276"}}), "accepted");
  EXPECT_NE(Verdict(ann, "countryupdate", {{"CountryID", "999"}}), "accepted");

  Restart();
  const SeatDetails seat = *backend->DescribeSeat(ann.id, {}, now);
  EXPECT_EQ(seat.name, "'); DROP TABLE");
  EXPECT_EQ(seat.photo, "/pictures/avatars/owl.svg");
  EXPECT_EQ(seat.country_name, "Germany");
}

TEST_F(AccountsTest, ANameIsTrimmedAndOneThatShowsBlankOrTurnsTextAroundIsRefused) {
  const Player ann = Guest("a");
  const auto save = [&](const std::string& name) {
    return Verdict(ann, "updateuserdata", {{"imageUrl", ""}, {"UserName", name}});
  };
  const auto sign_in = [&](const std::string& name) {
    return Verdict({}, "createuserprofile",
                   {{"registerType", "Facebook"},
                    {"facebookid", name},
                    {"userName", name},
                    {"deviceId", "b"}});
  };
  for (const std::string name : {"   ", "\u200b\u2060", "\u202eAnn", "Ann\u2066", "Ann\nLee"}) {
    // The save has to give the form's own message word for word; the sign-in is held to a refusal
    // about the name.
    EXPECT_EQ(save(name), forms::CheckName(name).value_or("accepted")) << name;
    EXPECT_THAT(sign_in(name), ::testing::AllOf(HasSubstr("name"), Not("accepted"))) << name;
  }
  EXPECT_EQ(Poll(ann).UserName, ann.profile.userName);

  EXPECT_EQ(Get<ModelJson::UpdateProfilePicNameData>(ann, "updateuserdata",
                                                     {{"imageUrl", ""}, {"UserName", "  Ann  "}})
                .UserName,
            "Ann");
  EXPECT_EQ(Poll(ann).UserName, "Ann");
  EXPECT_EQ(Social("\u3000Wolfgang Amadé ").profile.userName, "Wolfgang Amadé");
  EXPECT_THAT(sign_in("Wolfgang Amadé Mozart"), HasSubstr("maximum 15"));
  // The name has 14 code points but 17 UTF-16 units, nine before the family and eight in it, so
  // the limit does not count code points. It is refused whole rather than cut inside the emoji.
  EXPECT_THAT(sign_in("Fourteen 👨\u200d👩\u200d👧"), HasSubstr("maximum 15")) << "not half an emoji";
}

TEST_F(AccountsTest, TwoServersCannotShareAFolder) {
  // The fixture's backend still holds the folder, so a second Open on it has to fail.
  EXPECT_THAT(Backend::Open(options, now).error(), HasSubstr("another server"));
}

}  // namespace
}  // namespace tavlora::server::backend
