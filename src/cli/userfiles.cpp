#include "cli/userfiles.h"

#include "cli/arguments.h"
#include "cli/commandcontext.h"
#include "core/filtration/combinations/resulttextfile.h"
#include "core/filtration/filters/filterfile.h"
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

filtration::FilterControls filterControlsOf(const QString& path, int ballCount)
{
    const QByteArray text = CommandContext::readFile(path);
    const filtration::FilterFile::Reading reading =
        filtration::FilterFile::read(std::string_view(text.constData(), std::size_t(text.size())), ballCount);
    if (!reading.ok) {
        throw Failure(QStringLiteral("%1: %2").arg(path, QString::fromStdString(reading.message)));
    }
    filtration::FilterControls controls = filtration::defaultFilterControls();
    filtration::FilterFile::apply(reading, controls);
    return controls;
}

} // namespace kw::cli
