#pragma once

#include "core/text/jsonvalue.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace kw::data {

/// JSON results of a lottery operator, parsed for the core's readers.
struct OfficialJson {
    JsonValue value;
    QString error; ///< why the bytes are no JSON results (a web page, broken JSON); empty when parsed

    bool ok() const { return error.isEmpty(); }
};

/// The core's plain tree of a Qt JSON value.
JsonValue jsonValueFrom(const QJsonValue& value);

/// Parses the bytes with QJsonDocument. A web page, such as a site's Cloudflare check page, gives
/// the error "the site answered a page, not results"; other text that is no JSON object or array
/// gives the parser's reason and where it stopped.
OfficialJson parseOfficialJson(const QByteArray& bytes);

} // namespace kw::data
