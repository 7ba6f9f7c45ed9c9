#pragma once

namespace kw::app {

/// The parts of the program that are not built yet: their menu entries are present and disabled.
struct Features {
    static constexpr bool kLotterySet = true;
    static constexpr bool kWinningNumberEditor = true;
    static constexpr bool kSaving = true;
    static constexpr bool kPrinting = true;
    static constexpr bool kDownload = true;
};

} // namespace kw::app
