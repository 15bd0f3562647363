#pragma once
// The file-system steps of saving a download, as the platform performs them. Errors are the
// system's own codes; what they mean to the user is decided in download_file.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <system_error>
#include <utility>

namespace meridex {

// Where writing a new file stopped.
enum class NewFileStep { create, write };

// No error: the file is on disk. Otherwise the step that failed and the system's reason.
struct NewFileOutcome {
  std::error_code error;
  NewFileStep failedAt = NewFileStep::create;
};

class DownloadFolder {
 public:
  virtual ~DownloadFolder() = default;
  DownloadFolder(const DownloadFolder&) = delete;
  DownloadFolder& operator=(const DownloadFolder&) = delete;

  // The folder's path as the user would look for it.
  const std::string& path() const { return path_; }

  // Creates the folder and its missing parents, then keeps it open for writeNewFile.
  std::error_code open() { return open_impl(); }

  // Creates `name` in the folder only if no entry of that name exists there (std::errc::file_exists
  // otherwise, for a link of that name too, dangling or not, which is never followed), writes
  // `bytes` and has them on disk before returning. A file that fails after its creation is removed.
  NewFileOutcome writeNewFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    return writeNewFile_impl(name, bytes);
  }

  // Removes a file this folder wrote, when a set of files it belongs to cannot be completed.
  void removeFile(const std::string& name) { removeFile_impl(name); }

 protected:
  explicit DownloadFolder(std::string path) : path_(std::move(path)) {}
  virtual std::error_code open_impl() = 0;
  virtual NewFileOutcome writeNewFile_impl(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
  virtual void removeFile_impl(const std::string& name) = 0;

 private:
  std::string path_;
};

}  // namespace meridex
