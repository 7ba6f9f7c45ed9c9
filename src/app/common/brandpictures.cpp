#include "app/common/brandpictures.h"

#include "core/text/numbertext.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kw::app {

namespace {

// A kestrel's wing: a swept crescent with three primaries, drawn in the given rectangle.
void drawWing(QPainter& p, const QRectF& r, const QColor& colour)
{
    QPainterPath wing;
    wing.moveTo(r.left(), r.bottom());
    wing.cubicTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.15, r.left() + r.width() * 0.7,
                 r.top(), r.right(), r.top() + r.height() * 0.05);
    wing.cubicTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.35, r.left() + r.width() * 0.55,
                 r.top() + r.height() * 0.6, r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.1);
    wing.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(wing);
    for (int i = 0; i < 3; ++i) {
        const double t = 0.55 + 0.15 * i;
        QPainterPath feather;
        feather.moveTo(r.left() + r.width() * (t - 0.2), r.top() + r.height() * (0.55 - 0.1 * i));
        feather.quadTo(r.left() + r.width() * t, r.top() + r.height() * (0.3 - 0.08 * i),
                       r.left() + r.width() * (t + 0.22), r.top() + r.height() * (0.2 - 0.05 * i));
        p.setPen(QPen(colour.darker(130), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(feather);
    }
}

void drawBalls(QPainter& p, const QPointF& origin, double radius)
{
    const int numbers[] = {3, 11, 17, 25, 38, 44};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(radius));
    p.setFont(font);
    for (int i = 0; i < 6; ++i) {
        const QPointF centre(origin.x() + i * radius * 2.3, origin.y());
        QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
        shade.setColorAt(0, QColor(255, 255, 255));
        shade.setColorAt(1, QColor(214, 56, 44));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(centre, radius, radius);
        p.setPen(Qt::white);
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   QString::fromStdString(twoDigits(numbers[i])));
    }
}

// The background of both pictures: an evening sky with the wing in `wing`.
QImage skyPicture(int width, int height, const QRectF& wing)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(28, 58, 110));
    sky.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(image.rect(), sky);
    drawWing(p, wing, QColor(196, 112, 46));
    return image;
}

void writeName(QPainter& p, const QRectF& box, int pixelSize, Qt::Alignment alignment)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, alignment, QStringLiteral("Kestrelwing"));
}

} // namespace

QImage drawSplashPicture()
{
    QImage image = skyPicture(350, 210, QRectF(150, 20, 180, 110));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    writeName(p, QRectF(20, 96, 320, 44), 34, Qt::AlignLeft | Qt::AlignVCenter);
    drawBalls(p, QPointF(34, 160), 12);
    return image;
}

QImage drawLogoPicture()
{
    QImage image = skyPicture(128, 128, QRectF(14, 14, 100, 80));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    writeName(p, QRectF(0, 98, 128, 24), 14, Qt::AlignCenter);
    return image;
}

QImage loadOrCreatePicture(const QString& path, QImage (*draw)())
{
    QImage image(path);
    if (!image.isNull()) {
        return image;
    }
    if (!QFileInfo::exists(path)) {
        image = draw();
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path, "BMP");
    }
    return image;
}

} // namespace kw::app
