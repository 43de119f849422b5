// rigtender-icons OUT_DIR SIZE...: draws the program's icon (a dial over a
// loading arm) at each size and writes OUT_DIR/SIZExSIZE/rigtender.png.
// Drawn rather than stored so every size is sharp and nothing binary lives in
// the sources.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

const QColor kBackground(0x1f, 0x4e, 0x79);
const QColor kDial(0xf2, 0xf2, 0xf2);
const QColor kNeedle(0xe6, 0x7e, 0x22);

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBackground);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // The dial: an open arc with tick marks.
    painter.setPen(QPen(kDial, 5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(12, 14, 40, 40), 200 * 16, -220 * 16);
    // The needle and its hub.
    painter.setPen(QPen(kNeedle, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 34), QPointF(45, 21));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDial);
    painter.drawEllipse(QPointF(32, 34), 5, 5);
    // The loading arm under the dial.
    painter.setBrush(kNeedle);
    painter.drawRoundedRect(QRectF(14, 48, 36, 6), 3, 3);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: rigtender-icons OUT_DIR SIZE...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "rigtender-icons: bad size %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2").arg(out).arg(size);
        if (!QDir().mkpath(folder) || !drawIcon(size).save(folder + QStringLiteral("/rigtender.png"))) {
            std::fprintf(stderr, "rigtender-icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
