/*
 * Tests saveDownloadFile and saveDownloadFileSet against an in-memory DownloadFolder, plus
 * fileSystemFailureReason's texts for error codes. Saving opens the folder, then tries numbered
 * forms of the safe name in turn. A file_exists error at the create step means the name is taken
 * and the next number is tried. Any other failure stops at once with a message naming the step,
 * the full path and the reason. FakeFolder's hooks record every name tried and return the outcomes
 * each test plans.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/download_file.hpp"
#include "host/download_name.hpp"
#include "host/file_system_failure.hpp"

namespace meridex {
namespace {

// Views the string's bytes without copying, so the span must not outlive text.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::error_code systemError(std::errc error) { return std::make_error_code(error); }

// A folder in memory: some names taken, and failures planned for the folder or for one name.
class FakeFolder final : public DownloadFolder {
 public:
  // The folder path contains non-ASCII letters and appears verbatim in the expected error
  // messages.
  FakeFolder() : DownloadFolder("/ev/İndirilenler") {}

  // An empty error code lets the folder open.
  std::error_code openError;
  std::set<std::string> taken;
  // The outcome a write of that name returns; it is consulted only for names not in taken.
  std::map<std::string, NewFileOutcome> failing;
  std::map<std::string, std::string> written;
  std::vector<std::string> tried;

 protected:
  std::error_code open_impl() override { return openError; }
  // Every name is recorded before deciding, so tests can count attempts. A taken name answers
  // file_exists at the create step, the signal that moves the save code to the next number.
  NewFileOutcome writeNewFile_impl(const std::string& name, std::span<const std::uint8_t> bytes) override {
    tried.push_back(name);
    if (taken.contains(name)) return {systemError(std::errc::file_exists), NewFileStep::create};
    if (auto failure = failing.find(name); failure != failing.end()) return failure->second;
    // Only a successful write lands in written; a default NewFileOutcome stands for success.
    written[name].assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return {};
  }
  // Erasing here lets a test see that a failed set leaves no parts behind.
  void removeFile_impl(const std::string& name) override { written.erase(name); }
};

TEST(SaveDownloadFile, WritesUnderTheFirstFreeFormOfTheSafeName) {
  FakeFolder folder;
  // "rapor/1.pdf" becomes "rapor_1.pdf". Forms 0 and 1 are taken and 2 is free, so the search
  // stops at the first gap even though 3 is taken too.
  folder.taken = {"rapor_1.pdf", "rapor_1 (1).pdf", "rapor_1 (3).pdf"};
  const auto saved = saveDownloadFile(folder, "rapor/1.pdf", bytesOf("yeni"));
  ASSERT_TRUE(saved.ok()) << saved.error().message;
  EXPECT_EQ(saved.value(), "rapor_1 (2).pdf");
  EXPECT_EQ(folder.written, (std::map<std::string, std::string>{{"rapor_1 (2).pdf", "yeni"}}));
}

TEST(SaveDownloadFile, GivesUpOnceEveryNumberedNameIsTaken) {
  // Every create answers file_exists, so the save runs through every numbered form.
  struct FullFolder final : DownloadFolder {
    FullFolder() : DownloadFolder("/ev/İndirilenler") {}
    int tries = 0;
    std::error_code open_impl() override { return {}; }
    NewFileOutcome writeNewFile_impl(const std::string&, std::span<const std::uint8_t>) override {
      ++tries;
      return {systemError(std::errc::file_exists), NewFileStep::create};
    }
    void removeFile_impl(const std::string&) override {}
  } folder;
  const auto saved = saveDownloadFile(folder, "rapor.pdf", bytesOf("x"));
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error().message, "boş bir dosya adı bulunamadı: rapor.pdf");
  // Number 0 is the plain name, so numbers 0 through maxNumberedDownloadNames make
  // maxNumberedDownloadNames + 1 attempts.
  EXPECT_EQ(folder.tries, maxNumberedDownloadNames + 1);
}

TEST(SaveDownloadFile, SaysWhichStepFailedAndWhyAndTriesNoFurtherName) {
  const struct {
    std::error_code openError;
    NewFileOutcome fileOutcome;
    std::string message;
  } cases[] = {
      {systemError(std::errc::not_a_directory),
       {},
       "indirme klasörü kullanılamıyor: /ev/İndirilenler (yolunda klasör yerine bir dosya var)"},
      {{},
       {systemError(std::errc::permission_denied), NewFileStep::create},
       "dosya oluşturulamadı: /ev/İndirilenler/rapor.pdf (yazma izni yok)"},
      {{},
       {systemError(std::errc::no_space_on_device), NewFileStep::write},
       "dosya yazılamadı: /ev/İndirilenler/rapor.pdf (diskte yer kalmadı)"},
      // An existing file counts as taken only when creating it: on writing it is a plain failure.
      {{},
       {systemError(std::errc::file_exists), NewFileStep::write},
       "dosya yazılamadı: /ev/İndirilenler/rapor.pdf (" + systemError(std::errc::file_exists).message() + ")"},
  };
  // An open failure tries no name, and a file failure stops after the first, hence at most one
  // entry in tried.
  for (const auto& [openError, fileOutcome, message] : cases) {
    FakeFolder folder;
    folder.openError = openError;
    folder.failing["rapor.pdf"] = fileOutcome;
    const auto saved = saveDownloadFile(folder, "rapor.pdf", bytesOf("x"));
    ASSERT_FALSE(saved.ok()) << message;
    EXPECT_EQ(saved.error().message, message);
    EXPECT_LE(folder.tried.size(), 1u) << message;
  }
}

// All parts share one number. "-wal" is taken at number 0, so every part moves to number 1,
// inserted before ".sqlite3" with the part suffixes after it. In the second half the "-shm" write
// fails, and written ends empty, so parts already written were removed.
TEST(SaveDownloadFileSet, PutsEveryPartUnderOneNumberAndLeavesNoPartOfATakenOrFailedSet) {
  const DownloadFilePart parts[] = {{"", bytesOf("ana")}, {"-wal", bytesOf("günlük")}, {"-shm", bytesOf("dizin")}};
  FakeFolder folder;
  folder.taken = {"kopya.sqlite3-wal"};
  const auto saved = saveDownloadFileSet(folder, "kopya.sqlite3", parts);
  ASSERT_TRUE(saved.ok()) << saved.error().message;
  EXPECT_EQ(saved.value(), "kopya (1).sqlite3");
  EXPECT_EQ(folder.written, (std::map<std::string, std::string>{{"kopya (1).sqlite3", "ana"},
                                                                {"kopya (1).sqlite3-wal", "günlük"},
                                                                {"kopya (1).sqlite3-shm", "dizin"}}));

  FakeFolder failing;
  failing.failing["kopya.sqlite3-shm"] = {systemError(std::errc::no_space_on_device), NewFileStep::write};
  const auto failed = saveDownloadFileSet(failing, "kopya.sqlite3", parts);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "dosya yazılamadı: /ev/İndirilenler/kopya.sqlite3-shm (diskte yer kalmadı)");
  EXPECT_TRUE(failing.written.empty());
}

// Permission-like codes share one text. Codes with no text of their own fall back to strerror's
// message.
TEST(FileSystemFailureReason, TurkishForWhatTheUserCanSetRightTheSystemsTextOtherwise) {
  const struct {
    int error;
    std::string reason;
  } cases[] = {
      {ENOTDIR, "yolunda klasör yerine bir dosya var"},
      {ENOENT, "klasör bulunamadı"},
      {EACCES, "yazma izni yok"},
      {EPERM, "yazma izni yok"},
      {EROFS, "yazma izni yok"},
      {ENOSPC, "diskte yer kalmadı"},
      {EIO, std::strerror(EIO)},
      {ENAMETOOLONG, std::strerror(ENAMETOOLONG)},
  };
  for (const auto& [error, reason] : cases) {
    EXPECT_EQ(fileSystemFailureReason({error, std::system_category()}), reason) << std::strerror(error);
  }
}

}  // namespace
}  // namespace meridex
