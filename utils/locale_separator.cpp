#include "utils/locale_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace brevlin {

char LocaleDecimalSeparator() {
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (user == locale_t{})
    return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  const char separator =
      (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') ? radix[0] : '.';
  freelocale(user);
  return separator;
}

}  // namespace brevlin
