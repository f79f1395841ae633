#include "platform/Format.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <locale.h>

QString Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // QString::vasprintf formats numbers in the C locale whatever the process locale.
    QString result = QString::vasprintf(format, args);
    va_end(args);
    return result;
}

namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

double ParseNumberPrefix(QStringView text, bool* ok)
{
    // strtod only reads ASCII; a non-ASCII character ends the prefix anyway.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text)
        bytes.append(ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : '\x7f');
    const char* begin = bytes.constData();
    char* end = nullptr;
    const double value = strtod_l(begin, &end, CLocale());
    const bool read = end != begin;
    if (ok)
        *ok = read;
    return read ? value : 0.0;
}

QString NumberToText(double value)
{
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc())
        return QString::number(value, 'g', 17);
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}
