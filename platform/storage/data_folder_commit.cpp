// How the writes of a frame reach the disk together, and how a start finishes a commit that a crash cut short.
#include <ranges>

#include <fmt/ranges.h>

#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_system.h"
#include "platform/storage/json.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

// A name the journal may restore: a file directly in the folder, and not the journal itself.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos && name != DataFolder::kJournalName;
}

}  // namespace

bool DataFolder::Commit() {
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

void DataFolder::ApplyJournal() {
  std::vector<std::pair<std::string, std::string>> files;
  try {
    const std::optional<std::string> text =
        SizeOf(kJournalName) <= kLargestFile ? files_->Read(path_ / kJournalName) : std::nullopt;
    const JsonReader journal = JsonReader::Parse(text.value_or(""), std::string(kJournalName));
    journal.ExpectOnly({"files"});
    for (const auto& [name, contents] : journal["files"].Required().Members()) {
      contents.Expect(IsPlainName(name), "a file directly in the data folder");
      files.emplace_back(name, contents.String());
    }
  } catch (const JsonError& error) {
    SetAside(kJournalName, error.what());
    return;
  }
  for (const auto& [name, bytes] : files) {
    if (!Replace(name, bytes, /*sync_folder=*/false)) {
      // Left for the next start; meanwhile every commit goes through a journal that replaces this one.
      has_journal_ = true;
      for (const auto& [restored, contents] : files) pending_.insert_or_assign(restored, contents);
      return LogError("Could not finish the save that was cut short in {}; it is tried again.", path_.string());
    }
  }
  files_->Sync(path_);
  has_journal_ = !files_->Remove(path_ / kJournalName) || !files_->Sync(path_);
  LogInfo("Finished the save of {} that was cut short.", fmt::join(files | std::views::keys, ", "));
}

}  // namespace brim
