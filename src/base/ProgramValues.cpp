#include "ProgramValues.h"

#include "StringTable.h"

QString programTitleFor(const QString &titleVersion)
{
    return StringTableText(StringId::ProgramName) + u' ' + titleVersion;
}

QString ProgramTitle()
{
    return programTitleFor(QStringLiteral(MIRSEL_TITLE_VERSION));
}

QString ApplicationTitle()
{
    return QStringLiteral("Mirsel");
}
