#include "model/Geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const SVector& actual, const SVector& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

SMaterix Identity()
{
    return SMaterix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

// Column-major product computed in double, no shortcuts.
std::vector<double> NaiveProduct(const SMaterix& a, const SMaterix& b)
{
    std::vector<double> result(16, 0.0);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                result[4 * c + r] += double(a.m[4 * k + r]) * double(b.m[4 * c + k]);
    return result;
}

} // namespace

// ---- SPoint ---------------------------------------------------------------

TEST(GeometryPoint, EqualityTolerance)
{
    struct Row
    {
        SPoint a, b;
        bool equal;
    };
    const std::vector<Row> rows = {
        {SPoint(1, 2, 3), SPoint(1, 2, 3), true},
        {SPoint(1, 2, 3), SPoint(1.00009, 2.00009, 3.00009), true},
        {SPoint(1, 2, 3), SPoint(0.99991, 1.99991, 2.99991), true},
        {SPoint(1, 2, 3), SPoint(1.0002, 2, 3), false},
        {SPoint(1, 2, 3), SPoint(1, 1.9998, 3), false},
        {SPoint(1, 2, 3), SPoint(1, 2, 3.0002), false},
        {SPoint(), SPoint(0, 0, 0), true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.a == r.b, r.equal) << r.b.x << ", " << r.b.y << ", " << r.b.z;
        EXPECT_EQ(r.b == r.a, r.equal);
    }
}

TEST(GeometryPoint, AffineOperations)
{
    const SPoint p(10, 20, 30);
    const SVector v(1, -2, 3);
    const SPoint moved = p + v;
    EXPECT_EQ(moved.x, 11.0);
    EXPECT_EQ(moved.y, 18.0);
    EXPECT_EQ(moved.z, 33.0);

    const SVector d = moved - p;
    EXPECT_EQ(d.x, 1.0);
    EXPECT_EQ(d.y, -2.0);
    EXPECT_EQ(d.z, 3.0);

    SPoint q = moved;
    SPoint& same = (q -= v);
    EXPECT_EQ(&same, &q);
    EXPECT_EQ(q.x, 10.0);
    EXPECT_EQ(q.y, 20.0);
    EXPECT_EQ(q.z, 30.0);
}

