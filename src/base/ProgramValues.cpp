/*
 * Builds the program's titles: the string table's program name joined by a blank to a version, or
 * a fixed title for message boxes.
 */
#include "ProgramValues.h"

#include "StringTable.h"

QString programTitleFor(const QString &titleVersion)
{
    return stringTableText(StringId::ProgramName) + u' ' + titleVersion;
}

QString programTitle()
{
    return programTitleFor(QStringLiteral(MIRSEL_TITLE_VERSION));
}

QString applicationTitle()
{
    return QStringLiteral("Mirsel");
}
