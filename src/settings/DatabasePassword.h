#pragma once

#include <QString>

// The password of the dictionary file: setting "Veritabani Parolasi" of
// section "Ayarlar", or the shipped databases' password when none is set.
QString databasePassword();
