/*
 * Builds permission groups out of allow/deny pairs, scope permissions and named sets.
 * addAllowDenyPair is the common step: each command becomes a "plugin:<module>|<command>" string
 * and two permissions named after its kebab-case form. coreModuleGroup adds one pair per command
 * and picks defaults by command prefix. fileSystemGroup adds pairs, then for each folder three
 * path scopes and six sets that combine allow identifiers with a scope identifier, and finally the
 * group-wide sets and its default.
 */
#include "host/permissions/permission_group_builders.hpp"

#include <algorithm>
#include <array>

#include "host/permissions/command_lists.hpp"

namespace meridex {
namespace {

using namespace std::string_view_literals;

std::string fullCommand(std::string_view module, std::string_view command) {
  return "plugin:" + std::string(module) + "|" + std::string(command);
}

// Commands that change nothing stay in a module's default set.
bool onlyReads(std::string_view command) {
  constexpr std::array changing = {"set_"sv,    "create"sv, "remove"sv, "close"sv,   "destroy"sv, "exit"sv,
                                   "restart"sv, "new"sv,    "append"sv, "prepend"sv, "insert"sv,  "emit"sv};
  // A prefix test, not a whole-name match: "set_title" and "create_window" are held out of the
  // default set, while "is_visible" or "title" stay in it.
  return std::none_of(changing.begin(), changing.end(),
                      [&](std::string_view start) { return command.starts_with(start); });
}

constexpr std::array readCommands = {"read"sv,
                                     "read_dir"sv,
                                     "read_file"sv,
                                     "read_text_file"sv,
                                     "read_text_file_lines"sv,
                                     "read_text_file_lines_next"sv,
                                     "exists"sv,
                                     "stat"sv,
                                     "lstat"sv,
                                     "fstat"sv,
                                     "size"sv,
                                     "open"sv,
                                     "close"sv,
                                     "seek"sv,
                                     "read_link"sv,
                                     "canonicalize"sv,
                                     "watch"sv,
                                     "unwatch"sv};
constexpr std::array writeCommands = {
    "create"sv,     "copy_file"sv,       "mkdir"sv, "remove"sv,  "rename"sv,    "truncate"sv, "ftruncate"sv, "write"sv,
    "write_file"sv, "write_text_file"sv, "chmod"sv, "symlink"sv, "set_times"sv, "open"sv,     "close"sv,     "seek"sv};
constexpr std::array metaCommands = {"exists"sv, "stat"sv, "lstat"sv, "fstat"sv, "size"sv, "read_dir"sv};

template <std::size_t N>
std::vector<std::string> allowsOf(const std::array<std::string_view, N>& commands) {
  std::vector<std::string> permissions;
  // Each command turns into a permission identifier, e.g. "read_text_file" ->
  // "allow-read-text-file", the same form addAllowDenyPair gives its allow permissions.
  for (std::string_view command : commands) permissions.push_back("allow-" + kebabCase(command));
  return permissions;
}

// "app-config" -> "$APPCONFIG", the path variable a scope entry starts with.
std::string folderVariable(std::string_view folder) {
  std::string variable = "$";
  for (char c : folder) {
    // Dashes are dropped and every other character is shifted by 'A' - 'a', which turns a
    // lowercase letter into its capital.
    if (c != '-') variable += static_cast<char>(c - 'a' + 'A');
  }
  return variable;
}

Permission scope(std::string identifier, std::vector<std::string> paths) {
  Permission permission;
  permission.identifier = std::move(identifier);
  permission.scopePaths = std::move(paths);
  return permission;
}

NamedPermissionSet namedSet(std::string identifier, std::vector<std::string> permissions) {
  NamedPermissionSet set;
  set.identifier = std::move(identifier);
  set.permissions = std::move(permissions);
  return set;
}

void addFolder(PermissionGroup& group, std::string_view folder) {
  const std::string name(folder);
  const std::string root = folderVariable(folder);
  group.permissions.push_back(scope("scope-" + name + "-index", {root}));
  group.permissions.push_back(scope("scope-" + name, {root, root + "/*"}));
  group.permissions.push_back(scope("scope-" + name + "-recursive", {root, root + "/*", root + "/**"}));
  const std::pair<std::string_view, std::vector<std::string>> kinds[] = {
      {"read", allowsOf(readCommands)}, {"write", allowsOf(writeCommands)}, {"meta", allowsOf(metaCommands)}};
  for (const auto& [kind, allows] : kinds) {
    for (const bool recursive : {false, true}) {
      const std::string suffix = recursive ? "-recursive" : "";
      // Six sets per folder in the order read, read-recursive, write, write-recursive, meta,
      // meta-recursive; each copies the kind's allow identifiers and appends the matching scope,
      // so "allow-app-config-read" pairs the read allows with "scope-app-config", and its
      // recursive set pairs them with "scope-app-config-recursive".
      NamedPermissionSet set = namedSet("allow-" + name + "-" + std::string(kind) + suffix, allows);
      set.permissions.push_back("scope-" + name + suffix);
      group.sets.push_back(std::move(set));
    }
  }
}

}  // namespace

PermissionGroup emptyGroup(std::string name) {
  PermissionGroup group;
  group.name = std::move(name);
  return group;
}

std::string kebabCase(std::string_view command) {
  std::string name(command);
  // Only underscores change; any other character, capitals included, is kept.
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

void addAllowDenyPair(PermissionGroup& group, std::string_view module, std::string_view name,
                      std::string_view command) {
  const std::string full = fullCommand(module, command);
  Permission allow;
  allow.identifier = "allow-" + std::string(name);
  allow.allows = {full};
  Permission deny;
  deny.identifier = "deny-" + std::string(name);
  deny.denies = {full};
  // The allow goes in first, so catalogueCommands meets the command at the allow permission.
  group.permissions.push_back(std::move(allow));
  group.permissions.push_back(std::move(deny));
}

PermissionGroup coreModuleGroup(std::string_view module, std::span<const std::string_view> commands) {
  PermissionGroup group = emptyGroup("core:" + std::string(module));
  for (std::string_view command : commands) {
    addAllowDenyPair(group, module, kebabCase(command), command);
    // Only commands that pass onlyReads' prefix list reach the default set; every command still
    // gets both its allow and its deny.
    if (onlyReads(command)) group.defaultSet.push_back("allow-" + kebabCase(command));
  }
  return group;
}

PermissionGroup fileSystemGroup() {
  PermissionGroup group = emptyGroup("fs");
  for (std::string_view command : commands::fileSystem()) addAllowDenyPair(group, "fs", kebabCase(command), command);
  // Each folder name should be lowercase with dashes so that folderVariable yields its path
  // variable.
  for (std::string_view folder : commands::fileSystemFolders()) addFolder(group, folder);
  // The program's own folders in one permission.
  group.permissions.push_back(scope("scope-app", {"$APPCONFIG", "$APPDATA", "$APPLOCALDATA", "$APPCACHE", "$APPLOG"}));
  group.sets.push_back(namedSet("read-all", allowsOf(readCommands)));
  group.sets.push_back(namedSet("write-all", allowsOf(writeCommands)));
  group.sets.push_back(namedSet("read-meta", allowsOf(metaCommands)));
  // The default names the read-meta set and the scope-app permission, and nothing from read-all or
  // write-all.
  group.defaultSet = {"read-meta", "scope-app"};
  return group;
}

}  // namespace meridex
