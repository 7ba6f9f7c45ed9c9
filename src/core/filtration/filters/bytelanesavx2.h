#pragma once

// The byte-lane helpers of the rows checked for 32 records at once with AVX2 (recordrowsavx2.cpp,
// lanerowsavx2.cpp): one byte of a vector per record. Only for code built for AVX2.

#include "core/cpu/cpufeatures.h"
#include "core/model/combination.h"

#if KW_X86_VECTORS

#include <cstdint>
#include <immintrin.h>

namespace kw::filtration::avx2 {

using Bytes = __m256i;

/// A table of 16 bytes in both halves of a vector, for the byte shuffle.
KW_AVX2_INLINE Bytes rows16(const std::uint8_t* table)
{
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table)));
}

/// table[x] in each byte, for x below 16.
KW_AVX2_INLINE Bytes look16(const std::uint8_t* table, Bytes x)
{
    return _mm256_shuffle_epi8(rows16(table), x);
}

/// Numbers below 64 with the two bits that pick a row of 16 moved to the top of each byte, where
/// the byte blend reads them; made once for all the tables a number looks up.
struct Index64 {
    Bytes x;
    Bytes bit4;
    Bytes bit5;
};

KW_AVX2_INLINE Index64 index64(Bytes x)
{
    // 16-bit shifts: the bits that cross into the next byte never reach its top bit.
    return {x, _mm256_slli_epi16(x, 3), _mm256_slli_epi16(x, 2)};
}

/// table[x] in each byte, for x below 64.
KW_AVX2_INLINE Bytes look64(const std::uint8_t* table, const Index64& index)
{
    const Bytes low = _mm256_blendv_epi8(look16(table, index.x), look16(table + 16, index.x), index.bit4);
    const Bytes high =
        _mm256_blendv_epi8(look16(table + 32, index.x), look16(table + 48, index.x), index.bit4);
    return _mm256_blendv_epi8(low, high, index.bit5);
}

/// table[x] in each byte, for x below 32.
KW_AVX2_INLINE Bytes look32(const std::uint8_t* table, Bytes x)
{
    return _mm256_blendv_epi8(look16(table, x), look16(table + 16, x), _mm256_slli_epi16(x, 3));
}

/// Adds one for each byte where the comparison mask is set (0xFF).
KW_AVX2_INLINE Bytes countIf(Bytes count, Bytes mask)
{
    return _mm256_sub_epi8(count, mask);
}

/// The six numbers of the 32 records records[at[0..31]], number k in numbers[k]. Byte 4q + i of half
/// h holds the record at[8q + 4h + i]; inOrder() puts costs found in that order back in at's order.
KW_AVX2_INLINE void loadNumbers(const Combination* records, const std::uint16_t* at, Bytes (&numbers)[6])
{
    const auto* first = reinterpret_cast<const int*>(records);
    const auto* third = reinterpret_cast<const int*>(reinterpret_cast<const std::uint8_t*>(records) + 2);
    // In each half, the bytes of four records' words (numbers 0..3, or 2..5) gathered number by number.
    const Bytes byNumber = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12,
                                            1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    Bytes low[4];
    Bytes high[4];
    for (int q = 0; q < 4; ++q) {
        const Bytes places =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8 * q)));
        const Bytes offsets = _mm256_add_epi32(_mm256_slli_epi32(places, 2), _mm256_slli_epi32(places, 1));
        low[q] = _mm256_shuffle_epi8(_mm256_i32gather_epi32(first, offsets, 1), byNumber);
        high[q] = _mm256_shuffle_epi8(_mm256_i32gather_epi32(third, offsets, 1), byNumber);
    }
    // The 4 x 4 words of each half turned over: word q of number k from the q-th gather.
    const Bytes a = _mm256_unpacklo_epi32(low[0], low[1]);
    const Bytes b = _mm256_unpackhi_epi32(low[0], low[1]);
    const Bytes c = _mm256_unpacklo_epi32(low[2], low[3]);
    const Bytes d = _mm256_unpackhi_epi32(low[2], low[3]);
    const Bytes e = _mm256_unpackhi_epi32(high[0], high[1]);
    const Bytes f = _mm256_unpackhi_epi32(high[2], high[3]);
    numbers[0] = _mm256_unpacklo_epi64(a, c);
    numbers[1] = _mm256_unpackhi_epi64(a, c);
    numbers[2] = _mm256_unpacklo_epi64(b, d);
    numbers[3] = _mm256_unpackhi_epi64(b, d);
    numbers[4] = _mm256_unpacklo_epi64(e, f);
    numbers[5] = _mm256_unpackhi_epi64(e, f);
}

KW_AVX2_INLINE Bytes inOrder(Bytes costs)
{
    return _mm256_permutevar8x32_epi32(costs, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

} // namespace kw::filtration::avx2

#endif
