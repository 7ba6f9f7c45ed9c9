#pragma once

class QWidget;

namespace kw::data {
class LotteryDatabase;
}

namespace kw::app {

/// Each window that works on the draws does so through a database connection of its own, opened when it
/// is first needed. Opens it when it is not open yet; a failure is shown to the user and gives false.
bool openOwnConnection(data::LotteryDatabase& database, QWidget* parent);

} // namespace kw::app
