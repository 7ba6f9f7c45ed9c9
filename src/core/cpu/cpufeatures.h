#pragma once

// The processor features of the vector paths (the filter's rows, the record check, the ticket check)
// and the one place that decides whether a vector path runs or its portable twin.
//
// KW_X86_VECTORS is 1 where the compiler builds functions for x86-64 vector instructions beside the
// portable code (GCC and Clang on x86-64); the vector paths exist only there. A function of a vector
// path is marked with the instructions it is built for and is called only where cpu::has() says the
// processor runs them.
#if defined(__x86_64__) && defined(__GNUC__)
#define KW_X86_VECTORS 1
/// A function built for AVX2 and for what every processor with AVX2 also has: the population count
/// and the bit-manipulation instructions (BMI1, BMI2). Feature::Avx2.
#define KW_AVX2_CODE __attribute__((target("avx2,popcnt,bmi,bmi2")))
/// A helper of such functions, inlined into them.
#define KW_AVX2_INLINE KW_AVX2_CODE __attribute__((always_inline)) inline
/// A function built for the population count instruction. Feature::Popcnt.
#define KW_POPCNT_CODE __attribute__((target("popcnt")))
#else
#define KW_X86_VECTORS 0
#endif

namespace kw::cpu {

enum class Feature {
    Popcnt, ///< the population count instruction
    Avx2,   ///< AVX2 with the population count, BMI1 and BMI2
};

/// Whether the vector path built for `feature` may run: the processor has it and no PortableOnly
/// is in force. Always false where KW_X86_VECTORS is 0.
bool has(Feature feature);

/// The vector path where has(feature), otherwise its portable twin.
template <typename Path> Path choose(Feature feature, Path vector, Path portable)
{
    return has(feature) ? vector : portable;
}

/// While one lives, has() is false for every feature: every path that dispatches through choose()
/// takes its portable twin, so that a test runs both on a processor with the vector instructions.
/// Made and ended while no other thread dispatches; the threads started meanwhile see it.
class PortableOnly {
public:
    PortableOnly();
    ~PortableOnly();
    PortableOnly(const PortableOnly&) = delete;
    PortableOnly& operator=(const PortableOnly&) = delete;
};

} // namespace kw::cpu
