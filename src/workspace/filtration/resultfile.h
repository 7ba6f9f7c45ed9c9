#pragma once

#include <QString>

namespace kw::workspace {

/// A result file named by the user: a name ending in ".txt" is a result text file (one combination a
/// line), any other a combination file of 6-byte records.
bool isTextResult(const QString& path);

/// Where a use case reads or writes combinations: the result on show, which is the workspace's own
/// combination file, or a result file the user names, of either kind (see isTextResult).
class ResultFile {
public:
    static ResultFile shown() { return ResultFile(QString(), true); }
    static ResultFile named(const QString& path) { return ResultFile(path, false); }

    bool isShown() const { return m_shown; }
    /// The file the user named; empty for the result on show.
    const QString& name() const { return m_name; }

private:
    ResultFile(QString name, bool shown) : m_name(std::move(name)), m_shown(shown) {}

    QString m_name;
    bool m_shown;
};

} // namespace kw::workspace
