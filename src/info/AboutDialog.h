#pragma once

#include "InformationDialog.h"

// "Hakkında": the program's title, version and legal notice, with a link to
// the maker's web site.
class AboutDialog : public InformationDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(LinkOpener &opener, QWidget *parent = nullptr);
};
