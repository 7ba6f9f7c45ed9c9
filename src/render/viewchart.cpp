#include "render/viewchart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kw::render {

namespace {

constexpr int kAxisFontSize = 8;
constexpr int kMarkFontSize = 7;
constexpr qreal kMarkerSize = 4;
// The finest tick step of a fixed left axis: a power of two, so that adding it up stays exact.
constexpr double kFinestFixedStep = 0.5;
// Room above the tallest bar of a fitted axis for its value mark.
constexpr double kMarkHeadroom = 1.12;

QColor toColor(views::Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

QColor seriesColour(const views::ChartSeries& series)
{
    return series.points.empty() ? QColor(Qt::black) : toColor(series.points.front().colour);
}

QFont sized(QFont font, int pointSize)
{
    font.setPointSize(pointSize);
    return font;
}

// 1, 2 or 5 times a power of ten, the smallest of them not below `raw`.
double niceStep(double raw)
{
    if (raw <= 0)
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

void showValues(QXYSeries& series, const QFont& font)
{
    series.setPointLabelsVisible(true);
    series.setPointLabelsFormat(QStringLiteral("@yPoint"));
    series.setPointLabelsFont(sized(font, kMarkFontSize));
    series.setPointLabelsColor(Qt::black);
    series.setPointLabelsClipping(false);
}

} // namespace

ViewChart::ViewChart(views::ChartSpec spec, QGraphicsItem* parent)
    : QChart(parent), m_spec(std::move(spec)), m_left(new QValueAxis(this)), m_bottom(new QCategoryAxis(this))
{
    setTitle(QString::fromStdString(m_spec.title));
    QFont titleFont = font();
    titleFont.setBold(true);
    setTitleFont(sized(titleFont, 10));
    legend()->hide();
    setBackgroundRoundness(0);
    setMargins(QMargins(4, 4, 4, 4));

    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(m_left), static_cast<QAbstractAxis*>(m_bottom)})
        axis->setLabelsFont(sized(font(), kAxisFontSize));
    m_left->setTickType(QValueAxis::TicksDynamic);
    m_left->setTickAnchor(0);
    m_left->setLabelFormat(QStringLiteral("%g"));
    // A tick is written whole or not at all, never as "...".
    m_left->setTruncateLabels(false);
    m_bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Labels are thinned out rather than cut short (labelStep).
    m_bottom->setTruncateLabels(false);
    // The bottom labels read upwards when turned, as the charts have always shown them.
    m_bottom->setLabelsAngle(-m_spec.bottomLabelAngle);
    addAxis(m_left, Qt::AlignLeft);
    addAxis(m_bottom, Qt::AlignBottom);

    for (std::size_t i = 0; i < m_spec.series.size(); ++i)
        addSeries(i);
    showPage(m_spec.isPaged() ? m_spec.pageCount : 1);

    // Labels that would run into one another are thinned out as the chart is resized.
    connect(this, &QChart::plotAreaChanged, this, [this] {
        if (labelStep() != m_labelStep)
            labelBottomAxis();
        for (Drawn& drawn : m_drawn)
            placeMarks(drawn);
    });
}

void ViewChart::addSeries(std::size_t specIndex)
{
    const views::ChartSeries& source = m_spec.series[specIndex];
    const QColor colour = seriesColour(source);
    Drawn drawn{specIndex, new QLineSeries(this), nullptr, {}, {}, false};
    if (source.kind == views::SeriesKind::Line) {
        drawn.shape->setPen(QPen(colour, 1.5));
        drawn.shape->setBrush(colour);
        drawn.shape->setPointsVisible(source.pointSymbols);
        drawn.shape->setMarkerSize(kMarkerSize);
        if (source.marks)
            showValues(*drawn.shape, font());
        QChart::addSeries(drawn.shape);
        drawn.shape->attachAxis(m_bottom);
        drawn.shape->attachAxis(m_left);
        connect(drawn.shape, &QXYSeries::hovered, this,
                [this, index = m_drawn.size()](const QPointF& at, bool on) {
                    showTooltip(m_drawn[index], at, on);
                });
    } else {
        // The outline of every bar of the series at once, down to the axis between bars.
        auto* bars = new QAreaSeries(static_cast<QLineSeries*>(drawn.shape));
        bars->setColor(colour);
        bars->setBorderColor(colour.darker(130));
        QChart::addSeries(bars);
        bars->attachAxis(m_bottom);
        bars->attachAxis(m_left);
        connect(bars, &QAreaSeries::hovered, this,
                [this, index = m_drawn.size()](const QPointF& at, bool on) {
                    showTooltip(m_drawn[index], at, on);
                });
        if (source.marks) {
            drawn.marks = new QLineSeries(this);
            drawn.marks->setPen(Qt::NoPen);
            showValues(*drawn.marks, font());
            QChart::addSeries(drawn.marks);
            drawn.marks->attachAxis(m_bottom);
            drawn.marks->attachAxis(m_left);
        }
    }
    m_drawn.push_back(std::move(drawn));
}

