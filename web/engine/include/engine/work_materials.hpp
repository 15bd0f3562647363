#pragma once

#include <span>
#include <string_view>

#include "engine/record_fields.hpp"

namespace engine {

/// @brief One work material with its Kienzle constants and recommended cutting speed.
struct WorkMaterial {
  std::string_view code;    // material number and short designation (select option text)
  std::string_view name;    // copied into cutting results as materialName
  double kc1_1;             // N/mm², specific cutting force for h = 1 mm, b = 1 mm
  double mc;                // Kienzle exponent
  double recommendedVcMin;  // m/min
  double recommendedVcMax;  // m/min
};

template <>
inline constexpr auto recordFields<WorkMaterial> = std::tuple{
    Field<&WorkMaterial::code>{"code"},
    Field<&WorkMaterial::name>{"name"},
    Field<&WorkMaterial::kc1_1>{"kc1_1"},
    Field<&WorkMaterial::mc>{"mc"},
    Field<&WorkMaterial::recommendedVcMin>{"recommendedVcMin"},
    Field<&WorkMaterial::recommendedVcMax>{"recommendedVcMax"},
};

struct WorkMaterialEntry {
  std::string_view key;
  WorkMaterial material;
};

/// @brief The work-material table in its enumeration order (304, 4140, C45, AL7075, GG25).
std::span<const WorkMaterialEntry> workMaterials();

/// @brief The row of key, or the C45 row when key is not in the table.
const WorkMaterial& workMaterialOrDefault(std::string_view key);

}  // namespace engine
