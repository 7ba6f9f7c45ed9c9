#pragma once

#include <QVariant>
#include <optional>

namespace kw::data {

/// A whole number as SQLite stored it; nothing for NULL, text and fractions, which no reader of the
/// program's tables may take for a number.
inline std::optional<qint64> storedInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
    default:
        return std::nullopt;
    }
}

} // namespace kw::data
