/*
 * Runs statements under one error handler. Procedure catches the program's RuntimeError and any
 * standard exception. In Report mode it shows a Yes/No dialog with the error's number and text,
 * and any answer but Yes ends the process at once.
 */
#include "ErrorHandling.h"

#include "CentredMessageBox.h"
#include "StringTable.h"

#include <cstdlib>

QString errorDialogText(const RuntimeError &error)
{
    return stringTableText(StringId::ErrorQuestion) + QLatin1String("\n\n") + stringTableText(StringId::ErrorNumber)
           + u' ' + QString::number(error.number()) + QLatin1String("\n\n") + stringTableText(StringId::ErrorText)
           + u' ' + error.text();
}

void errorDialog(const RuntimeError &error)
{
    const auto answer = centredMessageBox(errorDialogText(error), QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::Critical, stringTableText(StringId::ErrorTitle),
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
            errorDialog(error);
    } catch (const std::exception &error) {
        if (m_onError == OnError::Report)
            errorDialog(RuntimeError(unexpectedErrorNumber, QString::fromLocal8Bit(error.what())));
    }
    // Returning itself lets steps be chained; after a caught error, the caller simply goes on to
    // the next step.
    return *this;
}
