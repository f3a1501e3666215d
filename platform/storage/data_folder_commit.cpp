// How the writes of a frame reach the disk together, and how a start cleans up after a crash and finishes the commit
// that it cut short.
#include <ranges>

#include <fmt/ranges.h>

#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_system.h"
#include "platform/storage/json.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryEnding = ".tmp";

}  // namespace

bool DataFolder::Commit() {
  // Whoever commits, the records that write themselves once a commit join this one, and only join it.
  is_collecting_ = true;
  committing();
  is_collecting_ = false;
  if (pending_.empty()) {
    RunWhatWaitedForTheCommit();
    return true;
  }
  // One file needs no journal: its rename is the one step that decides.
  const bool committed = pending_.size() == 1 && !has_journal_
                             ? Replace(pending_.begin()->first, pending_.begin()->second, /*sync_folder=*/true)
                             : CommitThroughJournal();
  if (committed) {
    for (const std::string& name : pending_ | std::views::keys) failing_.erase(name);
    pending_.clear();
    next_attempt_time_ = 0;
    RunWhatWaitedForTheCommit();
    return true;
  }
  // Said once until it works again: the game keeps trying.
  bool is_new_failure = false;
  for (const std::string& name : pending_ | std::views::keys) is_new_failure |= failing_.insert(name).second;
  if (is_new_failure) {
    LogError("Could not write {} in {}; {} as it was, and the game's progress is not saved in {} until it can be.",
             fmt::join(pending_ | std::views::keys, ", "), path_.string(),
             pending_.size() == 1 ? "it stays" : "they stay", path_.string());
  }
  next_attempt_time_ = Clock::Instance().now(TimeBase::Real) + kRetrySeconds;
  return false;
}

void DataFolder::CommitAtFrameEnd() {
  if (pending_.empty() || Clock::Instance().now(TimeBase::Real) >= next_attempt_time_) {
    Commit();
  } else {
    is_collecting_ = false;
  }
}

bool DataFolder::CommitThroughJournal() {
  Json files = Json::Object();
  for (const auto& [name, bytes] : pending_) files.Set(name, Json(bytes));
  if (!Replace(kJournalName, Json::Object().Set("files", files).Dump(), /*sync_folder=*/true)) return false;
  has_journal_ = true;
  // From here a crash loses nothing: the next start writes every file again from the journal.
  for (const auto& [name, bytes] : pending_) {
    if (!Replace(name, bytes, /*sync_folder=*/false)) return false;
  }
  if (!files_->Sync(path_)) return false;
  // A journal that outlived its commit would be applied over later ones, so it must be gone for good before the next
  // commit goes without one.
  has_journal_ = !files_->Remove(path_ / kJournalName) || !files_->Sync(path_);
  return true;
}

// A file being written is named NAME.tmp until its rename; a crash before that leaves it behind.
void DataFolder::RemoveTemporaryFiles() {
  std::error_code error;
  std::vector<fs::path> left;
  for (fs::directory_iterator entry(path_, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->path().filename().string().ends_with(kTemporaryEnding) && !entry->is_directory(ignored)) {
      left.push_back(entry->path());
    }
  }
  for (const fs::path& file : left) {
    if (files_->Remove(file)) LogInfo("Removed {}, which a save cut short had left.", file.filename().string());
  }
}

void DataFolder::ApplyJournal() {
  if (const std::optional<std::string> reason = WhyNotAFile(kJournalName)) {
    SetAside(kJournalName, *reason);
    return;
  }
  std::vector<std::pair<std::string, std::string>> files;
  try {
    const std::optional<std::string> text =
        SizeOf(kJournalName) <= kLargestFile ? files_->Read(path_ / kJournalName) : std::nullopt;
    const JsonReader journal = JsonReader::Parse(text.value_or(""), std::string(kJournalName));
    journal.ExpectOnly({"files"});
    // Only what a commit writes: a journal is no way to put anything else into the folder.
    for (const auto& [name, contents] : journal["files"].Required().Members()) {
      contents.Expect(records_.contains(name), "one of the game's own files");
      files.emplace_back(name, contents.String());
    }
  } catch (const JsonError& error) {
    SetAside(kJournalName, error.what());
    return;
  }
  // Each file that can be restored is, even when another cannot.
  bool is_whole = true;
  for (const auto& [name, bytes] : files) is_whole &= Replace(name, bytes, /*sync_folder=*/false);
  if (!is_whole) {
    // Left for the next start; meanwhile every commit goes through a journal that replaces this one.
    has_journal_ = true;
    for (const auto& [restored, contents] : files) pending_.insert_or_assign(restored, contents);
    return LogError("Could not finish the save that was cut short in {}; it is tried again.", path_.string());
  }
  files_->Sync(path_);
  has_journal_ = !files_->Remove(path_ / kJournalName) || !files_->Sync(path_);
  LogInfo("Finished the save of {} that was cut short.", fmt::join(files | std::views::keys, ", "));
}

}  // namespace brim
