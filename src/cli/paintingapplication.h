#pragma once

#include <QCoreApplication>
#include <memory>

namespace kw::cli {

/// Whether a command line asks for pages to be drawn: `--pdf` of `view`, or `print-result`.
bool drawsPages(int argc, char** argv);

/// The application object of a run. A run that draws pages gets a GUI application on the offscreen
/// platform, since the reports and the charts are drawn with the desktop program's painting code;
/// it needs no display. Every other run stays a console application.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv);

} // namespace kw::cli
