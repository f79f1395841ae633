#include "database/DatabaseValue.h"

#include "platform/Format.h"

#include <cmath>
#include <limits>

DatabaseValue DatabaseValue::FromInteger(std::int64_t value)
{
    DatabaseValue v;
    v.m_kind = Kind::Integer;
    v.m_integer = value;
    return v;
}

DatabaseValue DatabaseValue::FromReal(double value)
{
    DatabaseValue v;
    v.m_kind = Kind::Real;
    v.m_real = value;
    return v;
}

DatabaseValue DatabaseValue::FromText(const QString& value)
{
    DatabaseValue v;
    v.m_kind = Kind::Text;
    v.m_text = value;
    return v;
}

QString DatabaseValue::ToText() const
{
    switch (m_kind) {
    case Kind::Null:
        return QString();
    case Kind::Integer:
        return QString::number(m_integer);
    case Kind::Real:
        return NumberToText(m_real);
    case Kind::Text:
        return m_text;
    }
    return QString();
}

bool DatabaseValue::ToDouble(double* value) const
{
    switch (m_kind) {
    case Kind::Null:
        *value = 0.0;
        return true;
    case Kind::Integer:
        *value = static_cast<double>(m_integer);
        return true;
    case Kind::Real:
        *value = m_real;
        return true;
    case Kind::Text: {
        bool ok = false;
        const double parsed = ParseNumberPrefix(m_text, &ok);
        if (!ok || !std::isfinite(parsed))
            return false;
        *value = parsed;
        return true;
    }
    }
    return false;
}

bool DatabaseValue::ToInt(int* value) const
{
    if (m_kind == Kind::Integer) {
        if (m_integer < std::numeric_limits<int>::min() || m_integer > std::numeric_limits<int>::max())
            return false;
        *value = static_cast<int>(m_integer);
        return true;
    }
    double number = 0.0;
    if (!ToDouble(&number))
        return false;
    // Nearest whole number, halves to even, as the variant conversion does.
    const double rounded = std::nearbyint(number);
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        return false;
    *value = static_cast<int>(rounded);
    return true;
}
