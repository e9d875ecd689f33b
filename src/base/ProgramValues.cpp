#include "ProgramValues.h"

#include "StringTable.h"

QString programTitleFor(int major, int minor, int revision)
{
    return StringTableText(StringId::ProgramName) + QStringLiteral(" %1.%2%3").arg(major).arg(minor).arg(revision);
}

QString ProgramTitle()
{
    return programTitleFor(MIRSEL_VERSION_MAJOR, MIRSEL_VERSION_MINOR, MIRSEL_VERSION_PATCH);
}

QString ApplicationTitle()
{
    return QStringLiteral("Mirsel");
}
