#pragma once

#include <QCoreApplication>
#include <memory>

namespace kw::cli {

/// The application object of a run. A run that draws pages (drawsPages) gets a GUI application on the
/// offscreen platform, since the reports and the charts are drawn with the desktop program's painting code;
/// it needs no display. Every other run stays a console application.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv);

} // namespace kw::cli
