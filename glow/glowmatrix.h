#pragma once

// A small dense matrix of doubles stored row after row (at most 6 x 6, the
// size of the ellipse fit).
struct GlowMatrix
{
    static constexpr int MaxSize = 6;

    int rows = 0;
    int cols = 0;
    int count = 0; // rows * cols
    double data[MaxSize * MaxSize] = {};

    GlowMatrix() = default;
    // A zero matrix; sizes are cut to 0 .. MaxSize.
    GlowMatrix(int rows, int cols);

    double &at(int row, int col) { return data[row * cols + col]; }
    double at(int row, int col) const { return data[row * cols + col]; }
    void clear();
};

// C = A B; C = A B^T; C = A^T B. The result is cleared and sized first.
void matMul(const GlowMatrix &a, const GlowMatrix &b, GlowMatrix &c);
void matMulABt(const GlowMatrix &a, const GlowMatrix &b, GlowMatrix &c);
void matMulAtB(const GlowMatrix &a, const GlowMatrix &b, GlowMatrix &c);

// The lower-triangular L with A = L L^T, row by row; a diagonal entry whose
// sum under the square root is not positive stays 0.
void choleskyDecompose(const GlowMatrix &a, GlowMatrix &l);

// B = A^-1 of the n x n matrix A by Gauss-Jordan elimination with partial
// pivoting; returns 0, or -1 (B untouched) when a pivot is below 2^-52.
int invertMatrix(const GlowMatrix &a, GlowMatrix &b, int n);

// Eigenvalues and eigenvectors (as columns of vectors) of the symmetric n x n
// matrix A by the cyclic Jacobi method (at most 50 sweeps). A is used as
// working storage: its upper triangle is destroyed.
void jacobiEigen(GlowMatrix &a, int n, double *eigenvalues, GlowMatrix &vectors);

// One plane rotation of the Jacobi method on the entries (i, j) and (k, l).
void jacobiRotate(GlowMatrix &a, double s, double tau, int i, int j, int k, int l);
