#pragma once

#include <QString>
#include <QStringView>

#include "KelvarnGlobal.h"

// printf-style formatting into a QString. The format is UTF-8; the compiler
// checks the arguments against it (-Wformat). Pass QString arguments as
// %ls with qUtf16Printable(). Numbers are always written in the C locale.
KELVARN_API QString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads the longest numeric prefix of text with the rules of C strtod in the
// C locale: leading white space is skipped, "12.5kg" gives 12.5 and "abc"
// gives 0. *ok (when given) tells whether any digits were read.
KELVARN_API double ParseNumberPrefix(QStringView text, bool* ok = nullptr);

// Shortest text that reads back to exactly the same double ("0.1", "5178.75",
// "1e+300"). Independent of the locale.
KELVARN_API QString NumberToText(double value);
