#pragma once

#include "InformationDialog.h"

// "Hata Bildirme": asks the user to report faults through the maker's web
// form or by e-mail to the support address.
class BugReportDialog : public InformationDialog
{
    Q_OBJECT

public:
    explicit BugReportDialog(LinkOpener &opener, QWidget *parent = nullptr);
};
