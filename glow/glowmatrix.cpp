/*
 * Provides products, Cholesky factorisation, inversion and symmetric eigen-decomposition for small
 * matrices held entirely in fixed arrays. The products, the factorisation and the inversion build
 * their answer in a local matrix and assign it last, so an output may be the same object as an
 * input. The eigenvalue solver instead works inside its argument and resets the vectors matrix
 * before reading it, so those two must be different objects. Operands of 6 x 6 run through
 * template instances with constant sizes and strides; other shapes run the same loops with
 * run-time sizes.
 */
#include "glow/glowmatrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

inline int clampSize(int n)
{
    return std::clamp(n, 0, static_cast<int>(GlowMatrix::MaxSize));
}

} // namespace

// The count multiplies the already clamped members, not the arguments, which relies on rows and
// cols being declared before it: (9, 2) gives 6 x 2 and count 12.
GlowMatrix::GlowMatrix(int r, int c)
    : rows(clampSize(r))
    , cols(clampSize(c))
    , count(rows * cols)
{}

// Zeroes the whole array, including entries outside rows x cols, and keeps the sizes.
void GlowMatrix::clear()
{
    std::memset(data, 0, sizeof(data));
}

namespace {

// c := the rows x cols product whose element (i, j) sums left(i, k) * right(k, j)
// over k < inner; the operands may be c itself. Fixed, when not 0, is each of
// the three sizes, known to the compiler.
template <int Fixed, typename Left, typename Right>
void multiply(int rows, int cols, int inner, Left left, Right right, GlowMatrix &c)
{
    if (Fixed)
        rows = cols = inner = Fixed;
    GlowMatrix result(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k)
                sum += left(i, k) * right(k, j);
            result.data[i * cols + j] = sum;
        }
    // The assignment brings the sizes along, so the former shape of c does not matter.
    c = result;
}

// Both operands 6 x 6, the size of the ellipse fit.
inline bool bothSix(const GlowMatrix &a, const GlowMatrix &b)
{
    return a.rows == 6 && a.cols == 6 && b.rows == 6 && b.cols == 6;
}

} // namespace

void matMul(const GlowMatrix &a, const GlowMatrix &b, GlowMatrix &c)
{
    // The fixed-size lambdas use a row length of 6, hence the test of all four sizes first. In the
    // general case the smaller inner size wins: 2 x 3 times 2 x 4 sums over k < 2 and gives 2 x 4.
    if (bothSix(a, b))
        multiply<6>(
                6, 6, 6, [&](int i, int k) { return a.data[i * 6 + k]; },
                [&](int k, int j) { return b.data[k * 6 + j]; }, c);
    else
        multiply<0>(
                a.rows, b.cols, std::min(a.cols, b.rows), [&](int i, int k) { return a.at(i, k); },
                [&](int k, int j) { return b.at(k, j); }, c);
}

// The transpose is never formed; the right accessor swaps its indices. A 3 x 6 and a 2 x 6 operand
// give 3 x 2.
void matMulABt(const GlowMatrix &a, const GlowMatrix &b, GlowMatrix &c)
{
    if (bothSix(a, b))
        multiply<6>(
                6, 6, 6, [&](int i, int k) { return a.data[i * 6 + k]; },
                [&](int k, int j) { return b.data[j * 6 + k]; }, c);
    else
        multiply<0>(
                a.rows, b.rows, std::min(a.cols, b.cols), [&](int i, int k) { return a.at(i, k); },
                [&](int k, int j) { return b.at(j, k); }, c);
}

void matMulAtB(const GlowMatrix &a, const GlowMatrix &b, GlowMatrix &c)
{
    if (bothSix(a, b))
        multiply<6>(
                6, 6, 6, [&](int i, int k) { return a.data[k * 6 + i]; },
                [&](int k, int j) { return b.data[k * 6 + j]; }, c);
    else
        multiply<0>(
                a.cols, b.cols, std::min(a.rows, b.rows), [&](int i, int k) { return a.at(k, i); },
                [&](int k, int j) { return b.at(k, j); }, c);
}

