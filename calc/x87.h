// SPDX-License-Identifier: MIT
#pragma once

// The few x87 operations the calculation needs, as the processor's own instructions, so
// the results are those of the 80-bit unit itself: square root, sine, cosine, natural
// logarithm, rounding to an integer, and its status and control words.
//
// Every long double operation on x86-64 runs on the x87 unit, so its status word carries
// the sticky exception flags of every statement the calculation evaluates.

#include <cstdint>

namespace ke::x87 {

// Status word exception flags.
inline constexpr std::uint16_t kInvalidFlag = 0x0001;     // IE
inline constexpr std::uint16_t kDenormalFlag = 0x0002;    // DE
inline constexpr std::uint16_t kZeroDivideFlag = 0x0004;  // ZE
inline constexpr std::uint16_t kOverflowFlag = 0x0008;    // OE
inline constexpr std::uint16_t kUnderflowFlag = 0x0010;   // UE
inline constexpr std::uint16_t kPrecisionFlag = 0x0020;   // PE
inline constexpr std::uint16_t kReportedFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

// Control word 0x037F: 64-bit precision (PC = 11), round to nearest even (RC = 00), every
// exception masked. The calculation reports invalid operation, division by zero and
// overflow by testing the status flags after each statement instead of trapping.
inline constexpr std::uint16_t kControlWord = 0x037F;

// The status word, read once `after` has been computed: the operand orders the read after
// the statement that produced it, and the memory clobber keeps the next statement's loads
// (and so its arithmetic) after the read.
inline std::uint16_t StatusAfter(long double after) noexcept {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status) : "f"(after) : "memory");
  return status;
}

inline std::uint16_t Status() noexcept {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status));
  return status;
}

inline void ClearFlags() noexcept { asm volatile("fnclex" ::: "memory"); }

inline void LoadControlWord(std::uint16_t word) noexcept { asm volatile("fldcw %0" ::"m"(word) : "memory"); }

inline std::uint16_t ControlWord() noexcept {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

// Resets the unit to the calculation's state: control word set, flags cleared.
inline void ResetUnit() noexcept {
  ClearFlags();
  LoadControlWord(kControlWord);
}

// Keeps the unit's environment (control word, status word with its sticky flags, tag
// word) over a stretch of code that is not a statement of the calculation, such as a call
// into a library: the environment is saved when the guard is made and put back when it
// goes, so whatever that code did to the flags, the next statement sees them as before.
// Made and dropped with the register stack empty, as it is at every call.
class EnvironmentGuard {
 public:
  EnvironmentGuard() noexcept { asm volatile("fnstenv %0" : "=m"(environment_) : : "memory"); }
  ~EnvironmentGuard() { asm volatile("fldenv %0" : : "m"(environment_) : "memory"); }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

 private:
  struct Environment {
    std::uint8_t bytes[28];  // the 28-byte protected-mode layout of FNSTENV
  } environment_;
};

inline long double Sqrt(long double x) noexcept {
  asm("fsqrt" : "+t"(x));
  return x;
}

// √2 as FSQRT gives it under the calculation's control word (64-bit precision, nearest):
// the square root correctly rounded, so a statement may take it as a constant.
inline constexpr long double kSqrt2 = 1.41421356237309504880168872420969808L;

// FSIN and FCOS leave an operand of magnitude 2^63 or more unchanged (and set C2); the
// calculation takes 0 for both there.
inline constexpr long double kTrigLimit = 9223372036854775808.0L;  // 2^63

inline long double Sin(long double x) noexcept {
  if (!(x < kTrigLimit && x > -kTrigLimit)) return 0.0L;
  asm("fsin" : "+t"(x));
  return x;
}

inline long double Cos(long double x) noexcept {
  if (!(x < kTrigLimit && x > -kTrigLimit)) return 0.0L;
  asm("fcos" : "+t"(x));
  return x;
}

// ln x = ln 2 * log2 x (FLDLN2; FYL2X). ln 0 raises the zero-divide flag, ln of a
// negative number the invalid flag, as the instruction does.
inline constexpr long double kLn2 = 0.693147180559945309417232121458176568L;  // FLDLN2's value

inline long double Ln(long double x) noexcept {
  long double result;
  asm("fyl2x" : "=t"(result) : "0"(x), "u"(kLn2) : "st(1)");
  return result;
}

// Rounds to an integer in the current rounding mode (nearest, ties to even).
inline long double RoundToInteger(long double x) noexcept {
  asm("frndint" : "+t"(x));
  return x;
}

}  // namespace ke::x87
