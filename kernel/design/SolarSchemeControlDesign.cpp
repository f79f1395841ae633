// Design formulas of the scheme control: hot-water demand, design flow,
// collector area, pipe size and pipe friction.

#include "design/SolarSchemeControl.h"

#include "database/SolarDataAdoCity.h"
#include "design/DesignTables.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarDesignFormulas.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "platform/MessageHook.h"

using namespace Qt::StringLiterals;

namespace {

void SayReadDataFailed()
{
    ShowMessage(u"read data failed"_s, MessageButtons::Ok);
}

void SetOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

double CSolarSchemeControl::_CalcQrdFromEquitmentInfos(
    const std::list<CSolarUsingWaterEquitmentInfo>& infos) const
{
    double qrd = 0.0;
    for (const CSolarUsingWaterEquitmentInfo& info : infos)
        qrd += info.QuotaLow * info.PeoplePerDoor * info.DoorCount;
    return qrd; // L/day
}

double CSolarSchemeControl::CalcQrdFromEquitmentInfos() const
{
    return _CalcQrdFromEquitmentInfos(UsingWaterInfos);
}

double CSolarSchemeControl::CalNg() const
{
    double ng = 0.0;
    for (const CSolarUsingWaterEquitmentInfo& info : UsingWaterInfos)
        ng += info.GetKhPerDoor() * info.DoorCount;
    return ng;
}

// Mean outflow probability of branches of different U0, GB 50015-2003
// formula 3.6.5: U0 = sum(U0i Ngi) / sum(Ngi), each U0i from the group's Kh
// (3.6.4-1, GetU0).
double CSolarSchemeControl::CalcU0(bool* ok) const
{
    SetOk(ok, true);
    const double ng = CalNg();
    if (UsingWaterInfos.empty() || !(ng > 0.0))
        return 0.0;
    // The Kh table is read once for all groups; an unreadable or empty
    // table is a failure here rather than a U0 of 0.
    KhTable khTable;
    if (!GetSolarApplication()->GetAdoCity()->GetKnTableHouse(khTable) || khTable.Points.empty()) {
        SayReadDataFailed();
        SetOk(ok, false);
        return 0.0;
    }
    if (UsingWaterInfos.size() == 1)
        return UsingWaterInfos.front().GetU0(khTable);
    double weighted = 0.0;
    for (const CSolarUsingWaterEquitmentInfo& info : UsingWaterInfos)
        weighted += info.GetKhPerDoor() * info.DoorCount * info.GetU0(khTable);
    return weighted / ng; // percent
}

// Simultaneous-outflow method of GB 50015-2003, 3.6.4: ac from the table by
// U0, then U from ac and Ng.
double CSolarSchemeControl::CalcU(bool* ok) const
{
    SetOk(ok, true);
    const double ng = CalNg();
    // At most one equivalent needs neither table: U is 0 or 1.
    if (UsingWaterInfos.empty() || ng <= 1.0)
        return SolarDesign::SimultaneousOutflowProbability(ng, 0.0);

    bool read = true;
    const double u0 = CalcU0(&read); // percent
    if (!read) {
        SetOk(ok, false);
        return 0.0;
    }
    U0_acTable acTable;
    if (!GetSolarApplication()->GetAdoCity()->GetU0_acTable(acTable) || acTable.Points.empty()) {
        SayReadDataFailed();
        SetOk(ok, false);
        return 0.0;
    }
    return SolarDesign::SimultaneousOutflowProbability(ng, acTable.Get_ac(u0));
}

double CSolarSchemeControl::CalcQg(bool* ok) const
{
    bool read = true;
    const double u = CalcU(&read);
    SetOk(ok, read);
    if (!read)
        return 0.0;
    return SolarDesign::DesignFlow(u, CalNg()); // L/s
}

bool CSolarSchemeControl::CalcCollectAreaRecommendInfo(double tilt, double azimuth,
                                                       std::array<bool, 12>* computable)
{
    CSolarApplication* app = GetSolarApplication();
    // A copy of the sun model, so the surface asked for is the one used and
    // the application's own surface stays as it is.
    CSolarCalcWeather sun = *app->GetCalcWeather();
    sun.SetSurfacesInfoDeg(tilt, azimuth);

    const double qrd = CalcQrdFromEquitmentInfos();       // L/day
    const double tUse = GetUsingWaterTemperature();       // degC
    const double waterC = app->Thermal.GetWaterC();       // J/(kg K)
    const double waterP = app->Thermal.GetWaterP();       // kg/m3
    const double sunshineHours = app->Weather.Sy;         // h per day
    const double f = SolarFractionDesign;
    const double lossFraction = LossFractionDesign;

    bool all = true;
    for (int month = 1; month <= 12; ++month) {
        const int index = month - 1;
        const double j = sun.CalTiltedSurfacesRadiationMonth(month) * 1000000.0
            / GetDayOfMonth(month); // J/m2 per day
        const double g = SolarDesign::MeanIrradiance(j, sunshineHours); // W/m2
        const double tAmbient = app->Environment.GetTemperatureEnvironment(month);
        const double tTap = app->Environment.GetTemperatureTapWater(month);

        double eta = 0.0;
        double area = 0.0;
        bool sized = false;
        if (g > 0.0) {
            const double x = SolarDesign::ReducedTemperature(tUse, tAmbient, g);
            eta = SolarDesign::CollectorEfficiency(TypeCollect.C0, TypeCollect.A1, TypeCollect.A2,
                                                   x, g);
            sized = SolarDesign::CollectorAreaDirect(f, waterC, waterP, qrd, tUse, tTap, j, eta,
                                                     lossFraction, area);
        }

        CollectAreaRecommendInfo.RadiationDay[index] = j;
        CollectAreaRecommendInfo.Efficiency[index] = eta;
        CollectAreaRecommendInfo.AreaRecommend[index] = area;
        if (computable)
            (*computable)[index] = sized;
        all = all && sized;
    }
    return all;
}

bool CSolarSchemeControl::CalcBestPipeDiameter(double q, PipeDiameterTable::Rel& rel) const
{
    PipeDiameterTable table;
    if (!GetSolarApplication()->GetAdoCity()->GetPipeDiameterTable(table) || table.Rows.empty()) {
        SayReadDataFailed();
        rel = PipeDiameterTable::Rel();
        return false;
    }
    rel = table.GetBestDiameter(q);
    return true;
}

double CSolarSchemeControl::GetPipeMaterialCh(const QString& material) const
{
    std::list<NodeCh> rows;
    GetSolarApplication()->GetAdoCity()->GetCh(rows);
    for (const NodeCh& row : rows) {
        if (row.Material == material)
            return row.Ch;
    }
    // The "默认" row stands for every material no other row names.
    for (const NodeCh& row : rows) {
        if (row.Material == u"默认"_s)
            return row.Ch;
    }
    return rows.empty() ? 0.0 : rows.back().Ch;
}

double CSolarSchemeControl::CountHydraulicGradient(double C, double d, double q)
{
    return SolarDesign::HazenWilliamsGradient(C, d, q); // kPa/m
}

double CSolarSchemeControl::CountLift(double C, double d, double q, double L)
{
    return SolarDesign::FrictionHead(C, d, q, L); // m
}
