/*
 * Plays a phone by chance. Act draws one kind of action, and Touch turns what is on the screen
 * into typing and taps. Nearly everything goes through Do, which records the command, forgives a
 * harmless refusal and restarts a game that has quit. FindTheMenu then shows that the game can
 * still be brought back to a menu that responds.
 */
#include "app/random_tapping/monkey.h"

#include <algorithm>
#include <array>

namespace tavlora::testing {
namespace {

constexpr std::size_t kTrailLength = 40;
constexpr int kTriesToGetOut = 300;

// Among them are nothing at all, a negative number, markup, and a number too large for 64 bits.
constexpr std::array kTexts{"",
                            "Mira",
                            "0",
                            "-5",
                            "100",
                            "1234567",
                            "99999999999999999999",
                            "a@b.example",
                            "<b>%1 {} ../é😀</b>",
                            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// A guess from the name; when it is wrong, Do swallows the refusal.
bool IsField(const drive::SeenObject& object) {
  return object.name.find("Input") != std::string::npos || object.name == "Message";
}

// Later objects lie on top, so the search runs from the end. The result points into `screen`.
const drive::SeenObject* TopmostCloser(const drive::ScreenAnswer& screen) {
  const auto closer =
      std::find_if(screen.objects.rbegin(), screen.objects.rend(), [](const auto& object) {
        return object.button &&
               (object.name == "ok" || object.name.find("Close") != std::string::npos);
      });
  return closer == screen.objects.rend() ? nullptr : &*closer;
}

}  // namespace

void Monkey::Act() {
  // Of 100 lots, 6 go back, 1 cuts the network, 8 restore it, 1 loses and regains focus, 6 wait
  // and 78 touch the screen. The network returns more often than it goes, so the phone is mostly
  // online.
  const int lot = Below(100);
  if (lot < 6) return Do("back");
  if (lot < 7) return Do("network off");
  if (lot < 15) return Do("network on");
  if (lot < 16) return Do("focus off"), Do("focus on");
  if (lot < 22) return Do("wait 1.5");
  Touch(phone_.Screen());
}

void Monkey::Do(const std::string& command) {
  if (trail_.size() == kTrailLength) trail_.pop_front();
  // Recorded before it runs, so that a command that fails is the last in the trail.
  trail_.push_back(command);
  try {
    phone_.Do(command);
  } catch (const PhoneFailure& refusal) {
    // What was seen may be gone by the time of the tap, or be no field after all.
    const std::string_view why = refusal.what();
    if (why.find("scene file") != why.npos || !phone_.IsRunning()) throw;
  }
  RestartIfQuit();
}

void Monkey::RestartIfQuit() {
  if (phone_.IsRunning()) return;
  // It throws unless the game ended in good order.
  phone_.Restart();
  // Do has just added the command that ended the game, so the trail is not empty.
  trail_.back() += " (quits)";
}

void Monkey::Touch(const drive::ScreenAnswer& screen) {
  for (const drive::SeenObject& object : screen.objects) {
    if (!IsField(object) || Below(3) != 0) continue;
    Do("type " + object.name + " " + kTexts[Below(kTexts.size())]);
  }
  // In a third of the turns during a match it rolls and taps one of the pins 1 to 4 in the
  // containers 0 to 3, instead of a button.
  if (screen.scene == "GamePlay" && Below(3) == 0) {
    Do("tap Dice");
    Do("tap GameObject_PinContainer_" + std::to_string(Below(4)) + "/Pin_" +
       std::to_string(1 + Below(4)));
  } else if (const drive::SeenObject* button = PickButton(screen)) {
    Do("tap " + button->name);
  }
}

// Most often one of the topmost, since a popup covers the rest.
const drive::SeenObject* Monkey::PickButton(const drive::ScreenAnswer& screen) {
  std::vector<const drive::SeenObject*> buttons;
  for (const drive::SeenObject& object : screen.objects) {
    if (object.button) buttons.push_back(&object);
  }
  if (buttons.empty()) return nullptr;
  // The reach is 4, 8, 16 or 32, but no more than there are buttons. With 10 buttons it is 4, 8,
  // 10 or 10, so the last four can come up every time.
  const std::size_t reach = std::min(buttons.size(), std::size_t{4} << Below(4));
  return buttons.rbegin()[Below(reach)];
}

bool Monkey::IsAtWorkingMenu() {
  // An open popup would make the tap below prove nothing, so it counts as not there yet.
  if (phone_.Scene() != "Menu" || phone_.Sees("ImagePopupVariationPlayOffline")) return false;
  Do("tap ButtonPlayOffline");
  return phone_.Sees("ImagePopupVariationPlayOffline");
}

void Monkey::FindTheMenu() {
  Do("network on");
  // Not every time, since the tap that tries the menu may open a popup again.
  for (int tries = 0; Below(3) != 0 || !IsAtWorkingMenu(); ++tries) {
    // Each try that fails to reach the menu counts, including those that did not test it.
    if (tries == kTriesToGetOut) throw PhoneFailure("there is no way out");
    const drive::ScreenAnswer screen = phone_.Screen();
    // Ending the app is not a way out.
    if (screen.scene != "GamePlay" && phone_.Sees("Button_Yes")) {
      Do("tap Button_Close");
    } else if (const drive::SeenObject* closer = TopmostCloser(screen); closer && Below(2) == 0) {
      Do("tap " + closer->name);
    } else if (Below(5) == 0) {
      Do("back");
    } else if (const drive::SeenObject* button = PickButton(screen)) {
      Do("tap " + button->name);
    }
    world_.Wait(0.3);
  }
}

std::string Monkey::Trail() {
  std::string text;
  for (const std::string& command : trail_) text += command + "; ";
  // A stopped phone cannot be asked for its scene or objects.
  if (!phone_.IsRunning()) return text + "\nand the phone has stopped";
  text += "\nin " + phone_.Scene() + ":";
  for (const drive::SeenObject& object : phone_.Screen().objects) text += " " + object.name;
  return text;
}

}  // namespace tavlora::testing
