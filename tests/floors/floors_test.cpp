#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// The floors of the tree: a folder includes only from those below it, Qt stays in platform/ and
// app/, the server shares only what it needs with the game, and inside each floor the folders
// include one another in one direction only.
namespace tavlora {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::Not;

const fs::path kSources = TAVLORA_SOURCE_DIR;

// The game's floors from the bottom up; the server stands beside the lowest three.
const std::vector<std::string> kOrder = {"rules", "platform", "core",      "board",
                                         "match", "frontend", "peermatch", "app"};

// What the server shares with the game: the rules, the JSON layer, the room frames, and the
// records and constants of core/. The form checks are there too: the backend checks again what
// the phone's forms check, by the same rule, written once.
const std::vector<std::string> kServerMayInclude = {
    "server/",       "rules/",          "platform/json/",   "platform/net/frames/",
    "core/records/", "core/constants/", "core/constants.h", "core/forms/"};

struct Include {
  std::string file;    // Below src/, as "match/seats.cpp".
  std::string header;  // As written, as "rules/board.h".
};
using Includes = std::vector<Include>;

Includes IncludesIn(const fs::path& folder) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*["<](?:\.\./)*([^">]+)[">])");
  Includes found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (extension != ".h" && extension != ".cpp") continue;
    std::ifstream source(entry.path());
    const std::string file = entry.path().lexically_relative(kSources).generic_string();
    std::smatch match;
    for (std::string line; std::getline(source, line);)
      if (std::regex_search(line, match, kInclude)) found.push_back({file, match[1]});
  }
  return found;
}

std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsFloor(const std::string& folder) {
  return std::ranges::count(kOrder, folder) || folder == "server";
}

bool MayInclude(const std::string& floor, const std::string& header) {
  if (floor == "server")
    return std::ranges::any_of(
        kServerMayInclude, [&](const std::string& shared) { return header.starts_with(shared); });
  const auto floor_at = std::ranges::find(kOrder, floor);
  const auto target_at = std::ranges::find(kOrder, FirstFolder(header));
  return floor_at != kOrder.end() && target_at <= floor_at;
}

// Qt's own headers, and ours that show its types.
bool IsQt(const std::string& header) {
  return std::regex_search(header, std::regex("^Q[A-Zt]|(^|/)qt/"));
}

std::vector<std::string> UpwardIncludes(const Includes& includes) {
  std::vector<std::string> broken;
  for (const auto& include : includes) {
    const std::string floor = FirstFolder(include.file);
    const bool may_use_qt = floor == "platform" || floor == "app";
    const bool to_floor = IsFloor(FirstFolder(include.header));
    if ((IsQt(include.header) && !may_use_qt) || (to_floor && !MayInclude(floor, include.header)))
      broken.push_back(include.file + " includes " + include.header);
  }
  return broken;
}

// Folder to folder inside one floor. Each of the floor's own files stands alone, as "./name", its
// header and its source together. Like the files of one folder, they may include one another; a
// loop is one that passes through a folder.
using Graph = std::map<std::string, std::map<std::string, std::string>>;  // from, to, an example

// Of a path below src/, the folder that it is in inside its floor, or the floor's own file.
std::string FolderInFloor(const std::string& path) {
  const std::string inside = path.substr(path.find('/') + 1);
  const auto slash = inside.find('/');
  return slash == std::string::npos ? "./" + fs::path(inside).stem().string()
                                    : inside.substr(0, slash);
}

bool IsFolder(const std::string& node) { return !node.starts_with("./"); }

// Each floor's graph; an include from another floor is no edge.
std::map<std::string, Graph> FoldersOfEachFloor(const Includes& includes) {
  std::map<std::string, Graph> floors;
  for (const auto& include : includes) {
    const std::string floor = FirstFolder(include.file);
    if (FirstFolder(include.header) != floor) continue;
    const auto from = FolderInFloor(include.file), to = FolderInFloor(include.header);
    if (from != to) floors[floor][from].emplace(to, include.file + " includes " + include.header);
  }
  return floors;
}

bool Reaches(const Graph& graph, const std::string& from, const std::string& to,
             std::set<std::string>& seen) {
  if (from == to) return true;
  if (!seen.insert(from).second || !graph.contains(from)) return false;
  for (const auto& [next, example] : graph.at(from))
    if (Reaches(graph, next, to, seen)) return true;
  return false;
}

bool Reaches(const Graph& graph, const std::string& from, const std::string& to) {
  std::set<std::string> seen;
  return Reaches(graph, from, to, seen);
}

