/*
 * Drives a game client in a process of its own, with one line out for a command and one line back
 * for its answer. Exchange sends the commands, but answers a repeated look from sights_ until a
 * command that may change something clears them. Do adds the check for success and turns anything
 * else into a PhoneFailure. process_ is empty while the phone is off, and the setup stays for the
 * next start.
 */
#include "support/phone.h"

namespace tavlora::testing {

using namespace std::chrono_literals;

namespace {

// A command left out here only costs a fresh answer. One that changes something must not be added,
// or a repeat would be answered from memory and not sent.
bool OnlyLooks(std::string_view command) {
  return command == "board" || command.starts_with("look") || command.starts_with("stored ");
}

}  // namespace

Phone::Phone(Setup setup) : setup_(std::move(setup)) { Start(); }

void Phone::Start() {
  sights_.clear();
  // Qt complains at every start when it has no runtime folder.
  process_.emplace(std::vector<std::string>{
      "env", "XDG_RUNTIME_DIR=" + Folder().string(), ProgramPath("tavlora-drive"), "--server",
      setup_.server, "--data", Folder(), "--seed", std::to_string(setup_.seed)});
  // Or the next run would draw the same table codes again.
  setup_.seed += 1ULL << 32;
}

void Phone::Stop() {
  // A phone that is off counts as a clean exit. One ended by a signal gives -1 and so fails below,
  // after process_ has been emptied.
  const int exit_code = process_ ? process_->Finish() : 0;
  process_.reset();
  if (exit_code != 0) throw PhoneFailure("the phone exited with " + std::to_string(exit_code));
}

// The destructor of ChildProcess does the killing, and the exit code is not looked at.
void Phone::Kill() { process_.reset(); }

void Phone::Restart() {
  Stop();
  Start();
}

bool Phone::IsRunning() { return Exchange("look").has_value(); }

// Nothing changes between two frames, and a word with another process costs more than many frames.
std::optional<std::string> Phone::Exchange(const std::string& command) {
  if (!process_) return std::nullopt;
  if (!OnlyLooks(command)) {
    sights_.clear();
    return Converse(command);
  }
  std::optional<std::string>& sight = sights_[command];
  // A missing answer leaves the entry empty, so the next look asks the process again.
  return sight ? sight : sight = Converse(command);
}

std::optional<std::string> Phone::Converse(const std::string& command) {
  process_->WriteLine(command);
  while (!process_->OutputEnded()) {
    // With while_waiting set, that function does the waiting on the descriptor and ReadLine just
    // polls. Without it ReadLine waits up to a second per round. The rounds go on until an answer
    // comes or the output ends.
    if (setup_.while_waiting) setup_.while_waiting(process_->descriptor());
    if (auto answer = process_->ReadLine(setup_.while_waiting ? 0ms : 1000ms)) return answer;
  }
  return std::nullopt;
}

std::string Phone::Do(const std::string& command) {
  std::optional<std::string> answer = Exchange(command);
  if (!answer) throw PhoneFailure(command + ": the phone is not running");
  if (!answer->starts_with(R"({"ok":true)")) throw PhoneFailure(command + ": " + *answer);
  return std::move(*answer);
}

void Phone::WaitIfRunning(double seconds) {
  if (process_) Wait(seconds);
}

void Phone::Choose(const std::string& name, int index) {
  Do("choose " + name + " " + std::to_string(index));
}

void Phone::Dice(const std::vector<int>& numbers) {
  // The numbers 6 and 1 become "dice 6 1", and an empty list the bare word.
  std::string command = "dice";
  for (const int number : numbers) command += " " + std::to_string(number);
  Do(command);
}

std::string Phone::Text(const std::string& name) {
  const auto answer = Ask<drive::LookAnswer>("look " + name);
  if (!answer.visible) throw PhoneFailure(name + " is not on the screen of " + answer.scene);
  return answer.text;
}

// Unlike Text, this takes a missing object as an empty list, not as a failure.
std::vector<std::string> Phone::Texts(const std::string& name) {
  std::vector<std::string> texts;
  for (const drive::SeenObject& object : Screen().objects) {
    if (object.name == name) texts.push_back(object.text);
  }
  return texts;
}

json::Text Phone::Stored(const std::string& key) {
  return Ask<drive::StoredAnswer>("stored " + key).value;
}

}  // namespace tavlora::testing
