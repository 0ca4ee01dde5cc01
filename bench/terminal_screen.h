#pragma once
// What a real terminal shows after the bytes a program wrote: they are replayed in a
// tmux window of 80 x 25 (a server of its own, no status line) and the window is read
// back as text, one string a row.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/cells.h"

inline std::vector<std::string> ScreenAfter(const std::string& output) {
  const std::string folder = "/tmp/pucktally-bench-screen-" + std::to_string(getpid());
  const std::string tmux = "tmux -L pucktally-bench-" + std::to_string(getpid());
  if (std::system(("mkdir -p " + folder).c_str()) != 0)
    throw std::runtime_error("cannot make " + folder);
  std::ofstream(folder + "/output", std::ios::binary) << output;
  std::ofstream(folder + "/tmux.conf") << "set -g status off\n";
  // The window signals once everything is shown; the wait returns even if that came first.
  const std::string start = tmux + " -f " + folder + "/tmux.conf new-session -d -x 80 -y 25 " +
                            "\"cat " + folder + "/output; tmux wait-for -S shown; exec sleep 60\"";
  if (std::system(start.c_str()) != 0 || std::system((tmux + " wait-for shown").c_str()) != 0)
    throw std::runtime_error("cannot replay the output in tmux");
  std::vector<std::string> rows;
  if (FILE* pane = popen((tmux + " capture-pane -p").c_str(), "r")) {
    for (char line[1024]; std::fgets(line, sizeof line, pane);) {
      rows.emplace_back(line);
      if (rows.back().ends_with('\n')) rows.back().pop_back();
    }
    pclose(pane);
  }
  [[maybe_unused]] const int ended = std::system((tmux + " kill-server; rm -rf " + folder).c_str());
  rows.resize(kScreenRows);
  return rows;
}
