#include "printing/print_tools.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string_view> Lines(std::string_view output) {
  std::vector<std::string_view> lines;
  while (!output.empty()) {
    const size_t end = std::min(output.find('\n'), output.size());
    lines.push_back(output.substr(0, end));
    output.remove_prefix(std::min(end + 1, output.size()));
  }
  return lines;
}

}  // namespace

DefaultDestination AskDefaultDestination(ChildDeadline deadline) {
  // `lpstat -d` alone says "no system default destination" also when the scheduler is
  // down, and may name a default kept on the client side: -r tells whether it runs.
  const ChildRun run = RunChild({"lpstat", "-r", "-d"}, "", deadline);
  DefaultDestination answer;
  if (run.outcome == ChildRun::Outcome::TimedOut)
    answer.found = DefaultDestination::Found::NoAnswer;
  if (run.outcome != ChildRun::Outcome::Exited) return answer;
  constexpr std::string_view kDefault = "system default destination: ";
  bool running = false;
  std::string name;
  for (const std::string_view line : Lines(run.output)) {
    if (line == "scheduler is running") running = true;
    if (line.starts_with(kDefault)) name = std::string(line.substr(kDefault.size()));
  }
  if (running && !name.empty()) answer = {DefaultDestination::Found::Destination, name};
  return answer;
}

bool DestinationReady(const std::string& destination, ChildDeadline deadline) {
  // lpstat knows queues, not their instances ("queue/instance" is the queue's state).
  const std::string queue = destination.substr(0, destination.find('/'));
  const ChildRun run = RunChild({"lpstat", "-p", queue, "-a", queue}, "", deadline);
  if (run.outcome != ChildRun::Outcome::Exited || run.exitCode != 0) return false;
  // "printer Q is idle.  enabled since ..." or "printer Q disabled since ...";
  // "Q accepting requests since ..." or "Q not accepting requests since ...".
  bool enabled = false;
  bool accepting = false;
  for (const std::string_view line : Lines(run.output)) {
    if (line.starts_with("printer " + queue + " ") &&
        line.find(" enabled since") != std::string_view::npos)
      enabled = true;
    if (line.starts_with(queue + " accepting requests")) accepting = true;
  }
  return enabled && accepting;
}

bool SubmitJob(const std::string& destination, std::string_view title, std::string_view text,
               ChildDeadline deadline) {
  // The "-" names standard input: without any file operand lp queues an empty job.
  const ChildRun run = RunChild(
      {"lp", "-d", destination, "-t", std::string(title), "-o", "document-format=text/plain", "-"},
      text, deadline);
  return run.outcome == ChildRun::Outcome::Exited && run.exitCode == 0;
}
