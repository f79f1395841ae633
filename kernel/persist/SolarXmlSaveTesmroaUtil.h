#pragma once

#include <QString>

#include <type_traits>

#include "model/Geometry.h"
#include "persist/PropDataExchange.h"

// Small helpers of the project file's section routines: one call exchanges
// one property in the exchange's direction. Internal to the library.
namespace ProjectFileExchange {

inline int Exchange(CPropDataExchange* ex, const QString& name, int& value)
{
    return ex->ExchangeProp(name, CPropDataExchange::PropInt, &value);
}

inline int Exchange(CPropDataExchange* ex, const QString& name, double& value)
{
    return ex->ExchangeProp(name, CPropDataExchange::PropDouble, &value);
}

inline int Exchange(CPropDataExchange* ex, const QString& name, QString& value)
{
    return ex->ExchangeProp(name, CPropDataExchange::PropString, &value);
}

// Written as 1 or 0; any non-zero integer reads as true.
inline int Exchange(CPropDataExchange* ex, const QString& name, bool& value)
{
    int number = value ? 1 : 0;
    const int done = ex->ExchangeProp(name, CPropDataExchange::PropInt, &number);
    if (done && ex->IsLoading())
        value = number != 0;
    return done;
}

// An enum with int as its underlying type, as an integer.
template <class E>
    requires std::is_enum_v<E>
int Exchange(CPropDataExchange* ex, const QString& name, E& value)
{
    int number = static_cast<int>(value);
    const int done = ex->ExchangeProp(name, CPropDataExchange::PropInt, &number);
    if (done && ex->IsLoading())
        value = static_cast<E>(number);
    return done;
}

// A member reached through a getter and a setter.
template <class Obj, class R, class A>
void ExchangeVia(CPropDataExchange* ex, const QString& name, Obj* obj, R (Obj::*get)() const,
                 void (Obj::*set)(A))
{
    std::decay_t<R> value = (obj->*get)();
    Exchange(ex, name, value);
    if (ex->IsLoading())
        (obj->*set)(value);
}

// "X", "Y" and "Z" of a point inside section name; reading takes the
// index-th section of that name (writing always appends one).
inline void ExchangePoint(CPropDataExchange* parent, const QString& name, SPoint& point, int index = 1)
{
    CPropDataExchangeSection section(parent->GetSection(name, index));
    Exchange(section.get(), QStringLiteral("X"), point.x);
    Exchange(section.get(), QStringLiteral("Y"), point.y);
    Exchange(section.get(), QStringLiteral("Z"), point.z);
}

} // namespace ProjectFileExchange
