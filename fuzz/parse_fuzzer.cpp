// SPDX-License-Identifier: MIT
// libFuzzer target of the number texts: any bytes go through the integer parse, the
// decimal parse with '.' and ',' and the fixed read-back. Every value that a Real6 holds
// is then shown in both text forms, and its fixed text must read back completely.
// A broken property aborts, which libFuzzer reports as a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/calc_error.h"
#include "calc/number_text.h"
#include "calc/real6.h"
#include "calc/x87.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "parse_fuzzer: %s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

void ExpectFlagsClear(const char* where, std::string_view text) {
  if (ke::x87::Status() & ke::x87::kReportedFlags) Fail(where, text);
}

// The two text forms of a value as a Real6 holds it. `shape` picks a width and a number
// of decimals besides the calculation's 8 and 3.
void ShowStored(long double value, std::uint8_t shape) {
  ke::Real6 stored;
  try {
    stored = ke::StoreReal6(value);
  } catch (const ke::CalcError&) {
    return;  // beyond the Real6 range: the calculation stops at the store
  }
  const long double held = ke::LoadReal6(stored);
  const int widths[] = {ke::kFixedWidth, shape % 32};
  const int decimals[] = {ke::kFixedDecimals, shape / 32};
  for (int i = 0; i < 2; ++i) {
    const std::string fixed = ke::FormatFixed(held, widths[i], decimals[i]);
    const ke::FixedReadResult back = ke::ReadFixedText(fixed);
    if (back.errorPosition != 0) Fail("fixed text does not read back", fixed);
    ExpectFlagsClear("read-back left a flag", fixed);
  }
  const std::string general = ke::FormatGeneral(held, '.');
  if (general.empty()) Fail("empty general text", general);
  (void)ke::FormatGeneral(held, ',');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::uint8_t shape = size > 0 ? data[size - 1] : 0;

  try {
    (void)ke::ParseIntegerText(text);
  } catch (const ke::CalcError&) {
  }

  for (const char separator : {'.', ','}) {
    try {
      const long double value = ke::ParseDecimalText(text, separator);
      ExpectFlagsClear("decimal parse left a flag", text);
      ShowStored(value, shape);
    } catch (const ke::CalcError&) {
      ExpectFlagsClear("refused decimal parse left a flag", text);
    }
  }

  const ke::FixedReadResult read = ke::ReadFixedText(text);
  ExpectFlagsClear("read-back left a flag", text);
  if (read.errorPosition < 0 || static_cast<std::size_t>(read.errorPosition) > size + 1) {
    Fail("error position outside the text", text);
  }
  if (read.errorPosition == 0) ShowStored(read.value, shape);
  return 0;
}
