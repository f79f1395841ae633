// Writes the city rows (Citys) of the design database from our city list and
// the station irradiation table (see data/tools/README.md):
// - position and annual mean temperature: the city's row of the national
//   HVAC design code's station table, as cities.csv holds it;
// - 水平面年总辐射量: the annual irradiation of the city's irradiation
//   station, whose choice is checked against the selection rule;
// - 资源区域: the resource zone of that figure;
// - 气候分区: kept from before, or derived for an added city from the
//   code table's coldest-month mean and hottest-month 14:00 mean (refused
//   when the city lies near a zone limit);
// - 年平均日照小时数: sunshine hours per day estimated from the station's
//   monthly irradiation by the Angstrom-Prescott relation with the FAO-56
//   coefficients.
//
// Usage: CityClimate <cities.csv> <station-solar-irradiation.csv> [<solarData.sql>]
// Without the third argument it prints the INSERT statement; with it, it
// replaces the block between the two marker lines of that file.

#include "CityTables.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString kBeginMarker = u"-- BEGIN CityClimate output"_s;
const QString kEndMarker = u"-- END CityClimate output"_s;
const QString kHead = u"INSERT INTO \"Citys\" (\"ID\", \"名称\", \"省id\", \"经度\", \"纬度\", \"年平均日照小时数\",\n"
                      u"  \"水平面年总辐射量\", \"年平均环境温度\", \"资源区域\", \"气候分区\") VALUES\n"_s;

constexpr double kPi = 3.141592653589793;
constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kAngstromA = 0.25; // FAO-56 coefficients, uncalibrated
constexpr double kAngstromB = 0.50;

// Daily extraterrestrial irradiation (MJ/m2) and day length (h) for day of
// year J at a latitude, FAO-56 equations 21 to 25 and 34.
void ExtraterrestrialDay(int day, double latitudeRad, double& ra, double& dayLength)
{
    const double solarConstant = 0.0820; // MJ/(m2 min)
    const double angle = 2.0 * kPi * day / 365.0;
    const double inverseDistance = 1.0 + 0.033 * std::cos(angle);
    const double declination = 0.409 * std::sin(angle - 1.39);
    const double cosine = std::clamp(-std::tan(latitudeRad) * std::tan(declination), -1.0, 1.0);
    const double sunset = std::acos(cosine);
    ra = 24.0 * 60.0 / kPi * solarConstant * inverseDistance
         * (sunset * std::sin(latitudeRad) * std::sin(declination)
            + std::cos(latitudeRad) * std::cos(declination) * std::sin(sunset));
    dayLength = 24.0 / kPi * sunset;
}

struct SunshineEstimate
{
    double hoursPerDay = 0.0;
    QStringList noSunshine; // months where the relation gives no sunshine
    QStringList allSunshine; // months where it gives sunshine all day
};

// Per month: relative sunshine n/N = (H/H0 - a) / b from the month's sum of
// irradiation H and extraterrestrial irradiation H0 over its days, limited
// to 0..1, times the month's possible sunshine hours; the year's hours over
// 365 days.
SunshineEstimate EstimateSunshine(const IrradiationStation& station)
{
    SunshineEstimate estimate;
    const double latitudeRad = station.latitude * kPi / 180.0;
    int day = 0;
    double hours = 0.0;
    for (int month = 0; month < 12; ++month) {
        double h0 = 0.0;
        double possible = 0.0;
        for (int d = 0; d < kMonthDays[month]; ++d) {
            double ra = 0.0;
            double length = 0.0;
            ExtraterrestrialDay(++day, latitudeRad, ra, length);
            h0 += ra;
            possible += length;
        }
        const double relative = (station.monthly[month] / h0 - kAngstromA) / kAngstromB;
        const QString name = QString::number(month + 1) + u"月"_s;
        if (relative < 0.0)
            estimate.noSunshine << name;
        if (relative > 1.0)
            estimate.allSunshine << name;
        hours += std::clamp(relative, 0.0, 1.0) * possible;
    }
    estimate.hoursPerDay = hours / 365.0;
    return estimate;
}

