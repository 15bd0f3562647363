/*
 * Builds the Turkish texts of G-code check findings: axis stroke overruns, cutting moves without
 * spindle or feed, rapid dives to a negative Z, oversized tool numbers and programs whose moves
 * could not be read. The constructor writes each axis's range suffix once from the StrokeLimits,
 * so strokeExceeded only appends it. Each per-line finding starts with startMessage, which
 * reserves the whole length and writes the "Satır {line}: " prefix. A coordinate that is not
 * finite, or whose magnitude is 1e21 or more, gets a fixed "too large" wording instead of a
 * figure.
 */
#include "engine/gcode_messages.hpp"

#include <charconv>
#include <cmath>

#include "engine/js_number.hpp"

namespace engine {
namespace {

// "Satır {line}: " into a string reserved for the whole message: one allocation per finding,
// which matters when every line of a long program leaves its stroke range. Line numbers are
// whole numbers below 2^31, whose String() form is their plain decimal digits.
std::string startMessage(double line, std::size_t restLength) {
  char digits[16];
  // A whole number below 2^31 has at most ten digits, so the 16-byte buffer never fills; the cast
  // drops any fraction.
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(line)).ptr;
  std::string out;
  // 16 covers the fixed "Satır " prefix and ": " (the dotless ı takes two UTF-8 bytes); restLength
  // is the caller's estimate of the text that follows.
  out.reserve(16 + (end - digits) + restLength);
  out += "Satır ";
  out.append(digits, end);
  out += ": ";
  return out;
}

// toFixed writes 1e21 and above in exponent form and an overflow as "Infinity" or "NaN"; such a
// coordinate is no figure a machine travels to, so the finding says so instead of writing it.
bool writable(double coordinate) { return std::fabs(coordinate) < 1e21; }

// Stands in for "={value} mm" in strokeExceeded when the value cannot be written as a fixed
// figure.
constexpr std::string_view tooLarge = " değeri hesaplanamayacak kadar büyük;";  // after the axis letter

// "{n} satırda … (ilki Satır {line})": where the unread axis values are.
std::string unreadPlace(double unreadLines, double firstUnreadLine) {
  // Both counts go through jsString, so they read as JavaScript's String() would, e.g. "3 satırda
  // … (ilki Satır 12)".
  return jsString(unreadLines) + " satırda # parametresi veya [ ] ifadesiyle yazılmış (ilki Satır " +
         jsString(firstUnreadLine) + ")";
}

}  // namespace

const std::string GcodeMessages::programEndMissing = "Program sonu komutu (M30 veya M02) bulunamadı.";
const std::string GcodeMessages::lengthCompensationMissing =
    "Takım değiştirilmiş ancak G43 H (takım boy telafisi) kodu çağrılmamış.";

GcodeMessages::GcodeMessages(const StrokeLimits& limits) {
  // Array order fixes the axis index: 0 is X, 1 is Y and 2 is Z, matching axisNames in
  // strokeExceeded.
  const StrokeRange ranges[3] = {limits.x, limits.y, limits.z};
  for (int axis = 0; axis < 3; ++axis)
    rangeText_[axis] =
        " tezgâh sınırını (" + plainDecimal(ranges[axis].min) + " ila " + plainDecimal(ranges[axis].max) + " mm) AŞTI!";
}

// axis must be 0, 1 or 2, because it indexes rangeText_ and axisNames without a check.
std::string GcodeMessages::strokeExceeded(double line, int axis, double value) const {
  static constexpr char axisNames[3] = {'X', 'Y', 'Z'};
  const std::string& range = rangeText_[axis];
  if (!writable(value)) {
    std::string out = startMessage(line, 1 + tooLarge.size() + range.size());
    out += axisNames[axis];
    out += tooLarge;
    out += range;
    return out;
  }
  const std::string coordinate = toFixed(value, 3);
  std::string out = startMessage(line, 5 + coordinate.size() + range.size());
  out += axisNames[axis];
  out += '=';
  out += coordinate;
  out += " mm";
  out += range;
  return out;
}

