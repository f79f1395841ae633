#pragma once

#include <QString>

#include <cstdint>

#include "KelvarnGlobal.h"

// One field value of the design database: null, integer, real or text.
class KELVARN_API DatabaseValue
{
public:
    enum class Kind { Null, Integer, Real, Text };

    DatabaseValue() = default;
    static DatabaseValue FromInteger(std::int64_t value);
    static DatabaseValue FromReal(double value);
    static DatabaseValue FromText(const QString& value);

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    std::int64_t GetInteger() const { return m_integer; }
    double GetReal() const { return m_real; }
    const QString& GetText() const { return m_text; }

    // Text form: empty for null, shortest round-trip form for a real.
    QString ToText() const;

    // Number forms. A null gives 0. A text gives its numeric prefix (as the
    // C library reads it, "0.5¥" gives 0.5); a text without one, or a value
    // outside the target's range, gives false and leaves *value as it was.
    bool ToDouble(double* value) const;
    bool ToInt(int* value) const;

private:
    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    QString m_text;
};