// First-level climate zone (1 严寒 .. 5 温和) by the main index of GB 50176:
// coldest-month mean <= -10 严寒, -10..0 寒冷, 0..10 夏热冬冷, above 10
// 夏热冬暖 (both with a hottest month above 25), 温和 with the hottest month
// at or below 25. The hottest month's 14:00 mean bounds its mean from above.
// Only clear cases are placed; 0 means the city is too near a limit.
int DerivedZone(const CityEntry& city)
{
    const double coldest = city.coldestMonth;
    const double hottest14h = city.hottestMonth14h;
    if (coldest <= -11.0)
        return 1;
    if (coldest >= -6.0 && coldest <= -1.0 && city.altitude < 1500.0)
        return 2;
    if (coldest > 0.0 && coldest <= 13.0 && hottest14h <= 25.0)
        return 5;
    if (hottest14h >= 28.0 && city.altitude < 1000.0) {
        if (coldest >= 2.0 && coldest <= 8.5)
            return 3;
        if (coldest >= 11.5)
            return 4;
    }
    return 0;
}

QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString RowComment(const CityEntry& city, const IrradiationStation& station, const SunshineEstimate& sunshine)
{
    QString text = QString::number(station.number) + u" "_s + station.name;
    if (city.basis == StationBasis::Nearest)
        text += u" ("_s + Fixed(DistanceKm(city.latitude, city.longitude, station.latitude, station.longitude), 1)
                + u" km)"_s;
    text += station.observed ? u", observed, "_s : u", modelled, "_s;
    text += QString::number(station.completeYears) + u" a"_s;
    if (city.codePeriod != u"1971~2000"_s)
        text += u"; temperature "_s + city.codePeriod;
    if (!sunshine.noSunshine.isEmpty())
        text += u"; no sunshine by the estimate in "_s + sunshine.noSunshine.join(u", "_s);
    if (!sunshine.allSunshine.isEmpty())
        text += u"; sunshine all day by the estimate in "_s + sunshine.allSunshine.join(u", "_s);
    if (city.formerSunshineHours > 0.0)
        text += u"; before: "_s + Fixed(city.formerSunshineHours / 365.0, 2) + u" h/d ("_s
                + QString::number(city.formerSunshineHours) + u" h/a), "_s + QString::number(city.formerIrradiation)
                + u" MJ/m2"_s;
    return text;
}

bool MakeRows(const std::vector<CityEntry>& cities, const std::map<int, IrradiationStation>& stations,
              QStringList& rows, QStringList& comments)
{
    bool ok = true;
    int expectedId = 0;
    for (const CityEntry& city : cities) {
        const QByteArray name = city.name.toUtf8();
        if (city.id != ++expectedId) {
            std::fprintf(stderr, "%s: ids must run 1, 2, 3 ...\n", name.constData());
            ok = false;
        }
        const QString rule = CheckStationChoice(city, stations);
        if (!rule.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", name.constData(), rule.toUtf8().constData());
            ok = false;
            continue;
        }
        const int zone = city.zone > 0 ? city.zone : DerivedZone(city);
        if (zone == 0) {
            std::fprintf(stderr, "%s: climate zone not clear from the code table's figures\n", name.constData());
            ok = false;
            continue;
        }
        const IrradiationStation& station = stations.at(city.irradiationStation);
        const SunshineEstimate sunshine = EstimateSunshine(station);
        QStringList values;
        values << QString::number(city.id) << u"'"_s + city.name + u"'"_s << QString::number(city.provinceId)
               << Fixed(city.longitude, 2) << Fixed(city.latitude, 2) << Fixed(sunshine.hoursPerDay, 2)
               << Fixed(station.annual, 1) << Fixed(city.meanTemperature, 1)
               << QString::number(ResourceZone(station.annual)) << QString::number(zone);
        rows << u"("_s + values.join(u", "_s) + u")"_s;
        comments << RowComment(city, station, sunshine);
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    return RunBlockGenerator(argc, argv, "CityClimate", kHead, kBeginMarker, kEndMarker, MakeRows);
}
