/*
 * Computes an ISO 286 hole-basis fit for a nominal diameter up to 500 mm. The diameter picks a
 * size row. The H hole class gives its IT tolerance as the upper deviation, with zero below. The
 * shaft class gives es and ei from its fundamental-deviation row plus its IT tolerance. The four
 * limits give the largest and smallest clearance, which classify turns into a clearance,
 * transition or interference fit, and any unsupported class or diameter throws an EngineError.
 */
#include "engine/iso286_fit.hpp"

#include <cmath>
#include <optional>

#include "engine/engine_error.hpp"
#include "engine/iso286_tables.hpp"
#include "engine/js_number.hpp"

namespace engine {
namespace {

// JavaScript white space (WhiteSpace and LineTerminator) at the start of UTF-8 text.
std::size_t leadingJsWhitespaceLength(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    char32_t cp;
    std::size_t len;
    if (byte < 0x80) {
      cp = byte;
      len = 1;
    } else if ((byte & 0xE0) == 0xC0 && pos + 1 < text.size()) {
      cp = (byte & 0x1F) << 6 | (text[pos + 1] & 0x3F);
      len = 2;
    } else if ((byte & 0xF0) == 0xE0 && pos + 2 < text.size()) {
      cp = (byte & 0x0F) << 12 | (text[pos + 1] & 0x3F) << 6 | (text[pos + 2] & 0x3F);
      len = 3;
    } else {
      break;  // no white space needs four bytes
    }
    const bool space = cp == 0x09 || cp == 0x0A || cp == 0x0B || cp == 0x0C || cp == 0x0D || cp == 0x20 || cp == 0xA0 ||
                       cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
                       cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
    if (!space) break;
    pos += len;
  }
  return pos;
}

// The tolerance grade after a class's letters: decimal digits after optional blanks, anything
// after the digits ignored ("7", " 7", "7 mm"); nothing when no digit follows.
std::optional<int> readGrade(std::string_view rest) {
  // E.g. " 7 mm" skips the blank, reads "7" and ignores " mm"; a rest of "x" has no digit and
  // gives nothing.
  rest.remove_prefix(leadingJsWhitespaceLength(rest));
  int grade = 0;
  std::size_t digits = 0;
  for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits)
    if (grade <= kMaxItGrade) grade = grade * 10 + (rest[digits] - '0');  // larger is invalid anyway
  if (digits == 0) return std::nullopt;
  return grade;
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The IT tolerance (µm) of an H hole class at a size row.
int holeToleranceUm(std::string_view holeClass, int sizeRow) {
  // Only one leading H or h is accepted: "H7" reads grade 7, while "HH7" has no digit after the
  // first H and throws.
  if (!holeClass.empty() && (holeClass[0] == 'H' || holeClass[0] == 'h'))
    if (const auto grade = readGrade(holeClass.substr(1)))
      if (const auto tolerance = itToleranceUm(*grade, sizeRow)) return *tolerance;
  throw EngineError("Desteklenmeyen delik sınıfı: " + std::string(holeClass) + ". Örn: H6, H7, H8, H9, H11");
}

constexpr std::string_view kUpperDeviationLetters = "cdefgh";

struct ShaftDeviationsUm {
  double es;
  double ei;
};

ShaftDeviationsUm shaftDeviations(std::string_view shaftClass, int sizeRow) {
  // The letters run to the first non-letter and are lowered, so "JS7" and "js7" both look up "js".
  std::size_t letterCount = 0;
  while (letterCount < shaftClass.size() && isAsciiLetter(shaftClass[letterCount])) ++letterCount;
  std::string letters;
  for (std::size_t i = 0; i < letterCount; ++i) letters.push_back(asciiLower(shaftClass[i]));
  const ShaftDeviationRow* row = shaftDeviationRow(letters);
  const auto grade = readGrade(shaftClass.substr(letterCount));
  // An unknown letter row or a missing grade leaves tolerance empty, so row is non-null whenever
  // the code below runs.
  const auto tolerance = row && grade ? itToleranceUm(*grade, sizeRow) : std::nullopt;
  if (!tolerance)
    throw EngineError("Desteklenmeyen mil sınıfı: " + std::string(shaftClass) + ". Örn: h6, g6, f7, p6, k6");
  const double toleranceUm = *tolerance;
  const double fundamentalUm = row->deviationUm[sizeRow];
  // E.g. an IT of 25 µm gives es +12.5 µm and ei -12.5 µm.
  if (letters == "js") return {toleranceUm / 2, -toleranceUm / 2};  // ±IT/2, odd IT unrounded
  // c to h: the table gives es; k to s: it gives ei.
  const bool upperDeviationGiven =
      letters.size() == 1 && kUpperDeviationLetters.find(letters[0]) != std::string_view::npos;
  // The table value is es, and ei sits one IT below it: a table value of -7 with an IT of 13 gives
  // es -7 µm and ei -20 µm.
  if (upperDeviationGiven) return {fundamentalUm, fundamentalUm - toleranceUm};
  return {fundamentalUm + toleranceUm, fundamentalUm};
}

struct FitClassification {
  FitType type;
  double maxInterference;
  double minInterference;
};

// Limits built from the same whole µm are equal, so the comparisons with 0 are exact.
FitClassification classify(double maxClearance, double minClearance) {
  if (minClearance > 0) return {FitType::CLEARANCE, 0, 0};
  // When the clearance is negative throughout, the smaller overlap comes from the larger
  // clearance, so the magnitudes swap: clearances of -0.010 and -0.040 give a maximum interference
  // of 0.040 and a minimum of 0.010.
  if (maxClearance < 0) return {FitType::INTERFERENCE, std::fabs(minClearance), std::fabs(maxClearance)};
  // In a transition fit, interference is possible only when minClearance is negative, and the
  // least interference is zero.
  return {FitType::TRANSITION, minClearance < 0 ? std::fabs(minClearance) : 0, 0};
}

std::string_view fitTypeName(FitType type) {
  switch (type) {
    case FitType::CLEARANCE:
      return "Boşluklu Geçme";
    case FitType::TRANSITION:
      return "Ara Geçme";
    case FitType::INTERFERENCE:
      return "Sıkı Geçme";
  }
  return {};
}

}  // namespace

