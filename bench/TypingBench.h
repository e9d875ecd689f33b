#pragma once

#include "FakePlatform.h"
#include "lookup/MainWindow.h"

#include <QString>
#include <QStringList>

class DictionaryDatabase;

// The lookup window, offscreen with stand-ins for the desktop, typed into
// as a user would: what the window benchmarks measure.
struct Timing
{
    double search;    // key press handled: list filled, meaning shown
    double painted;   // and the window painted
    double processor; // this thread's processor time up to the painted window
    int rows;
};

class TypingBench
{
public:
    TypingBench(DictionaryDatabase *database, int dictionary);

    // The program's settings as at a first start, without asking for the hotkey.
    static void useDefaultSettings();
    // "aa" to "zz".
    static QStringList twoLetterPrefixes();

    // Types a two-letter prefix into the empty search box; times the second key.
    Timing type(const QString &prefix);

private:
    FakeGlobalKeys m_keys;
    FakeDesktopSession m_desktop;
    MainWindow m_form;
};
