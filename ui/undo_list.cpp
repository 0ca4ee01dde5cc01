/*
 * Runs undos from the newest change back and redos from the oldest on, since later changes may
 * rest on earlier ones. While suspended_ is set, changes with a redo are already undone.
 */
#include "ui/undo_list.h"

void UndoList::Push(std::function<void()> undo, std::function<void()> redo,
                    std::string_view emergencyBytes) {
  changes_.push_back({std::move(undo), std::move(redo), std::string(emergencyBytes)});
}

void UndoList::Unwind() {
  while (!changes_.empty()) {
    // Taken off the list before its undo runs, so no change can be undone twice.
    Change change = std::move(changes_.back());
    changes_.pop_back();
    // Skips what Suspend already gave back.
    if (InForce(change)) change.undo();
  }
  suspended_ = false;
}

void UndoList::Suspend() {
  if (suspended_) return;
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
    if (change->redo) change->undo();
  suspended_ = true;
}

void UndoList::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  for (Change& change : changes_)
    if (change.redo) change.redo();
}

std::string UndoList::EmergencyBytes() const {
  std::string bytes;
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
    if (InForce(*change)) bytes += change->emergencyBytes;
  return bytes;
}