std::string_view fitTypeKey(FitType type) {
  switch (type) {
    case FitType::CLEARANCE:
      return "CLEARANCE";
    case FitType::TRANSITION:
      return "TRANSITION";
    case FitType::INTERFERENCE:
      return "INTERFERENCE";
  }
  return {};
}

int sizeRangeIndex(double diameterMm) {
  // !(d > 0) also refuses NaN, which would otherwise match no range.
  if (!(diameterMm > 0) || diameterMm > 500)
    throw EngineError("Nominal çap 0 ile 500 mm arasında olmalıdır. Girilen: " + jsString(diameterMm));
  const auto ranges = isoSizeRanges();
  int row = 0;
  while (ranges[row].upTo < diameterMm) ++row;
  return row;
}

FitResult calculateFit(double diameterMm, std::string_view holeClass, std::string_view shaftClass) {
  const int row = sizeRangeIndex(diameterMm);
  // An H hole puts its tolerance above nominal: an IT of 21 µm gives es 0.021 mm and ei 0.
  const double holeEs = holeToleranceUm(holeClass, row) / 1000.0;
  const double holeEi = 0;
  const auto [shaftEsUm, shaftEiUm] = shaftDeviations(shaftClass, row);
  const double shaftEs = shaftEsUm / 1000;
  const double shaftEi = shaftEiUm / 1000;
  const double holeMax = diameterMm + holeEs;
  const double holeMin = diameterMm + holeEi;
  const double shaftMax = diameterMm + shaftEs;
  const double shaftMin = diameterMm + shaftEi;
  // Largest hole minus smallest shaft, and smallest hole minus largest shaft; e.g. a hole of
  // +0.021/0 and a shaft of -0.007/-0.020 give 0.041 and 0.007, a clearance fit.
  const double maxClearance = holeMax - shaftMin;
  const double minClearance = holeMin - shaftMax;
  const auto fit = classify(maxClearance, minClearance);
  // The values follow FitResult's member order; the label writes the diameter with three decimals,
  // e.g. "Ø20.000 H7/g6".
  return {diameterMm,
          "Ø" + toFixed(diameterMm, 3) + " " + std::string(holeClass) + "/" + std::string(shaftClass),
          std::string(holeClass),
          std::string(shaftClass),
          holeEs,
          holeEi,
          holeMax,
          holeMin,
          holeEs - holeEi,
          shaftEs,
          shaftEi,
          shaftMax,
          shaftMin,
          shaftEs - shaftEi,
          maxClearance,
          minClearance,
          fit.maxInterference,
          fit.minInterference,
          fit.type,
          std::string(fitTypeName(fit.type))};
}

}  // namespace engine
