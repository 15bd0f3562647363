#include "host/closed_network_rules.hpp"

namespace meridex {
namespace {

// The rule list's url-filter is a regular expression (a subset of JavaScript's), written in a JSON text.
std::string filterPattern(std::string_view literal) {
  std::string pattern = "^";
  for (const char c : literal) {
    if (std::string_view(".*+?()[]{}|^$\\").find(c) != std::string_view::npos) pattern += "\\\\";
    pattern += c;
  }
  return pattern;
}

void allow(std::string& rules, std::string_view literal) {
  rules.append(R"(,{"trigger":{"url-filter":")");
  rules.append(filterPattern(literal));
  rules.append(R"("},"action":{"type":"ignore-previous-rules"}})");
}

// "http://localhost:1420" → "ws://localhost:1420"; empty for other schemes.
std::string webSocketForm(std::string_view origin) {
  std::string socket;
  if (origin.starts_with("http://")) socket.append("ws://").append(origin.substr(7));
  if (origin.starts_with("https://")) socket.append("wss://").append(origin.substr(8));
  return socket;
}

}  // namespace

std::string closedNetworkRules(std::string_view pageOrigin) {
  // Documents and pop-ups stay with the navigation guard and the new-window hand-over, which
  // decide about top-level and frame navigations; every other kind of load is blocked here.
  std::string rules = R"([{"trigger":{"url-filter":".*","resource-type":["image","style-sheet","script","font",)"
                      R"("raw","svg-document","media","ping","fetch","websocket","other"]},"action":{"type":"block"}})";
  allow(rules, std::string(pageOrigin) + "/");
  if (const std::string socket = webSocketForm(pageOrigin); !socket.empty()) allow(rules, socket + "/");
  allow(rules, "blob:");
  allow(rules, "data:");
  rules.push_back(']');
  return rules;
}

}  // namespace meridex
