// The run's stepping in spans against the plain explicit sub-steps it
// replaces, over whole years.

#include "model/SolarApplication.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationSystemControl.h"
#include "support/DefaultProject.h"
#include "support/YearTotals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Stepping = SolarSimulationSystemControl::Stepping;

SolarSimulationCal* Cal()
{
    return GetSolarApplication()->GetSimulationCal();
}

SolarSimulationResultTotal YearWith(Stepping stepping)
{
    Cal()->SetStepping(stepping);
    Cal()->RunSimulationCalculation();
    EXPECT_TRUE(Cal()->IsResultValid());
    return *Cal()->GetSimulateResultTotal()->GetYearResult();
}

// The year totals of the spans stay within 1 % of those of the plain 5 s
// sub-steps, the solar fraction within 0.005: about the spread between
// plain sub-steps of 5 s and of 1 s. The auxiliary heat of the default
// project differs by 5 % between plain sub-steps of 5 s (349.6 MJ) and of
// 1 s (367.0 MJ), as one morning's heating is or is not needed; the spans
// give 366.9 MJ. It is compared within 6 %.
//
// The collector's loss is left out (SmoothYearTotals): it moves by whole
// hours of a stagnant collector, and the plain sub-steps of 5 s and 1 s
// differ by 1.2 % in it for the default project and by 10 % for control
// type 1.
// Control type 1's heater works four hours a year, with the tank bottom
// within half a kelvin of its start point (the plain sub-steps of 1 s give
// half as much again as those of 5 s): its auxiliary heat is not compared
// and its solar fraction within 0.01.
TEST(SimulationStepping, SpansAgreeWithThePlainSubSteps)
{
    struct Case
    {
        const char* name;
        void (*load)();
        bool compareAuxiliary;
        double fractionTolerance;
    };
    const Case cases[] = {
        {"default project", &LoadDefaultProject, true, 0.005},
        {"default project with DN25 pipes (2 s sub-steps)", &LoadDefaultProjectWithDn25Pipes, true, 0.005},
        {"control type 1", &LoadDrainBySetTemperatureProject, false, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.load();
        const SolarSimulationResultTotal plain = YearWith(Stepping::Plain);
        const SolarSimulationResultTotal spans = YearWith(Stepping::Spans);
        for (const YearTotal& t : SmoothYearTotals()) {
            SCOPED_TRACE(t.name);
            EXPECT_NEAR(spans.*t.field, plain.*t.field, 0.01 * std::fabs(plain.*t.field));
        }
        EXPECT_NEAR(spans.HeatLoadUnmet, plain.HeatLoadUnmet, 0.01 * plain.HeatLoad);
        if (c.compareAuxiliary) {
            EXPECT_NEAR(spans.HeatAssist, plain.HeatAssist, 0.06 * plain.HeatAssist);
        }
        EXPECT_NEAR(spans.CalSolarFraction(), plain.CalSolarFraction(), c.fractionTolerance);
    }
    Cal()->SetStepping(Stepping::Spans);
    LoadDefaultProject();
}

} // namespace
