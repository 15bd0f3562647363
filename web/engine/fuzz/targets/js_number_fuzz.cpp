// The number formatter against independent references: String(v) must read back as v in the
// fewest digits and in JavaScript's layout; toFixed must equal the exact decimal expansion of v
// rounded half away from zero (computed here with a small big-integer); Math.round its rule.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/js_number.hpp"

namespace {

// Prints v both with 17 significant digits and as a hex float, so the failing double can be
// reproduced exactly.
void require(bool condition, const char* what, double v, const std::string& text) {
  if (condition) return;
  std::fprintf(stderr, "violated: %s for %.17g (%a): \"%s\"\n", what, v, v, text.c_str());
  std::abort();
}

// Unsigned big integer, 32-bit limbs, least significant first.
struct BigUint {
  std::vector<std::uint32_t> limbs;

  // Zero gives no limbs, which is the same form trim leaves, so decimal prints it as "0".
  explicit BigUint(std::uint64_t v) {
    while (v) {
      limbs.push_back(static_cast<std::uint32_t>(v));
      v >>= 32;
    }
  }
  // Schoolbook multiplication by one 32-bit factor. Each product fits in 64 bits, because
  // (2^32−1)² + (2^32−1) is below 2^64.
  void multiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  // Whole limbs are inserted as low zeros first; the remaining 1 to 31 bits then move up, each
  // limb passing its top bits on as carry. The bits % 32 test avoids a shift by 32, which is
  // undefined for a 32-bit value.
  void shiftLeft(int bits) {
    limbs.insert(limbs.begin(), bits / 32, 0);
    if (bits % 32) {
      std::uint32_t carry = 0;
      for (auto& limb : limbs) {
        const std::uint32_t next = limb >> (32 - bits % 32);
        limb = (limb << (bits % 32)) | carry;
        carry = next;
      }
      if (carry) limbs.push_back(carry);
    }
  }
  // Bits above the top limb read as 0.
  bool bit(int index) const {
    const std::size_t limb = index / 32;
    return limb < limbs.size() && (limbs[limb] >> (index % 32) & 1);
  }
  // Drops whole low limbs, then shifts each remaining limb down while pulling in the low bits of
  // the next limb. Shifting out every limb leaves zero.
  void shiftRight(int bits) {
    const std::size_t whole = bits / 32;
    if (whole >= limbs.size()) {
      limbs.clear();
      return;
    }
    limbs.erase(limbs.begin(), limbs.begin() + whole);
    if (bits % 32) {
      for (std::size_t i = 0; i < limbs.size(); ++i) {
        const std::uint32_t high = i + 1 < limbs.size() ? limbs[i + 1] << (32 - bits % 32) : 0;
        limbs[i] = (limbs[i] >> (bits % 32)) | high;
      }
    }
    trim();
  }
  // The carry ripples through limbs that wrap to 0. If every limb wrapped, or there were none, a
  // new top limb of 1 is added, so zero plus one gives 1.
  void addOne() {
    for (auto& limb : limbs)
      if (++limb != 0) return;
    limbs.push_back(1);
  }
  void trim() {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  }
  // Divides by 10^9 repeatedly, each remainder giving nine digits; only the most significant chunk
  // is printed without leading zeros. For 1234567890, the first remainder is 234567890 with
  // quotient 1, and the result is "1" + "234567890".
  std::string decimal() const {
    BigUint rest = *this;
    std::string digits;
    while (!rest.limbs.empty()) {
      std::uint64_t remainder = 0;
      for (std::size_t i = rest.limbs.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | rest.limbs[i];
        rest.limbs[i] = static_cast<std::uint32_t>(current / 1000000000);
        remainder = current % 1000000000;
      }
      rest.trim();
      char chunk[16];
      std::snprintf(chunk, sizeof chunk, rest.limbs.empty() ? "%u" : "%09u", static_cast<unsigned>(remainder));
      digits.insert(0, chunk);
    }
    return digits.empty() ? "0" : digits;
  }
};

// |v| × 10^digits, rounded half up, as digits with the point put back; v finite, |v| < 1e21.
std::string exactToFixed(double v, int digits) {
  int exponent = 0;
  // frexp gives a fraction in [0.5, 1), so fraction × 2^53 is an exact integer holding the
  // significand. The exponent drops by 53 to keep |v| = n × 2^exponent.
  const double fraction = std::frexp(std::fabs(v), &exponent);  // |v| = fraction × 2^exponent
  BigUint n(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
  exponent -= 53;
  // Scaling by 10^digits before applying the binary exponent keeps every step in integers.
  for (int i = 0; i < digits; ++i) n.multiplySmall(10);
  if (exponent >= 0) {
    n.shiftLeft(exponent);
  } else {
    // The highest bit shifted out decides the rounding: when set, the dropped part is at least one
    // half, and the magnitude rounds up. For v = 0.5 with 0 digits, n = 2^52 and the exponent is
    // −53. Bit 52 is set, so n shifts to 0 and then becomes 1, giving "1".
    const bool roundUp = n.bit(-exponent - 1);
    n.shiftRight(-exponent);
    if (roundUp) n.addOne();
  }
  std::string text = n.decimal();
  // Pads with zeros so that at least one digit precedes the point. With 3 digits and text "5", the
  // text becomes "0005" and then "0.005".
  if (static_cast<int>(text.size()) <= digits) text.insert(0, digits + 1 - text.size(), '0');
  if (digits > 0) text.insert(text.size() - digits, ".");
  // The sign comes from v, so −0.0 gets no minus sign. A negative value that rounds to zero keeps
  // its sign: −0.0001 with 3 digits gives "-0.000".
  return (v < 0 ? "-" : "") + text;
}

// Counts the mantissa's digits from its first nonzero digit and stops at an exponent. "0.00120"
// counts 3, and "1.5e-7" counts 2.
int significantDigits(const std::string& text) {
  int count = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'e') break;
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++count;
  }
  // Trailing zeros of an integer written out in full are not significant.
  if (text.find('e') == std::string::npos && text.find('.') == std::string::npos) {
    // For example, "1200" first counts 4 and then drops to 2.
    for (auto it = text.rbegin(); it != text.rend() && *it == '0'; ++it) --count;
  }
  return count;
}

