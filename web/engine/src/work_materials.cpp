/*
 * Lists the work materials the engine knows, keyed by short codes, and resolves a key to its
 * material data. Any unknown key falls back to C45.
 */
#include "engine/work_materials.hpp"

#include <array>

namespace engine {
namespace {

// Keys 304 and 4140 come first: the page's objects enumerate integer-like keys before the others.
constexpr std::array<WorkMaterialEntry, 5> kWorkMaterials{{
    {"304", {"1.4301 (AISI 304 / Paslanmaz)", "Paslanmaz Çelik 304", 2200, 0.23, 100, 160}},
    {"4140", {"1.7225 (42CrMo4 / Islah Çeliği)", "Islah Çeliği 4140", 2100, 0.26, 120, 190}},
    {"C45", {"1.0503 (C45 / İmalat Çeliği)", "İmalat Çeliği C45", 1800, 0.25, 140, 220}},
    {"AL7075", {"3.4365 (Alüminyum 7075 / T6)", "Alüminyum 7075", 700, 0.25, 300, 600}},
    {"GG25", {"0.6025 (Pik Döküm / GG25)", "Pik Dökme Demir", 1100, 0.28, 150, 250}},
}};

// The static_assert ties this index to C45, so reordering the table fails to compile instead of
// silently changing the default.
constexpr std::size_t kDefaultIndex = 2;  // C45
static_assert(kWorkMaterials[kDefaultIndex].key == "C45");

}  // namespace

std::span<const WorkMaterialEntry> workMaterials() { return kWorkMaterials; }

// Exact, case-sensitive key match. It returns a reference into static storage, so callers may hold
// it for the program's lifetime.
const WorkMaterial& workMaterialOrDefault(std::string_view key) {
  for (const auto& entry : kWorkMaterials)
    if (entry.key == key) return entry.material;
  return kWorkMaterials[kDefaultIndex].material;
}

}  // namespace engine
