#pragma once

#include "app/output/reportpainter.h"
#include "core/views/charts/chartspec.h"

#include <QImage>

class QPainter;
class QRectF;
class QSize;
class QSizeF;
class QWidget;

namespace kw::app {

/// Draws the page of a chart spec, as the program's chart shows it at `size` pixels, into `target`
/// of the painter. The chart is made for the drawing alone, so no panel and no window is needed.
void paintChart(QPainter& painter, const views::ChartSpec& spec, int page, const QRectF& target,
                const QSizeF& size);

/// paintChart for a chart page of a report: the chart laid out at the size of the page's box.
ChartDrawer chartDrawer(views::ChartSpec spec, int page);

/// The chart's picture at `size` pixels on white: what Save writes for a chart.
QImage chartPicture(const views::ChartSpec& spec, int page, const QSize& size);

/// Writes a chart picture through a save file: PNG when the name ends in ".png", a Windows bitmap
/// otherwise. False, after the message, when the file could not be written.
bool saveChartPicture(QWidget* parent, const QString& name, const QImage& picture);

} // namespace kw::app
