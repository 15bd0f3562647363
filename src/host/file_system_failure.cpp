#include "host/file_system_failure.hpp"

namespace meridex {

std::string fileSystemFailureReason(std::error_code error) {
  // A regular file stands where the path needs a folder: the folder itself or one above it.
  if (error == std::errc::not_a_directory) return "yolunda klasör yerine bir dosya var";
  if (error == std::errc::no_such_file_or_directory) return "klasör bulunamadı";
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return "yazma izni yok";
  }
  if (error == std::errc::no_space_on_device) return "diskte yer kalmadı";
  return error.message();
}

}  // namespace meridex
