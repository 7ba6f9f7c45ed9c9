#pragma once

// The byte-lane helpers of the rows checked for 32 records at once with AVX2 (recordrowsavx2.cpp,
// lanerowsavx2.cpp): one byte of a vector per record. Only for code built for AVX2.

#include "core/cpu/cpufeatures.h"
#include "core/model/combination.h"

#if KW_X86_VECTORS

#include <cstddef>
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

/// Numbers below 64 (or, Wide, below 96) with the bits that pick a row of 16 moved to the top of each
/// byte, where the byte blend reads them; made once for all the tables a number looks up.
template <bool Wide = false> struct NumberIndex {
    Bytes x;
    Bytes bit4;
    Bytes bit5;
    Bytes bit6; ///< Wide only
};
using Index64 = NumberIndex<false>;

template <bool Wide = false> KW_AVX2_INLINE NumberIndex<Wide> numberIndex(Bytes x)
{
    // 16-bit shifts: the bits that cross into the next byte never reach its top bit.
    if constexpr (Wide) {
        return {x, _mm256_slli_epi16(x, 3), _mm256_slli_epi16(x, 2), _mm256_slli_epi16(x, 1)};
    } else {
        return {x, _mm256_slli_epi16(x, 3), _mm256_slli_epi16(x, 2), x};
    }
}

KW_AVX2_INLINE Index64 index64(Bytes x)
{
    return numberIndex<false>(x);
}

/// table[x] in each byte, for x below 64.
template <bool Wide> KW_AVX2_INLINE Bytes look64(const std::uint8_t* table, const NumberIndex<Wide>& index)
{
    const Bytes low = _mm256_blendv_epi8(look16(table, index.x), look16(table + 16, index.x), index.bit4);
    const Bytes high =
        _mm256_blendv_epi8(look16(table + 32, index.x), look16(table + 48, index.x), index.bit4);
    return _mm256_blendv_epi8(low, high, index.bit5);
}

/// table[x] in each byte, for x below 32 (the rows of 16 picked by bit 4, the bits above ignored).
template <bool Wide> KW_AVX2_INLINE Bytes look32(const std::uint8_t* table, const NumberIndex<Wide>& index)
{
    return _mm256_blendv_epi8(look16(table, index.x), look16(table + 16, index.x), index.bit4);
}

KW_AVX2_INLINE Bytes look32(const std::uint8_t* table, Bytes x)
{
    return look32(table, index64(x));
}

/// table[x] in each byte, for x below 64 or, Wide, below 96 (numbers of at most 90): the look-up of a
/// table by number. The numbers from 64 on take a table of 32 of their own.
template <bool Wide>
KW_AVX2_INLINE Bytes lookNumber(const std::uint8_t* table, const NumberIndex<Wide>& index)
{
    if constexpr (Wide) {
        return _mm256_blendv_epi8(look64(table, index), look32(table + 64, index), index.bit6);
    } else {
        return look64(table, index);
    }
}

/// Adds one for each byte where the comparison mask is set (0xFF).
KW_AVX2_INLINE Bytes countIf(Bytes count, Bytes mask)
{
    return _mm256_sub_epi8(count, mask);
}

/// Word w (0..3) of each 128-bit half of four vectors, gathered into one: the words of the four
/// vectors' w-th place, in the order of the vectors.
template <int W> KW_AVX2_INLINE Bytes wordsAt(const Bytes (&from)[4])
{
    const Bytes ab =
        W < 2 ? _mm256_unpacklo_epi32(from[0], from[1]) : _mm256_unpackhi_epi32(from[0], from[1]);
    const Bytes cd =
        W < 2 ? _mm256_unpacklo_epi32(from[2], from[3]) : _mm256_unpackhi_epi32(from[2], from[3]);
    return W % 2 == 0 ? _mm256_unpacklo_epi64(ab, cd) : _mm256_unpackhi_epi64(ab, cd);
}

/// The Count main numbers of the 32 records of Stride bytes at records + Stride x at[0..31], number k
/// in numbers[k]. Byte 4q + i of half h holds the record at[8q + 4h + i]; inOrder() puts costs found
/// in that order back in at's order. Two gathers of four bytes a record: numbers 0..3 and the last
/// four, Count - 4..Count - 1.
template <int Count, std::size_t Stride>
KW_AVX2_INLINE void loadNumbers(const std::uint8_t* records, const std::uint16_t* at, Bytes (&numbers)[Count])
{
    static_assert(Count >= 5 && Count <= 8 && Stride >= static_cast<std::size_t>(Count));
    const auto* first = reinterpret_cast<const int*>(records);
    const auto* last = reinterpret_cast<const int*>(records + (Count - 4));
    // In each half, the bytes of four records' words gathered number by number.
    const Bytes byNumber = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12,
                                            1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    Bytes low[4];
    Bytes high[4];
    for (int q = 0; q < 4; ++q) {
        const Bytes places =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8 * q)));
        Bytes offsets;
        if constexpr (Stride == 6) {
            offsets = _mm256_add_epi32(_mm256_slli_epi32(places, 2), _mm256_slli_epi32(places, 1));
        } else if constexpr (Stride == 8) {
            offsets = _mm256_slli_epi32(places, 3);
        } else {
            offsets = _mm256_mullo_epi32(places, _mm256_set1_epi32(static_cast<int>(Stride)));
        }
        low[q] = _mm256_shuffle_epi8(_mm256_i32gather_epi32(first, offsets, 1), byNumber);
        high[q] = _mm256_shuffle_epi8(_mm256_i32gather_epi32(last, offsets, 1), byNumber);
    }
    // The 4 x 4 words of each half turned over: word q of number k from the q-th gather.
    numbers[0] = wordsAt<0>(low);
    numbers[1] = wordsAt<1>(low);
    numbers[2] = wordsAt<2>(low);
    numbers[3] = wordsAt<3>(low);
    // The last gather holds numbers Count - 4.. in its words 0..3; those after number 3 are taken.
    if constexpr (Count >= 7) {
        numbers[Count - 3] = wordsAt<1>(high);
    }
    if constexpr (Count >= 6) {
        numbers[Count - 2] = wordsAt<2>(high);
    }
    numbers[Count - 1] = wordsAt<3>(high);
}

/// The six numbers of the 32 records records[at[0..31]] of a six-number game.
KW_AVX2_INLINE void loadNumbers(const Combination* records, const std::uint16_t* at, Bytes (&numbers)[6])
{
    loadNumbers<6, 6>(reinterpret_cast<const std::uint8_t*>(records), at, numbers);
}

KW_AVX2_INLINE Bytes inOrder(Bytes costs)
{
    return _mm256_permutevar8x32_epi32(costs, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

} // namespace kw::filtration::avx2

#endif
