#pragma once

#include "model/Geometry.h"

#include <gtest/gtest.h>

// Checks that extent is not empty and has the two corners (within the
// point tolerance).
inline void ExpectExtent(const SExtent& extent, const SPoint& min, const SPoint& max)
{
    ASSERT_FALSE(extent.empty);
    EXPECT_TRUE(extent.minCorner == min)
        << extent.minCorner.x << " " << extent.minCorner.y << " " << extent.minCorner.z;
    EXPECT_TRUE(extent.maxCorner == max)
        << extent.maxCorner.x << " " << extent.maxCorner.y << " " << extent.maxCorner.z;
}

// A square of the given side with its first corner at (x0, y0, z),
// counter-clockwise seen from above.
inline SPolygon Square(double x0, double y0, double side, double z = 0.0)
{
    SPolygon polygon;
    polygon.points = {SPoint(x0, y0, z), SPoint(x0 + side, y0, z), SPoint(x0 + side, y0 + side, z),
                      SPoint(x0, y0 + side, z)};
    return polygon;
}
