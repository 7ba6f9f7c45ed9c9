#include "app/views/pairheatmap.h"

#include "core/statistics/figuretext.h"
#include "core/views/pairs/heatscale.h"
#include "core/views/pairs/pairchance.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace kw::app {

namespace {

constexpr int kMargin = 6;
constexpr int kLabelRoom = 22;  ///< the numbers along the top and the left
constexpr int kLegendRoom = 56; ///< the colour scale at the right and its figures
constexpr int kLegendWidth = 14;
constexpr int kPDigits = 3;
const QColor kDiagonal(200, 200, 200);

QColor colourOf(const views::Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

PairHeatMap::PairHeatMap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pairHeatMap"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PairHeatMap::setPairs(const std::vector<views::PairRow>& rows, Pick pick)
{
    m_rows = rows;
    m_ballCount = pick.ballCount;
    m_scale = views::heatScale(rows);
    m_pValues = views::pairPValues(rows, pick);
    update();
}

void PairHeatMap::setShading(Shading shading)
{
    m_shading = shading;
    update();
}

const views::PairRow* PairHeatMap::rowOf(int a, int b) const
{
    if (a == b || a < 1 || b < 1 || a > m_ballCount || b > m_ballCount) {
        return nullptr;
    }
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    // The rows stand in the order 01-02, 01-03 ... 01-N, 02-03 ...: the pairs before `low` come first.
    const std::size_t place = std::size_t((low - 1) * m_ballCount - (low - 1) * low / 2 + (high - low - 1));
    if (place >= m_rows.size() || m_rows[place].numbers[0] != low || m_rows[place].numbers[1] != high) {
        return nullptr;
    }
    return &m_rows[place];
}

double PairHeatMap::pOf(const views::PairRow& row) const
{
    return m_pValues[std::size_t(&row - m_rows.data())];
}

QColor PairHeatMap::colourOf(int a, int b) const
{
    const views::PairRow* row = rowOf(a, b);
    if (!row) {
        return kDiagonal;
    }
    return app::colourOf(m_shading == Shading::Chance ? views::chanceHeatColour(row->difference(), pOf(*row))
                                                      : views::heatColour(row->difference(), m_scale));
}

QString PairHeatMap::toolTipOf(int a, int b) const
{
    const views::PairRow* row = rowOf(a, b);
    if (!row) {
        return {};
    }
    const QString tip = m_shading == Shading::Chance
                            ? tr("%1: drawn %2 times, %3 expected, difference %4, p = %5")
                            : tr("%1: drawn %2 times, %3 expected, difference %4");
    const QString filled = tip.arg(QString::fromStdString(views::pairText(*row)))
                               .arg(row->amount)
                               .arg(QString::fromStdString(views::fourDecimals(row->expected)),
                                    QString::fromStdString(views::fourDecimals(row->difference())));
    if (m_shading != Shading::Chance)
        return filled;
    return filled.arg(QString::fromStdString(statistics::significantText(pOf(*row), kPDigits)));
}

std::array<QString, 3> PairHeatMap::legendTexts() const
{
    if (m_shading == Shading::Chance) {
        // The colours deepen with a smaller p either way, red for more often, blue for less.
        const QString full = QString::fromStdString(statistics::significantText(views::kFullShadeP));
        return {full, QStringLiteral("1"), full};
    }
    const QString scale = QString::number(m_scale, 'f', 1);
    return {QStringLiteral("+") + scale, QStringLiteral("0"), QStringLiteral("-") + scale};
}

QSize PairHeatMap::cellSize() const
{
    if (m_ballCount <= 0) {
        return {};
    }
    // The squares fill the room the map has, wider or taller than square where the room is.
    const int across = width() - kLabelRoom - kLegendRoom - 2 * kMargin;
    const int down = height() - kLabelRoom - 2 * kMargin;
    return QSize(std::max(1, across / m_ballCount), std::max(1, down / m_ballCount));
}

QRect PairHeatMap::gridRect() const
{
    const QSize cell = cellSize();
    return QRect(kMargin + kLabelRoom, kMargin + kLabelRoom, cell.width() * m_ballCount,
                 cell.height() * m_ballCount);
}

std::optional<std::pair<int, int>> PairHeatMap::pairAt(const QPoint& point) const
{
    const QRect grid = gridRect();
    if (m_ballCount <= 0 || !grid.contains(point)) {
        return std::nullopt;
    }
    const QSize cell = cellSize();
    return std::pair((point.y() - grid.top()) / cell.height() + 1,
                     (point.x() - grid.left()) / cell.width() + 1);
}

QSize PairHeatMap::sizeHint() const
{
    return QSize(420, 360);
}

QSize PairHeatMap::minimumSizeHint() const
{
    return QSize(160, 120);
}

void PairHeatMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_ballCount <= 0) {
        return;
    }
    const QRect grid = gridRect();
    const QSize cell = cellSize();
    for (int a = 1; a <= m_ballCount; ++a) {
        for (int b = 1; b <= m_ballCount; ++b) {
            painter.fillRect(grid.left() + (b - 1) * cell.width(), grid.top() + (a - 1) * cell.height(),
                             cell.width(), cell.height(), colourOf(a, b));
        }
    }
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(grid.adjusted(0, 0, -1, -1));

    // The first number and every fifth (or tenth, on small squares) along the top and down the left.
    painter.setPen(Qt::black);
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    const int step = std::min(cell.width(), cell.height()) * 5 >= 22 ? 5 : 10;
    for (int n = 1; n <= m_ballCount; ++n) {
        if (n != 1 && n % step != 0) {
            continue;
        }
        const QString label = QString::number(n);
        const int across = (n - 1) * cell.width() + cell.width() / 2;
        const int down = (n - 1) * cell.height() + cell.height() / 2;
        painter.drawText(QRect(grid.left() + across - 12, kMargin, 24, kLabelRoom - 4), Qt::AlignCenter,
                         label);
        painter.drawText(QRect(kMargin, grid.top() + down - 8, kLabelRoom - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }

    // The legend: the scale from fewer (blue, bottom) through as expected (white) to more (red, top).
    const QRect legend(grid.right() + kMargin * 2, grid.top(), kLegendWidth, grid.height());
    QLinearGradient gradient(legend.topLeft(), legend.bottomLeft());
    gradient.setColorAt(0, app::colourOf(views::heatColour(m_scale, m_scale)));
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1, app::colourOf(views::heatColour(-m_scale, m_scale)));
    painter.fillRect(legend, gradient);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(legend.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    const std::array<QString, 3> figures = legendTexts();
    const int textLeft = legend.right() + 4;
    const int textWidth = kLegendRoom - kLegendWidth - kMargin;
    painter.drawText(QRect(textLeft, legend.top(), textWidth, 14), Qt::AlignLeft, figures[0]);
    painter.drawText(QRect(textLeft, legend.center().y() - 7, textWidth, 14), Qt::AlignLeft, figures[1]);
    painter.drawText(QRect(textLeft, legend.bottom() - 14, textWidth, 14), Qt::AlignLeft, figures[2]);
}

bool PairHeatMap::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const auto pair = pairAt(help->pos());
        const QString tip = pair ? toolTipOf(pair->first, pair->second) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace kw::app
