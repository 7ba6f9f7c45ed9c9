#pragma once

namespace kw::maintenance {

/// How many draws an import added and how many it left out because their date (and round) was
/// already stored.
struct ImportCount {
    int imported = 0;
    int skipped = 0;
};

} // namespace kw::maintenance
