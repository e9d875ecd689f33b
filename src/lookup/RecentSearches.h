#pragma once

#include "settings/SettingsWriter.h"

#include <QString>

class QComboBox;

// The search box's drop-down list of the last successful searches, kept in
// one settings section ("Sira-1", "Sira-2", ...). The box's list is the
// list: there is no second copy to keep in step.
class RecentSearches
{
public:
    static constexpr int capacity = 10;

    explicit RecentSearches(QString application) : m_application(application), m_writer(std::move(application)) {}

    // The box's text goes to the top, unless it is empty or already listed
    // in any letter case. A list that holds more than ten entries (loaded
    // from a section with more keys) takes no more for the run.
    void add(QComboBox &box, const QString &section) const;
    void load(QComboBox &box, const QString &section) const;
    void clear(QComboBox &box) const; // the stored section is the settings dialog's to delete

    // Additions are stored in the background, at once and in order; this
    // waits until they are on the disk.
    void wait() const { m_writer.wait(); }

    static bool sameText(const QString &a, const QString &b); // letter case folded the Turkish way

private:
    QString m_application;
    mutable SettingsWriter m_writer;
};
