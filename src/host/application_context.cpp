/*
 * Assembles the context in a fixed order. The built-in version is parsed first and its parse error
 * is returned unchanged. The table must then hold the page before the permission parts and icon
 * are built.
 */
#include "host/application_context.hpp"

#include "host/window_icon.hpp"

namespace meridex {

Result<ApplicationContext> buildApplicationContext(PackagedFileTable packagedFiles) {
  auto version = parseSemanticVersion(productVersionText);
  if (!version) return version.error();
  const ApplicationConfig config = applicationConfig(version.value());
  if (!packagedFiles.find("/index.html")) return HostError{"packaged file table has no /index.html"};
  return ApplicationContext{
      .config = config,
      .packagedFiles = packagedFiles,
      .package = packageInfo(config),
      .permissionCatalogue = buildPermissionCatalogue(),
      .permissionAuthority = PermissionAuthority(hostCommandPermissionSet()),
      .windowIconRgba = windowIconRgba(),
  };
}

}  // namespace meridex
