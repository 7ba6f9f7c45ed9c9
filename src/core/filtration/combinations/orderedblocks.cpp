#include "core/filtration/combinations/orderedblocks.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace kw::filtration {

unsigned passThreads()
{
#if defined(__linux__)
    // The cores this process may run on (taskset, containers), not all the machine has.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return std::max(1, CPU_COUNT(&allowed));
    }
#endif
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace kw::filtration
