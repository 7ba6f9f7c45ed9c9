#pragma once

#include "core/model/failure.h"

#include <QString>
#include <QStringList>
#include <map>

namespace kw::cli {

/// A command line that does not fit the command: exit status 2, with the usage. Every other Failure
/// of a command is exit status 1, with one line on stderr.
class UsageError : public Failure {
public:
    explicit UsageError(const QString& message) : Failure(message) {}
};

/// What a command accepts: options that take a value, flags, and how many plain arguments.
struct ArgumentSpec {
    QStringList valueOptions; ///< e.g. "--game"; also accepted as --game=VALUE
    QStringList flags;        ///< e.g. "--all"
    int minPositionals = 0;
    int maxPositionals = 0;
};

/// The parsed arguments of one command. Every reader throws UsageError for a value that is wrong.
class Arguments {
public:
    /// Throws UsageError for an unknown option, a missing value or a wrong number of plain arguments.
    static Arguments parse(const QStringList& arguments, const ArgumentSpec& spec);

    bool has(const QString& option) const;
    /// The option's value; its last one when it is given more than once.
    QString value(const QString& option, const QString& defaultValue = QString()) const;
    /// Every value of an option that may be given more than once, in the order given.
    QStringList values(const QString& option) const;
    /// A whole number within min..max; the default when the option is absent.
    int intValue(const QString& option, int defaultValue, int min, int max) const;
    /// A date written yyyy-mm-dd; empty when the option is absent.
    QString dateValue(const QString& option) const;
    const QStringList& positionals() const { return m_positionals; }
    bool wantsHelp() const { return m_help; }

private:
    std::map<QString, QStringList> m_values;
    QStringList m_positionals;
    bool m_help = false;
};

} // namespace kw::cli
