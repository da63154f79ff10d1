// Single-precision 4 x 4 matrices for row vectors: v * M, so in A * B the transform A applies first.
#include "platform/dx.h"

#include <cmath>

// Builds, chains and applies transforms by value: the builders overwrite a few elements of an
// identity, and products of them go to the vector transform.
DxMatrix dx_matrix_identity()
{
    DxMatrix m{};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

DxMatrix dx_matrix_multiply(const DxMatrix& a, const DxMatrix& b)
{
    // Must start at zero, since the loops add four products into each element.
    DxMatrix r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

DxMatrix dx_matrix_rotate_z(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    DxMatrix m = dx_matrix_identity();
    m.m[0][0] = c;
    // The angle is in radians: a quarter turn takes (1, 0, 0) to about (0, 1, 0).
    m.m[0][1] = s;
    m.m[1][0] = -s;
    m.m[1][1] = c;
    return m;
}

DxMatrix dx_matrix_scale(float sx, float sy, float sz)
{
    DxMatrix m = dx_matrix_identity();
    m.m[0][0] = sx;
    m.m[1][1] = sy;
    m.m[2][2] = sz;
    return m;
}

DxMatrix dx_matrix_translate(float tx, float ty, float tz)
{
    DxMatrix m = dx_matrix_identity();
    m.m[3][0] = tx;
    m.m[3][1] = ty;
    m.m[3][2] = tz;
    return m;
}

DxVector dx_vector_transform(const DxVector& v, const DxMatrix& m)
{
    // Takes v as a point with w = 1, so row 3 is added whole; column 3 is ignored and nothing is
    // divided by w, so perspective has no effect.
    return { v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0],
        v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1],
        v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2] };
}
