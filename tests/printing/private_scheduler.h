#pragma once
// A print scheduler of the test's own (tests/e2e/private_scheduler.sh) in a folder of
// the test: one raw queue, kQueue, its default destination, whose jobs arrive as files.
// The tools reach it, and nothing else, through CUPS_SERVER=Socket(). Everything it
// started is stopped by its process id when it goes.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class PrivateScheduler {
 public:
  static constexpr const char* kQueue = "pucktally-test";

  // Whether the scheduler and its tools are installed (cups, cups-client).
  static bool Installed();

  // Nothing runs yet; extra lines go to its cupsd.conf.
  PrivateScheduler(std::filesystem::path folder, std::vector<std::string> configuration = {});
  ~PrivateScheduler();
  PrivateScheduler(const PrivateScheduler&) = delete;
  PrivateScheduler& operator=(const PrivateScheduler&) = delete;

  std::string Socket() const { return (folder_ / "cups.sock").string(); }
  // False (with the reason in a test failure) when it did not come up.
  bool Start();
  void Stop();
  void Freeze();  // SIGSTOP: it takes connections and answers nothing
  void Thaw();
  // Runs one of its admin tools (cupsdisable, lpadmin, ...) on it; true on success.
  bool Admin(const std::vector<std::string>& command);

  // The bytes of each job the queue's printer received, in order.
  std::vector<std::string> Jobs() const;
  // Waits up to 10 s for a running scheduler to have no job left to send.
  void WaitForIdleQueue();

 private:
  std::filesystem::path folder_;
  std::vector<std::string> configuration_;
  pid_t helper_ = -1;
  pid_t scheduler_ = -1;
  bool frozen_ = false;
};
