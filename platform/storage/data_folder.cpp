/*
 * Keeps the newest contents of each written file in pending_ until a commit puts them on the disk
 * through Replace. Reads look there first, so a frame sees its own writes. A file found damaged
 * while reading goes to SetAside, which renames it; when the rename fails, the name stays in
 * stuck_ and Write refuses it until a later try works. The constructor cleans up after an earlier
 * run before a caller can read.
 */
#include "platform/storage/data_folder.h"

#include "platform/engine.h"
#include "platform/storage/file_system.h"
#include "platform/storage/json.h"

namespace brim {

namespace fs = std::filesystem;

DataFolder& DataFolder::Instance() { return Engine::Global<DataFolder>(); }

DataFolder::DataFolder()
    : path_(Engine::Instance().config().data_folder),
      files_(Engine::Instance().config().file_system),
      records_(Engine::Instance().config().records.begin(), Engine::Instance().config().records.end()) {
  if (path_.empty()) path_ = ".";
  if (!files_) files_ = std::make_shared<FileSystem>();
  RemoveTemporaryFiles();
  if (Exists(kJournalName)) ApplyJournal();
}

bool DataFolder::Exists(std::string_view name) const {
  if (pending_.contains(name)) return true;
  std::error_code ignored;
  // The link itself is looked at, not its target, so a dangling link still counts.
  return fs::exists(fs::symlink_status(path_ / name, ignored));
}

std::optional<std::string> DataFolder::WhyNotAFile(std::string_view name) const {
  const fs::path file = path_ / name;
  std::error_code ignored;
  if (!fs::exists(fs::symlink_status(file, ignored)) || FileSystem::IsOwnFile(file)) return std::nullopt;
  if (FileSystem::IsRegularFile(file)) return fmt::format("{} shares its bytes with another name", name);
  return fmt::format("{} is not a file", name);
}

std::uintmax_t DataFolder::SizeOf(std::string_view name) const {
  if (const auto pending = pending_.find(name); pending != pending_.end()) return pending->second.size();
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path_ / name, error);
  return error ? 0 : size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  if (const auto pending = pending_.find(name); pending != pending_.end()) return pending->second;
  if (!Exists(name)) return std::nullopt;
  if (const std::optional<std::string> reason = WhyNotAFile(name)) {
    SetAside(name, *reason);
    return std::nullopt;
  }
  // Checked before reading, so that a huge file is not loaded into memory.
  if (const std::uintmax_t size = SizeOf(name); size > kLargestFile) {
    SetAside(name, fmt::format("{} holds {} bytes, more than any of the game's files", name, size));
    return std::nullopt;
  }
  std::optional<std::string> bytes = files_->Read(path_ / name);
  if (!bytes) SetAside(name, fmt::format("{} cannot be read", name));
  return bytes;
}

bool DataFolder::ReadJson(std::string_view name, const std::function<void(const JsonReader&)>& read) {
  try {
    // A missing file becomes blank text, which parses to a reader without a value: the answer is
    // false, and nothing is set aside here.
    const JsonReader json = JsonReader::ParseStored(Read(name).value_or(""), std::string(name));
    if (json.exists()) read(json);
    return json.exists();
  } catch (const JsonError& error) {
    SetAside(name, error.what());
    return false;
  }
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  // What could not be read back must not replace what can.
  if (bytes.size() > kLargestFile) {
    LogError("{} would hold {} bytes, more than the game reads back.", name, bytes.size());
    return false;
  }
  // An earlier SetAside failed for this name, so the damaged file may still be in place; the move
  // is tried again before new bytes are accepted.
  if (stuck_.contains(name) && !SetAside(name, fmt::format("{} is damaged", name))) return false;
  // A later write to the same name replaces the earlier one, so a commit writes the file once,
  // with its last contents.
  pending_.insert_or_assign(std::string(name), std::string(bytes));
  return is_collecting_ || Commit();
}

void DataFolder::WhenCommitted(std::function<void()> then) {
  if (pending_.empty()) return then();
  after_commit_.push_back(std::move(then));
}

