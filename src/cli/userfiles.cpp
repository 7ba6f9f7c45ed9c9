#include "cli/userfiles.h"

#include "cli/arguments.h"
#include "cli/commandcontext.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "core/filtration/filters/filterfile.h"
#include "core/filtration/selection/selectionfile.h"
#include "workspace/operations/resultfiles.h"

#include <QFile>

namespace kw::cli {

ScratchRecords::ScratchRecords(const QString& beside, const std::string& use)
    : m_file(beside.toStdString(), use.empty() ? std::string("records") : use + ".records")
{
}

std::string recordsOfResult(const QString& path, int ballCount, const ScratchRecords& scratch)
{
    filtration::recoverInterruptedSave(path.toStdString());
    if (!QFile::exists(path)) {
        throw Failure(QStringLiteral("%1 does not exist").arg(path));
    }
    if (!workspace::isTextResult(path)) {
        return path.toStdString();
    }
    const filtration::ResultTextFile::Import import =
        filtration::ResultTextFile::read(path.toStdString(), ballCount, scratch.path());
    if (!import.ok) {
        throw Failure(QStringLiteral("%1: %2").arg(path, QString::fromStdString(import.message)));
    }
    return scratch.path();
}

QString userFileProblem(const QString& path, const std::string& message, const QByteArray& text,
                        int ballCount)
{
    QString problem = QStringLiteral("%1: %2").arg(path, QString::fromStdString(message));
    if (message != filtration::kWrongGameFileMessage) {
        return problem;
    }
    // The second line names the ball count of the game the file was saved for.
    const QList<QByteArray> lines = text.split('\n');
    bool number = false;
    const int savedFor = lines.size() > 1 ? lines[1].trimmed().toInt(&number) : 0;
    if (number && savedFor > 0) {
        problem +=
            QStringLiteral(" It was saved for a game of %1 numbers, and this game has %2: give a file saved "
                           "for a game of %2 numbers.")
                .arg(savedFor)
                .arg(ballCount);
    } else {
        problem +=
            QStringLiteral(" Its second line names no game's ball count: it is no file of this program.");
    }
    return problem;
}

filtration::FilterControls filterControlsOf(const QString& path, int ballCount)
{
    const QByteArray text = CommandContext::readFile(path);
    const filtration::FilterFile::Reading reading =
        filtration::FilterFile::read(std::string_view(text.constData(), std::size_t(text.size())), ballCount);
    if (!reading.ok) {
        throw Failure(userFileProblem(path, reading.message, text, ballCount));
    }
    filtration::FilterControls controls = filtration::defaultFilterControls();
    filtration::FilterFile::apply(reading, controls);
    return controls;
}

} // namespace kw::cli
