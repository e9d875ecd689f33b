#pragma once

#include "BilgiPenceresi.h"

// "Hata Bildirme": asks the user to report faults through the maker's web
// form or by e-mail to the support address.
class HataBildirmeFormu : public BilgiPenceresi
{
    Q_OBJECT

public:
    explicit HataBildirmeFormu(BağlantıAçıcı &açıcı, QWidget *parent = nullptr);
};