// Each may write again, and so commit or wait in turn.
void DataFolder::RunWhatWaitedForTheCommit() {
  // The exchange empties the list before the first call, so whatever a callback adds lands in a
  // fresh list instead of changing the one being walked.
  for (const std::function<void()>& then : std::exchange(after_commit_, {})) then();
}

bool DataFolder::Replace(std::string_view name, std::string_view bytes, bool sync_folder) {
  const fs::path temporary = path_ / fmt::format("{}.tmp", name);
  std::error_code ignored;
  const bool is_blocked = fs::is_directory(fs::symlink_status(path_ / name, ignored));
  // The order matters: the bytes are synced before the rename, so the name does not come to stand
  // for contents still on their way to the disk, and a blocking folder is moved only once the new
  // file is ready. A failed step skips the rest.
  if (files_->Write(temporary, bytes) && files_->Sync(temporary) &&
      (!is_blocked || SetAside(name, fmt::format("{} is not a file", name), /*is_in_the_way=*/true)) &&
      files_->Rename(temporary, path_ / name)) {
    // The file is whole either way; this only decides which of the two a power cut leaves.
    if (sync_folder) files_->Sync(path_);
    return true;
  }
  files_->Remove(temporary);
  return false;
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
  if (const std::optional<std::string> reason = WhyNotAFile(name); reason && !SetAside(name, *reason)) return false;
  return files_->Append(path_ / name, bytes);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) { return files_->Rename(path_ / from, path_ / to); }

std::string DataFolder::FreeAsideName(std::string_view name, const std::function<bool(const std::string&)>& is_taken) {
  std::string aside = fmt::format("{}.damaged", name);
  for (int copy = 2; is_taken(aside); ++copy) aside = fmt::format("{}.damaged-{}", name, copy);
  return aside;
}

std::string DataFolder::FreeAsideName(std::string_view name) const {
  return FreeAsideName(name, [this](const std::string& aside) { return Exists(aside); });
}

bool DataFolder::SetAside(std::string_view name, std::string_view reason, bool is_in_the_way) {
  std::string aside = FreeAsideName(name);
  if (Exists(name) && !Rename(name, aside)) {
    LogError("{}. It could not be set aside, and will not be overwritten.", reason);
    stuck_.emplace(name);
    return false;
  }
  LogError("{}. It was set aside as {}.", reason, aside);
  stuck_.erase(std::string(name));
  // When there was nothing to move, no aside file exists and the player is told of none.
  if (Exists(aside)) set_aside_.push_back({std::string(name), std::move(aside), is_in_the_way});
  return true;
}

bool DataFolder::KeepCopy(std::string_view name, std::string_view reason) {
  const auto pending = pending_.find(name);
  // Pending contents win over the disk's, being newer. A file too large to read back gives none,
  // and the other overload then reports the failure.
  return KeepCopy(name, reason,
                  pending != pending_.end()      ? std::optional(pending->second)
                  : SizeOf(name) <= kLargestFile ? files_->Read(path_ / name)
                                                 : std::nullopt);
}

bool DataFolder::KeepCopy(std::string_view name, std::string_view reason, const std::optional<std::string>& bytes) {
  std::string aside = FreeAsideName(name);
  // Goes straight to Replace and past pending_, so the copy does not depend on the current commit.
  if (!bytes || !Replace(aside, *bytes, /*sync_folder=*/true)) {
    LogError("{}. No copy of {} could be kept.", reason, name);
    return false;
  }
  LogError("{}. A copy of {} was kept as {}.", reason, name, aside);
  set_aside_.push_back({std::string(name), std::move(aside)});
  return true;
}

void DataFolder::Clear() {
  // Otherwise the next commit would bring deleted files back.
  pending_.clear();
  std::error_code error;
  // Names are gathered first, since it is unspecified whether a running directory iterator notices
  // deletions.
  std::vector<fs::path> files;
  for (fs::directory_iterator entry(path_, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) files.push_back(entry->path());
  }
  for (const fs::path& file : files) {
    if (!files_->Remove(file)) LogError("Could not delete {}.", file.string());
  }
}

}  // namespace brim
