/*
 * Takes phones by taps from the login to their seats at a table. Each step expects the phone where
 * the step before left it, and waits for a sight or scene before going on; Await turns a wait in
 * vain into a PhoneFailure that names what was missing. A table's code travels from the phone that
 * opens it, through the caller, to those that join. TakeSeats strings these steps together for a
 * group, and SitDown adds the wait for the first turn.
 */
#include "support/online_steps.h"

#include <algorithm>

#include "core/constants.h"
#include "core/records/profile.h"

namespace tavlora::testing {
namespace {

void AwaitMenuReady(World& world, Phone& phone, const std::string& button) {
  // The button may already be in sight while the loader still covers it, so both are checked.
  Await(world, button, [&] { return phone.Sees(button) && !phone.Sees("LoaderPanel"); });
  // A popup takes a moment to open fully.
  world.Wait(0.3);
}

void ChooseVariant(Phone& phone, const std::string& variant) {
  // Classic has a name of its own pattern, ClassicMode; for the others the variant follows the
  // word Classic.
  phone.Tap(variant == Constants::GameMode_Classic ? "ClassicMode" : "Classic" + variant);
}

std::string AwaitCode(World& world, Phone& phone) {
  AwaitSight(world, phone, "RoomCodeText");
  return phone.Text("RoomCodeText");
}

void JoinByCode(World& world, Phone& phone, const std::string& button, const std::string& code) {
  OpenTablePopup(world, phone, button);
  phone.Type("InputFieldRoomCode", code);
  phone.Tap("JoinTable");
  AwaitScene(world, phone, Constants::Scene_GamePlayScene);
}

}  // namespace

void Await(World& world, const std::string& what, const std::function<bool()>& condition,
           double limit_seconds) {
  if (!world.WaitUntil(condition, limit_seconds)) throw PhoneFailure("waited in vain for " + what);
}

void AwaitSight(World& world, Phone& phone, const std::string& name) {
  Await(world, name, [&] { return phone.Sees(name); });
}

void AwaitScene(World& world, Phone& phone, const std::string& scene) {
  Await(world, "the scene " + scene, [&] { return phone.Scene() == scene; });
}

// Button1On1 stands for the whole menu: once it shows without the loader, the login is through.
void LogInAsGuest(World& world, Phone& phone) {
  AwaitScene(world, phone, Constants::Scene_LoginScene);
  phone.Tap("ButtonGuestLogin");
  AwaitMenuReady(world, phone, "Button1On1");
}

void SignIn(World& world, Phone& phone, const std::string& name) {
  AwaitScene(world, phone, Constants::Scene_LoginScene);
  phone.Tap("ButtonFb");
  AwaitSight(world, phone, "InputSignInName");
  phone.Type("InputSignInName", name);
  phone.Tap("ButtonSignIn");
  AwaitMenuReady(world, phone, "Button1On1");
}

Phones LogInGuests(World& world, int count) {
  Phones phones;
  // All phones are added before the first one logs in. The list holds plain pointers, so the world
  // has to outlive it.
  for (int i = 0; i < count; ++i) phones.push_back(&world.AddPhone());
  for (Phone* phone : phones) LogInAsGuest(world, *phone);
  return phones;
}

// Needs a phone that has logged in, because the id comes from the profile it has stored.
std::string UserOf(Phone& phone) {
  return json::Read<ModelSocialProfile::UserProfile>(phone.Stored("user_profile"))->userId;
}

std::string ReadMessage(World& world, Phone& phone) {
  AwaitSight(world, phone, "TextMessage");
  if (phone.Sees("LoaderPanel")) throw PhoneFailure("the loader stays up behind a message");
  // Read before the tap, which closes the popup that holds the text.
  const std::string message = phone.Text("TextMessage");
  phone.Tap("ResponsePopup/ok");
  return message;
}

void OpenTablePopup(World& world, Phone& phone, const std::string& button) {
  phone.Tap(button);
  // ClassicMode is the sign that the popup is open, whichever button opened it.
  AwaitMenuReady(world, phone, "ClassicMode");
}

void JoinRandomTable(World& world, Phone& phone, int seats, const std::string& variant) {
  // Any number of seats other than 2 leads to the table for four.
  OpenTablePopup(world, phone, seats == 2 ? "Button1On1" : "Button4Players");
  ChooseVariant(phone, variant);
  phone.Tap("ButtonPlay");
  AwaitScene(world, phone, Constants::Scene_GamePlayScene);
}

std::string OpenPrivateTable(World& world, Phone& phone, int seats, const std::string& variant) {
  OpenTablePopup(world, phone, "ButtonPrivateTable");
  ChooseVariant(phone, variant);
  // Four seats pick index 3, two seats index 1. The code is awaited right after this choice, with
  // no button in between, whereas a team table needs CreateTable.
  phone.Choose("NoOfPlayers", seats - 1);
  return AwaitCode(world, phone);
}

void JoinPrivateTable(World& world, Phone& phone, const std::string& code) {
  JoinByCode(world, phone, "ButtonPrivateTable", code);
}

std::string OpenTeamTable(World& world, Phone& phone, const std::string& variant) {
  OpenTablePopup(world, phone, "ButtonTeamUp");
  ChooseVariant(phone, variant);
  phone.Tap("CreateTable");
  return AwaitCode(world, phone);
}

void JoinTeamTable(World& world, Phone& phone, const std::string& code) {
  JoinByCode(world, phone, "ButtonTeamUp", code);
}

// Phones sit down one after another, as a joiner needs the code of an opener before it. At a team
// table phones 0 and 2 open and phones 1 and 3 join them, each with the latest code, so partners
// must be neighbours in the list.
void TakeSeats(World& world, const Phones& phones, TableKind kind, const std::string& variant,
               const std::function<void()>& ahead_of_last) {
  const int seats = static_cast<int>(phones.size());
  std::string code;
  for (int i = 0; i < seats; ++i) {
    // Runs while the last phone is still in the menu and the others have gone through their steps.
    // The function must not be empty, as it is called unchecked.
    if (i == seats - 1) ahead_of_last();
    Phone& phone = *phones[i];
    if (kind == TableKind::Private && i == 0) {
      code = OpenPrivateTable(world, phone, seats, variant);
    } else if (kind == TableKind::Private) {
      JoinPrivateTable(world, phone, code);
    } else if (kind == TableKind::Team && i % 2 == 0) {
      code = OpenTeamTable(world, phone, variant);
    } else if (kind == TableKind::Team) {
      JoinTeamTable(world, phone, code);
    } else {
      // OneOnOne and FourPlayers both end here: the number of phones, not the kind, decides which
      // table is joined.
      JoinRandomTable(world, phone, seats, variant);
    }
  }
}

void SitDown(World& world, const Phones& phones, TableKind kind, const std::string& variant) {
  TakeSeats(world, phones, kind, variant, [] {});
  // The turn is negative until the first one begins. Every phone has to show it, not just the one
  // that may roll.
  const auto has_turn = [](Phone* phone) { return phone->Board().turn >= 0; };
  Await(world, "the first turn", [&] { return std::ranges::all_of(phones, has_turn); });
}

}  // namespace tavlora::testing
