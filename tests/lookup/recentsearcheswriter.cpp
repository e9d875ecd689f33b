// Types three words into the lookup window, offscreen, then waits to be
// killed. The first line out is the settings folder, as the typing starts; after it, each text
// the window adds to its recent searches, as soon as it was stored. The
// keys come faster than the disk can take a durable write.

#include "MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

using namespace MainWindowFixture;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QTemporaryDir folder(QFile::decodeName(argv[1]) + QStringLiteral("/yazan-XXXXXX"));
    prepare(folder);
    resetSettings();
    Window p;
    QTextStream out(stdout);
    // Found prefixes: ağ ağa ağaç, ki kit kita kitap, ak akı akıl; ten, as
    // many as the list keeps before it starts rewriting itself.
    const QString keys = QStringLiteral("ağaç\nkitap\nakıl");
    qsizetype index = 0;
    QTimer keyboard;
    QObject::connect(&keyboard, &QTimer::timeout, [&] {
        if (index == keys.size())
            return keyboard.stop();
        const QChar key = keys.at(index++);
        const int before = p.box().count();
        if (key == u'\n')
            p.form->clearSearch();
        else
            typeText(p.box().lineEdit(), QString(key));
        if (p.box().count() > before)
            out << p.box().itemText(0) << Qt::endl;
    });
    out << folder.filePath(QStringLiteral("config")) << Qt::endl;
    keyboard.start(3);
    return app.exec();
}
