#pragma once
// The questions the program puts to the system's print tools, `lpstat` and `lp`: they
// come with CUPS (and as compatible commands with other spoolers), need nothing at
// build time, and run as child processes with a deadline, so a scheduler that does
// not answer costs a few seconds, never the program.

#include <string>
#include <string_view>

#include "printing/child_process.h"

struct DefaultDestination {
  enum class Found {
    Destination,  // a running scheduler with a default destination: name
    None,         // no print tools, no running scheduler, or no default
    NoAnswer,     // the scheduler did not answer by the deadline
  };
  Found found = Found::None;
  std::string name;
};

// The print system's default destination (what `lpadmin -d` and `lpoptions -d` set).
DefaultDestination AskDefaultDestination(ChildDeadline deadline);

// True when the destination is enabled and accepts jobs; false when it is stopped,
// rejects jobs, does not exist, or the scheduler is down or did not answer in time.
bool DestinationReady(const std::string& destination, ChildDeadline deadline);

// Submits the text as one plain-text job with the title; true once the scheduler has
// taken all of it.
bool SubmitJob(const std::string& destination, std::string_view title, std::string_view text,
               ChildDeadline deadline);
