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
// app/, and inside the large floors the folders include one another in one direction only.
namespace tavlora {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

const fs::path kSources = TAVLORA_SOURCE_DIR;

// The game's floors from the bottom up; the server stands beside the lowest three.
const std::vector<std::string> kOrder = {"rules", "platform", "core",      "board",
                                         "match", "frontend", "peermatch", "app"};

struct Include {
  std::string file;    // Below src/, as "match/seats.cpp".
  std::string header;  // As written, as "rules/board.h".
};

std::vector<Include> IncludesIn(const fs::path& folder) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*["<](?:\.\./)*([^">]+)[">])");
  std::vector<Include> found;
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

std::set<std::string> MayInclude(const std::string& floor) {
  if (floor == "server") return {"rules", "platform", "core", "server"};
  std::set<std::string> below;
  for (const auto& name : kOrder) {
    below.insert(name);
    if (name == floor) break;
  }
  return below;
}

bool IsQt(const std::string& header) { return std::regex_search(header, std::regex("^Q[A-Zt]")); }

std::vector<std::string> UpwardIncludes() {
  std::vector<std::string> broken;
  for (const auto& floor : fs::directory_iterator(kSources)) {
    if (!floor.is_directory()) continue;
    const std::string name = floor.path().filename();
    const auto allowed = MayInclude(name);
    const bool may_use_qt = name == "platform" || name == "app";
    for (const auto& include : IncludesIn(floor.path())) {
      const std::string target = FirstFolder(include.header);
      const bool is_floor = std::ranges::count(kOrder, target) || target == "server";
      if ((IsQt(include.header) && !may_use_qt) || (is_floor && !allowed.contains(target)))
        broken.push_back(include.file + " includes " + include.header);
    }
  }
  return broken;
}

// Folder to folder inside one floor; the floor's own files count as a folder of their own, ".".
using Graph = std::map<std::string, std::map<std::string, std::string>>;  // from, to, an example

Graph FoldersOf(const std::string& floor) {
  const auto folder_of = [&](const std::string& path) {
    const std::string inside = path.substr(floor.size() + 1);
    const auto slash = inside.find('/');
    return slash == std::string::npos ? std::string(".") : inside.substr(0, slash);
  };
  Graph graph;
  for (const auto& include : IncludesIn(kSources / floor)) {
    if (FirstFolder(include.header) != floor) continue;
    const auto from = folder_of(include.file), to = folder_of(include.header);
    if (from != to) graph[from].emplace(to, include.file + " includes " + include.header);
  }
  return graph;
}

bool Reaches(const Graph& graph, const std::string& from, const std::string& to,
             std::set<std::string>& seen) {
  if (from == to) return true;
  if (!seen.insert(from).second || !graph.contains(from)) return false;
  for (const auto& [next, example] : graph.at(from))
    if (Reaches(graph, next, to, seen)) return true;
  return false;
}

// Each include that closes a loop of folders, so both ends of the loop show.
std::vector<std::string> Loops(const Graph& graph) {
  std::vector<std::string> loops;
  for (const auto& [from, targets] : graph)
    for (const auto& [to, example] : targets) {
      std::set<std::string> seen;
      if (Reaches(graph, to, from, seen)) loops.push_back(from + " -> " + to + ": " + example);
    }
  return loops;
}

TEST(Floors, NoFolderIncludesFromAboveIt) { EXPECT_THAT(UpwardIncludes(), IsEmpty()); }

TEST(Floors, FoldersOfMatchAndFrontendIncludeOneAnotherOneWay) {
  for (const std::string floor : {"match", "frontend"}) {
    SCOPED_TRACE(floor);
    EXPECT_THAT(Loops(FoldersOf(floor)), IsEmpty());
  }
}

TEST(Floors, ALoopThroughAThirdFolderIsFound) {
  const Graph graph = {
      {"a", {{"b", "x"}}}, {"b", {{"c", "y"}}}, {"c", {{"a", "z"}}}, {"d", {{"a", "w"}}}};
  EXPECT_EQ(Loops(graph).size(), 3u);
}

}  // namespace
}  // namespace tavlora