std::string GcodeMessages::spindleOff(double line, MotionType mode) const {
  static constexpr std::string_view before = "Fener mili çalıştırılmadan (M03 / S eksik) talaşlı kesme hareketi (";
  std::string out = startMessage(line, before.size() + 12);
  out += before;
  out += motionName(mode);
  out += ") yapıldı!";
  return out;
}

std::string GcodeMessages::feedMissing(double line, MotionType mode) const {
  static constexpr std::string_view before = "İlerleme hızı (F) tanımlanmadan kesme hareketi (";
  std::string out = startMessage(line, before.size() + 12);
  out += before;
  out += motionName(mode);
  out += ") yapıldı!";
  return out;
}

std::string GcodeMessages::rapidDive(double line, double z) const {
  static constexpr std::string_view before = "G00 hızlı ilerleme ile Z=";
  static constexpr std::string_view after = " eksi koda dalış yapılıyor! Çarpma (Crash) riski!";
  // A z that cannot be written gets one fixed sentence without the figure, so no exponent form or
  // "Infinity" reaches the finding.
  if (!writable(z)) {
    static constexpr std::string_view beyond =
        "G00 hızlı ilerleme ile hesaplanamayacak kadar derin bir eksi Z koduna dalış yapılıyor! Çarpma (Crash) riski!";
    std::string out = startMessage(line, beyond.size());
    out += beyond;
    return out;
  }
  const std::string coordinate = toFixed(z, 3);
  std::string out = startMessage(line, before.size() + coordinate.size() + after.size());
  out += before;
  out += coordinate;
  out += after;
  return out;
}

std::string GcodeMessages::toolNumberTooLarge(double line) {
  static constexpr std::string_view text =
      "T kodundaki takım numarası çok büyük, hiçbir takımı göstermiyor; bu satırda takım değiştirilmedi.";
  std::string out = startMessage(line, text.size());
  out += text;
  return out;
}

// unreadLines and firstUnreadLine are read only for unreadAxisValues; noTravel ends without the
// consequence sentence.
std::string GcodeMessages::noMoves(NoMovesReason reason, double unreadLines, double firstUnreadLine) {
  static const std::string lead = "Programda simülasyonun okuyabildiği hiçbir hareket yok: ";
  static const std::string consequence = "; takım yolu, strok denetimi ve süre bu program için çıkarılamadı.";
  switch (reason) {
    case NoMovesReason::unreadAxisValues:
      return lead + "eksen değerleri " + unreadPlace(unreadLines, firstUnreadLine) +
             ". Simülasyon parametre ve ifade hesaplamaz" + consequence;
    case NoMovesReason::noAxisWord:
      return lead + "hiçbir satırda sayıyla yazılmış X, Y veya Z değeri yok" + consequence;
    case NoMovesReason::noTravel:
      return lead +
             "eksen değerleri takımı başlangıç noktasından (X0 Y0 Z0) uzaklaştırmıyor; çizilecek takım yolu yok.";
  }
  return lead;
}

// Reuses unreadPlace, then states that the moves on those lines are absent from the toolpath, the
// stroke check and the time.
std::string GcodeMessages::unreadAxes(double unreadLines, double firstUnreadLine) {
  return "Eksen değerleri " + unreadPlace(unreadLines, firstUnreadLine) +
         ". Simülasyon parametre ve ifade hesaplamaz: bu satırların hareketleri takım yolunda, strok "
         "denetiminde ve sürede yok.";
}

// Indexes by the enum's underlying value, so MotionType's first four values must stand for G00 to
// G03 in that order.
std::string_view motionName(MotionType mode) {
  static constexpr std::string_view names[4] = {"G00", "G01", "G02", "G03"};
  return names[static_cast<int>(mode)];
}

}  // namespace engine
