#pragma once

#include "core/model/expected.h"
#include "core/text/jsonvalue.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace kw::data {

/// The core's plain tree of a Qt JSON value.
JsonValue jsonValueFrom(const QJsonValue& value);

/// Parses JSON results of a lottery operator with QJsonDocument, for the core's readers. A web page,
/// such as a site's Cloudflare check page, fails with "the site answered a page, not results";
/// other text that is no JSON object or array fails with the parser's reason and where it stopped.
Expected<JsonValue> parseOfficialJson(const QByteArray& bytes);

} // namespace kw::data
