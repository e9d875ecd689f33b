#pragma once

#include "RuntimeError.h"

#include <functional>

// The error dialog: the error's number and text, "Evet" to go on, "Hayır"
// to end the program at once (no close step of any window runs).
void errorDialog(const RuntimeError &error);
// What the dialog shows, line by line.
QString errorDialogText(const RuntimeError &error);

// The exit status of a program ended from the error dialog.
inline constexpr int exitAfterDeclinedError = 3;
// The number shown for a failure that is not one of the program's own
// (out of memory, a library's exception).
inline constexpr int unexpectedErrorNumber = 51;

// Runs a procedure's statements one by one, each under the same handler:
// a failing statement is reported through errorDialog (Report) or skipped
// without a word (Ignore), and the next statement runs either way. The third
// style, no handling, is a plain call.
//
// Why not one try block: the steps of the window's procedures (its load,
// a search, confirming the settings) are independent, and one failing must
// not stop the ones after it. An autostart entry that cannot be written is told,
// and the other preferences are still saved; a tray that cannot be shown is
// told, and the window still opens. A step that needs an earlier one to
// have succeeded goes in the same statement.
class Procedure
{
public:
    enum class OnError { Report, Ignore };
    explicit Procedure(OnError onError) : m_onError(onError) {}
    Procedure &operator()(const std::function<void()> &statement);

private:
    OnError m_onError;
};