void ViewChart::showPage(int page)
{
    m_page = page;
    for (Drawn& drawn : m_drawn)
        fillSeries(drawn);
    fitLeftAxis();
    labelBottomAxis();
}

void ViewChart::fillSeries(Drawn& drawn)
{
    const views::ChartSeries& source = m_spec.series[drawn.specIndex];
    drawn.points = views::pagePoints(m_spec, source, m_page);
    QList<QPointF> shape;
    if (source.kind == views::SeriesKind::Line) {
        shape.reserve(qsizetype(drawn.points.size()));
        for (const views::ChartPoint& point : drawn.points)
            shape.append({point.x, point.y});
        drawn.shape->replace(shape);
        return;
    }
    shape.reserve(qsizetype(drawn.points.size() * 4));
    for (const views::ChartPoint& point : drawn.points) {
        const views::BarSpan span = views::barSpan(m_spec, drawn.specIndex, point.x);
        shape << QPointF(span.left, 0) << QPointF(span.left, point.y) << QPointF(span.right, point.y)
              << QPointF(span.right, 0);
    }
    drawn.shape->replace(shape);
    placeMarks(drawn);
}

int ViewChart::markStep(const Drawn& drawn) const
{
    const double width = plotArea().width();
    if (drawn.points.empty() || width <= 0)
        return 1;
    const QFontMetrics metrics(drawn.marks->pointLabelsFont());
    int widest = 0;
    for (const views::ChartPoint& point : drawn.points)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(point.y)) + 4);
    return std::max(1, int(std::ceil(double(drawn.points.size()) * widest / width)));
}

void ViewChart::placeMarks(Drawn& drawn)
{
    if (!drawn.marks)
        return;
    const int step = markStep(drawn);
    drawn.marksUpright = step > 1 && placeUprightMarks(drawn);
    if (!drawn.marksUpright) {
        for (QGraphicsSimpleTextItem* item : drawn.upright)
            item->hide();
    }
    // Marks side by side where they fit; where even upright ones would run into one another (a very
    // small chart), every step-th from the right, and a bar's tooltip still tells its value.
    QList<QPointF> marks;
    int skipped = 0;
    for (auto it = drawn.points.rbegin(); it != drawn.points.rend() && !drawn.marksUpright; ++it) {
        if (skipped++ % step != 0)
            continue;
        const views::BarSpan span = views::barSpan(m_spec, drawn.specIndex, it->x);
        marks.prepend(QPointF((span.left + span.right) / 2, it->y));
    }
    drawn.marks->replace(marks);
}

bool ViewChart::placeUprightMarks(Drawn& drawn)
{
    const QFont font = drawn.marks->pointLabelsFont();
    const QFontMetrics metrics(font);
    const double pitch = plotArea().width() / double(std::max<std::size_t>(1, drawn.points.size()));
    if (metrics.capHeight() + 2 > pitch)
        return false;
    while (drawn.upright.size() < drawn.points.size()) {
        auto* item = new QGraphicsSimpleTextItem(this);
        item->setFont(font);
        item->setBrush(Qt::black);
        item->setRotation(-90);
        item->setZValue(10);
        drawn.upright.push_back(item);
    }
    for (std::size_t i = 0; i < drawn.upright.size(); ++i) {
        QGraphicsSimpleTextItem* item = drawn.upright[i];
        if (i >= drawn.points.size()) {
            item->hide();
            continue;
        }
        const views::ChartPoint& point = drawn.points[i];
        const views::BarSpan span = views::barSpan(m_spec, drawn.specIndex, point.x);
        const QPointF top = mapToPosition(QPointF((span.left + span.right) / 2, point.y), drawn.marks);
        item->setText(QString::number(point.y));
        // Turned upwards, the text runs from its position towards the top, its line across the bar.
        const double digitsMiddle = metrics.ascent() - metrics.capHeight() / 2.0;
        item->setPos(top.x() - digitsMiddle, top.y() - 3);
        item->show();
    }
    return true;
}

