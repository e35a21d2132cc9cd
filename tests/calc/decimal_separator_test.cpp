// SPDX-License-Identifier: MIT
#include "calc/decimal_separator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace ke {
namespace {

// Sets an environment variable for one scope and restores what it held.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old text is copied before setenv, which may invalidate getenv's pointer. An unset
    // variable leaves old_ empty, so the destructor can tell it from one set to "".
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly over a later change.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Not owned: the name must outlive the object.
  const char* name_;
  std::optional<std::string> old_;
};

bool LocaleInstalled(const char* name) {
  // A null result means the locale could not be set. The next line undoes a successful switch,
  // since ExpectSeparator expects "C" afterwards.
  const bool installed = std::setlocale(LC_NUMERIC, name) != nullptr;
  std::setlocale(LC_NUMERIC, "C");
  return installed;
}

struct EnvironmentCase {
  const char* variable;
  const char* locale;
  char separator;
};

void ExpectSeparator(const EnvironmentCase& c) {
  SCOPED_TRACE(std::string(c.variable) + "=" + c.locale);
  const ScopedEnvironment noAll("LC_ALL", "");  // a set LC_ALL would hide LC_NUMERIC
  // Destroyed before noAll, so when both name LC_ALL this one puts back "" and noAll then restores
  // the original.
  const ScopedEnvironment set(c.variable, c.locale);
  EXPECT_EQ(ReadDecimalSeparator(), c.separator);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "numbers go on in the C form";
}

TEST(DecimalSeparator, PointInTheCLocaleAndWhenUnreadable) {
  const EnvironmentCase cases[] = {
      {"LC_ALL", "C", '.'},
      {"LC_NUMERIC", "C", '.'},
      {"LC_ALL", "no_SUCH.locale", '.'},
  };
  for (const EnvironmentCase& c : cases) ExpectSeparator(c);
}

TEST(DecimalSeparator, CommaInARussianLocale) {
  // Without the locale a point would be read, so the test stops here.
  ASSERT_TRUE(LocaleInstalled("ru_RU.UTF-8"))
      << "the ru_RU.UTF-8 locale is missing: run scripts/setup.sh, which generates it";
  const EnvironmentCase cases[] = {
      {"LC_ALL", "ru_RU.UTF-8", ','},
      {"LC_NUMERIC", "ru_RU.UTF-8", ','},
  };
  for (const EnvironmentCase& c : cases) ExpectSeparator(c);
}

}  // namespace
}  // namespace ke
