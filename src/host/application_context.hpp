#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "host/application_config.hpp"
#include "host/packaged_file_table.hpp"
#include "host/permissions/command_permission_set.hpp"
#include "host/permissions/permission_catalogue.hpp"
#include "host/result.hpp"

namespace meridex {

struct ApplicationContext {
  ApplicationConfig config;
  PackagedFileTable packagedFiles;
  PackageInfo package;
  std::vector<PermissionGroup> permissionCatalogue;
  PermissionAuthority permissionAuthority;  // checks against hostCommandPermissionSet
  std::span<const std::uint8_t> windowIconRgba;
};

// Assembles the context from the compiled-in parts; fails only on a fault of the program itself
// (an invalid built-in version, a table without the page).
Result<ApplicationContext> buildApplicationContext(PackagedFileTable packagedFiles);

}  // namespace meridex
