/*
 * Wraps one save of the pool files in the history's two steps, one before the commit and one after
 * it, using a single PoolFilesSave throughout.
 */
#include "season/season_save.h"

#include <chrono>
#include <memory>

#include "store/file_ops.h"
#include "store/pool_files.h"
#include "store/pool_image.h"

SeasonSave SaveWithGeneration(const PoolState& pool, const LockWait& wait,
                              const GenerationRequest& request,
                              const std::optional<PoolFingerprints>& expected) {
  FileOps& files = TheFileOps();
  PoolFilesSave save(files, wait, expected);
  if (!save.Ready()) return {save.Result(), {}};
  GenerationKeeping keeping(files, request, std::chrono::system_clock::now());
  // Must come before ForgetReplaced, which gives up the image this step reads.
  keeping.KeepReplaced(save.Replaced());
  save.ForgetReplaced();  // its room is the new image's
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  EncodePool(pool, *image);
  const SaveResult saved = save.WriteAndCommit(*image);
  // Only a committed pool becomes a generation.
  if (saved.outcome == SaveOutcome::Saved) keeping.KeepSaved(*image);
  return {saved, keeping.Kept()};
}
