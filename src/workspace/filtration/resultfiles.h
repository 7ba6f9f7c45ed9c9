#pragma once

#include "core/filtration/combinations/record.h"
#include "core/model/expected.h"
#include "core/model/game.h"
#include "workspace/filtration/resultfile.h"
#include "workspace/filtration/task.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace kw::workspace {

class Workspace;

/// Open Filter Result: the combinations of a result file of either kind, for the game (its records
/// of k main numbers and the numbers of its second drum), in place of the result on show, which they
/// replace only when every line or record was good; the task returns how many. It fails, naming the
/// first bad record, or with the message for a text file of another game, when the file is no result
/// of the game.
Expected<Task<std::uint64_t>> prepareOpenResult(Workspace& workspace, const Game& game, const QString& file);

/// Save: every combination of the result on show, records of the game's shape, as a line of a result
/// text file, which is replaced only when it is whole; the task returns how many.
Expected<Task<std::uint64_t>> prepareSaveResult(Workspace& workspace, const Game& game,
                                                const QString& textFile);

/// One page of a result.
struct ResultPage {
    std::uint64_t firstIndex = 0;            ///< the 0-based position of its first record in the result
    std::vector<filtration::Record> records; ///< fewer than the page size on the last page, none past it
    std::uint64_t count = 0;                 ///< the records of the whole result
};

/// A page (from 1) of `pageSize` records of a result: of the result on show as it stands (none when
/// there is none), or of a named file of the game's results, which is read whole so that a damaged
/// record anywhere fails it.
Expected<ResultPage> readResultPage(Workspace& workspace, const ResultFile& file, const Game& game,
                                    std::uint64_t page, std::size_t pageSize);

} // namespace kw::workspace
