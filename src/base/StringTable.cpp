/*
 * Looks texts up by number in a JSON resource that is read once, on the first call; a resource
 * that cannot be opened leaves the table empty.
 */
#include "StringTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QString stringTableText(int id)
{
    static const QJsonObject table = [] {
        QFile file(QStringLiteral(":/mirsel/dizgeler.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    return table.value(QString::number(id)).toString();
}
