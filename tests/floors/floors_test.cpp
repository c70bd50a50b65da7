#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

// The floors of the tree: a folder includes only from those below it, and Qt stays in platform/ and
// app/.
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

TEST(Floors, NoFolderIncludesFromAboveIt) { EXPECT_THAT(UpwardIncludes(), IsEmpty()); }

}  // namespace
}  // namespace tavlora
