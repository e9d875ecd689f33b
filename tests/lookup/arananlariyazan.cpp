// Types three words into the lookup window, offscreen, then waits to be
// killed. The first line out is the settings folder, as the typing starts; after it, each text
// the window adds to its recent searches, as soon as it was stored. The
// keys come faster than the disk can take a durable write.

#include "AnaFormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

using namespace AnaFormFixture;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QTemporaryDir klasör(QFile::decodeName(argv[1]) + QStringLiteral("/yazan-XXXXXX"));
    hazırla(klasör);
    ayarlarıSıfırla();
    Pencere p;
    QTextStream çıktı(stdout);
    // Found prefixes: ağ ağa ağaç, ki kit kita kitap, ak akı akıl; ten, as
    // many as the list keeps before it starts rewriting itself.
    const QString tuşlar = QStringLiteral("ağaç\nkitap\nakıl");
    qsizetype sıra = 0;
    QTimer klavye;
    QObject::connect(&klavye, &QTimer::timeout, [&] {
        if (sıra == tuşlar.size())
            return klavye.stop();
        const QChar tuş = tuşlar.at(sıra++);
        const int önceki = p.kutu().count();
        if (tuş == u'\n')
            p.form->Temizle();
        else
            yaz(p.kutu().lineEdit(), QString(tuş));
        if (p.kutu().count() > önceki)
            çıktı << p.kutu().itemText(0) << Qt::endl;
    });
    çıktı << klasör.filePath(QStringLiteral("config")) << Qt::endl;
    klavye.start(3);
    return app.exec();
}
