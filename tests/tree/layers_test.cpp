// The tree's layers: no include runs back up. The core's folders include each other one way
// only, and within each layer above it no module (a header and its sources, by file name)
// includes another that includes it, directly or in a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// "core/link/link_engine" for src/core/link/link_engine.cpp.
std::string moduleOf(const fs::path& file, const fs::path& src) {
  return (file.parent_path() / file.stem()).lexically_relative(src).generic_string();
}

std::vector<std::string> includesOf(const fs::path& file) {
  static const std::regex include(R"re(^\s*#include "([^"]+)\.h")re");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, include)) found.push_back(m[1]);
  return found;
}

// NODE maps a module to the node it counts as: its core folder, or the module itself.
template <typename Node>
Graph includeGraph(const fs::path& src, const std::string& layer, Node node) {
  Graph g;
  for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string from = node(moduleOf(entry.path(), src));
    g[from];
    for (const std::string& to : includesOf(entry.path()))
      if (to.rfind(layer + "/", 0) == 0 && node(to) != from) g[from].insert(node(to));
  }
  return g;
}

// A circle of includes, as "a -> b -> a"; empty when there is none.
std::string findCircle(const Graph& g) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::string circle;
  std::function<bool(const std::string&)> visit = [&](const std::string& n) {
    state[n] = 1;
    path.push_back(n);
    for (const std::string& next : g.count(n) ? g.at(n) : std::set<std::string>{}) {
      if (state[next] == 1) {
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
          circle += *it + " -> ";
        circle += next;
        return true;
      }
      if (state[next] == 0 && visit(next)) return true;
    }
    path.pop_back();
    state[n] = 2;
    return false;
  };
  for (const auto& [n, _] : g)
    if (state[n] == 0 && visit(n)) break;
  return circle;
}

fs::path sourceTree() { return fs::path(DRAVO_SOURCE_DIR) / "src"; }

TEST(Layers, TheCoresFoldersIncludeEachOtherOneWayOnly) {
  const auto folder = [](const std::string& module) { return module.substr(0, module.find('/', 5)); };
  EXPECT_EQ(findCircle(includeGraph(sourceTree(), "core", folder)), "");
}

TEST(Layers, NoModuleOfALayerIncludesOneThatIncludesIt) {
  const auto itself = [](const std::string& module) { return module; };
  for (const char* layer : {"qt", "history", "window", "chart", "cli", "app"})
    EXPECT_EQ(findCircle(includeGraph(sourceTree(), layer, itself)), "") << layer;
}

TEST(Layers, TheCircleFinderFindsACircle) {
  const Graph g{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
  EXPECT_EQ(findCircle(g), "a -> b -> c -> a");
  EXPECT_EQ(findCircle({{"a", {"b"}}, {"b", {}}}), "");
}

}  // namespace
