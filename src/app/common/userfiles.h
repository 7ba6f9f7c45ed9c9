#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace kw::app {

/// The small files the user chooses to keep (selections, filters): read whole, written through a
/// save file, so that a failed write leaves the file that was there. A failure is shown to the
/// user with the platform's reason and leaves everything else to the caller.
class UserFiles {
public:
    /// The bytes of the file; nothing (after the message) when it cannot be read.
    static std::optional<QByteArray> read(QWidget* parent, const QString& name);
    /// False (after the message) when the file could not be written completely.
    static bool write(QWidget* parent, const QString& name, std::string_view bytes);
};

} // namespace kw::app
