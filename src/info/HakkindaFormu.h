#pragma once

#include "BilgiPenceresi.h"

// "Hakkında": the program's title, version and legal notice, with a link to
// the maker's web site.
class HakkindaFormu : public BilgiPenceresi
{
    Q_OBJECT

public:
    explicit HakkindaFormu(BağlantıAçıcı &açıcı, QWidget *parent = nullptr);
};
