/*
 * Holds, as constexpr arrays of string_view literals, the command names each host module answers
 * and the folders the file-system group can scope to, each handed out whole by its own accessor as
 * a read-only span. The arrays have static storage, so a returned span stays valid for the whole
 * run. Several names recur across modules ("new" in image, menu and tray; "close" in resources,
 * window and fileSystem; "create" in window and fileSystem; "set_icon" in menu, tray and window),
 * so a name identifies a command only together with its module.
 */
#include "host/permissions/command_lists.hpp"

#include <array>

namespace meridex::commands {
namespace {

using namespace std::string_view_literals;

// The sv suffix makes every element a std::string_view, so class template argument deduction gives
// std::array<std::string_view, 15>, the element type the accessors' spans need. Unsuffixed
// literals would deduce const char* elements, and the conversion in app() would not compile.
constexpr std::array appCommands = {"version"sv,
                                    "name"sv,
                                    "identifier"sv,
                                    "app_show"sv,
                                    "app_hide"sv,
                                    "default_window_icon"sv,
                                    "set_app_theme"sv,
                                    "fetch_data_store_identifiers"sv,
                                    "remove_data_store"sv,
                                    "bundle_type"sv,
                                    "register_listener"sv,
                                    "remove_listener"sv,
                                    "set_dock_visibility"sv,
                                    "exit"sv,
                                    "restart"sv};

// Four names. A name whose text begins another one ("emit" and "emit_to") is still an entry of its
// own.
constexpr std::array eventCommands = {"listen"sv, "unlisten"sv, "emit"sv, "emit_to"sv};

// Five names. "new" here is the same text as the first entry of the menu and tray lists, told
// apart only by module.
constexpr std::array imageCommands = {"new"sv, "from_bytes"sv, "from_path"sv, "rgba"sv, "size"sv};

// 22 names. "set_as_window_menu" and "set_as_windows_menu" are both present as distinct strings,
// one character apart.
constexpr std::array menuCommands = {"new"sv,
                                     "append"sv,
                                     "prepend"sv,
                                     "insert"sv,
                                     "remove"sv,
                                     "remove_at"sv,
                                     "items"sv,
                                     "get"sv,
                                     "popup"sv,
                                     "create_default"sv,
                                     "set_as_app_menu"sv,
                                     "set_as_window_menu"sv,
                                     "text"sv,
                                     "set_text"sv,
                                     "is_enabled"sv,
                                     "set_enabled"sv,
                                     "set_accelerator"sv,
                                     "set_as_windows_menu"sv,
                                     "set_as_help_menu"sv,
                                     "is_checked"sv,
                                     "set_checked"sv,
                                     "set_icon"sv};

// Eight names, laid out in two aligned columns only for reading. The array is a flat list in
// source order, from resolve_directory to is_absolute.
constexpr std::array pathCommands = {"resolve_directory"sv, "resolve"sv, "normalize"sv, "join"sv,
                                     "dirname"sv,           "extname"sv, "basename"sv,  "is_absolute"sv};

// A list of one: std::array still deduces its size from the initializer, so the span resources()
// returns has length 1.
constexpr std::array resourcesCommands = {"close"sv};

// Twelve tray names, including "new" and "set_icon", which the menu list also holds.
constexpr std::array trayCommands = {"new"sv,
                                     "get_by_id"sv,
                                     "remove_by_id"sv,
                                     "set_icon"sv,
                                     "set_menu"sv,
                                     "set_tooltip"sv,
                                     "set_title"sv,
                                     "set_visible"sv,
                                     "set_temp_dir_path"sv,
                                     "set_icon_as_template"sv,
                                     "set_show_menu_on_left_click"sv,
                                     "get_rect"sv};

// 18 names. Most carry "webview" in their text, but "reparent", "print" and
// "clear_all_browsing_data" do not, so that word is no test of membership.
constexpr std::array webviewCommands = {"create_webview"sv,
                                        "create_webview_window"sv,
                                        "get_all_webviews"sv,
                                        "webview_position"sv,
                                        "webview_size"sv,
                                        "set_webview_position"sv,
                                        "set_webview_size"sv,
                                        "set_webview_focus"sv,
                                        "set_webview_zoom"sv,
                                        "set_webview_background_color"sv,
                                        "webview_show"sv,
                                        "webview_hide"sv,
                                        "webview_close"sv,
                                        "reparent"sv,
                                        "clear_all_browsing_data"sv,
                                        "set_webview_auto_resize"sv,
                                        "internal_toggle_devtools"sv,
                                        "print"sv};

// 78 names. The comments inside split them into queries (25), life and state (15) and settings
// (38), but the array itself is flat and keeps no trace of those groups.
constexpr std::array windowCommands = {
    // Queries.
    "get_all_windows"sv, "scale_factor"sv, "inner_position"sv, "outer_position"sv, "inner_size"sv, "outer_size"sv,
    "is_fullscreen"sv, "is_minimized"sv, "is_maximized"sv, "is_focused"sv, "is_decorated"sv, "is_resizable"sv,
    "is_maximizable"sv, "is_minimizable"sv, "is_closable"sv, "is_visible"sv, "is_enabled"sv, "is_always_on_top"sv,
    "title"sv, "theme"sv, "current_monitor"sv, "primary_monitor"sv, "monitor_from_point"sv, "available_monitors"sv,
    "cursor_position"sv,
    // Life and state.
    "create"sv, "center"sv, "request_user_attention"sv, "maximize"sv, "unmaximize"sv, "toggle_maximize"sv,
    "internal_toggle_maximize"sv, "minimize"sv, "unminimize"sv, "show"sv, "hide"sv, "close"sv, "destroy"sv,
    "start_dragging"sv, "start_resize_dragging"sv,
    // Settings.
    "set_enabled"sv, "set_resizable"sv, "set_maximizable"sv, "set_minimizable"sv, "set_closable"sv, "set_title"sv,
    "set_decorations"sv, "set_shadow"sv, "set_effects"sv, "set_always_on_top"sv, "set_always_on_bottom"sv,
    "set_visible_on_all_workspaces"sv, "set_content_protected"sv, "set_size"sv, "set_min_size"sv, "set_max_size"sv,
    "set_size_constraints"sv, "set_position"sv, "set_fullscreen"sv, "set_simple_fullscreen"sv, "set_focus"sv,
    "set_focusable"sv, "set_skip_taskbar"sv, "set_cursor_grab"sv, "set_cursor_visible"sv, "set_cursor_icon"sv,
    "set_cursor_position"sv, "set_ignore_cursor_events"sv, "set_progress_bar"sv, "set_badge_count"sv,
    "set_badge_label"sv, "set_overlay_icon"sv, "set_icon"sv, "set_title_bar_style"sv, "set_theme"sv,
    "set_background_color"sv, "set_prevent_overflow"sv, "set_bottom_most"sv};

// 31 names, from copy_file to canonicalize. "create" and "close" also occur in the window list,
// and "close" occurs in resources as well.
constexpr std::array fileSystemCommands = {"copy_file"sv,
                                           "create"sv,
                                           "exists"sv,
                                           "fstat"sv,
                                           "ftruncate"sv,
                                           "lstat"sv,
                                           "mkdir"sv,
                                           "open"sv,
                                           "read"sv,
                                           "read_dir"sv,
                                           "read_file"sv,
                                           "read_text_file"sv,
                                           "read_text_file_lines"sv,
                                           "read_text_file_lines_next"sv,
                                           "remove"sv,
                                           "rename"sv,
                                           "seek"sv,
                                           "size"sv,
                                           "stat"sv,
                                           "truncate"sv,
                                           "unwatch"sv,
                                           "watch"sv,
                                           "write"sv,
                                           "write_file"sv,
                                           "write_text_file"sv,
                                           "close"sv,
                                           "chmod"sv,
                                           "symlink"sv,
                                           "read_link"sv,
                                           "set_times"sv,
                                           "canonicalize"sv};

// 25 folder names in lower-case, hyphenated form, five to a row. The header's example pairs
// "app-config" with "$APPCONFIG".
constexpr std::array fileSystemFolderNames = {
    "app-config"sv, "app-data"sv, "app-local-data"sv, "app-cache"sv, "app-log"sv,
    "audio"sv,      "cache"sv,    "config"sv,         "data"sv,      "local-data"sv,
    "desktop"sv,    "document"sv, "download"sv,       "exe"sv,       "font"sv,
    "home"sv,       "picture"sv,  "public"sv,         "runtime"sv,   "template"sv,
    "video"sv,      "resource"sv, "temp"sv,           "log"sv,       "state"sv};

}  // namespace

// Each accessor converts its whole array to a span by reference, so the span's length is the
// array's deduced size and no bound is restated here.
std::span<const std::string_view> app() { return appCommands; }
std::span<const std::string_view> event() { return eventCommands; }
std::span<const std::string_view> image() { return imageCommands; }
std::span<const std::string_view> menu() { return menuCommands; }
std::span<const std::string_view> path() { return pathCommands; }
std::span<const std::string_view> resources() { return resourcesCommands; }
std::span<const std::string_view> tray() { return trayCommands; }
std::span<const std::string_view> webview() { return webviewCommands; }
std::span<const std::string_view> window() { return windowCommands; }
std::span<const std::string_view> fileSystem() { return fileSystemCommands; }
// Unlike the ten accessors above it, this one returns folder names, not command names.
std::span<const std::string_view> fileSystemFolders() { return fileSystemFolderNames; }

}  // namespace meridex::commands
