#pragma once

#include "core/filtration/progress.h"

#include <functional>

namespace kw::app {

/// Runs work that asks now and then whether it is still wanted (the workspace's downloads, which must
/// not be unwound in the middle of a network wait) under a JobRunner's progress callback, which throws
/// to cancel the job: the work is told it is no longer wanted instead, and once it has stopped the job
/// ends as cancelled.
template <class Work> auto runCancellable(const filtration::ProgressCallback& progress, Work work)
{
    bool cancelled = false;
    const std::function<bool(int)> stillWanted = [&](int percent) {
        try {
            progress(percent);
            return true;
        } catch (...) {
            cancelled = true;
            return false;
        }
    };
    auto result = work(stillWanted);
    if (cancelled) {
        progress(0); // throws: the job ends as cancelled
    }
    return result;
}

} // namespace kw::app
