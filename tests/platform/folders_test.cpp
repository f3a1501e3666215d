/*
 * Checks where saves are put and that one holder at a time can claim a folder. The tests work in
 * temporary folders, and the first one points HOME and XDG_DATA_HOME there through ScopedVariable,
 * so the real environment is back when it ends.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tools/driver/temporary_folder.h"

namespace brim {
namespace {

// Sets an environment variable for the life of the object, and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The text is copied, since setenv may overwrite or free what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // With nothing stored the variable was not set at all, so it is removed; one that was set but
  // empty is put back as empty.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Not a copy, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FoldersTest, SavesGoBelowHomeUnlessTheDataHomeIsAnAbsoluteFolder) {
  const TemporaryFolder home;
  const ScopedVariable home_variable("HOME", home.path().string());
  const std::filesystem::path standard = home.path() / ".local/share/brimtower";
  for (const std::string data_home : {"", "relative/folder"}) {
    const ScopedVariable chosen("XDG_DATA_HOME", data_home);
    EXPECT_EQ(UserDataFolder("brimtower"), standard) << '"' << data_home << '"';
  }
  const ScopedVariable chosen("XDG_DATA_HOME", (home.path() / "elsewhere").string());
  EXPECT_EQ(UserDataFolder("brimtower"), home.path() / "elsewhere/brimtower");
  EXPECT_TRUE(std::filesystem::is_directory(home.path() / "elsewhere/brimtower"));
}

TEST(FoldersTest, OneCopyOfTheGameAtATimeHoldsAFolder) {
  const TemporaryFolder folder;
  std::optional<FolderLock> first(folder.path());
  EXPECT_TRUE(first->IsHeld());
  {
    const FolderLock second(folder.path());
    EXPECT_FALSE(second.IsHeld());
  }
  const TemporaryFolder other;
  EXPECT_TRUE(FolderLock(other.path()).IsHeld());
  // Destroying the holder releases the folder; the optional lets that happen before the scope
  // ends.
  first.reset();
  EXPECT_TRUE(FolderLock(folder.path()).IsHeld());
  // The lock leaves nothing in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace brim
