#include "ErrorHandling.h"

#include "CentredMessageBox.h"
#include "StringTable.h"

#include <cstdlib>

QString errorDialogText(const RuntimeError &error)
{
    return StringTableText(StringId::ErrorQuestion) + QLatin1String("\n\n") + StringTableText(StringId::ErrorNumber)
           + u' ' + QString::number(error.number()) + QLatin1String("\n\n") + StringTableText(StringId::ErrorText)
           + u' ' + error.text();
}

void ErrorDialog(const RuntimeError &error)
{
    const auto answer = CentredMessageBox(errorDialogText(error), QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::Critical, StringTableText(StringId::ErrorTitle),
                                          QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        std::_Exit(exitAfterDeclinedError); // no close step of any window may run
}

Procedure &Procedure::operator()(const std::function<void()> &statement)
{
    try {
        statement();
    } catch (const RuntimeError &error) {
        if (m_onError == OnError::Report)
            ErrorDialog(error);
    } catch (const std::exception &error) {
        if (m_onError == OnError::Report)
            ErrorDialog(RuntimeError(unexpectedErrorNumber, QString::fromLocal8Bit(error.what())));
    }
    return *this;
}
