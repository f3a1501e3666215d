// The player's files. A file is either its old or its new self, never half written, and one that cannot be read is set
// aside rather than overwritten. What a frame writes to several files reaches the disk in one commit, all of it or
// none: a journal holding every file's new contents is made durable first, then each file is replaced, then the journal
// goes; a start that finds a journal applies it again before anything is read. The journal is the folder's own, so it
// may restore only the game's records (EngineConfig::records). Failures are logged; nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"

namespace brim {

class FileSystem;
class JsonReader;

class DataFolder {
 public:
  // No file of the player's comes near it: the save is under a kilobyte, and the stored settings of a long-time player,
  // race records and the remote settings' copy included, a few dozen. A file larger than this is damage, such as the
  // huge, empty file that a broken file system can leave, and is set aside without being read.
  static constexpr std::uintmax_t kLargestFile = std::uintmax_t{16} << 20;

  // Beside the files it restores; a plain JSON object {"files": {NAME: CONTENTS, ...}}.
  static constexpr std::string_view kJournalName = "commit_journal.json";
  static constexpr double kRetrySeconds = 5;

  static DataFolder& Instance();

  // The engine's folder. Removes the temporary files that a crash left, and finishes a commit that it cut short.
  DataFolder();

  const std::filesystem::path& path() const { return path_; }

  // `name` is a file directly in the folder, such as "player_data.json". Whatever stands there counts, a link too.
  bool Exists(std::string_view name) const;
  // 0 for a missing file.
  std::uintmax_t SizeOf(std::string_view name) const;
  // These three see what this commit has written so far. None when the file is missing, or unreadable, too large or
  // no regular file (a link, a pipe, a folder) and now set aside.
  std::optional<std::string> Read(std::string_view name);
  // Hands the parsed file to `read`. False when it is missing, blank or null, and when parsing or `read` throws a
  // JsonError, which sets the file aside; so let `read` assign its result last. A null member counts as damage
  // (JsonReader::ParseStored).
  bool ReadJson(std::string_view name, const std::function<void(const JsonReader&)>& read);

  // Replaces the whole file. Between BeginCommit and Commit it only joins the commit, and answers whether it could;
  // otherwise it is a commit of its own, and answers whether the file now holds the bytes. On failure the old one
  // stays. Bytes beyond kLargestFile are refused, since they could not be read back.
  bool Write(std::string_view name, std::string_view bytes);

  // From here to Commit, writes go to the disk together. The engine brackets every frame, and the quit, with these.
  void BeginCommit() { is_collecting_ = true; }
  bool IsCollecting() const { return is_collecting_; }
  // Raised as every commit begins, a frame's, the quit's or a write's of its own outside a frame: a record that changes
  // many times a frame writes itself here, once, as it now stands, and its writes join the commit.
  Signal<> committing;
  // Whether every file now holds what was written to it. After a failure the files stay as they were and what they
  // missed goes again with the next commit.
  bool Commit();
  // The engine's call at the end of a frame. After a failed commit it tries again every few seconds, not every frame.
  void CommitAtFrameEnd();
  // Files written but not yet committed.
  bool HasPendingWrites() const { return !pending_.empty(); }
  // Runs `then` once everything written so far is on the disk: at once when nothing waits, else right after the commit
  // that takes it there, however many tries that takes. For what must not be said before it is stored for good.
  void WhenCommitted(std::function<void()> then);
  // While the last commit of some file failed: the player's progress is not being saved.
  bool IsFailingToWrite() const { return !failing_.empty(); }
  // For logs, which may lose their last line. What stands in the file's place and is no file is set aside first.
  // These two leave it to the caller to report a failure.
  bool Append(std::string_view name, std::string_view bytes);
  bool Rename(std::string_view from, std::string_view to);
  // Moves the file to the first free one of "NAME.damaged", "NAME.damaged-2" and so on. Until that has worked, the
  // file is not written to. `is_in_the_way` says that what is moved was never the game's file but stood where a new one
  // goes, which then takes its place.
  bool SetAside(std::string_view name, std::string_view reason, bool is_in_the_way = false);
  // The first of those names for which `is_taken` is false.
  static std::string FreeAsideName(std::string_view name, const std::function<bool(const std::string&)>& is_taken);
  // Copies the file, as it is now, to the first free one of those names, for a file of which only a part is damaged
  // and the rest still in use. The copy is written at once, in no commit. False, with a logged error, when there is
  // nothing to copy or no room.
  bool KeepCopy(std::string_view name, std::string_view reason);
  // The same with the bytes as they once were read, for a file rewritten since.
  bool KeepCopy(std::string_view name, std::string_view reason, const std::optional<std::string>& bytes);
  // Deletes every file directly in the folder.
  void Clear();

  struct SetAsideFile {
    std::string name;
    std::string aside;
    // A folder that stood where the file was written: nothing of the file was lost.
    bool was_in_the_way = false;
  };
  // The files set aside so far in this run, in that order, so that the player can be told.
  const std::vector<SetAsideFile>& set_aside() const { return set_aside_; }

 private:
  // On the disk, whatever this commit holds for it: why what stands in the file's place may not be read or added to,
  // or none when it is missing or a file of its own.
  std::optional<std::string> WhyNotAFile(std::string_view name) const;
  std::string FreeAsideName(std::string_view name) const;
  // The old way of writing one file: a temporary one, made durable, then renamed over it. A folder in its place, which
  // no rename can replace, is set aside first. The folder is synced only when asked.
  bool Replace(std::string_view name, std::string_view bytes, bool sync_folder);
  bool CommitThroughJournal();
  void RemoveTemporaryFiles();
  void ApplyJournal();
  void RunWhatWaitedForTheCommit();

  std::filesystem::path path_;
  std::shared_ptr<FileSystem> files_;
  // What a journal may restore.
  std::set<std::string, std::less<>> records_;
  // Damaged files that could not be moved yet.
  std::set<std::string, std::less<>> stuck_;
  // Files whose last commit failed.
  std::set<std::string, std::less<>> failing_;
  std::vector<SetAsideFile> set_aside_;
  // Each file's newest contents not yet committed, in name order.
  std::map<std::string, std::string, std::less<>> pending_;
  // What waits for the pending files to reach the disk, in the order asked.
  std::vector<std::function<void()>> after_commit_;
  bool is_collecting_ = false;
  // A journal may be on the disk: the next commit must replace it, or a later start would bring back its contents.
  bool has_journal_ = false;
  double next_attempt_time_ = 0;
};

}  // namespace brim
