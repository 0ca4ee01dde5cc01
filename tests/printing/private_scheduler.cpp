/*
 * Runs a print scheduler for one test by starting a helper program and exchanging files with it in
 * the test's folder. Start spawns the helper, waits for the file ready and reads the scheduler's
 * process id; Stop signals the helper, while Freeze and Thaw signal the scheduler itself. Admin
 * and WaitForIdleQueue run print tools as child processes under a deadline, and Jobs reads the
 * folder without asking the scheduler.
 */
#include "tests/printing/private_scheduler.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "printing/child_process.h"

extern char** environ;

namespace {

using std::chrono::seconds;

ChildDeadline SecondsFromNow(int count) {
  return std::chrono::steady_clock::now() + seconds(count);
}

// The tools by their place, so that a test that hides them from the program still has them.
std::string Tool(const std::string& name) {
  for (const char* folder : {"/usr/sbin/", "/usr/bin/"})
    if (std::filesystem::exists(folder + name)) return folder + name;
  // The bare name means the tool is in neither folder; Installed compares against it to tell a
  // missing tool.
  return name;
}

void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace

bool PrivateScheduler::Installed() {
  for (const char* tool : {"cupsd", "lpadmin", "cupsdisable", "lpstat", "lp"})
    if (Tool(tool) == tool) return false;
  return true;
}

PrivateScheduler::PrivateScheduler(std::filesystem::path folder,
                                   std::vector<std::string> configuration)
    : folder_(std::move(folder)), configuration_(std::move(configuration)) {}

PrivateScheduler::~PrivateScheduler() { Stop(); }

bool PrivateScheduler::Start() {
  std::vector<std::string> arguments = {PUCKTALLY_PRIVATE_SCHEDULER, folder_.string()};
  arguments.insert(arguments.end(), configuration_.begin(), configuration_.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, so that vector must stay unchanged until the
  // spawn; the null pointer after them ends the list.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (posix_spawn(&helper_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    helper_ = -1;
    ADD_FAILURE() << "cannot start " << PUCKTALLY_PRIVATE_SCHEDULER;
    return false;
  }
  const ChildDeadline deadline = SecondsFromNow(20);
  while (!std::filesystem::exists(folder_ / "ready")) {
    // With WNOHANG, waitpid gives the helper's id only once it has ended, so a helper that dies
    // early ends the wait before the 20 seconds are up.
    if (waitpid(helper_, nullptr, WNOHANG) == helper_ ||
        std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the private scheduler did not come up";
      helper_ = -1;
      return false;
    }
    Pause();
  }
  std::ifstream(folder_ / "cupsd.pid") >> scheduler_;
  return true;
}

void PrivateScheduler::Stop() {
  // Makes a second call harmless, such as the destructor's after a test has called Stop itself.
  if (helper_ < 0) return;
  kill(helper_, SIGTERM);
  waitpid(helper_, nullptr, 0);
  helper_ = scheduler_ = -1;
  frozen_ = false;
}

void PrivateScheduler::Freeze() {
  kill(scheduler_, SIGSTOP);
  // WaitForIdleQueue returns at once while this is set, since a stopped scheduler would not answer
  // lpstat.
  frozen_ = true;
}

void PrivateScheduler::Thaw() {
  kill(scheduler_, SIGCONT);
  frozen_ = false;
}

bool PrivateScheduler::Admin(const std::vector<std::string>& command) {
  std::vector<std::string> run = command;
  run[0] = Tool(run[0]);
  const ChildRun done = RunChild(run, "", SecondsFromNow(10));
  return done.outcome == ChildRun::Outcome::Exited && done.exitCode == 0;
}

std::vector<std::string> PrivateScheduler::Jobs() const {
  std::vector<int> numbers;
  if (!std::filesystem::exists(folder_ / "jobs")) return {};
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / "jobs")) {
    const std::string name = entry.path().filename().string();
    // Names with anything but digits are passed over. Sorting the numbers puts job 10 after job 9,
    // where sorting the names would put it first.
    if (std::all_of(name.begin(), name.end(), ::isdigit)) numbers.push_back(std::stoi(name));
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> jobs;
  for (int number : numbers) {
    std::ifstream file(folder_ / "jobs" / std::to_string(number), std::ios::binary);
    jobs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return jobs;
}

void PrivateScheduler::WaitForIdleQueue() {
  if (helper_ < 0 || frozen_) return;  // it sends nothing now
  const ChildDeadline deadline = SecondsFromNow(10);
  while (std::chrono::steady_clock::now() < deadline) {
    // lpstat prints nothing when no job waits. Each run shares the loop's deadline, so one that
    // hangs cannot stretch the wait past ten seconds.
    const ChildRun waiting = RunChild({Tool("lpstat"), "-o", kQueue}, "", deadline);
    if (waiting.outcome == ChildRun::Outcome::Exited && waiting.output.empty()) return;
    Pause();
  }
  ADD_FAILURE() << "jobs still wait in the private scheduler";
}
