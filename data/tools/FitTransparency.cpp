// Fits the monthly atmospheric transparency (the clearness number CN of the
// kernel's clear-sky model) of every city of the design database to the
// monthly irradiation of the city's station (see data/tools/README.md).
//
// The kernel's model (CSolarCalcWeather, ASHRAE constants) gives beam and
// diffuse radiation proportional to a month's CN, so the month's horizontal
// total is CN times the total for CN = 1, and CN = H / total(CN = 1) meets
// the station's month. CN is rounded to 4 decimals and kept at or below 1,
// the largest transparency the program accepts; a month that needs more
// stops there and falls short of the station's figure.
//
// Usage: FitTransparency <cities.csv> <station-solar-irradiation.csv> [<solarData.sql>]
// Without the third argument it prints the INSERT statement of 大气透明系数;
// with it, it replaces the block between the two marker lines of that file.
// Each row's comment gives the residual of the model against the station:
// the year's and the worst month's, in %.

#include "CityTables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString kBeginMarker = u"-- BEGIN FitTransparency output"_s;
const QString kEndMarker = u"-- END FitTransparency output"_s;
const QString kHead = u"INSERT INTO \"大气透明系数\" (\"ID\", \"站名\", \"1月\", \"2月\", \"3月\", \"4月\", \"5月\", \"6月\",\n"
                      u"  \"7月\", \"8月\", \"9月\", \"10月\", \"11月\", \"12月\", \"年平均\") VALUES\n"_s;
constexpr double kLargestTransparency = 1.0;

QString Number(double value)
{
    return QString::number(value, 'f', 4);
}

QString Percent(double fraction)
{
    return QString::asprintf("%+.2f %%", fraction * 100.0);
}

QString MonthName(int month)
{
    return QString::number(month) + u"月"_s;
}

bool MakeRows(const std::vector<CityEntry>& cities, const std::map<int, IrradiationStation>& stations,
              QStringList& rows, QStringList& comments)
{
    bool ok = true;
    int id = 0;
    for (const CityEntry& city : cities) {
        const auto found = stations.find(city.irradiationStation);
        if (found == stations.end()) {
            std::fprintf(stderr, "%s: station %d is not in the table\n", city.name.toUtf8().constData(),
                         city.irradiationStation);
            ok = false;
            continue;
        }
        const IrradiationStation& station = found->second;
        std::array<double, 12> cn{};
        double modelYear = 0.0;
        double worst = 0.0;
        int worstMonth = 1;
        QStringList bounded;
        for (int month = 1; month <= 12; ++month) {
            const double unit = ClearSkyHorizontalMonth(city.longitude, city.latitude, month, 1.0);
            const double target = station.monthly[month - 1];
            if (!(unit > 0.0) || !(target > 0.0)) {
                std::fprintf(stderr, "%s: no fit for month %d\n", city.name.toUtf8().constData(), month);
                ok = false;
                break;
            }
            double value = std::round(target / unit * 10000.0) / 10000.0;
            if (value > kLargestTransparency) {
                value = kLargestTransparency;
                bounded << MonthName(month);
            }
            cn[month - 1] = value;
            const double model = value * unit;
            modelYear += model;
            const double residual = model / target - 1.0;
            if (std::fabs(residual) > std::fabs(worst)) {
                worst = residual;
                worstMonth = month;
            }
        }
        QStringList values;
        double sum = 0.0;
        values << QString::number(++id) << u"'"_s + city.name + u"'"_s;
        for (double value : cn) {
            values << Number(value);
            sum += value;
        }
        values << Number(sum / 12.0);
        rows << u"("_s + values.join(u", "_s) + u")"_s;
        QString comment = u"year "_s + Percent(modelYear / station.annual - 1.0) + u", worst month "_s
                          + Percent(worst) + u" ("_s + MonthName(worstMonth) + u")"_s;
        if (!bounded.isEmpty())
            comment += u"; at the bound 1 in "_s + bounded.join(u", "_s);
        comments << comment;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    return RunBlockGenerator(argc, argv, "FitTransparency", kHead, kBeginMarker, kEndMarker, MakeRows);
}