// Reads only the lower triangle of a. For rows (4, 2) and (2, 5): l00 = 2, l10 = 2 / 2 = 1, l11 =
// sqrt(5 - 1) = 2.
void choleskyDecompose(const GlowMatrix &a, GlowMatrix &l)
{
    const int n = std::min(a.rows, a.cols);
    GlowMatrix result(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j) {
            double sum = a.at(i, j);
            for (int k = 0; k < j; ++k)
                sum -= result.at(i, k) * result.at(j, k);
            if (i == j) {
                // A sum that is not positive leaves the diagonal entry 0.
                result.at(i, i) = sum > 0.0 ? std::sqrt(sum) : 0.0;
            } else {
                const double d = result.at(j, j);
                // A zero pivot gives zeros below it instead of a division by zero; no error is
                // reported, and L times its transpose then need not equal a.
                result.at(i, j) = d > 0.0 ? sum / d : 0.0;
            }
        }
    }
    l = result;
}

int invertMatrix(const GlowMatrix &a, GlowMatrix &b, int n)
{
    n = std::min({clampSize(n), a.rows, a.cols});
    constexpr double Epsilon = 2.220446049250313e-16;
    // Holds a on the left and the identity on the right; row operations that turn the left half
    // into the identity turn the right half into the inverse.
    double work[GlowMatrix::MaxSize][2 * GlowMatrix::MaxSize];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            work[i][j] = a.at(i, j);
            work[i][n + j] = i == j ? 1.0 : 0.0;
        }
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        double best = std::fabs(work[col][col]);
        for (int row = col + 1; row < n; ++row) {
            const double m = std::fabs(work[row][col]);
            if (m > best) {
                best = m;
                pivot = row;
            }
        }
        // Written as a negation so that a NaN pivot fails too. The limit is absolute: 1e-17 times
        // the identity is rejected.
        if (!(best >= Epsilon))
            return -1;
        // Swapping both halves carries the row order into the inverse, so nothing has to be
        // reordered at the end.
        if (pivot != col)
            for (int j = 0; j < 2 * n; ++j)
                std::swap(work[col][j], work[pivot][j]);
        // Copied because the loop overwrites the pivot itself with 1; f below is copied for the
        // same reason.
        const double p = work[col][col];
        for (int j = 0; j < 2 * n; ++j)
            work[col][j] /= p;
        for (int row = 0; row < n; ++row) {
            if (row == col)
                continue;
            const double f = work[row][col];
            if (f == 0.0)
                continue;
            for (int j = 0; j < 2 * n; ++j)
                work[row][j] -= f * work[col][j];
        }
    }
    GlowMatrix result(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            result.at(i, j) = work[i][n + j];
    b = result;
    return 0;
}

namespace {

// jacobiRotate on the entries data[ij] and data[kl].
inline void rotateEntries(double *data, double s, double tau, int ij, int kl)
{
    // Both old values are needed for both results. With tau = s / (1 + c) these are c * g - s * h
    // and s * g + c * h: s = 0.6, c = 0.8, g = 1, h = 0 gives 0.8 and 0.6.
    const double g = data[ij];
    const double h = data[kl];
    data[ij] = g - s * (h + g * tau);
    data[kl] = h + s * (g - h * tau);
}

} // namespace

void jacobiRotate(GlowMatrix &a, double s, double tau, int i, int j, int k, int l)
{
    rotateEntries(a.data, s, tau, i * a.cols + j, k * a.cols + l);
}