// Whether the include from `from` to `to` closes a loop that passes through a folder.
bool ClosesLoop(const Graph& graph, const std::string& from, const std::string& to) {
  if (IsFolder(from) || IsFolder(to)) return Reaches(graph, to, from);
  return std::ranges::any_of(graph, [&](const auto& node) {
    return IsFolder(node.first) && Reaches(graph, to, node.first) &&
           Reaches(graph, node.first, from);
  });
}

// Each include that closes a loop, so both ends of the loop show.
std::vector<std::string> Loops(const Graph& graph) {
  std::vector<std::string> loops;
  for (const auto& [from, targets] : graph)
    for (const auto& [to, example] : targets)
      if (ClosesLoop(graph, from, to)) loops.push_back(from + " -> " + to + ": " + example);
  return loops;
}

std::vector<std::string> Loops(const Includes& includes) {
  std::vector<std::string> loops;
  for (const auto& [floor, graph] : FoldersOfEachFloor(includes))
    std::ranges::copy(Loops(graph), std::back_inserter(loops));
  return loops;
}

std::vector<std::string> Breaks(const Includes& includes) {
  auto breaks = UpwardIncludes(includes);
  std::ranges::copy(Loops(includes), std::back_inserter(breaks));
  return breaks;
}

TEST(Floors, TheTreeKeepsItsFloors) {
  const Includes tree = IncludesIn(kSources);
  EXPECT_THAT(UpwardIncludes(tree), IsEmpty());
  EXPECT_THAT(Loops(tree), IsEmpty());
}

// Small planted trees, each with one fault or none.
struct Planted {
  const char* what;
  Includes includes;
  bool broken;
};

TEST(Floors, PlantedIncludesAreJudgedByTheFloors) {
  const std::vector<Planted> cases = {
      {"Qt's header below app", {{"match/a.cpp", "platform/engine/qt/host.h"}}, true},
      {"a Qt header below app", {{"board/a.cpp", "QString"}}, true},
      {"the engine from the server", {{"server/a.cpp", "platform/engine/component.h"}}, true},
      {"an HTTP client from the server", {{"server/a.cpp", "core/rest_client.h"}}, true},
      {"Qt from the server", {{"server/a.cpp", "QObject"}}, true},
      {"the referee from the rooms, which the referee includes",
       {{"server/rooms/a.cpp", "server/referee/table.h"},
        {"server/referee/table.h", "server/rooms/room_plugin.h"}},
       true},
      {"the play from the board set-up",
       {{"peermatch/game_board_setup.cpp", "peermatch/play/a.h"},
        {"peermatch/play/a.cpp", "peermatch/game_board_setup.h"}},
       true},
      {"a loop in platform",
       {{"platform/x/a.h", "platform/y/b.h"}, {"platform/y/b.cpp", "platform/x/a.h"}},
       true},
      {"the menu from the board", {{"board/a.cpp", "frontend/menu.h"}}, true},
      {"a loop through a folder and two of the floor's own files",
       {{"match/a.cpp", "match/b.h"},
        {"match/b.cpp", "match/x/c.h"},
        {"match/x/c.cpp", "match/a.h"}},
       true},
      {"Qt inside platform", {{"platform/engine/qt/a.cpp", "QObject"}}, false},
      {"Qt's header in app", {{"app/a.cpp", "platform/engine/qt/host.h"}}, false},
      {"the engine from match", {{"match/a.cpp", "platform/engine/component.h"}}, false},
      {"a record from the server", {{"server/a.cpp", "core/records/profile.h"}}, false},
      {"a room frame from the server", {{"server/a.cpp", "platform/net/frames/event.h"}}, false},
      {"a folder on to another", {{"platform/x/a.h", "platform/y/b.h"}}, false},
      {"the floor's own files, one another",
       {{"board/a.h", "board/b.h"}, {"board/b.cpp", "board/a.h"}},
       false},
      {"a header of the floor's own that its folders share",
       {{"server/tables.h", "server/rooms/rooms.h"}, {"server/rooms/rooms.h", "server/clock.h"}},
       false},
  };
  for (const auto& [what, planted, broken] : cases) {
    SCOPED_TRACE(what);
    if (broken)
      EXPECT_THAT(Breaks(planted), Not(IsEmpty()));
    else
      EXPECT_THAT(Breaks(planted), IsEmpty());
  }
}

TEST(Floors, ALoopThroughAThirdFolderIsFound) {
  const Graph graph = {
      {"a", {{"b", "x"}}}, {"b", {{"c", "y"}}}, {"c", {{"a", "z"}}}, {"d", {{"a", "w"}}}};
  EXPECT_EQ(Loops(graph).size(), 3u);
}

}  // namespace
}  // namespace tavlora
