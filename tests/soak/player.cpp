/*
 * Follows one phone through an online match. Each Look reads the board, now and then surveys the
 * whole screen to answer popups or note the result, and then feeds two Patience clocks that throw
 * when a loader or an idle turn lasts too long. Faults steer this through the troubled and frozen
 * flags, and Recover clears them.
 */
#include "soak/player.h"

#include <algorithm>

#include "core/constants.h"

namespace tavlora::soak {
namespace {

constexpr double kSurveySeconds = 3;

bool SaysWon(const drive::SeenObject& object) {
  return object.text == "You win!" || object.text == "Your team wins!";
}

}  // namespace

// The clock starts when the state is first seen and is dropped as soon as it is not. With a limit
// of 20, a state seen since 10 still passes at 30 and throws after that.
void Patience::Watch(bool is_so, double now) {
  if (!is_so) return since_.reset();
  if (!since_) since_ = now;
  if (now - *since_ > seconds_) throw testing::PhoneFailure(complaint_);
}

Player::Player(testing::Phone& phone, int number)
    : phone(phone), name("phone " + std::to_string(number)), user(testing::UserOf(phone)) {}

void Player::Look(double now, bool host_in_trouble) {
  // ReadBoard stands last, so a frozen or finished phone is not asked for its board.
  if (stage != Stage::kPlaying || frozen || !ReadBoard(now)) return;
  // A whole screen costs far more to read than a board, and what covers a board soon stops it.
  if (now >= next_survey_ || covered_ || !IsPresent(now)) Survey(now);
  loader_.Watch(covered_ && !troubled, now);
  // On turn, with no roll to make, nothing marked to pick and the board at rest, the player has no
  // way on.
  const bool idle = IsOnTurn() && !board.canRoll && !MayPick() && board.atRest;
  turn_.Watch(IsPresent(now) && idle && !host_in_trouble, now);
}

bool Player::ReadBoard(double now) try {
  const auto before = std::exchange(board, phone.Board());
  // Each change puts the survey off by three seconds, so a lively board is rarely surveyed and one
  // that stands still soon is.
  if (json::Write(before) != json::Write(board)) next_survey_ = now + kSurveySeconds;
  return true;
} catch (const testing::PhoneFailure&) {
  // A failed read inside the game scene is a real failure; in another scene it means that the
  // phone has left the match.
  if (phone.Scene() == Constants::Scene_GamePlayScene) throw;
  stage = Stage::kGone;
  return false;
}

void Player::Survey(double now) {
  next_survey_ = now + kSurveySeconds;
  const drive::ScreenAnswer screen = phone.Screen();
  const auto shows = [&](const char* object) {
    return std::ranges::count(screen.objects, object, &drive::SeenObject::name) > 0;
  };
  covered_ = shows("LoaderPanel") || shows("InternetConnectionLosePopup");
  // Nothing is tapped under a cover; the next look surveys again.
  if (covered_) return;
  if (shows("ResponsePopup")) {
    phone.Tap("ResponsePopup/ok");
  } else if (shows("ButtonPlayOn")) {
    // Home before its partner: it watches the rest of the match.
    phone.Tap("ButtonPlayOn");
  } else if (shows("WinPopup") || shows("LosePopup") || shows("WinPopup_TeamUp_Offline")) {
    // The text decides, not which popup it stands in.
    stage = std::ranges::any_of(screen.objects, SaysWon) ? Stage::kWon : Stage::kLost;
  } else if (shows("PlayerAutoPlay")) {
    phone.Tap("PlayerAutoPlay");
  }
}

void Player::Recover(double now, double seconds) {
  troubled = frozen = false;
  // A frozen phone is not looked at, and cannot be blamed for that time.
  for (Patience* patience : {&loader_, &turn_}) patience->Watch(false, now);
  // The later end holds: a grace until 40 is not cut short by one until 35.
  recovered_at_ = std::max(recovered_at_, now + seconds);
}

void Player::GiveUp() {
  phone.Back();
  phone.Tap("Button_Yes");
}

bool Player::MayPick() const {
  // IsOnTurn comes first because it rules out a negative turn, which must not index the seats.
  return IsOnTurn() && std::ranges::count(board.seats[board.turn].marked, true) > 0;
}

std::string Player::Describe() {
  std::string text = name + " (user " + user + (troubled ? ", in a fault" : "") + "): ";
  if (!phone.IsRunning()) return text + "not running";
  text += phone.Scene();
  for (const char* cover :
       {"LoaderPanel", "InternetConnectionLosePopup", "WinPopup", "LosePopup"}) {
    if (phone.Sees(cover)) text += std::string(", ") + cover;
  }
  return phone.Scene() == Constants::Scene_GamePlayScene
             ? text + " " + testing::DescribeBoard(phone.Board())
             : text;
}

}  // namespace tavlora::soak
