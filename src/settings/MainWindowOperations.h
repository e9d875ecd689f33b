#pragma once

// What confirming the settings dialog changes on the main window. MainWindow
// implements it; tests give the dialog a recording fake.
class MainWindowOperations
{
public:
    virtual ~MainWindowOperations() = default;

    virtual void showTrayIcon() = 0;
    virtual void hideTrayIcon() = 0;
    virtual void showWindow() = 0;         // visible, normal state
    virtual void clearRecentSearches() = 0; // the search box's drop-down list
};
