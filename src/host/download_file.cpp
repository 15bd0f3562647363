/*
 * Saves one file or a set of files under the first candidate name whose every part can be created
 * fresh. For each number the parts are written in order. A name collision undoes that number's
 * parts and moves on to the next number. Any other creation error or a write error undoes them and
 * ends with a Turkish message naming the file and the reason. Running out of numbers gives its own
 * error.
 */
#include "host/download_file.hpp"

#include <vector>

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
  // A single file is a one-part set with an empty suffix.
  const DownloadFilePart part{"", bytes};
  return saveDownloadFileSet(folder, suggestedName, {&part, 1});
}

Result<std::string> saveDownloadFileSet(DownloadFolder& folder, std::string_view suggestedName,
                                        std::span<const DownloadFilePart> parts) {
  if (const std::error_code error = folder.open())
    return failure("indirme klasörü kullanılamıyor: " + folder.path(), error);

  // The name is made safe once; only its number changes between attempts.
  const std::string safeName = safeDownloadName(suggestedName);
  // The bound is inclusive, so maxNumberedDownloadNames + 1 candidates are tried, starting at
  // number 0.
  for (int number = 0; number <= maxNumberedDownloadNames; ++number) {
    const std::string name = numberedDownloadName(safeName, number);
    std::vector<std::string> written;
    // undo removes only the parts this attempt wrote; the part whose step failed is not in the
    // list.
    const auto undo = [&] {
      for (const std::string& file : written) folder.removeFile(file);
    };
    bool taken = false;
    for (const DownloadFilePart& part : parts) {
      const std::string file = name + part.suffix;
      const NewFileOutcome outcome = folder.writeNewFile(file, part.bytes);
      if (!outcome.error) {
        written.push_back(file);
        continue;
      }
      undo();
      if (outcome.failedAt == NewFileStep::write)
        return failure("dosya yazılamadı: " + folder.path() + "/" + file, outcome.error);
      // Only file_exists marks the name as taken; any other creation error ends the save.
      if (outcome.error != std::errc::file_exists)
        return failure("dosya oluşturulamadı: " + folder.path() + "/" + file, outcome.error);
      taken = true;
      break;
    }
    // With no parts nothing is written and the first candidate name is returned.
    if (!taken) return name;
  }
  return HostError{"boş bir dosya adı bulunamadı: " + safeName};
}

}  // namespace meridex
