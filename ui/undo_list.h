#pragma once
// The changes a start makes to the terminal and to the process, each with what
// gives it back. Every way out runs the same list, last change first, so the
// end of a run and a start that failed part way cannot give back different things.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UndoList {
 public:
  UndoList() = default;
  UndoList(const UndoList&) = delete;
  UndoList& operator=(const UndoList&) = delete;
  ~UndoList() { Unwind(); }

  // undo gives the change back. A change that a stopped program must not leave
  // on the terminal also has a redo, which makes it again once the program
  // runs on, and the bytes that give it back where nothing but a write is safe
  // (a signal handler).
  void Push(std::function<void()> undo, std::function<void()> redo = {},
            std::string_view emergencyBytes = {});
  // Gives every change back, last first, and forgets them.
  void Unwind();
  // Gives back the changes that have a redo, last first, keeping them for Resume.
  void Suspend();
  // Makes them again, first first.
  void Resume();
  // The emergency bytes of the changes in force, in the order that gives them back.
  std::string EmergencyBytes() const;

 private:
  struct Change {
    std::function<void()> undo;
    std::function<void()> redo;
    std::string emergencyBytes;
  };
  bool InForce(const Change& change) const { return !(suspended_ && change.redo); }

  std::vector<Change> changes_;
  bool suspended_ = false;
};
