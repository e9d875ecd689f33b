// Writes the settings file over and over until it is killed: each round
// stores one value whose text tells how long it must be.

#include "settings/SettingsStore.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString application = QStringLiteral("Pev Dezidev\\Mirsel");
    for (int round = 0;; ++round) {
        const int length = 1000 + (round * 7919) % 60000;
        const QString value = QString::number(length) + u':' + QString(length, u'ş');
        saveSetting(application, QStringLiteral("Arananlar"), QStringLiteral("Sira-%1").arg(round % 10 + 1), value);
    }
}
