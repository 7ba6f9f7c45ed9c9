#pragma once

#include "core/filtration/progress.h"
#include "core/model/expected.h"

#include <functional>
#include <utility>

namespace kw::workspace {

/// A use case checked and set up, ready to run: what it needs from the database has been read, so
/// it runs on any thread (the window's worker, or the command line's own). What can still fail, a
/// file that cannot be read or written, comes back in the Expected; the files it replaces are then
/// as they were.
template <class T> class Task {
public:
    using Work = std::function<T(const filtration::ProgressCallback&)>;

    explicit Task(Work work) : m_work(std::move(work)) {}

    Expected<T> run(const filtration::ProgressCallback& progress = {}) const
    {
        return attempt([&] { return m_work(progress); });
    }

private:
    Work m_work;
};

} // namespace kw::workspace
