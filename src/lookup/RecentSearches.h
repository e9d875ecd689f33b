#pragma once

#include "SettingsWriter.h"

#include <QString>

class QComboBox;

// The search box's drop-down list of the last successful searches, kept in
// one settings section ("Sira-1", "Sira-2", ...). The box's list is the
// list: there is no second copy to keep in step.
class RecentSearches
{
public:
    static constexpr int kapasite = 10;

    explicit RecentSearches(QString uygulama) : m_uygulama(uygulama), m_yazıcı(std::move(uygulama)) {}

    // The box's text goes to the top, unless it is empty or already listed
    // in any letter case. A list that holds more than ten entries (loaded
    // from a section with more keys) takes no more for the run.
    void ekle(QComboBox &kutu, const QString &bölüm) const;
    void yükle(QComboBox &kutu, const QString &bölüm) const;
    void boşalt(QComboBox &kutu) const; // the stored section is the settings dialog's to delete

    // Additions are stored in the background, at once and in order; this
    // waits until they are on the disk.
    void bekle() const { m_yazıcı.bekle(); }

    static bool aynıMetin(const QString &a, const QString &b); // letter case folded the Turkish way

private:
    QString m_uygulama;
    mutable SettingsWriter m_yazıcı;
};
