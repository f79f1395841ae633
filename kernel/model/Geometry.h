#pragma once

#include <list>

#include "KelvarnGlobal.h"

// Plain geometric value types of the building model, its drawing and the
// camera. Model coordinates are millimetres; x points east, y north, z up.
// Angles are radians.

struct SVector;

// A position in millimetres.
struct KELVARN_API SPoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    SPoint() = default;
    SPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}

    // Equal when every coordinate differs by less than 0.0001.
    bool operator==(const SPoint& other) const;

    SPoint& operator-=(const SVector& v);
    SPoint operator+(const SVector& v) const;
    SVector operator-(const SPoint& other) const;

    // Rotates the point about the line through the origin in the direction
    // of axis (see SVector::rotate).
    SPoint& rotateBy(double angle, const SVector& axis);
};

// A direction or displacement; not necessarily of unit length.
struct KELVARN_API SVector
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    SVector() = default;
    SVector(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}

    SVector& operator*=(double factor);
    SVector operator*(double factor) const;
    SVector operator+(const SVector& other) const;
    SVector operator-(const SVector& other) const;

    double length() const;

    // Scales to unit length; a vector of length 1e-20 or less (the zero
    // vector among them) is left unchanged, so no NaN ever appears.
    void normalize();
    SVector normal() const;

    double docProduct(const SVector& b) const;
    SVector crossProduct(const SVector& b) const;

    // Rodrigues' rotation by angle about axis. The axis is used as given,
    // callers pass unit vectors.
    SVector rotate(double angle, const SVector& axis) const;
    SVector& rotateBy(double angle, const SVector& axis);
};

// Axis-aligned bounding box. While empty is set the corners mean nothing.
struct KELVARN_API SExtent
{
    SPoint minCorner;
    SPoint maxCorner;
    bool empty = true;

    SExtent() = default;

    // Marks the box empty; the corners keep their values.
    void Reset();
    void AddPoint(const SPoint& point);
    // Adds the other box's two corners (its empty flag is not looked at).
    void AddExtent(const SExtent& other);

    // Compares the corners only, not the empty flags.
    bool operator==(const SExtent& other) const;
};

// Ordered, implicitly closed sequence of corners.
struct KELVARN_API SPolygon
{
    std::list<SPoint> points;

    SPolygon() = default;
    SPolygon(const SPolygon& other) = default;
    SPolygon& operator=(const SPolygon& other) = default;
    ~SPolygon() = default;

    // Area of the outline projected on the horizontal plane, mm2. Does not
    // depend on the direction of the corners; 0 without corners.
    double GetArea() const;
};

// Homogeneous 4-vector, or a row or column of a matrix.
struct KELVARN_API SVector4D
{
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    SVector4D() = default;
    SVector4D(float v0, float v1, float v2, float v3) : v{v0, v1, v2, v3} {}

    operator float*() { return v; }
    operator const float*() const { return v; }
};

// 4 x 4 matrix stored column by column as OpenGL stores it: the element of
// row r and column c is m[4 * c + r].
struct KELVARN_API SMaterix
{
    float m[16] = {};

    SMaterix() = default;
    SMaterix(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7,
             float m8, float m9, float m10, float m11, float m12, float m13, float m14, float m15)
        : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15}
    {
    }

    operator float*() { return m; }
    operator const float*() const { return m; }

    // Row i (0..3); any other index gives a zero vector.
    SVector4D GetRow(int i) const;
    // Matrix product this * b.
    SMaterix operator*(const SMaterix& b) const;
};

// A colour as OpenGL takes it: red, green, blue, alpha.
struct KELVARN_API GLColor
{
    float rgba[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    operator float*() { return rgba; }
    operator const float*() const { return rgba; }
};
