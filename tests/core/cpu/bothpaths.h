#pragma once

#include "core/cpu/cpufeatures.h"

#include <gtest/gtest.h>

namespace kw::cpu::test {

/// Runs `check` on the paths the processor runs (the vector ones where it has the instructions),
/// then again on the portable paths only, so that both are held to the same expectations on every
/// machine.
template <typename Check> void onBothPaths(Check check)
{
    {
        SCOPED_TRACE("the processor's paths");
        check();
    }
    {
        SCOPED_TRACE("the portable paths");
        const PortableOnly portable;
        check();
    }
}

} // namespace kw::cpu::test
