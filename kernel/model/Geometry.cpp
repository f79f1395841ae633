#include "model/Geometry.h"

#include <cmath>

namespace {

constexpr double kPointTolerance = 0.0001; // mm
constexpr double kMinNormalLength = 1e-20;

bool IsAffineBottomRow(const float* m)
{
    return m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f;
}

} // namespace

// ---- SPoint ---------------------------------------------------------------

bool SPoint::operator==(const SPoint& other) const
{
    return std::fabs(x - other.x) < kPointTolerance && std::fabs(y - other.y) < kPointTolerance
        && std::fabs(z - other.z) < kPointTolerance;
}

SPoint& SPoint::operator-=(const SVector& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

SPoint SPoint::operator+(const SVector& v) const
{
    return SPoint(x + v.x, y + v.y, z + v.z);
}

SVector SPoint::operator-(const SPoint& other) const
{
    return SVector(x - other.x, y - other.y, z - other.z);
}

SPoint& SPoint::rotateBy(double angle, const SVector& axis)
{
    const SVector turned = SVector(x, y, z).rotate(angle, axis);
    x = turned.x;
    y = turned.y;
    z = turned.z;
    return *this;
}

// ---- SVector --------------------------------------------------------------

SVector& SVector::operator*=(double factor)
{
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
}

SVector SVector::operator*(double factor) const
{
    return SVector(x * factor, y * factor, z * factor);
}

SVector SVector::operator+(const SVector& other) const
{
    return SVector(x + other.x, y + other.y, z + other.z);
}

SVector SVector::operator-(const SVector& other) const
{
    return SVector(x - other.x, y - other.y, z - other.z);
}

double SVector::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void SVector::normalize()
{
    const double len = length();
    if (len > kMinNormalLength) {
        x /= len;
        y /= len;
        z /= len;
    }
}

SVector SVector::normal() const
{
    SVector copy = *this;
    copy.normalize();
    return copy;
}

double SVector::docProduct(const SVector& b) const
{
    return x * b.x + y * b.y + z * b.z;
}

SVector SVector::crossProduct(const SVector& b) const
{
    return SVector(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
}

SVector SVector::rotate(double angle, const SVector& axis) const
{
    // Rodrigues' rotation formula, split into the parts parallel and
    // perpendicular to the axis.
    const double d = docProduct(axis);
    const SVector parallel = axis * d;
    const SVector perpendicular = *this - parallel;
    return perpendicular * std::cos(angle) + parallel
        + axis.crossProduct(perpendicular) * std::sin(angle);
}

SVector& SVector::rotateBy(double angle, const SVector& axis)
{
    *this = rotate(angle, axis);
    return *this;
}

// ---- SExtent --------------------------------------------------------------

void SExtent::Reset()
{
    empty = true;
}

void SExtent::AddPoint(const SPoint& point)
{
    if (empty) {
        minCorner = point;
        maxCorner = point;
        empty = false;
        return;
    }
    minCorner.x = std::fmin(minCorner.x, point.x);
    minCorner.y = std::fmin(minCorner.y, point.y);
    minCorner.z = std::fmin(minCorner.z, point.z);
    maxCorner.x = std::fmax(maxCorner.x, point.x);
    maxCorner.y = std::fmax(maxCorner.y, point.y);
    maxCorner.z = std::fmax(maxCorner.z, point.z);
}

void SExtent::AddExtent(const SExtent& other)
{
    AddPoint(other.minCorner);
    AddPoint(other.maxCorner);
}

bool SExtent::operator==(const SExtent& other) const
{
    return minCorner == other.minCorner && maxCorner == other.maxCorner;
}

// ---- SPolygon -------------------------------------------------------------

double SPolygon::GetArea() const
{
    // Shoelace formula in the x-y plane; z is ignored.
    double sum = 0.0;
    for (auto it = points.begin(); it != points.end(); ++it) {
        auto next = std::next(it);
        const SPoint& c = *it;
        const SPoint& n = (next == points.end()) ? points.front() : *next;
        sum += (n.y + c.y) * (c.x - n.x);
    }
    return std::fabs(sum) * 0.5;
}

// ---- SMaterix -------------------------------------------------------------

SVector4D SMaterix::GetRow(int i) const
{
    if (i < 0 || i > 3)
        return SVector4D();
    return SVector4D(m[i], m[4 + i], m[8 + i], m[12 + i]);
}

SMaterix SMaterix::operator*(const SMaterix& b) const
{
    const bool affineA = IsAffineBottomRow(m);
    const bool affineB = IsAffineBottomRow(b.m);
    SMaterix result;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Skip the terms known to be zero: A(3, k < 3) and B(3, c < 3).
                if (affineA && r == 3 && k < 3)
                    continue;
                if (affineB && k == 3 && c < 3)
                    continue;
                sum += m[4 * k + r] * b.m[4 * c + k];
            }
            result.m[4 * c + r] = sum;
        }
    }
    if (affineA && affineB) {
        result.m[3] = 0.0f;
        result.m[7] = 0.0f;
        result.m[11] = 0.0f;
        result.m[15] = 1.0f;
    }
    return result;
}
