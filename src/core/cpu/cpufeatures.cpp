#include "core/cpu/cpufeatures.h"

#include <atomic>

namespace kw::cpu {

namespace {

std::atomic<int> portableOnlyCount{0};

bool processorHas(Feature feature)
{
#if KW_X86_VECTORS
    // Asked once each; the first question may come during static initialisation, before the
    // processor's features are read, hence __builtin_cpu_init.
    static const bool popcnt = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
               __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    }();
    return feature == Feature::Avx2 ? avx2 : popcnt;
#else
    (void)feature;
    return false;
#endif
}

} // namespace

bool has(Feature feature)
{
    return portableOnlyCount.load(std::memory_order_relaxed) == 0 && processorHas(feature);
}

PortableOnly::PortableOnly()
{
    portableOnlyCount.fetch_add(1, std::memory_order_relaxed);
}

PortableOnly::~PortableOnly()
{
    portableOnlyCount.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace kw::cpu
