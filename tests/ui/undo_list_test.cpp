#include "ui/undo_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three changes as a start makes them: a process-wide one, then two on the
// terminal that a stop gives back; each notes what it does in the log.
void PushThree(UndoList& changes, std::string& log) {
  changes.Push([&log] { log += "-handlers "; });
  changes.Push([&log] { log += "-screen "; }, [&log] { log += "+screen "; }, "S");
  changes.Push([&log] { log += "-mouse "; }, [&log] { log += "+mouse "; }, "M");
}

TEST(UndoListTest, UnwindsLastChangeFirstAndOnlyOnce) {
  std::string log;
  UndoList changes;
  PushThree(changes, log);
  changes.Unwind();
  EXPECT_EQ(log, "-mouse -screen -handlers ");
  changes.Unwind();
  EXPECT_EQ(log, "-mouse -screen -handlers ");
  EXPECT_EQ(changes.EmergencyBytes(), "");
}

TEST(UndoListTest, UnwindsWhatWasDoneWhenItGoes) {
  std::string log;
  {
    UndoList changes;  // as a start that throws part way leaves it
    changes.Push([&log] { log += "-handlers "; });
    changes.Push([&log] { log += "-descriptors "; });
  }
  EXPECT_EQ(log, "-descriptors -handlers ");
}

TEST(UndoListTest, SuspendsAndResumesOnlyTheTerminalsChanges) {
  std::string log;
  UndoList changes;
  PushThree(changes, log);
  changes.Suspend();
  changes.Suspend();  // a second suspension gives back nothing more
  EXPECT_EQ(log, "-mouse -screen ");
  changes.Resume();
  changes.Resume();
  EXPECT_EQ(log, "-mouse -screen +screen +mouse ");
}

TEST(UndoListTest, UnwindingWhileSuspendedGivesBackOnlyWhatIsStillInForce) {
  std::string log;
  UndoList changes;
  PushThree(changes, log);
  changes.Suspend();
  log.clear();
  changes.Unwind();
  EXPECT_EQ(log, "-handlers ");
}

TEST(UndoListTest, GivesTheEmergencyBytesOfWhatIsInForceInUndoOrder) {
  std::string log;
  UndoList changes;
  PushThree(changes, log);
  EXPECT_EQ(changes.EmergencyBytes(), "MS");
  changes.Suspend();
  EXPECT_EQ(changes.EmergencyBytes(), "");
  changes.Resume();
  EXPECT_EQ(changes.EmergencyBytes(), "MS");
}

}  // namespace
