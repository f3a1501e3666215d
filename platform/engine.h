// The one owner of everything that runs: clocks, scene, routines, tweens and the outside world. Every `Instance`
// accessor looks into it, so destroying it leaves nothing behind and another can be started in the same process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/date_time.h"

namespace brim {

class AudioOutput;
class ArtDecoder;
class Clock;
class FileSystem;
class Scene;
class Scheduler;
class TweenPlayer;

struct EngineConfig {
  // The shipped, read-only files: the project's data/ folder.
  std::filesystem::path assets_folder;
  // Where the player's files are kept.
  std::filesystem::path data_folder;
  // How the player's files are reached; when none, through the standard library.
  std::shared_ptr<FileSystem> file_system;
  // The files of the data folder that hold the game's records, each written whole (DataFolder::Write). A journal of a
  // commit cut short may restore these and nothing else.
  std::vector<std::string> records;
  // When none, the game is silent.
  std::shared_ptr<AudioOutput> audio_output;
  // Needed for pictures, and for texts to have their true widths.
  std::shared_ptr<ArtDecoder> art_decoder;

  // The defaults below repeat from run to run; the real game overrides them.
  std::uint64_t random_seed = 1;
  // Where the wall clock starts, in a zone `utc_offset` ahead of it; when none, it follows the system's clock and zone.
  std::optional<DateTime> start_time = DateTime::Utc(2025, 3, 5, 12);
  TimeSpan utc_offset;

  // What only a desktop can do; either may be empty.
  std::function<void(const std::string& text)> copy_to_clipboard;
  std::function<void(const std::string& address)> open_page;
};

class Engine {
 public:
  // At most one engine exists at a time.
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Instance() { return *instance_; }
  static bool Exists() { return instance_ != nullptr; }

  // One frame: a pending scene load, input, the outside services' answers, per-frame hooks, tweens and animators, timed
  // and condition waits, end-of-frame waits, late hooks, the freeing of what was destroyed, and the writing of changed
  // stored settings.
  void Step(double real_seconds);

  void SetFocus(bool has_focus);
  void SetPaused(bool paused);
  // Delivers focus-lost, pause and quit, in that order, once. Destroying the engine without it is a crash, as far as
  // the game can tell.
  void Quit();
  bool has_quit() const { return has_quit_; }

  const EngineConfig& config() const { return config_; }
  Clock& clock() const { return *clock_; }
  Scene& scene() const { return *scene_; }
  Scheduler& scheduler() const { return *scheduler_; }
  TweenPlayer& tweens() const { return *tweens_; }

  // What would otherwise be a static variable: the one T of this run, default-constructed on first use and destroyed,
  // newest first, after the scene.
  template <class T>
  static T& Global() {
    static const std::size_t index = next_global_index_++;
    if (void* existing = Instance().FindGlobal(index)) return *static_cast<T*>(existing);
    T* made = new T();
    Instance().AddGlobal(index, made, [](void* global) { delete static_cast<T*>(global); });
    return *made;
  }

 private:
  struct OwnedGlobal {
    std::size_t index;
    void (*destroy)(void*);
  };

  void* FindGlobal(std::size_t index) const { return index < globals_.size() ? globals_[index] : nullptr; }
  void AddGlobal(std::size_t index, void* global, void (*destroy)(void*));

  static inline Engine* instance_ = nullptr;
  static inline std::size_t next_global_index_ = 0;

  EngineConfig config_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenPlayer> tweens_;
  std::unique_ptr<Scene> scene_;
  std::vector<void*> globals_;
  std::vector<OwnedGlobal> owned_globals_;
  bool has_focus_ = true;
  bool paused_ = false;
  bool has_quit_ = false;
};

}  // namespace brim
