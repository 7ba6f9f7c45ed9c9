#pragma once

#include <QString>
#include <stdexcept>

namespace kw::data {

/// A failure of the database or of a data file, with a message fit to show the user.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kw::data
