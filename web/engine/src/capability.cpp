/*
 * Computes process capability from measurements. analyzeCapability checks the limits, keeps the
 * finite values, and takes their mean and sample standard deviation. From these it derives Cp,
 * Cpu, Cpl, Cpk, the centring ratio and the expected parts per million outside each limit.
 * setStatus grades Cpk and diagnosisNote picks one of three advice texts from Cp and Cpk.
 */
#include "engine/capability.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine_error.hpp"
#include "engine/js_number.hpp"
#include "engine/normal_distribution.hpp"

namespace engine {
namespace {

// Cp and Cpk limits of good spread and centring; exactly 1.33, not 4/3.
constexpr double goodIndex = 1.33;

struct StatusRow {
  double minCpk;
  CapabilityStatus status;
  const char* text;
};

// setStatus takes the first row whose minimum Cpk reaches, so the rows must stay in descending
// order; a Cpk that reaches none, NaN included, falls through to the incapable status.
constexpr StatusRow statusRows[] = {
    {1.67, CapabilityStatus::Excellent, "Mükemmel / Yüksek Kararlılık (Cpk >= 1.67)"},
    {1.33, CapabilityStatus::Capable, "Yeterli ve Kontrol Altında (1.33 <= Cpk < 1.67)"},
    {1.00, CapabilityStatus::Marginal, "Sınırda / Dikkat Gerektirir (1.00 <= Cpk < 1.33)"},
};
constexpr const char* incapableText = "Yetersiz / Yüksek Fire Riski (Cpk < 1.00)";

void setStatus(CapabilityResult& r) {
  for (const StatusRow& row : statusRows) {
    if (r.cpk >= row.minCpk) {
      r.status = row.status;
      r.statusText = row.text;
      return;
    }
  }
  r.status = CapabilityStatus::Incapable;
  r.statusText = incapableText;
}

std::string diagnosisNote(double cp, double cpk, double correctionMm) {
  // Checked first: the spread is good enough (Cp ≥ 1.33) but the centring is not. E.g. limits
  // 9.9–10.1, mean 10.03 and s 0.02 give Cp 1.67 and Cpk 1.17, and a correction of 10.0 − 10.03 =
  // −0.0300 mm.
  if (cp >= goodIndex && cpk < goodIndex) {
    // The sign is chosen on the value, so -0 reads "+0.0000" and a tiny negative "-0.0000".
    std::string correction = toFixed(correctionMm, 4);
    if (correctionMm >= 0) correction.insert(0, 1, '+');
    return "Tezgâh tekrarlanabilirliği yeterli (Cp=" + toFixed(cp, 2) +
           "), ancak ortalama hedef merkezden kaymış. CNC aşınma ofsetine (wear offset) " + correction +
           " mm düzeltme vererek süreci merkeze çekiniz.";
  }
  // Reached only when the centring case failed; Cp of at least 1.33 here means Cpk is too, which
  // gives the stable text below.
  if (cp < goodIndex) {
    return "Doğal yayılım yüksek (Cp=" + toFixed(cp, 2) +
           "). Tezgâh rijitliği, kesici uç titreşimi, iş parçası bağlama salgısı veya talaş "
           "sıkışması kontrol edilmelidir.";
  }
  return "Proses kararlı ve spesifikasyon sınırları içinde kontrol altındadır.";
}

}  // namespace

const char* capabilityStatusName(CapabilityStatus status) {
  switch (status) {
    case CapabilityStatus::Excellent:
      return "EXCELLENT";
    case CapabilityStatus::Capable:
      return "CAPABLE";
    case CapabilityStatus::Marginal:
      return "MARGINAL";
    case CapabilityStatus::Incapable:
      break;
  }
  return "INCAPABLE";
}

CapabilityResult analyzeCapability(const CapabilityInput& input) {
  const double usl = input.usl;
  const double lsl = input.lsl;
  if (usl <= lsl) {
    throw EngineError("Üst limit (" + jsString(usl) + "), alt limitten (" + jsString(lsl) + ") büyük olmalıdır.");
  }
  std::vector<double> values;
  values.reserve(input.data.size());
  // Non-finite entries (NaN, ±infinity) are dropped rather than refused; the count check below
  // applies to what remains.
  std::copy_if(input.data.begin(), input.data.end(), std::back_inserter(values),
               [](double v) { return std::isfinite(v); });
  if (values.size() < 2) throw EngineError("Analiz için en az 2 adet sayısal ölçüm verisi girilmelidir.");
  const double n = static_cast<double>(values.size());
  double sum = 0;
  for (double v : values) sum += v;
  const double mean = sum / n;
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  const double variance = squares / (n - 1);
  const double s = std::sqrt(variance);
  // Equal values are refused whatever the mean's rounding leaves; values that differ but whose
  // deviation underflows to 0 or computes to NaN are refused too, never given infinite indices.
  const bool allEqual = std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
  if (allEqual || !(s > 0)) throw EngineError("Standart sapma sıfır: Verilerde hiçbir değişkenlik bulunmuyor.");

  CapabilityResult r;
  r.sampleSize = values.size();
  r.mean = mean;
  r.stdDev = s;
  r.variance = variance;
  r.nominal = input.nominal;
  r.usl = usl;
  r.lsl = lsl;
  r.meanDeviation = mean - input.nominal;
  r.toleranceSpan = usl - lsl;
  r.cp = r.toleranceSpan / (6 * s);
  r.cpu = (usl - mean) / (3 * s);
  r.cpl = (mean - lsl) / (3 * s);
  // Cpk is the worse of the two one-sided indices, on the side the mean lies nearer to.
  r.cpk = jsMin(r.cpu, r.cpl);
  const double bandMiddle = (usl + lsl) / 2;
  // 0 when the mean sits in the middle of the band, 1 when it sits on a limit.
  r.centeringRatioK = std::fabs(mean - bandMiddle) / (r.toleranceSpan / 2);
  setStatus(r);
  // Fractions beyond each limit under a normal distribution with this mean and s, scaled to parts
  // per million.
  r.ppmLower = normalCdf((lsl - mean) / s) * 1e6;
  r.ppmUpper = (1 - normalCdf((usl - mean) / s)) * 1e6;
  r.ppmTotal = r.ppmLower + r.ppmUpper;
  // The correction is the signed shift that moves the mean to the middle of the band.
  r.diagnosisNote = diagnosisNote(r.cp, r.cpk, bandMiddle - mean);
  return r;
}

}  // namespace engine
