// The areas of src/ depend one way: a file includes headers of its own area and of
// the areas below it, never of one above, so no circle can form between areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/paths.h"

namespace {

namespace fs = std::filesystem;

// The areas from the bottom up. A feature area reaches one above it (opening a window,
// moving the viewer, an export into a collecting window) only through an interface of
// a lower area that the implementing window registers when the windows are created.
const std::vector<std::string> kAreas = {"platform", "shared",  "archive", "collectors", "statistics",
                                         "play",     "systems", "methods", "main"};

int rank(const std::string& area) {
  const auto at = std::find(kAreas.begin(), kAreas.end(), area);
  return at == kAreas.end() ? -1 : static_cast<int>(at - kAreas.begin());
}

struct Include {
  std::string file;    // src/archive/update_window.cpp
  std::string header;  // main/main_window.h
  std::string from, to;
};

// The header named by an include line in quotes ("main/main_window.h"), or empty.
std::string includedHeader(const std::string& text) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos || text[at] != '#') return {};
  at = text.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || text.compare(at, 7, "include") != 0) return {};
  const std::size_t open = text.find('"', at + 7), close = text.find('"', open + 1);
  if (open == std::string::npos || close == std::string::npos) return {};
  return text.substr(open + 1, close - open - 1);
}

// Every include of another area's header in src/.
std::vector<Include> crossIncludes() {
  std::vector<Include> found;
  const fs::path src = fs::path(qvtest::sourceDir()) / "src";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const std::string area = path.lexically_relative(src).begin()->string();
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
      const std::string header = includedHeader(text);
      const std::size_t slash = header.find('/');
      if (slash == std::string::npos || header.substr(0, slash) == area) continue;
      found.push_back({path.lexically_relative(src.parent_path()).string(), header, area, header.substr(0, slash)});
    }
  }
  return found;
}

// A circle of areas in the include graph, as "a -> b -> a", or empty.
std::string circle(const std::map<std::string, std::set<std::string>>& graph) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::string found;
  std::function<void(const std::string&)> visit = [&](const std::string& area) {
    state[area] = 1;
    path.push_back(area);
    const auto edges = graph.find(area);
    if (edges != graph.end())
      for (const std::string& next : edges->second) {
        if (!found.empty()) break;
        if (state[next] == 1) {
          for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) found += *at + " -> ";
          found += next;
        } else if (state[next] == 0) {
          visit(next);
        }
      }
    path.pop_back();
    state[area] = 2;
  };
  for (const auto& [area, edges] : graph)
    if (found.empty() && state[area] == 0) visit(area);
  return found;
}

}  // namespace

TEST(Layering, NoFileIncludesAHeaderOfAHigherArea) {
  std::vector<std::string> upward;
  for (const Include& include : crossIncludes()) {
    const int from = rank(include.from), to = rank(include.to);
    if (from < 0 || to < 0)
      upward.push_back(include.file + ": area not in the order: " + (from < 0 ? include.from : include.to));
    else if (to > from)
      upward.push_back(include.file + " includes " + include.header);
  }
  std::string list;
  for (const std::string& item : upward) list += "\n  " + item;
  EXPECT_TRUE(upward.empty()) << "includes of a higher area:" << list;
}

TEST(Layering, NoCircleBetweenAreas) {
  std::map<std::string, std::set<std::string>> graph;
  for (const Include& include : crossIncludes()) graph[include.from].insert(include.to);
  EXPECT_EQ(circle(graph), "");
}

TEST(Layering, TheCheckFindsAnUpwardIncludeAndACircle) {
  EXPECT_GT(rank("main"), rank("methods"));
  EXPECT_EQ(circle({{"archive", {"statistics"}}, {"statistics", {"archive"}}}), "archive -> statistics -> archive");
  EXPECT_EQ(circle({{"archive", {"shared"}}, {"statistics", {"archive"}}}), "");
}
