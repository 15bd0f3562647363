#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// Function name -> adapter that runs one engine function on a case's JSON arguments. Each concept
// fills it from its own tests/<concept>_cases.cpp with a static CaseAdapterRegistrar.
namespace engine::cases {

using Json = nlohmann::ordered_json;
using CaseAdapter = std::function<Json(const Json& args)>;

inline std::map<std::string, CaseAdapter>& caseAdapters() {
  static std::map<std::string, CaseAdapter> adapters;  // built on first use: no init-order issue
  return adapters;
}

struct CaseAdapterRegistrar {
  CaseAdapterRegistrar(std::initializer_list<std::pair<std::string, CaseAdapter>> entries) {
    for (const auto& [name, adapter] : entries) caseAdapters().emplace(name, adapter);
  }
};

}  // namespace engine::cases
