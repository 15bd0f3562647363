#pragma once
// Pieces the catalogue builds its groups from.
#include <span>
#include <string>
#include <string_view>

#include "host/permissions/permission_catalogue.hpp"

namespace meridex {

PermissionGroup emptyGroup(std::string name);

// "stdin_write" -> "stdin-write": permission names use dashes where command names use underscores.
std::string kebabCase(std::string_view command);

// Adds "allow-<name>" and "deny-<name>" for the command "plugin:<module>|<command>".
void addAllowDenyPair(PermissionGroup& group, std::string_view module, std::string_view name, std::string_view command);

// "core:<module>": one allow/deny pair per command; the default set allows what only reads.
PermissionGroup coreModuleGroup(std::string_view module, std::span<const std::string_view> commands);

// "fs": one allow/deny pair per command, scope permissions per folder and named sets combining them.
PermissionGroup fileSystemGroup();

}  // namespace meridex
