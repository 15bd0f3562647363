#include "engine/gcode_messages.hpp"

#include "engine/js_number.hpp"

namespace engine {
namespace {

std::string linePrefix(double line) { return "Satır " + jsString(line) + ": "; }

}  // namespace

const std::string GcodeMessages::programEndMissing = "Program sonu komutu (M30 veya M02) bulunamadı.";
const std::string GcodeMessages::lengthCompensationMissing =
    "Takım değiştirilmiş ancak G43 H (takım boy telafisi) kodu çağrılmamış.";

GcodeMessages::GcodeMessages(const StrokeLimits& limits) {
  const StrokeRange ranges[3] = {limits.x, limits.y, limits.z};
  for (int axis = 0; axis < 3; ++axis)
    rangeText_[axis] = " mm tezgâh sınırını (" + jsString(ranges[axis].min) + " ila " +
                       jsString(ranges[axis].max) + " mm) AŞTI!";
}

std::string GcodeMessages::strokeExceeded(double line, int axis, double value) const {
  static constexpr char axisNames[3] = {'X', 'Y', 'Z'};
  return linePrefix(line) + axisNames[axis] + "=" + toFixed(value, 3) + rangeText_[axis];
}

std::string GcodeMessages::spindleOff(double line, MotionType mode) const {
  return linePrefix(line) + "Fener mili çalıştırılmadan (M03 / S eksik) talaşlı kesme hareketi (" +
         std::string(motionName(mode)) + ") yapıldı!";
}

std::string GcodeMessages::feedMissing(double line, MotionType mode) const {
  return linePrefix(line) + "İlerleme hızı (F) tanımlanmadan kesme hareketi (" + std::string(motionName(mode)) +
         ") yapıldı!";
}

std::string GcodeMessages::rapidDive(double line, double z) const {
  return linePrefix(line) + "G00 hızlı ilerleme ile Z=" + toFixed(z, 3) +
         " eksi koda dalış yapılıyor! Çarpma (Crash) riski!";
}

std::string_view motionName(MotionType mode) {
  static constexpr std::string_view names[4] = {"G00", "G01", "G02", "G03"};
  return names[static_cast<int>(mode)];
}

}  // namespace engine
