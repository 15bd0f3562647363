#include "host/download_file.hpp"

#include "host/download_name.hpp"
#include "host/file_system_failure.hpp"

namespace meridex {
namespace {

HostError failure(std::string what, std::error_code error) {
  return HostError{what + " (" + fileSystemFailureReason(error) + ")"};
}

}  // namespace

Result<std::string> saveDownloadFile(DownloadFolder& folder, std::string_view suggestedName,
                                     std::span<const std::uint8_t> bytes) {
  if (const std::error_code error = folder.open())
    return failure("indirme klasörü kullanılamıyor: " + folder.path(), error);

  const std::string safeName = safeDownloadName(suggestedName);
  for (int number = 0; number <= maxNumberedDownloadNames; ++number) {
    const std::string name = numberedDownloadName(safeName, number);
    const NewFileOutcome outcome = folder.writeNewFile(name, bytes);
    if (!outcome.error) return name;
    if (outcome.failedAt == NewFileStep::create) {
      if (outcome.error == std::errc::file_exists) continue;
      return failure("dosya oluşturulamadı: " + folder.path() + "/" + name, outcome.error);
    }
    return failure("dosya yazılamadı: " + folder.path() + "/" + name, outcome.error);
  }
  return HostError{"boş bir dosya adı bulunamadı: " + safeName};
}

}  // namespace meridex