// The axis of SPoint::rotateBy passes through the origin.
TEST(GeometryPoint, RotateAboutTheOrigin)
{
    SPoint p(10, 0, 5);
    p.rotateBy(kPi, SVector(0, 0, 1));
    EXPECT_NEAR(p.x, -10.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
    EXPECT_NEAR(p.z, 5.0, 1e-12);

    SPoint q(0, 1000, 0);
    q.rotateBy(kPi / 2, SVector(1, 0, 0));
    EXPECT_NEAR(q.x, 0.0, 1e-9);
    EXPECT_NEAR(q.y, 0.0, 1e-9);
    EXPECT_NEAR(q.z, 1000.0, 1e-9);
}

// ---- SVector --------------------------------------------------------------

TEST(GeometryVector, Arithmetic)
{
    const SVector a(1, 2, 3);
    const SVector b(4, 5, 6);
    const SVector sum = a + b;
    const SVector difference = a - b;
    const SVector scaled = a * -2.0;
    EXPECT_EQ(sum.x, 5.0);
    EXPECT_EQ(sum.y, 7.0);
    EXPECT_EQ(sum.z, 9.0);
    EXPECT_EQ(difference.x, -3.0);
    EXPECT_EQ(difference.y, -3.0);
    EXPECT_EQ(difference.z, -3.0);
    EXPECT_EQ(scaled.x, -2.0);
    EXPECT_EQ(scaled.y, -4.0);
    EXPECT_EQ(scaled.z, -6.0);

    SVector c = a;
    SVector& same = (c *= 0.5);
    EXPECT_EQ(&same, &c);
    EXPECT_EQ(c.x, 0.5);
    EXPECT_EQ(c.y, 1.0);
    EXPECT_EQ(c.z, 1.5);
    EXPECT_EQ(SVector(3, 0, 4).length(), 5.0);
}

TEST(GeometryVector, DotAndCrossProducts)
{
    struct Row
    {
        SVector a, b;
        double dot;
        SVector cross;
    };
    const std::vector<Row> rows = {
        {SVector(1, 0, 0), SVector(0, 1, 0), 0.0, SVector(0, 0, 1)},
        {SVector(0, 1, 0), SVector(0, 0, 1), 0.0, SVector(1, 0, 0)},
        {SVector(0, 0, 1), SVector(1, 0, 0), 0.0, SVector(0, 1, 0)},
        {SVector(0, 1, 0), SVector(1, 0, 0), 0.0, SVector(0, 0, -1)},
        {SVector(1, 2, 3), SVector(4, 5, 6), 32.0, SVector(-3, 6, -3)},
        {SVector(2, 2, 2), SVector(1, 1, 1), 6.0, SVector(0, 0, 0)},
        {SVector(1, 0, 0), SVector(-1, 0, 0), -1.0, SVector(0, 0, 0)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.a.docProduct(r.b), r.dot);
        EXPECT_EQ(r.b.docProduct(r.a), r.dot);
        const SVector ab = r.a.crossProduct(r.b);
        const SVector ba = r.b.crossProduct(r.a);
        ExpectNear(ab, r.cross, 0.0);
        ExpectNear(ba, r.cross * -1.0, 0.0);
        // The cross product is perpendicular to both factors.
        EXPECT_EQ(ab.docProduct(r.a), 0.0);
        EXPECT_EQ(ab.docProduct(r.b), 0.0);
    }
}

TEST(GeometryVector, Normalize)
{
    SVector v(3, 0, 4);
    v.normalize();
    ExpectNear(v, SVector(0.6, 0, 0.8), 1e-15);

    const SVector big(0, -2e6, 0);
    const SVector unit = big.normal();
    ExpectNear(unit, SVector(0, -1, 0), 0.0);
    ExpectNear(big, SVector(0, -2e6, 0), 0.0); // normal() leaves the original

    // Vectors too short to have a direction stay as they are: no NaN.
    for (const SVector& tiny : {SVector(0, 0, 0), SVector(1e-21, 0, 0), SVector(0, -5e-21, 5e-21)}) {
        SVector n = tiny;
        n.normalize();
        ExpectNear(n, tiny, 0.0);
        EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
        const SVector copy = tiny.normal();
        ExpectNear(copy, tiny, 0.0);
    }

    // Just above the limit the vector is scaled.
    SVector small(2e-20, 0, 0);
    small.normalize();
    EXPECT_DOUBLE_EQ(small.x, 1.0);
}

TEST(GeometryVector, RotateByRodrigues)
{
    struct Row
    {
        SVector v;
        double angle;
        SVector axis;
        SVector expected;
    };
    const std::vector<Row> rows = {
        {SVector(1, 0, 0), kPi / 2, SVector(0, 0, 1), SVector(0, 1, 0)},
        {SVector(1, 0, 0), -kPi / 2, SVector(0, 0, 1), SVector(0, -1, 0)},
        {SVector(0, 1, 0), kPi / 2, SVector(1, 0, 0), SVector(0, 0, 1)},
        {SVector(1, 2, 3), 0.0, SVector(0, 1, 0), SVector(1, 2, 3)},
        {SVector(0, 0, 7), 1.234, SVector(0, 0, 1), SVector(0, 0, 7)}, // along the axis
        {SVector(1, 0, 1), kPi, SVector(0, 0, 1), SVector(-1, 0, 1)},
        // The axis is used unchanged: a non-unit axis scales the turned part.
        {SVector(1, 0, 0), kPi / 2, SVector(0, 0, 2), SVector(0, 2, 0)},
    };
    for (const Row& r : rows) {
        ExpectNear(r.v.rotate(r.angle, r.axis), r.expected);
        SVector w = r.v;
        SVector& same = w.rotateBy(r.angle, r.axis);
        EXPECT_EQ(&same, &w);
        ExpectNear(w, r.expected);
    }
}

// About a unit axis the turn keeps the length and the part along the axis.
TEST(GeometryVector, RotationKeepsLengthAndAxialPart)
{
    SVector axis(1, -2, 0.5);
    axis.normalize();
    const SVector v(300, 40, -1200);
    for (double angle : {0.1, 1.0, 2.5, -3.0, 7.0}) {
        const SVector w = v.rotate(angle, axis);
        EXPECT_NEAR(w.length(), v.length(), 1e-9) << angle;
        EXPECT_NEAR(w.docProduct(axis), v.docProduct(axis), 1e-9) << angle;
        ExpectNear(w.rotate(-angle, axis), v, 1e-9);
    }
}

// ---- SExtent --------------------------------------------------------------

TEST(GeometryExtent, GrowsFromTheFirstPoint)
{
    SExtent e;
    EXPECT_TRUE(e.empty);
    e.AddPoint(SPoint(1, 2, 3));
    EXPECT_FALSE(e.empty);
    EXPECT_EQ(e.minCorner, SPoint(1, 2, 3));
    EXPECT_EQ(e.maxCorner, SPoint(1, 2, 3));

    e.AddPoint(SPoint(-5, 10, 3));
    e.AddPoint(SPoint(4, 0, -7));
    EXPECT_EQ(e.minCorner, SPoint(-5, 0, -7));
    EXPECT_EQ(e.maxCorner, SPoint(4, 10, 3));

    // Reset keeps the corners but the next point starts again.
    e.Reset();
    EXPECT_TRUE(e.empty);
    EXPECT_EQ(e.minCorner, SPoint(-5, 0, -7));
    e.AddPoint(SPoint(100, 200, 300));
    EXPECT_EQ(e.minCorner, SPoint(100, 200, 300));
    EXPECT_EQ(e.maxCorner, SPoint(100, 200, 300));
}

TEST(GeometryExtent, AddExtentAndCompare)
{
    SExtent a;
    a.AddPoint(SPoint(0, 0, 0));
    a.AddPoint(SPoint(10, 10, 10));
    SExtent b;
    b.AddPoint(SPoint(-5, 5, 20));
    b.AddPoint(SPoint(5, 15, 25));

    SExtent both = a;
    both.AddExtent(b);
    EXPECT_EQ(both.minCorner, SPoint(-5, 0, 0));
    EXPECT_EQ(both.maxCorner, SPoint(10, 15, 25));

    // An empty box passed to AddExtent still adds its (stale) corners.
    SExtent stale = b;
    stale.Reset();
    SExtent c = a;
    c.AddExtent(stale);
    EXPECT_EQ(c, both);

    // An empty receiver starts from the other box's minimum corner.
    SExtent fresh;
    fresh.AddExtent(b);
    EXPECT_EQ(fresh, b);
    EXPECT_FALSE(fresh.empty);

    // The empty flags are not compared.
    EXPECT_TRUE(stale == b);
    EXPECT_FALSE(a == b);
}

// ---- SPolygon -------------------------------------------------------------

TEST(GeometryPolygon, AreaInTheHorizontalPlane)
{
    struct Row
    {
        const char* what;
        std::list<SPoint> corners;
        double area; // mm2
    };
    const std::vector<Row> rows = {
        {"no corners", {}, 0.0},
        {"one corner", {SPoint(5, 5, 0)}, 0.0},
        {"square counter-clockwise",
         {SPoint(0, 0, 0), SPoint(1000, 0, 0), SPoint(1000, 1000, 0), SPoint(0, 1000, 0)},
         1000000.0},
        {"square clockwise",
         {SPoint(0, 0, 0), SPoint(0, 1000, 0), SPoint(1000, 1000, 0), SPoint(1000, 0, 0)},
         1000000.0},
        {"square with z",
         {SPoint(0, 0, 3000), SPoint(1000, 0, -50), SPoint(1000, 1000, 7), SPoint(0, 1000, 0)},
         1000000.0},
        {"triangle", {SPoint(0, 0, 0), SPoint(4000, 0, 0), SPoint(0, 3000, 0)}, 6000000.0},
        {"L shape",
         {SPoint(0, 0, 0), SPoint(2000, 0, 0), SPoint(2000, 1000, 0), SPoint(1000, 1000, 0),
          SPoint(1000, 2000, 0), SPoint(0, 2000, 0)},
         3000000.0},
        // Fan form with a repeated corner: the two inner edges cancel.
        {"fan",
         {SPoint(0, 0, 0), SPoint(1000, 0, 0), SPoint(1000, 1000, 0), SPoint(0, 0, 0),
          SPoint(1000, 1000, 0), SPoint(0, 1000, 0)},
         1000000.0},
        {"off the origin",
         {SPoint(-5000, -5000, 0), SPoint(-3000, -5000, 0), SPoint(-3000, -4000, 0),
          SPoint(-5000, -4000, 0)},
         2000000.0},
    };
    for (const Row& r : rows) {
        SPolygon polygon;
        polygon.points = r.corners;
        EXPECT_DOUBLE_EQ(polygon.GetArea(), r.area) << r.what;
    }
}

TEST(GeometryPolygon, CopiesAreDeep)
{
    SPolygon a;
    a.points = {SPoint(0, 0, 0), SPoint(10, 0, 0), SPoint(10, 10, 0)};
    SPolygon b(a);
    SPolygon c;
    c = a;
    a.points.front().x = -99;
    a.points.push_back(SPoint(0, 10, 0));
    ASSERT_EQ(b.points.size(), 3u);
    ASSERT_EQ(c.points.size(), 3u);
    EXPECT_EQ(b.points.front(), SPoint(0, 0, 0));
    EXPECT_EQ(c.points.front(), SPoint(0, 0, 0));
}

// ---- SVector4D, SMaterix, GLColor -----------------------------------------

TEST(GeometryMatrix, VectorAndColourAreFloatArrays)
{
    SVector4D zero;
    const float* p = zero;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p[i], 0.0f);
    SVector4D v(1, 2, 3, 4);
    float* q = v;
    q[2] = 9;
    EXPECT_EQ(v.v[2], 9.0f);

    GLColor colour{{0.5f, 0.25f, 1.0f, 1.0f}};
    GLColor other;
    other = colour;
    const float* rgba = other;
    EXPECT_EQ(rgba[0], 0.5f);
    EXPECT_EQ(rgba[1], 0.25f);
    EXPECT_EQ(rgba[2], 1.0f);
    EXPECT_EQ(rgba[3], 1.0f);
}

