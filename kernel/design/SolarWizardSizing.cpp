#include "design/SolarWizardSizing.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

#include "design/SolarCalcWeather.h"
#include "design/SolarDesignFormulas.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "platform/Format.h"

using namespace Qt::StringLiterals;

namespace WizardSizing {

namespace {

constexpr double kPi = 3.141592653589793;

bool IsFinite(double x)
{
    return std::isfinite(x);
}

// One number of an array text: a whole number from 0 to the largest
// count, or false.
bool ReadArrayNumber(const QString& text, int& value)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !IsFinite(number) || number < 0.0 || number > kMaxCollectorCount
        || number != std::trunc(number))
        return false;
    value = static_cast<int>(number);
    return true;
}

// One part of an array text, "m * n" or a lone "n"; appends its sizes.
bool ReadArrayPart(const QString& part, bool last, double& total, std::list<int>& sizes)
{
    const qsizetype star = part.indexOf(u'*');
    if (star < 0) {
        int n = 0;
        if (!ReadArrayNumber(part, n))
            return false;
        total += n;
        if (!last)
            sizes.push_back(1);
        sizes.push_back(n);
        return true;
    }
    int m = 0;
    int n = 0;
    if (!ReadArrayNumber(part.left(star), m) || !ReadArrayNumber(part.mid(star + 1), n))
        return false;
    total += static_cast<double>(m) * n;
    sizes.push_back(m);
    sizes.push_back(n);
    return true;
}

} // namespace

double CalcCollectorCount(double areaM2, double widthMm, double lengthMm)
{
    if (!IsFinite(areaM2) || !IsFinite(widthMm) || !IsFinite(lengthMm) || !(areaM2 > 0.0)
        || !(widthMm > 0.0) || !(lengthMm > 0.0))
        return 0.0;
    // Whole mm2, so that an area of exactly k collectors gives k.
    const double area = std::trunc(areaM2 * 1000000.0);
    const double size = std::trunc(widthMm * lengthMm);
    if (size > 0.0 && std::fmod(area, size) == 0.0)
        return area / size;
    return std::trunc(areaM2 * 1000000.0 / (widthMm * lengthMm)) + 1.0;
}

QString MakeArrayText(double count, std::list<int>& sizes)
{
    sizes.clear();
    if (!IsFinite(count) || !(count >= 1.0) || count > kMaxCollectorCount)
        return QString();
    const int n = static_cast<int>(std::trunc(count));
    const int rows = static_cast<int>(std::trunc(std::sqrt(count)));
    if (rows == 0)
        return QString();
    const int perRow = n / rows;
    const int rest = n % rows;
    sizes.push_back(rows);
    sizes.push_back(perRow);
    if (rest == 0)
        return Format("%d * %d", rows, perRow);
    sizes.push_back(rest);
    return Format("%d * %d, %d", rows, perRow, rest);
}

double ParseArrayText(const QString& text, std::list<int>& sizes)
{
    sizes.clear();
    const QStringList parts = text.split(u',');
    double total = 0.0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // Nothing after the last comma (or an empty text) adds nothing.
        if (last && parts[i].trimmed().isEmpty())
            break;
        if (!ReadArrayPart(parts[i], last, total, sizes)) {
            sizes.clear();
            return 0.0;
        }
    }
    return total;
}

double CalcRoofAreaNeeded(double count, double widthMm, double lengthMm, double tiltRad,
                          double rowSpacingM, double sideSpacingM)
{
    const double values[] = {count, widthMm, lengthMm, tiltRad, rowSpacingM, sideSpacingM};
    for (double value : values) {
        if (!IsFinite(value))
            return 0.0;
    }
    if (count < 0.0 || widthMm < 0.0 || lengthMm < 0.0 || rowSpacingM < 0.0 || sideSpacingM < 0.0)
        return 0.0;
    const double depth = widthMm * std::cos(tiltRad) / 1000.0 + rowSpacingM; // m
    const double width = lengthMm / 1000.0 + sideSpacingM;                   // m
    const double area = count * depth * width;
    return IsFinite(area) ? GetDataPointTwo(area) : 0.0; // m2
}

bool CalcMomentSpacing(double heightMm, double lengthMm, const SunPosData& sun,
                       double collectorAzimuthRad, double& spacingM)
{
    return SolarDesign::RowShadingSpacing(heightMm, lengthMm, sun.altitude,
                                          sun.azimuth - collectorAzimuthRad, spacingM);
}

double CalcDefaultTankVolume(double qrdL, double areaM2, double ratio)
{
    const double volume = (qrdL + areaM2 * ratio) * 0.5;
    return IsFinite(volume) && volume > 0.0 ? volume : 0.0; // L
}

double TankHeight(double volumeL)
{
    if (!IsFinite(volumeL) || volumeL < 0.0)
        return 0.0;
    const double q = volumeL / 10000.0;
    const double height = std::floor(q) > 0.0 ? std::floor(q) : q;
    return height < 0.1 ? 0.1 : height; // m
}

double AuxiliaryHeatPower(double volumeL)
{
    if (!IsFinite(volumeL) || volumeL < 0.0)
        return 0.0;
    const double steps = std::trunc(volumeL / 200.0 / 50.0);
    return steps > 0.0 ? 50.0 * steps : 50.0; // kW
}

double TankInnerDiameter(double volumeL, double heightM)
{
    return SolarDesign::CylinderInnerDiameter(volumeL, heightM); // mm
}

double CalcPumpReferenceHead(double ch, double innerDiameterMm, double flowLs, double lengthM,
                             double factor, double buildingHeightM)
{
    const double friction = CSolarSchemeControl::CountLift(ch, innerDiameterMm / 1000.0,
                                                           flowLs / 1000.0, lengthM); // m
    const double head = friction * factor + buildingHeightM;
    return IsFinite(head) ? GetDataPointTwo(head) : 0.0; // m
}

bool CalcCollectAreaRecommendForSystem(CSolarSchemeControl& control, CSolarSystem& system,
                                       std::array<bool, 12>* computable)
{
    double tilt = 0.0;    // deg
    double azimuth = 0.0; // deg, west positive
    const std::list<CSolarConstructCollect*> collects = system.FindContructCollect();
    if (!collects.empty()) {
        tilt = collects.front()->GetParam_S_UserDefined();
        azimuth = collects.front()->GetParam_aT_UserDefined();
    } else {
        const StructCollectorUseInfo& use = control.GetCollectorUseInfo();
        tilt = use.TiltRad * 180.0 / kPi;
        azimuth = use.AzimuthRad * 180.0 / kPi;
    }
    return control.CalcCollectAreaRecommendInfo(tilt, azimuth, computable);
}

} // namespace WizardSizing
