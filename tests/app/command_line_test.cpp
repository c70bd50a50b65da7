/*
 * Runs the game as a child process without a display to check its complaints about arguments, then
 * gives a driven phone commands that it must refuse.
 */
#include <gmock/gmock.h>

#include "support/phone.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Exit {
  int code;
  std::vector<std::string> lines;
};

Exit RunGame(const std::string& arguments) {
  // The shell puts the program's path in for $0 and splits the arguments itself, so '' arrives as
  // an empty value. Errors join the normal output.
  ChildProcess shell(
      {"sh", "-c", "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; \"$0\" " + arguments + " 2>&1",
       ProgramPath("tavlora")});
  std::vector<std::string> lines;
  while (auto line = shell.ReadLine(std::chrono::minutes(1))) lines.push_back(*line);
  return {shell.Finish(), lines};
}

TEST(CommandLine, ABadValueGetsOneLineThatNamesIt) {
  // The last case has no arguments, so the missing display is what is left to complain about.
  const std::pair<const char*, const char*> cases[] = {
      {"--server ftp://host", "--server"}, {"--server localhost", "--server"},
      {"--profile ../other", "--profile"}, {"--data ''", "--data"},
      {"--colour red", "--colour"},        {"", "no display"}};
  for (const auto& [arguments, complaint] : cases) {
    const Exit exit = RunGame(arguments);
    EXPECT_GT(exit.code, 0) << arguments;
    // ElementsAre with one matcher also fails on a second line.
    EXPECT_THAT(exit.lines, ElementsAre(HasSubstr(complaint)));
  }
  EXPECT_EQ(RunGame("--help").code, 0);
}

TEST(Drive, RefusesWhatItCannotDoAndGoesOn) {
  Phone phone;
  for (const char* command : {"", "dance", "wait", "wait -1", "wait nan", "tap Nothing", "dice 7",
                              "type Canvas x", "choose Canvas 0", "focus maybe", "shot /"}) {
    EXPECT_THROW(phone.Do(command), PhoneFailure) << command;
  }
  // The refusals must leave the phone running and its screen intact.
  EXPECT_TRUE(phone.Sees("Canvas"));
  phone.Stop();
}

}  // namespace
}  // namespace tavlora::testing
