/*
 * Sorts each damaged database into one of three cases, checked in order: a rescue copy was made,
 * or else its files were moved aside, or else neither. Each case writes one line to stderr and
 * appends one notice whose fields name the files and reasons for the page. The notices come back
 * one per rescue, in the order of the rescues.
 */
#include "platform/gtk/storage_rescue_report.hpp"

#include <glib.h>

namespace meridex::gtk {

std::vector<HostNotice> reportStorageRescues(const std::vector<platform_linux::LocalStorageRescue>& rescues,
                                             const std::string& downloadFolder) {
  std::vector<HostNotice> notices;
  for (const auto& rescue : rescues) {
    const char* database = rescue.database.c_str();
    const char* damage = rescue.damage.c_str();
    // A rescue copy takes precedence: when copyName is set, keptAs and both failure fields are
    // ignored.
    if (!rescue.copyName.empty()) {
      g_printerr("zorv-meridex: local storage database %s was damaged (%s); its rescue copy is %s/%s\n", database,
                 damage, downloadFolder.c_str(), rescue.copyName.c_str());
      notices.push_back({storageRescuedNotice, {{"fileName", rescue.copyName}}});
    } else if (!rescue.keptAs.empty()) {
      g_printerr(
          "zorv-meridex: local storage database %s was damaged (%s); no rescue copy could be made (%s), "
          "its files were kept as %s\n",
          database, damage, rescue.copyFailure.c_str(), rescue.keptAs.c_str());
      notices.push_back({storageKeptNotice, {{"reason", rescue.copyFailure}, {"keptAs", rescue.keptAs}}});
    } else {
      g_printerr(
          "zorv-meridex: local storage database %s was damaged (%s); no rescue copy could be made (%s), "
          "nor could its files be moved aside (%s): the web engine may delete them\n",
          database, damage, rescue.copyFailure.c_str(), rescue.keepFailure.c_str());
      notices.push_back({storageAtRiskNotice, {{"reason", rescue.copyFailure}, {"database", rescue.database}}});
    }
  }
  return notices;
}

}  // namespace meridex::gtk
