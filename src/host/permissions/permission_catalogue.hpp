#pragma once
// The compiled-in catalogue of host-command permissions, group by group. Nothing in it is granted:
// the catalogue only names what a capability could refer to (the configuration has no capability).
#include <cstddef>
#include <string>
#include <vector>

namespace meridex {

struct Permission {
  std::string identifier;           // inside its group, e.g. "allow-open"
  std::vector<std::string> allows;  // full command names
  std::vector<std::string> denies;
  std::vector<std::string> scopePaths;  // path scope entries (file-system group only)
};

struct NamedPermissionSet {
  std::string identifier;
  std::vector<std::string> permissions;  // identifiers inside the same group
};

struct PermissionGroup {
  std::string name;  // "core:window", "dialog", ...
  std::vector<Permission> permissions;
  std::vector<NamedPermissionSet> sets;
  std::vector<std::string> defaultSet;  // permission or set identifiers, possibly of other groups

  std::size_t scopeEntryCount() const;
};

// The thirteen groups in catalogue order, built one after the other.
std::vector<PermissionGroup> buildPermissionCatalogue();

// Every distinct command named by the catalogue, in catalogue order.
std::vector<std::string> catalogueCommands(const std::vector<PermissionGroup>& catalogue);

}  // namespace meridex
