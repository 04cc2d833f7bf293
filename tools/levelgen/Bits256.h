/*
 * Holds a set of up to 256 board cells in four 64-bit words, so that one operation works on a
 * whole board. Shifting lines each cell up with the one a fixed step away, and the operators then
 * combine such sets without a loop over cells.
 */
#pragma once
#include <bit>
#include <cstdint>

namespace LevelGen {

// One bit per board cell (16 × 16 at most), cell = row * 16 + column.
struct Bits256 {
    // Each word holds four rows: cell 70, row 4 column 6, is bit 6 of w[1].
    std::uint64_t w[4] = {0, 0, 0, 0};

    bool Any() const { return (w[0] | w[1] | w[2] | w[3]) != 0; }
    int Count() const {
        return std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]) + std::popcount(w[3]);
    }
    // The index must be 0 to 255; none of the three accessors checks it.
    bool Test(int i) const { return (w[i >> 6] >> (i & 63)) & 1; }
    void Set(int i) { w[i >> 6] |= std::uint64_t{1} << (i & 63); }
    void Clear(int i) { w[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }

    // Index of the n-th set bit (n below Count()).
    int NthSet(int n) const {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t x = w[k];
            const int c = std::popcount(x);
            if (n >= c) {
                n -= c;
                continue;
            }
            // Each pass removes the lowest set bit. With 3 bits in w[0], n = 5 becomes 2 in w[1],
            // where two bits are dropped and the third is the answer.
            for (; n > 0; --n)
                x &= x - 1;
            return k * 64 + std::countr_zero(x);
        }
        return -1;
    }

    // result bit s = bit s + k of this (k in (-256, 256)); bits from outside read as 0.
    Bits256 Shifted(int k) const {
        // Zero words on both sides stand for the cells outside, so no index needs a check. For k =
        // -16, p is 240, q 3 and r 48, which moves every bit up by 16.
        const std::uint64_t t[12] = {0, 0, 0, 0, w[0], w[1], w[2], w[3], 0, 0, 0, 0};
        const int p = 256 + k, q = p >> 6, r = p & 63;
        Bits256 out;
        // Whole-word steps are apart because the other branch would shift by 64, which is
        // undefined.
        if (r == 0) {
            for (int i = 0; i < 4; ++i)
                out.w[i] = t[q + i];
        } else {
            for (int i = 0; i < 4; ++i)
                out.w[i] = (t[q + i] >> r) | (t[q + i + 1] << (64 - r));
        }
        return out;
    }

    // Shifted(K) for a step known when compiling (0 < |K| < 64): a few word shifts.
    template <int K> Bits256 ShiftedBy() const {
        // Rows are not kept apart: ShiftedBy<1> brings column 0 of the next row into column 15, so
        // a caller must mask out what wraps.
        static_assert(K != 0 && K > -64 && K < 64);
        Bits256 out;
        if constexpr (K > 0) {
            for (int i = 0; i < 3; ++i)
                out.w[i] = (w[i] >> K) | (w[i + 1] << (64 - K));
            out.w[3] = w[3] >> K;
        } else {
            constexpr int J = -K;
            out.w[0] = w[0] << J;
            for (int i = 1; i < 4; ++i)
                out.w[i] = (w[i] << J) | (w[i - 1] >> (64 - J));
        }
        return out;
    }

    Bits256& operator&=(const Bits256& o) {
        for (int i = 0; i < 4; ++i)
            w[i] &= o.w[i];
        return *this;
    }
    Bits256& operator|=(const Bits256& o) {
        for (int i = 0; i < 4; ++i)
            w[i] |= o.w[i];
        return *this;
    }
    friend Bits256 operator&(Bits256 a, const Bits256& b) { return a &= b; }
    friend Bits256 operator|(Bits256 a, const Bits256& b) { return a |= b; }
    // Also sets the cells beyond a smaller board; combine the result with a mask of the board.
    friend Bits256 operator~(Bits256 a) {
        for (auto& x : a.w)
            x = ~x;
        return a;
    }
};

} // namespace LevelGen
