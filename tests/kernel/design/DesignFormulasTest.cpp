#include "design/SolarDesignFormulas.h"
#include "design/SolarSchemeControl.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace SolarDesign;

TEST(DesignFormulaOutflow, ProbabilityOfSimultaneousOutflow)
{
    struct Case
    {
        double ng;
        double ac;
        double u;
    };
    const Case cases[] = {
        // No equivalents: nothing flows; no power of a negative number.
        {0.0, 0.02, 0.0},
        {-3.0, 0.02, 0.0},
        // Half an equivalent and one equivalent run at full flow, whatever ac.
        {0.5, 0.02, 1.0},
        {1.0, 2.0, 1.0},
        // (1 + 0.01 x 99^0.49) / sqrt(100); 99^0.49 = 9.503011.
        {100.0, 0.01, 0.1095030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ng);
        EXPECT_NEAR(SimultaneousOutflowProbability(c.ng, c.ac), c.u, 1e-7);
    }
    // 0.2 L/s per equivalent at the probability U.
    EXPECT_DOUBLE_EQ(DesignFlow(1.0, 1.0), 0.2);
    EXPECT_DOUBLE_EQ(DesignFlow(0.5, 20.0), 2.0);
}

TEST(DesignFormulaPipe, HazenWilliamsWorkedValues)
{
    // 105 x 130^-1.85 x 0.02^-4.87 x 0.0005^1.85 = 1.8944 kPa/m, and over
    // 10 m that x 10 x 101.972 / 1000 = 1.9318 m (worked values of the
    // pipe design).
    EXPECT_NEAR(HazenWilliamsGradient(130.0, 0.02, 0.0005), 1.8944, 5e-5);
    EXPECT_NEAR(FrictionHead(130.0, 0.02, 0.0005, 10.0), 1.9318, 5e-5);
    EXPECT_NEAR(CSolarSchemeControl::CountHydraulicGradient(130.0, 0.02, 0.0005), 1.8944, 5e-5);
    EXPECT_NEAR(CSolarSchemeControl::CountLift(130.0, 0.02, 0.0005, 10.0), 1.9318, 5e-5);

    // Rougher pipe, more loss: i grows as C^-1.85.
    EXPECT_NEAR(HazenWilliamsGradient(100.0, 0.02, 0.0005) / HazenWilliamsGradient(130.0, 0.02, 0.0005),
                std::pow(1.3, 1.85), 1e-12);
}

TEST(DesignFormulaPipe, UndefinedPipesGiveZeroNotNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double c;
        double d;
        double q;
    };
    const Case cases[] = {
        {0.0, 0.02, 0.0005}, {130.0, 0.0, 0.0005}, {130.0, 0.02, 0.0},
        {130.0, 0.02, -0.0005}, {-130.0, 0.02, 0.0005}, {130.0, nan, 0.0005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c << " " << c.d << " " << c.q);
        EXPECT_EQ(HazenWilliamsGradient(c.c, c.d, c.q), 0.0);
        EXPECT_EQ(FrictionHead(c.c, c.d, c.q, 10.0), 0.0);
    }
}

TEST(DesignFormulaCollector, IrradianceReducedTemperatureAndEfficiency)
{
    // 18 MJ/m2 over 5 sunshine hours is 1000 W/m2.
    EXPECT_DOUBLE_EQ(MeanIrradiance(18.0e6, 5.0), 1000.0);
    EXPECT_EQ(MeanIrradiance(0.0, 5.0), 0.0);
    EXPECT_EQ(MeanIrradiance(18.0e6, 0.0), 0.0);

    // 40 K over 1000 W/m2: x = 0.04; eta = 0.8 - 4 x 0.04 - 0.01 x 1000 x 0.04^2
    // = 0.8 - 0.16 - 0.016 = 0.624.
    const double x = ReducedTemperature(50.0, 10.0, 1000.0);
    EXPECT_DOUBLE_EQ(x, 0.04);
    EXPECT_NEAR(CollectorEfficiency(0.8, 4.0, 0.01, x, 1000.0), 0.624, 1e-12);
    EXPECT_EQ(ReducedTemperature(50.0, 10.0, 0.0), 0.0);
}

TEST(DesignFormulaCollector, AreaOfADirectSystem)
{
    // f c rho Qrd (tend - ti) / 1000 = 0.5 x 4187 x 1000 x 1800 x 40 / 1000
    // = 150.732 MJ a day; over J eta (1 - etaL) = 15 MJ x 0.5 x 0.8 = 6 MJ/m2
    // that is 25.122 m2.
    double area = -1.0;
    EXPECT_TRUE(CollectorAreaDirect(0.5, 4187.0, 1000.0, 1800.0, 50.0, 10.0, 15.0e6, 0.5, 0.2, area));
    EXPECT_NEAR(area, 25.122, 1e-9);

    // Nothing to heat: area 0, but the month is sized.
    EXPECT_TRUE(CollectorAreaDirect(0.5, 4187.0, 1000.0, 0.0, 50.0, 10.0, 15.0e6, 0.5, 0.2, area));
    EXPECT_EQ(area, 0.0);
    EXPECT_TRUE(CollectorAreaDirect(0.5, 4187.0, 1000.0, 1800.0, 10.0, 15.0, 15.0e6, 0.5, 0.2, area));
    EXPECT_EQ(area, 0.0);

    // Months that cannot be sized: no radiation, no efficiency, all lost.
    struct Case
    {
        double j;
        double eta;
        double loss;
    };
    const Case cases[] = {{0.0, 0.5, 0.2}, {15.0e6, 0.0, 0.2}, {15.0e6, -0.1, 0.2},
                          {15.0e6, 0.5, 1.0}, {15.0e6, 0.5, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.j << " " << c.eta << " " << c.loss);
        area = -1.0;
        EXPECT_FALSE(CollectorAreaDirect(0.5, 4187.0, 1000.0, 1800.0, 50.0, 10.0, c.j, c.eta, c.loss, area));
        EXPECT_EQ(area, 0.0);
    }
}

} // namespace
