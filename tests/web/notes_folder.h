#pragma once
// A temporary folder for a NotebookWindow's files: the window works in it, and the test's own
// working folder comes back afterwards.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace ravlo::web_testing {

struct NotesFolder {
  NotesFolder()
      : folder(std::filesystem::temp_directory_path() /
               ("ravlo-web-notes-" + std::to_string(getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {}
  ~NotesFolder() {
    std::error_code ec;
    std::filesystem::current_path(home, ec);
    std::filesystem::remove_all(folder, ec);
  }
  NotesFolder(const NotesFolder&) = delete;
  NotesFolder& operator=(const NotesFolder&) = delete;

  std::string path() const { return folder.string(); }

  std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::path folder;
};

}  // namespace ravlo::web_testing
