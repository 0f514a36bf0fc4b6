// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the program's resources: the main menu background, the about
// picture and the drawing-instruments icon (PNG, ICO and SVG).
//
// Everything is painted with QPainter from fixed numbers and a fixed random
// seed, so running it again gives the same files. Usage:
//   drawresources <output folder>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

constexpr int kJpegQuality = 88;
// At two and three times the density a JPEG block covers a half or a third as
// much of the screen, so its faults are as much smaller: 75 looks as sharp
// there as 88 and takes 560 KiB less for the four pictures.
constexpr int kDenseJpegQuality = 75;

// The densities each picture is drawn at, with the suffix Qt reads the
// density from and the JPEG quality.
struct Density {
    int density;
    QStringView suffix;
    int quality;
};
constexpr Density kDensities[] = {
    {1, u"", kJpegQuality},
    {2, u"@2x", kDenseJpegQuality},
    {3, u"@3x", kDenseJpegQuality},
};

// Fixed seeds: the pictures must come out the same on every run.
constexpr quint32 kMenuSeed = 0x5A454C56;
constexpr quint32 kAboutSeed = 0x41424F55;

// Picks the first installed family of a list, so that a missing font shows
// up as a warning rather than as boxes or borrowed glyphs.
QFont arabicFont(const QStringList& families, qreal pixelSize, QFont::Weight weight)
{
    const QStringList installed = QFontDatabase::families();
    QStringList chosen;
    for (const QString& family : families) {
        if (installed.contains(family))
            chosen << family;
    }
    if (chosen.isEmpty())
        std::fprintf(stderr, "warning: none of %s is installed\n", qPrintable(families.join(u", ")));
    else if (chosen.first() != families.first())
        std::fprintf(stderr, "warning: %s missing, using %s\n", qPrintable(families.first()),
            qPrintable(chosen.first()));
    QFont font;
    font.setFamilies(chosen.isEmpty() ? families : chosen);
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The outline of one line of text, shaped and laid out by Qt, with its
// reading direction taken from the text's first strong letter.
QPainterPath textPath(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Separable box blur, run three times to come close to a Gaussian; enough
// for soft shadows and a hazy rainbow.
QImage blurred(const QImage& source, int radius)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The radius is in logical pixels: a picture drawn at twice the density blurs as wide.
    radius = qRound(radius * source.devicePixelRatio());
    image.setDevicePixelRatio(source.devicePixelRatio());
    if (radius < 1)
        return image;
    const int w = image.width();
    const int h = image.height();
    std::vector<QRgb> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto pixel = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(o))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[o];
            };
            for (int i = 0; i < inner; ++i)
                line[i] = pixel(i);
            int sum[4] = {0, 0, 0, 0};
            auto add = [&](int i, int sign) {
                const QRgb c = line[std::clamp(i, 0, inner - 1)];
                sum[0] += sign * qAlpha(c);
                sum[1] += sign * qRed(c);
                sum[2] += sign * qGreen(c);
                sum[3] += sign * qBlue(c);
            };
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            const int span = 2 * radius + 1;
            for (int i = 0; i < inner; ++i) {
                pixel(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                add(i + radius + 1, 1);
                add(i - radius, -1);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
    return image;
}

// A transparent layer as large and as dense as the picture a painter paints on.
QImage transparentLayer(const QPainter& over)
{
    const auto& picture = static_cast<const QImage&>(*over.device());
    QImage layer(picture.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(picture.devicePixelRatio());
    layer.fill(Qt::transparent);
    return layer;
}

// Fades a layer out along a vertical gradient of opacities.
void fadeVertically(QImage& layer, const QList<std::pair<qreal, qreal>>& stops, qreal top, qreal bottom)
{
    QPainter p(&layer);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient g(0, top, 0, bottom);
    for (const auto& [at, opacity] : stops)
        g.setColorAt(at, QColor(0, 0, 0, qRound(255 * opacity)));
    p.fillRect(layer.rect(), g);
}

// A cumulus cloud built from overlapping puffs on a layer of its own: a flat
// underside, lit from above and a little grey below, as clouds are. The
// caller blurs the layer so that the puffs melt into one another.
void paintCloud(QPainter& p, QRandomGenerator& rng, QPointF base, qreal width, qreal height)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setClipRect(QRectF(base.x() - width, base.y() - 3 * height, 2 * width, 3 * height));
    const int puffs = std::max(8, int(width / 9));
    for (int i = 0; i < puffs; ++i) {
        const qreal t = rng.generateDouble();
        const qreal x = base.x() - width / 2 + t * width;
        // Puffs are tallest in the middle of the cloud, lowest at its ends.
        const qreal bulge = std::sin(t * M_PI);
        const qreal r = height * (0.22 + 0.4 * bulge) * (0.75 + 0.5 * rng.generateDouble());
        const qreal y = base.y() - r * (0.2 + 0.5 * rng.generateDouble()) - height * 0.3 * bulge;
        QRadialGradient g(QPointF(x, y), r, QPointF(x - r * 0.2, y - r * 0.45));
        g.setColorAt(0.0, QColor(255, 255, 255, 255));
        g.setColorAt(0.6, QColor(248, 250, 253, 240));
        g.setColorAt(0.9, QColor(226, 233, 243, 200));
        g.setColorAt(1.0, QColor(216, 226, 240, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The grey belly, only where the cloud already is.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient belly(0, base.y() - height * 0.9, 0, base.y());
    belly.setColorAt(0, QColor(160, 176, 200, 0));
    belly.setColorAt(1, QColor(150, 166, 192, 150));
    p.fillRect(QRectF(base.x() - width, base.y() - height, 2 * width, height), belly);
    p.restore();
}

// The seven bands of a rainbow, outside in, around a centre below the picture.
void paintRainbow(QImage& layer, QPointF centre, qreal outerRadius, qreal bandWidth, int blurRadius)
{
    static const std::array<QColor, 7> bands = {
        QColor(235, 40, 40), QColor(255, 140, 20), QColor(255, 230, 40), QColor(60, 190, 70),
        QColor(40, 120, 240), QColor(70, 50, 190), QColor(140, 60, 200)};
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        for (size_t i = 0; i < bands.size(); ++i) {
            const qreal r = outerRadius - bandWidth * (qreal(i) + 0.5);
            p.setPen(QPen(bands[i], bandWidth + 0.8));
            p.drawEllipse(centre, r, r);
        }
    }
    layer = blurred(layer, blurRadius);
}

// Adds a little grain, as in a photograph; kept faint so JPEG stays small.
void addGrain(QImage& image, QRandomGenerator& rng, int amplitude, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int d = int(rng.bounded(2 * amplitude + 1)) - amplitude;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

// ---------------------------------------------------------------------------
// Main menu background, 800 x 600.
//
// The menu's buttons cover the left strip (x 16-170), its dark blue
// description sits over x 104-617, y 216-329 and its about button over
// x 344-484, y 448-537; so the sky is kept light and plain in the middle,
// the horizon lies below the description and the barn stands to the right
// of the about button.

constexpr int kMenuWidth = 800;
constexpr int kMenuHeight = 600;
constexpr qreal kHorizon = 348;

void paintMenuSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.00, QColor(48, 108, 184));
    sky.setColorAt(0.35, QColor(96, 158, 220));
    sky.setColorAt(0.62, QColor(165, 205, 240));
    sky.setColorAt(0.85, QColor(212, 232, 246));
    sky.setColorAt(1.00, QColor(236, 243, 246));
    p.fillRect(QRectF(0, 0, kMenuWidth, kHorizon + 4), sky);
}

void paintMenuClouds(QPainter& p, QRandomGenerator& rng)
{
    struct Cloud {
        qreal x, y, width, height, opacity;
    };
    // Big clouds high up, thin streaks low behind the description.
    static const Cloud clouds[] = {
        {150, 100, 300, 74, 0.95},
        {410, 58, 200, 46, 0.92},
        {600, 160, 150, 34, 0.85},
        {70, 252, 200, 46, 0.90},
        {330, 200, 230, 24, 0.55},
        {520, 302, 260, 20, 0.45},
        {250, 320, 220, 16, 0.40},
        {760, 334, 160, 30, 0.70},
        {690, 38, 120, 24, 0.60},
    };
    for (const Cloud& c : clouds) {
        QImage layer = transparentLayer(p);
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        paintCloud(lp, rng, QPointF(c.x, c.y), c.width, c.height);
        lp.end();
        p.save();
        p.setOpacity(c.opacity);
        p.drawImage(0, 0, blurred(layer, c.height > 40 ? 3 : 2));
        p.restore();
    }
}

void paintMenuRainbow(QPainter& p)
{
    QImage layer = transparentLayer(p);
    paintRainbow(layer, QPointF(470, 500), 360, 6, 4);
    // Rainbows thin out towards the ground; this one also fades before it
    // reaches the description.
    fadeVertically(layer, {{0.0, 1.0}, {0.35, 0.85}, {0.75, 0.25}, {1.0, 0.0}}, 140, kHorizon);
    p.save();
    p.setOpacity(0.45);
    p.drawImage(0, 0, layer);
    p.restore();
}

void paintMenuHills(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Hazy far hills, mostly at the right where nothing is written.
    QPainterPath far;
    far.moveTo(0, kHorizon + 2);
    far.lineTo(0, kHorizon - 6);
    far.cubicTo(120, kHorizon - 16, 220, kHorizon - 4, 330, kHorizon - 8);
    far.cubicTo(450, kHorizon - 14, 560, kHorizon - 8, 640, kHorizon - 24);
    far.cubicTo(700, kHorizon - 36, 760, kHorizon - 30, 800, kHorizon - 22);
    far.lineTo(800, kHorizon + 2);
    far.closeSubpath();
    QLinearGradient haze(0, kHorizon - 36, 0, kHorizon);
    haze.setColorAt(0, QColor(150, 176, 186));
    haze.setColorAt(1, QColor(170, 196, 180));
    p.setBrush(haze);
    p.drawPath(far);

    // A darker line of trees and hedges along the horizon.
    QRandomGenerator rng(kMenuSeed ^ 0x7EE5);
    QPainterPath hedge;
    hedge.moveTo(0, kHorizon + 4);
    for (qreal x = 0; x <= kMenuWidth; x += 6) {
        const qreal h = 3 + 4 * rng.generateDouble() + (x > 600 ? 4 : 0);
        hedge.lineTo(x, kHorizon - h);
    }
    hedge.lineTo(kMenuWidth, kHorizon + 4);
    hedge.closeSubpath();
    p.setBrush(QColor(96, 132, 88));
    p.drawPath(hedge);
    p.restore();
}

void paintMenuField(QPainter& p, QRandomGenerator& rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient field(0, kHorizon, 0, kMenuHeight);
    field.setColorAt(0.00, QColor(150, 186, 92));
    field.setColorAt(0.25, QColor(112, 168, 66));
    field.setColorAt(0.65, QColor(76, 142, 48));
    field.setColorAt(1.00, QColor(48, 112, 36));
    p.fillRect(QRectF(0, kHorizon, kMenuWidth, kMenuHeight - kHorizon), field);

    // Broad patches of lighter and darker grass, flattened by distance.
    for (int i = 0; i < 60; ++i) {
        const qreal depth = rng.generateDouble();
        const qreal y = kHorizon + 6 + depth * depth * (kMenuHeight - kHorizon);
        const qreal x = rng.generateDouble() * kMenuWidth;
        const qreal w = 40 + 220 * depth;
        const bool light = rng.bounded(2) == 0;
        QRadialGradient g(QPointF(x, y), w / 2);
        const QColor tone = light ? QColor(190, 210, 90, 60) : QColor(30, 80, 20, 55);
        g.setColorAt(0, tone);
        g.setColorAt(1, QColor(tone.red(), tone.green(), tone.blue(), 0));
        p.setBrush(g);
        p.save();
        p.translate(x, y);
        p.scale(1.0, 0.18 + 0.2 * depth);
        p.translate(-x, -y);
        p.drawEllipse(QPointF(x, y), w / 2, w / 2);
        p.restore();
    }
    p.restore();
}

// Blades of grass, longer and denser towards the viewer.
void paintMenuGrass(QPainter& p, QRandomGenerator& rng, const QPolygonF& track)
{
    p.save();
    static const std::array<QColor, 5> greens = {QColor(40, 96, 28), QColor(66, 130, 44), QColor(102, 160, 60),
        QColor(140, 186, 80), QColor(58, 112, 36)};
    for (int i = 0; i < 5200; ++i) {
        const qreal depth = std::sqrt(rng.generateDouble());
        const qreal y = kHorizon + 4 + depth * (kMenuHeight - kHorizon);
        const qreal x = rng.generateDouble() * kMenuWidth;
        if (track.containsPoint(QPointF(x, y), Qt::OddEvenFill))
            continue;
        const qreal length = 1.5 + 9 * depth * depth;
        const qreal lean = (rng.generateDouble() - 0.5) * length * 0.6;
        QColor c = greens[rng.bounded(int(greens.size()))];
        c.setAlpha(150);
        p.setPen(QPen(c, 0.6 + 0.9 * depth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + lean, y - length));
    }
    // A sprinkle of field flowers in the foreground.
    p.setPen(Qt::NoPen);
    static const std::array<QColor, 3> petals = {QColor(250, 230, 70), QColor(255, 255, 245), QColor(240, 200, 230)};
    for (int i = 0; i < 220; ++i) {
        const qreal depth = 0.55 + 0.45 * rng.generateDouble();
        const qreal y = kHorizon + depth * (kMenuHeight - kHorizon);
        const qreal x = rng.generateDouble() * kMenuWidth;
        if (track.containsPoint(QPointF(x, y), Qt::OddEvenFill))
            continue;
        p.setBrush(petals[rng.bounded(int(petals.size()))]);
        const qreal r = 0.8 + 1.4 * (depth - 0.55) / 0.45;
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
    }
    p.restore();
}

// Short blades along the foot of a building, from x0 to x1 on the ground
// line footY(x).
template <typename FootLine>
void paintTufts(QPainter& p, QRandomGenerator& rng, qreal x0, qreal x1, FootLine footY)
{
    p.save();
    for (qreal x = x0; x <= x1; x += 0.7) {
        const qreal y = footY(x) + rng.generateDouble() * 2.5;
        const qreal length = 1.5 + 3.5 * rng.generateDouble();
        const QColor c = rng.bounded(2) ? QColor(70, 128, 46, 200) : QColor(104, 158, 62, 200);
        p.setPen(QPen(c, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + (rng.generateDouble() - 0.5) * 2, y - length));
    }
    p.restore();
}

// The dirt track from the foreground up to the barn door.
QPolygonF menuTrack()
{
    QPainterPath track;
    track.moveTo(360, 600);
    track.cubicTo(420, 540, 520, 500, 536, 458);
    track.lineTo(556, 458);
    track.cubicTo(560, 500, 530, 550, 520, 600);
    track.closeSubpath();
    return track.toFillPolygon();
}

void paintMenuTrack(QPainter& p, QRandomGenerator& rng, const QPolygonF& track)
{
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient dirt(0, 458, 0, 600);
    dirt.setColorAt(0, QColor(196, 178, 128));
    dirt.setColorAt(1, QColor(160, 132, 84));
    p.setBrush(dirt);
    p.drawPolygon(track);
    p.setClipRegion(QRegion(track.toPolygon()));
    // Wheel ruts and pebbles.
    p.setPen(QPen(QColor(130, 104, 66, 120), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath rut1;
    rut1.moveTo(400, 600);
    rut1.cubicTo(450, 545, 530, 505, 541, 458);
    QPainterPath rut2;
    rut2.moveTo(480, 600);
    rut2.cubicTo(510, 545, 545, 505, 551, 458);
    p.drawPath(rut1);
    p.drawPath(rut2);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(350 + rng.generateDouble() * 220, 458 + rng.generateDouble() * 142);
        p.setBrush(rng.bounded(2) ? QColor(220, 204, 160, 160) : QColor(120, 96, 60, 130));
        const qreal r = 0.5 + (at.y() - 458) / 142 * 1.3;
        p.drawEllipse(at, r, r * 0.7);
    }
    p.restore();
}

void paintTree(QPainter& p, QRandomGenerator& rng, QPointF foot, qreal height)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(86, 62, 40));
    p.drawRect(QRectF(foot.x() - height * 0.04, foot.y() - height * 0.4, height * 0.08, height * 0.4));
    const qreal crown = height * 0.36;
    const QPointF centre(foot.x(), foot.y() - height * 0.62);
    for (int i = 0; i < 16; ++i) {
        const qreal a = rng.generateDouble() * 2 * M_PI;
        const qreal d = crown * 0.55 * std::sqrt(rng.generateDouble());
        const QPointF c = centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.85);
        const qreal r = crown * (0.35 + 0.25 * rng.generateDouble());
        QRadialGradient g(c, r, c + QPointF(-r * 0.3, -r * 0.4));
        g.setColorAt(0, QColor(104, 150, 64));
        g.setColorAt(0.7, QColor(56, 104, 40));
        g.setColorAt(1, QColor(34, 74, 28));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

void paintSilo(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    const QRectF body(462, 366, 30, 94);
    QLinearGradient metal(body.left(), 0, body.right(), 0);
    metal.setColorAt(0.0, QColor(150, 156, 160));
    metal.setColorAt(0.35, QColor(225, 228, 228));
    metal.setColorAt(1.0, QColor(120, 126, 132));
    p.setBrush(metal);
    p.drawRect(body);
    p.drawChord(QRectF(body.left(), body.top() - 16, body.width(), 32), 0, 180 * 16);
    p.setPen(QPen(QColor(110, 116, 122, 150), 1));
    for (qreal y = body.top() + 10; y < body.bottom(); y += 10)
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    p.restore();
}

void paintWindow(QPainter& p, const QPolygonF& frame, const QColor& glass)
{
    p.setPen(QPen(QColor(245, 242, 232), 2));
    p.setBrush(glass);
    p.drawPolygon(frame);
}

// A red barn with a gambrel roof: its gable end faces the viewer, its long
// side recedes to the right.
void paintBarn(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Soft shadow on the grass at its foot.
    QRadialGradient shade(QPointF(585, 462), 110);
    shade.setColorAt(0, QColor(20, 50, 10, 110));
    shade.setColorAt(1, QColor(20, 50, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(470, 450, 230, 24));

    // Gable outline: eaves, knees and ridge.
    const QPointF eaveL(494, 396), kneeL(508, 362), ridge(545, 338), kneeR(582, 362), eaveR(596, 396);
    const QPointF depth(82, -7);  // the long side, seen in perspective

    // Long side wall, in shade.
    QPolygonF side{QPointF(592, 462), QPointF(592, 396), QPointF(592, 396) + depth,
        QPointF(592, 462) + QPointF(82, -5)};
    QLinearGradient sideWood(592, 0, 674, 0);
    sideWood.setColorAt(0, QColor(150, 38, 30));
    sideWood.setColorAt(1, QColor(124, 30, 26));
    p.setBrush(sideWood);
    p.drawPolygon(side);
    // Plank lines on the side.
    p.setPen(QPen(QColor(96, 22, 18, 120), 1));
    for (int i = 1; i < 12; ++i) {
        const qreal t = i / 12.0;
        p.drawLine(QPointF(592 + 82 * t, 396 - 7 * t), QPointF(592 + 82 * t, 462 - 5 * t));
    }
    // Two small windows and a side door.
    paintWindow(p, QPolygonF{QPointF(604, 410), QPointF(618, 409), QPointF(618, 424), QPointF(604, 425)},
        QColor(60, 50, 46));
    paintWindow(p, QPolygonF{QPointF(648, 407), QPointF(662, 406), QPointF(662, 421), QPointF(648, 422)},
        QColor(60, 50, 46));
    paintWindow(p, QPolygonF{QPointF(626, 431), QPointF(640, 430), QPointF(640, 459), QPointF(626, 460)},
        QColor(110, 30, 24));

    // Roof over the long side: the steep lower slope and the flat upper one.
    p.setPen(QPen(QColor(52, 52, 56), 1));
    QPolygonF lower{eaveR, kneeR, kneeR + depth, eaveR + depth};
    QLinearGradient slate(0, 340, 0, 400);
    slate.setColorAt(0, QColor(96, 98, 104));
    slate.setColorAt(1, QColor(70, 72, 78));
    p.setBrush(slate);
    p.drawPolygon(lower);
    QPolygonF upper{kneeR, ridge, ridge + depth, kneeR + depth};
    p.setBrush(QColor(118, 120, 126));
    p.drawPolygon(upper);
    // Shingle rows.
    p.setPen(QPen(QColor(60, 60, 66, 140), 1));
    for (int i = 1; i < 5; ++i) {
        const qreal t = i / 5.0;
        const QPointF a = eaveR + (kneeR - eaveR) * t;
        p.drawLine(a, a + depth);
        const QPointF b = kneeR + (ridge - kneeR) * t;
        p.drawLine(b, b + depth);
    }

    // The lit gable end.
    QPolygonF front{QPointF(498, 462), QPointF(498, 396), kneeL, ridge, kneeR, QPointF(592, 396),
        QPointF(592, 462)};
    QLinearGradient wood(0, 338, 0, 462);
    wood.setColorAt(0, QColor(200, 58, 44));
    wood.setColorAt(1, QColor(176, 46, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawPolygon(front);
    p.save();
    p.setClipRegion(QRegion(front.toPolygon()));
    p.setPen(QPen(QColor(140, 32, 26, 110), 1));
    for (qreal x = 502; x < 592; x += 5)
        p.drawLine(QPointF(x, 336), QPointF(x, 462));
    p.restore();

    // White trim along the roof line and the corners.
    p.setPen(QPen(QColor(248, 246, 238), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{eaveL, kneeL, ridge, kneeR, eaveR});
    p.setPen(QPen(QColor(248, 246, 238), 2));
    p.drawLine(QPointF(499, 397), QPointF(499, 462));
    p.drawLine(QPointF(591, 397), QPointF(591, 462));

    // Hay loft door.
    p.setPen(QPen(QColor(248, 246, 238), 2));
    p.setBrush(QColor(150, 36, 28));
    const QRectF loft(533, 362, 24, 24);
    p.drawRect(loft);
    p.drawLine(loft.topLeft(), loft.bottomRight());
    p.drawLine(loft.topRight(), loft.bottomLeft());

    // Big double door with its cross braces.
    const QRectF door(522, 404, 46, 58);
    p.setBrush(QColor(160, 40, 32));
    p.drawRect(door);
    p.drawLine(QPointF(door.center().x(), door.top()), QPointF(door.center().x(), door.bottom()));
    const qreal mid = door.center().x();
    p.drawLine(door.topLeft(), QPointF(mid, door.bottom()));
    p.drawLine(QPointF(mid, door.top()), door.bottomLeft());
    p.drawLine(QPointF(mid, door.top()), door.bottomRight());
    p.drawLine(door.topRight(), QPointF(mid, door.bottom()));
    p.restore();
}

// A white post-and-rail fence across the middle distance, open where the
// track passes.
void paintFence(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    auto yAt = [](qreal x) { return 512 - (x - 170) * 0.045; };
    const QColor wood(236, 232, 220);
    const QColor shadow(150, 146, 136);
    auto rail = [&](qreal from, qreal to) {
        for (qreal lift : {10.0, 22.0}) {
            p.setPen(QPen(shadow, 3));
            p.drawLine(QPointF(from, yAt(from) - lift + 1), QPointF(to, yAt(to) - lift + 1));
            p.setPen(QPen(wood, 2.2));
            p.drawLine(QPointF(from, yAt(from) - lift), QPointF(to, yAt(to) - lift));
        }
    };
    rail(150, 418);
    rail(566, 800);
    for (qreal x = 150; x <= 800; x += 38) {
        if (x > 420 && x < 560)
            continue;
        const qreal y = yAt(x);
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawRect(QRectF(x - 2, y - 30, 5, 31));
        p.setBrush(wood);
        p.drawRect(QRectF(x - 2.5, y - 31, 4, 31));
    }
    p.restore();
}

// Three white tiles down the right edge: a rectangle, a diamond and a square.
void paintTiles(QPainter& p)
{
    const std::array<QPolygonF, 3> tiles = {
        QPolygonF{QPointF(698, 146), QPointF(782, 146), QPointF(782, 200), QPointF(698, 200)},
        QPolygonF{QPointF(740, 232), QPointF(786, 288), QPointF(740, 344), QPointF(694, 288)},
        QPolygonF{QPointF(704, 384), QPointF(776, 384), QPointF(776, 456), QPointF(704, 456)},
    };
    QImage shadows = transparentLayer(p);
    {
        QPainter s(&shadows);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(0, 20, 40, 120));
        for (const QPolygonF& tile : tiles)
            s.drawPolygon(tile.translated(5, 6));
    }
    p.drawImage(0, 0, blurred(shadows, 3));

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPolygonF& tile : tiles) {
        const QRectF box = tile.boundingRect();
        QLinearGradient face(box.topLeft(), box.bottomRight());
        face.setColorAt(0, QColor(255, 255, 255));
        face.setColorAt(1, QColor(232, 236, 240));
        p.setPen(QPen(QColor(196, 204, 212), 1.5));
        p.setBrush(face);
        p.drawPolygon(tile);
    }
    p.restore();
}

// The title in large lettering at the top right, right-aligned to the edge.
void paintMenuTitle(QPainter& p)
{
    const qreal right = 784;
    struct TitleLine {
        QString text;
        qreal pixelSize;
        qreal baseline;
    };
    const TitleLine lines[] = {
        {u"برنامج"_s, 34, 44},
        {u"الأشكال الرباعية"_s, 50, 104},
    };
    QPainterPath title;
    for (const TitleLine& line : lines) {
        const QFont font = arabicFont({u"Noto Kufi Arabic"_s, u"Noto Sans Arabic"_s, u"DejaVu Sans"_s},
            line.pixelSize, QFont::Bold);
        QPainterPath path = textPath(font, line.text);
        path.translate(right - path.boundingRect().right(), line.baseline);
        title.addPath(path);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    QImage glow = transparentLayer(p);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        g.translate(3, 4);
        g.fillPath(title, QColor(0, 16, 60, 170));
        g.strokePath(title, QPen(QColor(0, 16, 60, 170), 4));
    }
    p.drawImage(0, 0, blurred(glow, 2));

    const QRectF box = title.boundingRect();
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(255, 246, 170));
    gold.setColorAt(0.45, QColor(255, 210, 60));
    gold.setColorAt(1.0, QColor(236, 140, 20));
    p.strokePath(title, QPen(QColor(20, 36, 96), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(title, gold);
    p.restore();
}

// A faint darkening of the corners, as a camera lens gives.
void paintVignette(QPainter& p)
{
    QRadialGradient v(QPointF(kMenuWidth / 2.0, kMenuHeight / 2.0), 560);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.65, QColor(0, 0, 0, 0));
    v.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(QRect(0, 0, kMenuWidth, kMenuHeight), v);
}

QImage drawMenuPicture(int density)
{
    QRandomGenerator rng(kMenuSeed);
    QImage image(kMenuWidth * density, kMenuHeight * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintMenuSky(p);
    paintMenuRainbow(p);
    paintMenuClouds(p, rng);
    paintMenuHills(p);
    paintMenuField(p, rng);
    const QPolygonF track = menuTrack();
    paintMenuTrack(p, rng, track);
    paintMenuGrass(p, rng, track);
    paintTree(p, rng, QPointF(446, 372), 54);
    paintTree(p, rng, QPointF(700, 392), 74);
    paintTree(p, rng, QPointF(668, 388), 58);
    paintTree(p, rng, QPointF(292, 356), 26);
    paintTree(p, rng, QPointF(240, 354), 20);
    paintSilo(p);
    paintBarn(p);
    // Grass growing up against the walls hides their hard foot.
    paintTufts(p, rng, 460, 494, [](qreal) { return 461.0; });
    paintTufts(p, rng, 498, 518, [](qreal) { return 463.0; });
    paintTufts(p, rng, 572, 674, [](qreal x) { return x < 592 ? 463.0 : 462 - (x - 592) * 5 / 82; });
    paintFence(p);
    paintVignette(p);
    p.end();
    addGrain(image, rng, 3, image.rect());
    p.begin(&image);
    paintTiles(p);
    paintMenuTitle(p);
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// About picture, 300 x 200: credits on a sky with a rainbow.

QImage drawAboutPicture(int density)
{
    constexpr int width = 300;
    constexpr int height = 200;
    QRandomGenerator rng(kAboutSeed);
    QImage image(width * density, height * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(70, 150, 225));
    sky.setColorAt(0.6, QColor(140, 198, 245));
    sky.setColorAt(1.0, QColor(200, 228, 250));
    p.fillRect(image.rect(), sky);

    QImage bow = transparentLayer(p);
    paintRainbow(bow, QPointF(150, 250), 215, 5, 2);
    fadeVertically(bow, {{0.0, 1.0}, {0.6, 0.7}, {1.0, 0.1}}, 35, height);
    p.save();
    p.setOpacity(0.6);
    p.drawImage(0, 0, bow);
    p.restore();

    QImage clouds = transparentLayer(p);
    {
        QPainter cp(&clouds);
        cp.setRenderHint(QPainter::Antialiasing);
        paintCloud(cp, rng, QPointF(36, 202), 110, 36);
        paintCloud(cp, rng, QPointF(262, 204), 120, 40);
        paintCloud(cp, rng, QPointF(252, 32), 70, 16);
        paintCloud(cp, rng, QPointF(48, 28), 60, 14);
    }
    p.save();
    p.setOpacity(0.9);
    p.drawImage(0, 0, blurred(clouds, 2));
    p.restore();

    struct CreditLine {
        QString text;
        qreal pixelSize;
        QFont::Weight weight;
        qreal baseline;
    };
    const CreditLine lines[] = {
        {u"برنامج Zelvani"_s, 30, QFont::Bold, 48},
        {u"لتعليم الأشكال الرباعية"_s, 17, QFont::Bold, 80},
        {u"الإصدار 1.0.0.0"_s, 15, QFont::Normal, 110},
        {u"إعداد: فريق Zelvani"_s, 15, QFont::Normal, 138},
        {u"للتواصل: فريق Zelvani"_s, 14, QFont::Normal, 166},
    };
    QPainterPath credits;
    for (const CreditLine& line : lines) {
        const QFont font = arabicFont({u"Noto Naskh Arabic"_s, u"Amiri"_s, u"DejaVu Sans"_s}, line.pixelSize,
            line.weight);
        QPainterPath path = textPath(font, line.text);
        path.translate(width / 2.0 - path.boundingRect().center().x(), line.baseline);
        credits.addPath(path);
    }
    // A white halo keeps the words clear of the rainbow behind them.
    QImage halo = transparentLayer(p);
    {
        QPainter h(&halo);
        h.setRenderHint(QPainter::Antialiasing);
        h.strokePath(credits, QPen(QColor(255, 255, 255, 220), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        h.fillPath(credits, QColor(255, 255, 255, 220));
    }
    p.drawImage(0, 0, blurred(halo, 2));
    p.fillPath(credits, QColor(10, 36, 100));
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// Icon, 32 x 32 in the 16 VGA colours: a set square, a ruler and a pair of
// compasses on light grey. The same shape list draws the pixel icon and its
// SVG twin, so the two cannot drift apart.

// The classic 16-colour palette, in its usual order.
const std::array<QRgb, 16> kVgaPalette = {
    qRgb(0, 0, 0),
    qRgb(128, 0, 0),
    qRgb(0, 128, 0),
    qRgb(128, 128, 0),
    qRgb(0, 0, 128),
    qRgb(128, 0, 128),
    qRgb(0, 128, 128),
    qRgb(192, 192, 192),
    qRgb(128, 128, 128),
    qRgb(255, 0, 0),
    qRgb(0, 255, 0),
    qRgb(255, 255, 0),
    qRgb(0, 0, 255),
    qRgb(255, 0, 255),
    qRgb(0, 255, 255),
    qRgb(255, 255, 255),
};

struct IconShape {
    enum Kind { Polygon,
        Polyline,
        Ellipse };
    Kind kind;
    std::vector<QPointF> points;  // an ellipse takes its bounding box's two corners
    std::optional<QRgb> fill;
    std::optional<QRgb> stroke;
    qreal strokeWidth = 1;
};

// Coordinates are in pixels, a pixel (x, y) covering [x, x+1] x [y, y+1];
// strokes run through pixel centres so that the aliased icon stays crisp.
std::vector<IconShape> iconShapes()
{
    const QRgb black = kVgaPalette[0];
    const QRgb maroon = kVgaPalette[1];
    const QRgb olive = kVgaPalette[3];
    const QRgb navy = kVgaPalette[4];
    const QRgb teal = kVgaPalette[6];
    const QRgb silver = kVgaPalette[7];
    const QRgb grey = kVgaPalette[8];
    const QRgb red = kVgaPalette[9];
    const QRgb yellow = kVgaPalette[11];
    const QRgb cyan = kVgaPalette[14];
    const QRgb white = kVgaPalette[15];

    std::vector<IconShape> shapes;
    shapes.push_back({IconShape::Polygon, {{0, 0}, {32, 0}, {32, 32}, {0, 32}}, silver, std::nullopt});

    // Set square standing on the ruler, with its triangular window.
    shapes.push_back({IconShape::Polygon, {{2.5, 2.5}, {2.5, 22.5}, {22.5, 22.5}}, cyan, teal});
    shapes.push_back({IconShape::Polygon, {{6.5, 11.5}, {6.5, 18.5}, {13.5, 18.5}}, silver, teal});
    for (int y = 5; y <= 19; y += 2)  // scale marks along the upright edge
        shapes.push_back({IconShape::Polyline, {{3.5, y + 0.5}, {y % 4 == 1 ? 5.5 : 4.5, y + 0.5}}, std::nullopt, teal});

    // Ruler along the bottom with its marks.
    shapes.push_back({IconShape::Polygon, {{0.5, 23.5}, {31.5, 23.5}, {31.5, 29.5}, {0.5, 29.5}}, yellow, olive});
    for (int x = 2; x <= 30; x += 2)
        shapes.push_back({IconShape::Polyline, {{x + 0.5, 24.5}, {x + 0.5, x % 8 == 2 ? 27.5 : 25.5}}, std::nullopt, black});
    // Its shadow on the ground.
    shapes.push_back({IconShape::Polyline, {{1.5, 30.5}, {31.5, 30.5}}, std::nullopt, grey});

    // Compasses in front: a needle leg and a pencil leg hinged under a red grip.
    shapes.push_back({IconShape::Polyline, {{22.5, 6.5}, {16.5, 21.5}}, std::nullopt, navy, 2});
    shapes.push_back({IconShape::Polyline, {{16.5, 21.5}, {16.5, 22.5}}, std::nullopt, grey});
    shapes.push_back({IconShape::Polyline, {{24.5, 6.5}, {29.5, 19.5}}, std::nullopt, navy, 2});
    shapes.push_back({IconShape::Polygon, {{28.5, 18.5}, {30.5, 18.5}, {30.5, 21.5}, {29.5, 22.5}}, white, black});
    shapes.push_back({IconShape::Polygon, {{21.5, 0.5}, {25.5, 0.5}, {25.5, 3.5}, {21.5, 3.5}}, red, maroon});
    shapes.push_back({IconShape::Ellipse, {{21.5, 3.5}, {25.5, 7.5}}, grey, black});
    return shapes;
}

QImage drawIcon()
{
    QImage canvas(32, 32, QImage::Format_RGB32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const IconShape& shape : iconShapes()) {
        p.setBrush(shape.fill ? QBrush(QColor::fromRgb(*shape.fill)) : QBrush(Qt::NoBrush));
        p.setPen(shape.stroke ? QPen(QColor::fromRgb(*shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
        const QPolygonF points(QList<QPointF>(shape.points.begin(), shape.points.end()));
        switch (shape.kind) {
        case IconShape::Polygon:
            p.drawPolygon(points);
            break;
        case IconShape::Polyline:
            p.drawPolyline(points);
            break;
        case IconShape::Ellipse:
            p.drawEllipse(QRectF(points[0], points[1]));
            break;
        }
    }
    p.end();
    // Every colour drawn is a palette colour, so this only changes storage.
    QList<QRgb> table(kVgaPalette.begin(), kVgaPalette.end());
    return canvas.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

QString svgColour(QRgb c)
{
    return QColor::fromRgb(c).name();
}

QString iconSvg()
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- Drawing instruments: a set square, a ruler and a pair of compasses. -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    for (const IconShape& shape : iconShapes()) {
        const QString fill = shape.fill ? svgColour(*shape.fill) : u"none"_s;
        QString paint = u" fill=\"%1\""_s.arg(fill);
        if (shape.stroke) {
            paint += u" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"miter\" stroke-linecap=\"square\""_s
                         .arg(svgColour(*shape.stroke))
                         .arg(shape.strokeWidth);
        }
        QStringList points;
        for (const QPointF& pt : shape.points)
            points << u"%1,%2"_s.arg(pt.x()).arg(pt.y());
        switch (shape.kind) {
        case IconShape::Polygon:
            out << "  <polygon points=\"" << points.join(u' ') << '"' << paint << "/>\n";
            break;
        case IconShape::Polyline:
            out << "  <polyline points=\"" << points.join(u' ') << '"' << paint << "/>\n";
            break;
        case IconShape::Ellipse: {
            const QRectF box(shape.points[0], shape.points[1]);
            out << "  <ellipse cx=\"" << box.center().x() << "\" cy=\"" << box.center().y() << "\" rx=\""
                << box.width() / 2 << "\" ry=\"" << box.height() / 2 << '"' << paint << "/>\n";
            break;
        }
        }
    }
    out << "</svg>\n";
    return svg;
}

// A Windows icon holding one 32 x 32, 4-bit image: a 6-byte header, one
// 16-byte directory entry, then a bottom-up DIB (header, 16-entry palette,
// colour pixels, an all-clear AND mask so every pixel is opaque).
QByteArray icoFile(const QImage& indexed)
{
    const int w = indexed.width();
    const int h = indexed.height();
    const int xorStride = ((w * 4 + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    const int dibSize = 40 + 16 * 4 + xorStride * h + andStride * h;

    QByteArray data;
    auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    };
    auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    };
    auto put8 = [&](quint8 v) { data.append(char(v)); };

    put16(0);  // reserved
    put16(1);  // type: icon
    put16(1);  // one image
    put8(quint8(w));
    put8(quint8(h));
    put8(16);  // colours in the palette
    put8(0);
    put16(1);  // planes
    put16(4);  // bits per pixel
    put32(quint32(dibSize));
    put32(6 + 16);

    put32(40);
    put32(quint32(w));
    put32(quint32(2 * h));  // colour rows and mask rows together
    put16(1);
    put16(4);
    put32(0);  // no compression
    put32(quint32(xorStride * h + andStride * h));
    put32(0);
    put32(0);
    put32(16);
    put32(0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : 0;
        put8(quint8(qBlue(c)));
        put8(quint8(qGreen(c)));
        put8(quint8(qRed(c)));
        put8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        const uchar* src = indexed.constScanLine(y);
        for (int x = 0; x < w; ++x)
            row[x / 2] = char(uchar(row[x / 2]) | ((src[x] & 0x0F) << (x % 2 ? 0 : 4)));
        data.append(row);
    }
    data.append(QByteArray(andStride * h, '\0'));
    return data;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool writeImage(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Drawing needs fonts but no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const QImage icon = drawIcon();
    bool ok = true;
    // Each picture also at two and three times the density, named as Qt's
    // image readers expect, for a zoomed window or a HiDPI screen: drawn, not
    // stretched, so that lines and letters stay sharp.
    for (const auto& [density, suffix, quality] : kDensities) {
        ok = writeImage(drawMenuPicture(density), out.filePath(u"menu%1.jpg"_s.arg(suffix)), "jpeg", quality) && ok;
        ok = writeImage(drawAboutPicture(density), out.filePath(u"about%1.jpg"_s.arg(suffix)), "jpeg", quality) && ok;
    }
    ok = writeImage(icon, out.filePath(u"icon.png"_s), "png") && ok;
    ok = writeFile(out.filePath(u"icon.ico"_s), icoFile(icon)) && ok;
    ok = writeFile(out.filePath(u"icon.svg"_s), iconSvg().toUtf8()) && ok;
    return ok ? 0 : 1;
}