void checkJsString(double v) {
  const std::string text = engine::jsString(v);
  if (std::isnan(v)) return require(text == "NaN", "NaN", v, text);
  if (std::isinf(v)) return require(text == (v < 0 ? "-Infinity" : "Infinity"), "Infinity", v, text);
  if (v == 0) return require(text == "0", "zero", v, text);
  require(std::strtod(text.c_str(), nullptr) == v, "reads back", v, text);
  const bool exponential = text.find('e') != std::string::npos;
  const double magnitude = std::fabs(v);
  // Exponential notation is required exactly when |v| is below 1e-6 or at least 1e21.
  require(exponential == (magnitude < 1e-6 || magnitude >= 1e21), "layout", v, text);
  const int k = significantDigits(text);
  // With k significant digits, writing v with k − 1 digits (precision k − 2 in %e) must not read
  // back as v. A single digit cannot be shortened.
  if (k > 1) {
    char shorter[40];
    std::snprintf(shorter, sizeof shorter, "%.*e", k - 2, v);
    require(std::strtod(shorter, nullptr) != v, "shortest", v, text);
  }
}

void checkToFixed(double v, int digits) {
  const std::string text = engine::toFixed(v, digits);
  if (std::isnan(v)) return require(text == "NaN", "toFixed NaN", v, text);
  // At 1e21 and above, and for infinities, the result must equal String(v).
  if (!(std::fabs(v) < 1e21)) return require(text == engine::jsString(v), "toFixed beyond 1e21", v, text);
  require(text == exactToFixed(v, digits), "toFixed exact", v, text);
}

void checkJsRound(double v) {
  const double r = engine::jsRound(v);
  double expected = v;
  // At 2^52 and above every double is already an integer, so v is its own result, as NaN and the
  // infinities are.
  if (std::isfinite(v) && std::fabs(v) < 4503599627370496.0) {  // below 2^52 fractions exist
    expected = std::round(v);  // ties away from zero, so a negative tie goes one too far
    // For −2.5, std::round gives −3, which is raised to −2, so ties round toward +∞.
    if (v < 0 && v - std::trunc(v) == -0.5) expected += 1;
    // A negative v that rounds to zero must give −0. For −0.5, std::round gives −1, the tie step
    // gives 0, and this step gives −0; memcmp then tells −0 from +0.
    if (expected == 0 && std::signbit(v)) expected = -0.0;
  }
  // NaN results are matched with isnan, because memcmp could see different NaN bit patterns.
  require(std::memcmp(&r, &expected, sizeof r) == 0 || (std::isnan(r) && std::isnan(v)), "Math.round", v,
          std::to_string(r));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Fewer than 8 bytes cannot fill a double, so such inputs are skipped.
  if (size < 8) return 0;
  double v;
  // The first eight bytes become the double's bits directly, so NaNs, infinities, subnormals and
  // −0 all occur.
  std::memcpy(&v, data, sizeof v);
  // The ninth byte, when present, picks 0 to 100 digits; otherwise 3 is used.
  const int digits = size > 8 ? data[8] % 101 : 3;
  checkJsString(v);
  checkToFixed(v, digits);
  checkJsRound(v);
  // Also the neighbourhood of short decimals, where ties and carries live.
  const double decimal = std::nearbyint(v) / 1000.0;
  if (std::isfinite(decimal)) {
    checkToFixed(decimal, digits % 8);
    checkJsString(decimal);
  }
  return 0;
}
