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

const QColor kapak(36, 62, 128);
const QColor kapakKoyu(22, 38, 86);
const QColor sayfa(250, 246, 232);
const QColor vurgu(160, 40, 140);

// A closed dictionary seen from the front, filling a square of `size`:
// cover, spine, the page block at the bottom and "Aa" on the cover.
void kitapÇiz(QPainter &p, const QRectF &alan)
{
    const qreal s = alan.width();
    p.save();
    p.translate(alan.topLeft());
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF sayfalar(s * 0.16, s * 0.70, s * 0.76, s * 0.20);
    p.setPen(QPen(kapakKoyu, s * 0.025));
    p.setBrush(sayfa);
    p.drawRoundedRect(sayfalar, s * 0.03, s * 0.03);
    p.setPen(QPen(QColor(200, 192, 170), s * 0.012));
    for (int i = 1; i <= 3; ++i) {
        const qreal y = sayfalar.top() + sayfalar.height() * i / 4.0;
        p.drawLine(QPointF(sayfalar.left() + s * 0.04, y), QPointF(sayfalar.right() - s * 0.02, y));
    }

    QLinearGradient degrade(0, 0, s, s);
    degrade.setColorAt(0, kapak.lighter(125));
    degrade.setColorAt(1, kapak);
    p.setPen(QPen(kapakKoyu, s * 0.025));
    p.setBrush(degrade);
    p.drawRoundedRect(QRectF(s * 0.10, s * 0.06, s * 0.80, s * 0.70), s * 0.06, s * 0.06);

    p.setPen(Qt::NoPen);
    p.setBrush(kapakKoyu);
    p.drawRoundedRect(QRectF(s * 0.10, s * 0.06, s * 0.14, s * 0.70), s * 0.05, s * 0.05);
    p.setBrush(vurgu);
    p.drawRect(QRectF(s * 0.70, s * 0.06, s * 0.08, s * 0.30));

    QFont yazı(QStringLiteral("DejaVu Sans"));
    yazı.setBold(true);
    yazı.setPixelSize(int(s * 0.30));
    p.setFont(yazı);
    p.setPen(sayfa);
    p.drawText(QRectF(s * 0.22, s * 0.26, s * 0.64, s * 0.40), Qt::AlignCenter, QStringLiteral("Aa"));
    p.restore();
}

QImage simge(int size)
{
    QImage resim(size, size, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    kitapÇiz(p, QRectF(0, 0, size, size));
    return resim;
}

QImage karşılama()
{
    QImage resim(400, 270, QImage::Format_RGB32);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient zemin(0, 0, 0, 270);
    zemin.setColorAt(0, QColor(248, 244, 230));
    zemin.setColorAt(1, QColor(226, 218, 196));
    p.fillRect(resim.rect(), zemin);
    p.setPen(QPen(kapakKoyu, 2));
    p.drawRect(QRectF(1, 1, 398, 268));
    p.fillRect(QRectF(0, 226, 400, 44), kapak);

    kitapÇiz(p, QRectF(22, 42, 140, 140));

    QFont başlık(QStringLiteral("DejaVu Serif"));
    başlık.setBold(true);
    başlık.setPixelSize(52);
    p.setFont(başlık);
    p.setPen(kapak);
    p.drawText(QRectF(172, 50, 220, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Mirsel"));

    QFont alt(QStringLiteral("DejaVu Sans"));
    alt.setPixelSize(17);
    p.setFont(alt);
    p.setPen(vurgu);
    p.drawText(QRectF(174, 116, 220, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Türkçe-İngilizce Sözlük"));
    alt.setPixelSize(13);
    p.setFont(alt);
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRectF(174, 144, 220, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Teknik, bilişim, bilgisayar, elektronik ve tıp terimleriyle"));

    alt.setPixelSize(13);
    p.setFont(alt);
    p.setPen(sayfa);
    p.drawText(QRectF(16, 226, 200, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pev Yazılım"));
    p.drawText(QRectF(184, 226, 200, 44), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Yükleniyor…"));
    return resim;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Kullanım: mirsel-resimler KLASÖR\n";
        return 2;
    }
    const QDir klasör(QString::fromLocal8Bit(argv[1]));
    const bool yazıldı = simge(64).save(klasör.filePath(QStringLiteral("mirsel.png")))
                         && simge(256).save(klasör.filePath(QStringLiteral("mirsel-256.png")))
                         && karşılama().save(klasör.filePath(QStringLiteral("karsilama.png")));
    return yazıldı ? 0 : 1;
}
