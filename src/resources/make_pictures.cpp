// mirsel-resimler: draws the program icon and the splash picture into the
// given folder. The PNGs are committed; run this only to change them:
//   QT_QPA_PLATFORM=offscreen mirsel-resimler src/resources

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// The shared palette for the book's cover and outlines, the page block, and the accent colour of
// the cover strip and the splash subtitle.
const QColor cover(36, 62, 128);
const QColor coverDark(22, 38, 86);
const QColor page(250, 246, 232);
const QColor emphasis(160, 40, 140);

// A closed dictionary seen from the front, filling a square of `size`:
// cover, spine, the page block at the bottom and "Aa" on the cover.
void drawBook(QPainter &p, const QRectF &clientArea)
{
    // Every coordinate below is a fraction of this width, so one drawing scales from the 64-pixel
    // icon to the 140-pixel book on the splash; the height of clientArea is never read.
    const qreal s = clientArea.width();
    // save and restore around the translate give the caller its painter back unchanged, so splash
    // goes on drawing in its own coordinates afterwards.
    p.save();
    p.translate(clientArea.topLeft());
    p.setRenderHint(QPainter::Antialiasing);

    // The page block is drawn before the cover so the cover hides its top: the cover reaches down
    // to 0.76 s and the pages begin at 0.70 s.
    const QRectF pages(s * 0.16, s * 0.70, s * 0.76, s * 0.20);
    p.setPen(QPen(coverDark, s * 0.025));
    p.setBrush(page);
    p.drawRoundedRect(pages, s * 0.03, s * 0.03);
    p.setPen(QPen(QColor(200, 192, 170), s * 0.012));
    // The three lines fall at a quarter, a half and three quarters of the block's height; for s =
    // 64 the block is 12.8 pixels high and the lines are 3.2 pixels apart.
    for (int i = 1; i <= 3; ++i) {
        const qreal y = pages.top() + pages.height() * i / 4.0;
        p.drawLine(QPointF(pages.left() + s * 0.04, y), QPointF(pages.right() - s * 0.02, y));
    }

    // The gradient runs diagonally from top-left to bottom-right in the translated coordinates,
    // lighter at the top-left corner.
    QLinearGradient degrade(0, 0, s, s);
    degrade.setColorAt(0, cover.lighter(125));
    degrade.setColorAt(1, cover);
    p.setPen(QPen(coverDark, s * 0.025));
    p.setBrush(degrade);
    p.drawRoundedRect(QRectF(s * 0.10, s * 0.06, s * 0.80, s * 0.70), s * 0.06, s * 0.06);

    p.setPen(Qt::NoPen);
    p.setBrush(coverDark);
    p.drawRoundedRect(QRectF(s * 0.10, s * 0.06, s * 0.14, s * 0.70), s * 0.05, s * 0.05);
    p.setBrush(emphasis);
    p.drawRect(QRectF(s * 0.70, s * 0.06, s * 0.08, s * 0.30));

    QFont styledFont(QStringLiteral("DejaVu Sans"));
    styledFont.setBold(true);
    // At s = 64 the letters are 19 pixels high, and at 256 they are 76.
    styledFont.setPixelSize(int(s * 0.30));
    p.setFont(styledFont);
    p.setPen(page);
    p.drawText(QRectF(s * 0.22, s * 0.26, s * 0.64, s * 0.40), Qt::AlignCenter, QStringLiteral("Aa"));
    p.restore();
}

QImage icon(int size)
{
    // A premultiplied format filled with transparency leaves the corners around the rounded book
    // see-through in the saved PNG.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawBook(p, QRectF(0, 0, size, size));
    return image;
}

QImage splash()
{
    // An opaque format is enough because the background gradient covers every pixel.
    QImage image(400, 270, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, 0, 270);
    background.setColorAt(0, QColor(248, 244, 230));
    background.setColorAt(1, QColor(226, 218, 196));
    p.fillRect(image.rect(), background);
    p.setPen(QPen(coverDark, 2));
    p.drawRect(QRectF(1, 1, 398, 268));
    // This band covers the bottom 44 pixels, and the two captions at the end are centred
    // vertically inside it.
    p.fillRect(QRectF(0, 226, 400, 44), cover);

    // The book is drawn at 140 pixels, to the left of the text column, which starts at x = 172.
    drawBook(p, QRectF(22, 42, 140, 140));

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setBold(true);
    title.setPixelSize(52);
    p.setFont(title);
    p.setPen(cover);
    p.drawText(QRectF(172, 50, 220, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Mirsel"));

    QFont subtitleFont(QStringLiteral("DejaVu Sans"));
    subtitleFont.setPixelSize(17);
    p.setFont(subtitleFont);
    p.setPen(emphasis);
    p.drawText(QRectF(174, 116, 220, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Türkçe-İngilizce Sözlük"));
    subtitleFont.setPixelSize(13);
    p.setFont(subtitleFont);
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRectF(174, 144, 220, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Teknik, bilişim, bilgisayar, elektronik ve tıp terimleriyle"));

    subtitleFont.setPixelSize(13);
    p.setFont(subtitleFont);
    p.setPen(page);
    p.drawText(QRectF(16, 226, 200, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pev Yazılım"));
    p.drawText(QRectF(184, 226, 200, 44), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Yükleniyor…"));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The exit code is 2 for a wrong argument count, 1 when a picture cannot be written and 0 on
    // success.
    if (argc != 2) {
        QTextStream(stderr) << "Kullanım: mirsel-resimler KLASÖR\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The && stops at the first failed save, so no later picture is written after a failure.
    const bool written = icon(64).save(folder.filePath(QStringLiteral("mirsel.png")))
                         && icon(256).save(folder.filePath(QStringLiteral("mirsel-256.png")))
                         && splash().save(folder.filePath(QStringLiteral("karsilama.png")));
    return written ? 0 : 1;
}
