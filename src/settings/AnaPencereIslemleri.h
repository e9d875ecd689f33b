#pragma once

// What confirming the settings dialog changes on the main window. AnaForm
// implements it; tests give the dialog a recording fake.
class AnaPencereİşlemleri
{
public:
    virtual ~AnaPencereİşlemleri() = default;

    virtual void BildirimAlanınaSimgeEkle() = 0;
    virtual void BildirimAlanındanSimgeyiSil() = 0;
    virtual void PencereyiGöster() = 0;         // visible, normal state
    virtual void ArananlarListesiniBoşalt() = 0; // the search box's drop-down list
    // Font, size and background from ProgramAyarları; then the selected
    // entry's meaning again, in the new style.
    virtual void AnlamKutusunuBiçimlendir() = 0;
};
