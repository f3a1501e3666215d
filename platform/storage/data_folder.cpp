#include "platform/storage/data_folder.h"

#include "platform/engine.h"
#include "platform/storage/file_system.h"
#include "platform/storage/json.h"

namespace brim {

namespace fs = std::filesystem;

DataFolder& DataFolder::Instance() { return Engine::Global<DataFolder>(); }

DataFolder::DataFolder()
    : path_(Engine::Instance().config().data_folder), files_(Engine::Instance().config().file_system) {
  if (path_.empty()) path_ = ".";
  if (!files_) files_ = std::make_shared<FileSystem>();
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path_ / name, ignored));
}

bool DataFolder::IsOtherThanAFile(std::string_view name) const {
  return Exists(name) && !FileSystem::IsRegularFile(path_ / name);
}

std::uintmax_t DataFolder::SizeOf(std::string_view name) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path_ / name, error);
  return error ? 0 : size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  if (!Exists(name)) return std::nullopt;
  if (IsOtherThanAFile(name)) {
    SetAside(name, fmt::format("{} is not a file", name));
    return std::nullopt;
  }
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
    const JsonReader json = JsonReader::ParseStored(Read(name).value_or(""), std::string(name));
    if (json.exists()) read(json);
    return json.exists();
  } catch (const JsonError& error) {
    SetAside(name, error.what());
    return false;
  }
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const bool written = WriteWhole(name, bytes);
  if (written) {
    failing_.erase(std::string(name));
  } else if (failing_.emplace(name).second) {
    // Said once until it works again: the game keeps trying at every save.
    LogError("Could not write {}; it stays as it was, and the game's progress is not saved in {} until it can be.",
             (path_ / name).string(), path_.string());
  }
  return written;
}

bool DataFolder::WriteWhole(std::string_view name, std::string_view bytes) {
  // What could not be read back must not replace what can.
  if (bytes.size() > kLargestFile) {
    LogError("{} would hold {} bytes, more than the game reads back.", name, bytes.size());
    return false;
  }
  if (stuck_.contains(name) && !SetAside(name, fmt::format("{} is damaged", name))) return false;
  const fs::path temporary = path_ / fmt::format("{}.tmp", name);
  if (files_->Write(temporary, bytes) && files_->Sync(temporary) && files_->Rename(temporary, path_ / name)) {
    // The file is whole either way; this only decides which of the two a power cut leaves.
    files_->Sync(path_);
    return true;
  }
  files_->Remove(temporary);
  return false;
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
  if (IsOtherThanAFile(name) && !SetAside(name, fmt::format("{} is not a file", name))) return false;
  return files_->Append(path_ / name, bytes);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) { return files_->Rename(path_ / from, path_ / to); }

std::string DataFolder::FreeAsideName(std::string_view name) const {
  std::string aside = fmt::format("{}.damaged", name);
  for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", name, copy);
  return aside;
}

bool DataFolder::SetAside(std::string_view name, std::string_view reason) {
  std::string aside = FreeAsideName(name);
  if (Exists(name) && !Rename(name, aside)) {
    LogError("{}. It could not be set aside, and will not be overwritten.", reason);
    stuck_.emplace(name);
    return false;
  }
  LogError("{}. It was set aside as {}.", reason, aside);
  stuck_.erase(std::string(name));
  if (Exists(aside)) set_aside_.push_back({std::string(name), std::move(aside)});
  return true;
}

bool DataFolder::KeepCopy(std::string_view name, std::string_view reason) {
  return KeepCopy(name, reason, SizeOf(name) <= kLargestFile ? files_->Read(path_ / name) : std::nullopt);
}

bool DataFolder::KeepCopy(std::string_view name, std::string_view reason, const std::optional<std::string>& bytes) {
  std::string aside = FreeAsideName(name);
  if (!bytes || !WriteWhole(aside, *bytes)) {
    LogError("{}. No copy of {} could be kept.", reason, name);
    return false;
  }
  LogError("{}. A copy of {} was kept as {}.", reason, name, aside);
  set_aside_.push_back({std::string(name), std::move(aside)});
  return true;
}

void DataFolder::Clear() {
  std::error_code error;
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