QStringList ViewChart::valueMarks() const
{
    QStringList marks;
    for (const Drawn& drawn : m_drawn) {
        if (drawn.marksUpright) {
            for (std::size_t i = 0; i < drawn.points.size(); ++i)
                marks << drawn.upright[i]->text();
        } else if (drawn.marks) {
            for (const QPointF& mark : drawn.marks->points())
                marks << QString::number(mark.y());
        }
    }
    return marks;
}

bool ViewChart::valueMarksUpright() const
{
    return std::any_of(m_drawn.begin(), m_drawn.end(), [](const Drawn& drawn) { return drawn.marksUpright; });
}

void ViewChart::fitLeftAxis()
{
    double low = 0;
    double high = 1;
    if (m_spec.leftAxis) {
        low = m_spec.leftAxis->min;
        high = m_spec.leftAxis->max;
        // Ticks of a fixed range are amounts and counts: never finer than a half, whose sums stay exact,
        // so that no tick reads -5.55112e-17 where it means 0.
        m_left->setTickInterval(std::max(niceStep((high - low) / 10), kFinestFixedStep));
    } else {
        // Counts never go below 0; the top leaves room for the marks on the tallest bar.
        double tallest = 0;
        for (const Drawn& drawn : m_drawn) {
            for (const views::ChartPoint& point : drawn.points)
                tallest = std::max(tallest, point.y);
        }
        const double step = niceStep(std::max(tallest * kMarkHeadroom, 1.0) / 8);
        high = std::ceil(std::max(tallest * kMarkHeadroom, 1.0) / step) * step;
        m_left->setTickInterval(step);
    }
    m_left->setRange(low, high);
}

int ViewChart::labelStep() const
{
    const double width = plotArea().width();
    if (m_drawn.empty() || width <= 0)
        return 1;
    const QFontMetrics metrics(m_bottom->labelsFont());
    int room = 0;
    int labels = 0;
    for (const views::ChartPoint& point : m_drawn.front().points) {
        if (point.label.empty())
            continue;
        ++labels;
        room = std::max(room, m_spec.bottomLabelAngle == 0
                                  ? metrics.horizontalAdvance(QString::fromStdString(point.label)) + 6
                                  : metrics.height() + 2);
    }
    return std::max(1, int(std::ceil(labels * room / width)));
}

void ViewChart::labelBottomAxis()
{
    for (const QString& label : m_bottom->categoriesLabels())
        m_bottom->remove(label);
    const auto range = views::bottomRange(m_spec, m_page).value_or(views::AxisRange{0, 1});
    m_bottom->setStartValue(range.min);
    m_bottom->setRange(range.min, range.max);

    m_labelStep = labelStep();
    if (m_drawn.empty())
        return;
    // Every step-th label, counted from the right so that the newest draw keeps its date.
    std::vector<const views::ChartPoint*> shown;
    int skipped = 0;
    const auto& points = m_drawn.front().points;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (it->label.empty())
            continue;
        if (skipped++ % m_labelStep == 0)
            shown.push_back(&*it);
    }
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        m_bottom->append(QString::fromStdString((*it)->label), (*it)->x);
}

void ViewChart::showTooltip(const Drawn& drawn, const QPointF& value, bool hovering)
{
    if (!hovering || drawn.points.empty()) {
        QToolTip::hideText();
        return;
    }
    const views::ChartSeries& source = m_spec.series[drawn.specIndex];
    const auto distance = [&](const views::ChartPoint& point) {
        if (source.kind == views::SeriesKind::Bar) {
            const views::BarSpan span = views::barSpan(m_spec, drawn.specIndex, point.x);
            if (value.x() >= span.left && value.x() <= span.right)
                return 0.0;
        }
        return std::abs(point.x - value.x());
    };
    const auto nearest = std::min_element(
        drawn.points.begin(), drawn.points.end(),
        [&](const views::ChartPoint& a, const views::ChartPoint& b) { return distance(a) < distance(b); });
    QToolTip::showText(QCursor::pos(),
                       QString::fromStdString(views::tooltipText(m_spec, drawn.specIndex, *nearest)));
}

} // namespace kw::render
