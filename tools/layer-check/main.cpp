// The layer check: reads the declared order of the source folders from the notes file, then
// every #include "folder/..." under the source root, and fails on an include that points at a
// folder above its own and on any cycle between folders. No exceptions are listed anywhere: a
// new dependency that points upward is designed away (a contract in a low folder, an event the
// upper folder listens to), not allowed. Exit code 0 when clean, 1 with one line per fault, 2
// for bad input.
//
//   layer-check <notes file> <source root>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The non-blank lines of the notes file's fenced block of that name, trimmed.
std::vector<std::string> ReadBlock(const fs::path& notes, const std::string& name) {
  std::ifstream in(notes);
  if (!in) throw std::runtime_error("cannot read " + notes.string());
  std::vector<std::string> lines;
  std::string line;
  bool inBlock = false;
  while (std::getline(in, line)) {
    if (!inBlock) {
      inBlock = line == "```" + name;
      continue;
    }
    if (line == "```") break;
    const auto start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    lines.push_back(line.substr(start, line.find_last_not_of(' ') + 1 - start));
  }
  return lines;
}

// The folders in the ```layers block, top first; returns folder -> rank, where a higher rank
// sits higher.
std::map<std::string, int> ReadOrder(const fs::path& notes) {
  std::vector<std::string> topFirst;
  for (const std::string& line : ReadBlock(notes, "layers"))
    topFirst.push_back(line.substr(0, line.find(' ')));  // a comment may follow the folder
  if (topFirst.empty())
    throw std::runtime_error(notes.string() + " has no ```layers block listing the folders");
  std::map<std::string, int> rank;
  for (std::size_t i = 0; i < topFirst.size(); ++i)
    if (!rank.emplace(topFirst[i], static_cast<int>(topFirst.size() - i)).second)
      throw std::runtime_error("folder '" + topFirst[i] + "' is listed twice in " + notes.string());
  return rank;
}

struct Include {
  std::string file;
  int line;
  std::string from;
  std::string to;
};

std::vector<Include> ReadIncludes(const fs::path& root, const std::map<std::string, int>& rank,
                                  std::vector<std::string>& faults) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([a-z_0-9]+)/)");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const fs::path rel = fs::relative(entry.path(), root);
    const std::string from = rel.begin()->string();
    if (!rank.contains(from)) {
      faults.push_back(rel.string() + ": folder '" + from + "' is not in the declared order");
      continue;
    }
    std::ifstream in(entry.path());
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      const std::string to = m[1];
      if (to != from && rank.contains(to)) includes.push_back({rel.string(), number, from, to});
    }
  }
  std::sort(includes.begin(), includes.end(), [](const Include& a, const Include& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return includes;
}

// Every cycle of the folder graph, found from each folder in order, reported once.
void FindCycles(const std::map<std::string, std::set<std::string>>& edges,
                std::vector<std::string>& faults) {
  std::set<std::string> done;
  std::set<std::set<std::string>> seen;
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    const auto onPath = std::find(path.begin(), path.end(), folder);
    if (onPath != path.end()) {
      std::set<std::string> members(onPath, path.end());
      if (!seen.insert(members).second) return;
      std::string text;
      for (auto it = onPath; it != path.end(); ++it) text += *it + " -> ";
      faults.push_back("cycle between folders: " + text + folder);
      return;
    }
    if (done.contains(folder)) return;
    path.push_back(folder);
    if (auto it = edges.find(folder); it != edges.end())
      for (const std::string& next : it->second) visit(next);
    path.pop_back();
    done.insert(folder);
  };
  for (const auto& [folder, targets] : edges) visit(folder);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layer-check <notes file> <source root>\n";
    return 2;
  }
  try {
    const std::map<std::string, int> rank = ReadOrder(argv[1]);
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& inc : ReadIncludes(argv[2], rank, faults)) {
      edges[inc.from].insert(inc.to);
      if (rank.at(inc.to) > rank.at(inc.from))
        faults.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + inc.from +
                         "/ includes " + inc.to + "/, which sits above it");
    }
    FindCycles(edges, faults);
    for (const std::string& fault : faults) std::cout << fault << '\n';
    if (!faults.empty()) {
      std::cout << faults.size() << " layer fault(s); the order is in " << argv[1] << '\n';
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "layer-check: " << e.what() << '\n';
    return 2;
  }
}
