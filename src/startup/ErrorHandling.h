#pragma once

#include "RuntimeError.h"

#include <functional>

// The error dialog: the error's number and text, "Evet" to go on, "Hayır"
// to end the program at once (no close step of any window runs).
void ErrorDialog(const RuntimeError &error);

// Runs a procedure's statements one by one, each under the same handler:
// a failing statement is reported through ErrorDialog (Report) or skipped
// without a word (Ignore), and the next statement runs either way.
class Procedure
{
public:
    enum class OnError { Report, Ignore };
    explicit Procedure(OnError onError) : m_onError(onError) {}
    Procedure &operator()(const std::function<void()> &statement);

private:
    OnError m_onError;
};
