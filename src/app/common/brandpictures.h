#pragma once

#include <QImage>
#include <QString>

namespace kw::app {

/// The program's own pictures: the splash picture (350 x 210) and the About box logo (128 x 128).
QImage drawSplashPicture();
QImage drawLogoPicture();

/// Loads a picture file; when the file is missing it is drawn and written there first, so a fresh
/// application folder gets its pictures on the first start. Returns a null image when neither works.
QImage loadOrCreatePicture(const QString& path, QImage (*draw)());

} // namespace kw::app
