// The disk of a game that dies at a chosen step: from that file replacement or removal on, nothing more reaches the
// disk, while the game runs on as if it had, and what it holds in memory is thrown away at the kill that follows.
#pragma once

#include <optional>

#include "platform/storage/file_system.h"

namespace brim {

class CuttableDisk final : public FileSystem {
 public:
  // Counts the replacements and removals from now on; with `cut`, the one of that index (from 0) and all after it
  // never happen.
  void Arm(std::optional<int> cut) {
    changes_ = 0;
    cut_ = cut;
  }
  // For the next start: the disk works again.
  void Heal() { cut_.reset(); }
  int changes() const { return changes_; }
  bool IsCut() const { return cut_ && changes_ >= *cut_; }
  // The game has met the cut: what it does from here on nobody outlives to see.
  bool HasDied() const { return cut_ && changes_ > *cut_; }

  std::optional<std::string> Read(const std::filesystem::path& file) override { return FileSystem::Read(file); }
  bool Write(const std::filesystem::path& file, std::string_view bytes) override {
    return IsCut() || FileSystem::Write(file, bytes);
  }
  bool Append(const std::filesystem::path& file, std::string_view bytes) override {
    return IsCut() || FileSystem::Append(file, bytes);
  }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Change() || FileSystem::Rename(from, to);
  }
  bool Remove(const std::filesystem::path& file) override { return Change() || FileSystem::Remove(file); }

 private:
  // Whether this change is lost to the cut.
  bool Change() {
    const bool is_cut = IsCut();
    ++changes_;
    return is_cut;
  }

  int changes_ = 0;
  std::optional<int> cut_;
};

}  // namespace brim
