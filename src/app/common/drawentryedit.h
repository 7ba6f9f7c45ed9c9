#pragma once

class QLineEdit;

namespace kw::app {

/// Makes the edit take six numbers as the winning-number editor does: digits and commas only, and no
/// more than the 17 characters of "01,06,12,20,31,46".
void keepToDrawEntry(QLineEdit& edit);

} // namespace kw::app
