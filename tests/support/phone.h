#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/answers.h"
#include "drive/board_answer.h"
#include "platform/json/json.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace tavlora::testing {

struct PhoneFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A tavlora-drive process with a data folder of its own. A command that it refuses, and its death,
// throw a PhoneFailure.
class Phone {
 public:
  struct Setup {
    // By default a port where nothing answers.
    std::string server = "http://127.0.0.1:9";
    std::uint64_t seed = 1;
    // Called over and over while an answer is awaited, so that a server in this process can serve
    // the phone. It may block until the descriptor that it is given is readable.
    std::function<void(int descriptor)> while_waiting;
  };

  Phone() : Phone(Setup()) {}
  explicit Phone(Setup setup);

  // With the same data folder. Stop is an orderly exit; Kill is not.
  void Start();
  void Stop();
  void Kill();
  void Restart();
  // False once it was stopped or killed, or the game has quit.
  bool IsRunning();
  const std::filesystem::path& Folder() const { return folder_.path(); }

  // Any command, and its whole answer.
  std::string Do(const std::string& command);
  template <class Answer>
  Answer Ask(const std::string& command) {
    return *json::Read<Answer>(Do(command));
  }

  void Wait(double seconds) { Do("wait " + std::to_string(seconds)); }
  void WaitIfRunning(double seconds);
  void Tap(const std::string& name) { Do("tap " + name); }
  void Type(const std::string& name, const std::string& text) { Do("type " + name + " " + text); }
  void Choose(const std::string& name, int index);
  void Back() { Do("back"); }
  void Focus(bool on) { Do(on ? "focus on" : "focus off"); }
  void Network(bool on) { Do(on ? "network on" : "network off"); }
  void Dice(const std::vector<int>& numbers);
  void Shot(const std::string& file) { Do("shot " + file); }

  std::string Scene() { return Ask<drive::LookAnswer>("look").scene; }
  bool Sees(const std::string& name) { return Ask<drive::LookAnswer>("look " + name).visible; }
  std::string Text(const std::string& name);
  // Of every visible object of that name, from the bottom up.
  std::vector<std::string> Texts(const std::string& name);
  drive::ScreenAnswer Screen() { return Ask<drive::ScreenAnswer>("screen"); }
  drive::BoardAnswer Board() { return Ask<drive::BoardAnswer>("board"); }
  // Sounds, vibrations, opened and shared texts since the last call: "sound DiceRoll", "vibrate".
  std::vector<std::string> DeviceUse() { return Ask<drive::DeviceAnswer>("device").used; }
  json::Text Stored(const std::string& key);

 private:
  std::optional<std::string> Exchange(const std::string& command);
  std::optional<std::string> Converse(const std::string& command);

  Setup setup_;
  TempFolder folder_;
  std::optional<ChildProcess> process_;
  std::map<std::string, std::optional<std::string>> sights_;
};

}  // namespace tavlora::testing
