# The calculation holds every intermediate in the x87 80-bit extended format
# (64-bit significand). Refuse any target whose long double is something else.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, "long double is not the x87 80-bit format");
#if !defined(__x86_64__)
#error "not x86-64"
#endif
int main() { return 0; }
]=] KNIFE_HAVE_X87_LONG_DOUBLE)
if(NOT KNIFE_HAVE_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "knife-edge needs an x86-64 target whose long double is the 80-bit x87 extended "
    "format (LDBL_MANT_DIG == 64). This compiler/target does not provide it, and the "
    "printed digits would be wrong.")
endif()
