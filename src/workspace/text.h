#pragma once

#include "data/qtext.h"
#include "data/quotedtext.h"

namespace kw::workspace {

/// The text helpers of the layers below, for the front ends: a core text as a QString, and a text
/// from outside the program quoted as a message may show it.
using data::qtext;
using data::quoted;

} // namespace kw::workspace