namespace {

// The Jacobi method on the n x n matrix a; Fixed, when not 0, is n and the
// row length of a, known to the compiler.
template <int Fixed>
void jacobiEigenSized(GlowMatrix &a, int n, double *eigenvalues, GlowMatrix &vectors)
{
    if (Fixed)
        n = Fixed;
    // Row lengths differ when n was cut below a.cols: a keeps its own, vectors is n x n.
    const int ac = Fixed ? Fixed : a.cols;
    const int vc = Fixed ? Fixed : n;
    double *ad = a.data;
    double *vd = vectors.data;
    auto A = [&](int row, int col) -> double & { return ad[row * ac + col]; };
    double b[GlowMatrix::MaxSize];
    double z[GlowMatrix::MaxSize];
    double *d = eigenvalues;
    for (int p = 0; p < n; ++p) {
        // Completes the identity; vectors must arrive zeroed.
        vd[p * vc + p] = 1.0;
        b[p] = d[p] = A(p, p);
        z[p] = 0.0;
    }
    for (int sweep = 0; sweep < 50; ++sweep) {
        double sm = 0.0;
        for (int p = 0; p < n - 1; ++p)
            for (int q = p + 1; q < n; ++q)
                sm += std::fabs(A(p, q));
        // Also ends at once for n below 2, before the division by n * n.
        if (sm == 0.0)
            return;
        // The first four sweeps skip small entries: n = 6 and sm = 18 give 0.1.
        const double threshold = sweep <= 3 ? 0.2 * sm / (n * n) : 0.0;
        for (int p = 0; p < n - 1; ++p) {
            for (int q = p + 1; q < n; ++q) {
                const double g = 100.0 * std::fabs(A(p, q));
                // The entry is too small to change either diagonal value in double precision, so
                // it is dropped without a rotation.
                if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p])
                    && std::fabs(d[q]) + g == std::fabs(d[q])) {
                    A(p, q) = 0.0;
                } else if (std::fabs(A(p, q)) > threshold) {
                    double h = d[q] - d[p];
                    double t;
                    if (std::fabs(h) + g == std::fabs(h)) {
                        t = A(p, q) / h;
                    } else {
                        const double theta = 0.5 * h / A(p, q);
                        // The smaller root of t * t + 2 * theta * t - 1 = 0, keeping the angle
                        // within 45 degrees. Diagonal 2, 2 with off-diagonal 1 gives theta = 0, t
                        // = 1 and eigenvalues 1 and 3.
                        t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
                        if (theta < 0.0)
                            t = -t;
                    }
                    const double c = 1.0 / std::sqrt(1.0 + t * t);
                    const double s = t * c;
                    const double tau = s / (1.0 + c);
                    h = t * A(p, q);
                    z[p] -= h;
                    z[q] += h;
                    d[p] -= h;
                    d[q] += h;
                    A(p, q) = 0.0;
                    // Three ranges keep every access in the upper triangle: for p = 1, q = 3, j =
                    // 2 the pair is (1, 2) and (2, 3).
                    for (int j = 0; j < p; ++j)
                        rotateEntries(ad, s, tau, j * ac + p, j * ac + q);
                    for (int j = p + 1; j < q; ++j)
                        rotateEntries(ad, s, tau, p * ac + j, j * ac + q);
                    for (int j = q + 1; j < n; ++j)
                        rotateEntries(ad, s, tau, p * ac + j, q * ac + j);
                    // Applies the same rotation to columns p and q, so column p stays the vector
                    // of d[p].
                    for (int j = 0; j < n; ++j)
                        rotateEntries(vd, s, tau, j * vc + p, j * vc + q);
                }
            }
        }
        // Rebuilds the diagonal from its value at the start of the sweep plus the summed shifts,
        // which limits rounding drift.
        for (int p = 0; p < n; ++p) {
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
}

} // namespace

// The eigenvalues array needs room for n values; they come out unsorted, in the order of the
// columns of vectors.
void jacobiEigen(GlowMatrix &a, int n, double *eigenvalues, GlowMatrix &vectors)
{
    n = std::min({clampSize(n), a.rows, a.cols});
    vectors = GlowMatrix(n, n);
    if (n == 6 && a.cols == 6)
        jacobiEigenSized<6>(a, n, eigenvalues, vectors);
    else
        jacobiEigenSized<0>(a, n, eigenvalues, vectors);
}
