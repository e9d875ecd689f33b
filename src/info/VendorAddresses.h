#pragma once

#include <QString>
#include <QUrl>

// The maker's web site and support address, which the information dialogs
// link to. Both are settings of section "Ayarlar" ("Web Sitesi",
// "E-Posta Adresi"), so a distributor can point them elsewhere; a stored
// value that is not an http(s) site or a plain e-mail address gives way to
// the default, so the settings file cannot make a link run anything else.
QUrl vendorWebSite();
// The site's bug-report form: site + "/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel".
QUrl bugReportFormAddress();
QString supportEmailAddress();
// "mailto:" + the support address, with no subject or body.
QUrl supportEmailLink();