TEST(GeometryMatrix, RowsOfColumnMajorStorage)
{
    const SMaterix m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const float* stored = m;
    EXPECT_EQ(stored[5], 5.0f);
    for (int i = 0; i < 4; ++i) {
        const SVector4D row = m.GetRow(i);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(row.v[c], float(4 * c + i)) << i << ", " << c;
    }
    for (int i : {4, -1, 100}) {
        const SVector4D row = m.GetRow(i);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(row.v[c], 0.0f) << i;
    }
}

TEST(GeometryMatrix, Products)
{
    // Translation (10, 20, 30) after a scale by 2, column by column.
    const SMaterix translate(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1);
    const SMaterix scale(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);
    const SMaterix general(1, 2, 3, 4, -1, 0.5f, 2, -3, 0, 1, -2, 0.25f, 3, -1, 1, 2);
    const SMaterix affine(0.5f, 1, -2, 0, 3, -1, 0, 0, 1, 2, 4, 0, -7, 8, 9, 1);
    const SMaterix perspective(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, -1, 0, 0, -2, 0);

    struct Row
    {
        const char* what;
        SMaterix a, b;
    };
    const std::vector<Row> rows = {
        {"translate * scale", translate, scale}, {"scale * translate", scale, translate},
        {"general * general", general, general}, {"affine * general", affine, general},
        {"general * affine", general, affine},   {"affine * affine", affine, translate},
        {"perspective * affine", perspective, affine}, {"identity * general", Identity(), general},
    };
    for (const Row& r : rows) {
        const SMaterix product = r.a * r.b;
        const std::vector<double> expected = NaiveProduct(r.a, r.b);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(product.m[i], expected[i], 1e-5) << r.what << " element " << i;
    }

    // A point (1, 1, 1) scaled, then moved.
    const SMaterix ts = translate * scale;
    EXPECT_EQ(ts.m[12], 10.0f);
    EXPECT_EQ(ts.m[0], 2.0f);
    const SMaterix st = scale * translate;
    EXPECT_EQ(st.m[12], 20.0f);
    EXPECT_EQ(st.m[14], 60.0f);

    // Two affine factors give exactly (0, 0, 0, 1) as bottom row.
    const SMaterix aa = affine * affine;
    EXPECT_EQ(aa.m[3], 0.0f);
    EXPECT_EQ(aa.m[7], 0.0f);
    EXPECT_EQ(aa.m[11], 0.0f);
    EXPECT_EQ(aa.m[15], 1.0f);

    // The identity changes nothing.
    const SMaterix left = Identity() * general;
    const SMaterix right = general * Identity();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(left.m[i], general.m[i]) << i;
        EXPECT_EQ(right.m[i], general.m[i]) << i;
    }
}
