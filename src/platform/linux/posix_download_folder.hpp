#pragma once
// The download folder on a POSIX file system: files are created exclusively relative to the open
// folder, so an entry that appears meanwhile is neither followed nor overwritten.
#include "host/download_folder.hpp"
#include "platform/linux/file_descriptor.hpp"

namespace meridex::platform_linux {

class PosixDownloadFolder final : public DownloadFolder {
 public:
  explicit PosixDownloadFolder(std::string path) : DownloadFolder(std::move(path)) {}

 protected:
  // Missing parts are created private to the user (0700).
  std::error_code open_impl() override;
  NewFileOutcome writeNewFile_impl(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void removeFile_impl(const std::string& name) override;

 private:
  FileDescriptor directory_;
};

}  // namespace meridex::platform_linux
