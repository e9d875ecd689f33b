/*
 * Runs the main lookup window: a search box whose every edit searches the current dictionary's
 * headwords, a list of matches, and a box showing the meaning of the current row. Yükle must run
 * once after construction; it sets the title, dictionary, position, tray icon, recent searches and
 * hotkeys, and shows the window. Most work runs in steps of a Procedure set to report or to ignore
 * errors. Other windows are reached only through the m_pencereler callbacks, each checked before
 * use. closeEvent either hides the window to the tray, asks the user, or saves state and ends the
 * program.
 */
#include "AnaForm.h"

#include "AramaMetni.h"
#include "DictionaryButton.h"
#include "HeadwordListModel.h"
#include "LabelFocusColour.h"
#include "MeaningBox.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalKeys.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"
#include "startup/CentredMessageBox.h"
#include "startup/ErrorHandling.h"
#include "startup/ProgramValues.h"
#include "store/DictionaryDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>

// Settings section under which the recent searches are stored and loaded.
const QString AnaForm::bölümArananlar = QStringLiteral("Arananlar");
// Status messages start with a blank; RegisterHotkeys adds one to its own messages to match.
const QString AnaForm::enAzİkiKarakter = QStringLiteral(" Lütfen, en az 2 karakter giriniz!");
const QString AnaForm::bulunamadı = QStringLiteral(" Aradığınız ifade sözlükte bulunamadı!");
const QString AnaForm::aramaİsteği = QStringLiteral(" Lütfen, bulmak istediğiniz sözcüğü \"Aranan Sözcük\" kutusuna yazınız!");
const QString AnaForm::çıkışSorusu = QStringLiteral("Programdan çıkmak istiyor musunuz?");
const QString AnaForm::ilkKullanımSorusu =
    QStringLiteral("Programı ilk kez kullanıyorsunuz, şimdi bir \"Kısayol Tuşu\" belirlemek ister misiniz?");

namespace {

// Used only to centre the window when no position was saved. At 96 dpi, with 15 twips a pixel,
// this is 640×480 pixels.
constexpr int pencereGenişliği = 9600; // twips, the whole window with its frame
constexpr int pencereYüksekliği = 7200;
// Margin of the meaning box, in twips, converted to pixels when the box is styled.
constexpr int anlamKenarBoşluğu = 100;

qreal ekranınDpiDeğeri()
{
    const QScreen *ekran = QGuiApplication::primaryScreen();
    // With no primary screen, 96 dpi is assumed so the twip conversion still has a scale.
    return ekran ? ekran->logicalDotsPerInch() : 96.0;
}

} // namespace

AnaForm::AnaForm(DictionaryDatabase *sözlükler, GlobalKeys *tuşlar, DesktopSession *masaüstü,
                 QStringList komutSatırı, QWidget *parent)
    : QMainWindow(parent), m_sözlükler(sözlükler), m_tuşlar(tuşlar), m_masaüstü(masaüstü),
      m_komutSatırı(std::move(komutSatırı)), m_ölçü(ekranınDpiDeğeri()), m_arananlar(AyarlarUygulamaAdı)
{
    // The program ends in this window's close step only: a dialog closing
    // while this window hides in the tray must not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setWindowIcon(QIcon(QStringLiteral(":/mirsel/mirsel.png")));
    m_menüler.kur(*this);
    m_denetimler.kur(*this, m_ölçü);
    // Connecting needs the menus and controls built just above.
    bağla();
}

// QWidget's destructor closes the window, and the focus leaving the word box
// makes it report its text as picked: this window's own parts are gone by then.
AnaForm::~AnaForm()
{
    // This drops the box's editTextChanged and activated connections to this window, so that late
    // report reaches no slot.
    m_denetimler.ArananSözcükKutusu->disconnect(this);
}

void AnaForm::bağla()
{
    const AnaFormControls &d = m_denetimler;
    connect(d.ArananSözcükKutusu, &QComboBox::editTextChanged, this, &AnaForm::SözcükAra);
    // The box also reports "activated" when the focus leaves it with a text
    // that is in its list; only a pick, made while it has the focus, searches.
    connect(d.ArananSözcükKutusu, &QComboBox::activated, this, [this] {
        if (m_denetimler.ArananSözcükKutusu->hasFocus())
            SözcükAra();
    });
    // The filter goes on the box and on its line edit, so a key press is screened whichever of the
    // two receives it.
    d.ArananSözcükKutusu->installEventFilter(this);
    d.ArananSözcükKutusu->lineEdit()->installEventFilter(this);
    // clicked, unlike toggled, fires on the user's click. The search re-runs only when the box
    // holds text.
    connect(d.SadeceTamSözcükBulOnayı, &QCheckBox::clicked, this, [this] {
        if (!aranan().isEmpty())
            SözcükAra();
    });
    connect(d.TemizleDüğmesi, &QPushButton::clicked, this, &AnaForm::Temizle);
    // Following the current row means moving through the list by keyboard shows meanings too; an
    // index pointing at no row is skipped.
    connect(d.SözcükListesi->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    SözcükListesi_Click();
            });
    // The number each button's clicked signal carries becomes the argument of SözlükSeç.
    for (DictionaryButton *düğme : d.SözlükSeçmeDüğmesi)
        connect(düğme, &DictionaryButton::clicked, this, &AnaForm::SözlükSeç);

    new LabelFocusColour(d.Etiket[0], d.ArananSözcükKutusu, FocusLabelColour);
    new LabelFocusColour(d.Etiket[1], d.SözcükListesi, FocusLabelColour);
    new LabelFocusColour(d.Etiket[2], d.SözcüğünAnlamıKutusu, FocusLabelColour);

    MeaningBox *anlam = d.SözcüğünAnlamıKutusu;
    connect(anlam, &QWidget::customContextMenuRequested, this, &AnaForm::anlamKutusuMenüsünüAç);
    // Copy's enabled state follows the selection, but kopyalaDurumunuGüncelle changes it only
    // while the meaning box has the focus.
    connect(anlam, &QTextEdit::selectionChanged, this, &AnaForm::kopyalaDurumunuGüncelle);

    const AnaFormMenus &m = m_menüler;
    connect(m.TümünüSeçMenüsü, &QAction::triggered, this, &AnaForm::tümünüSeç);
    connect(m.KopyalaMenüsü, &QAction::triggered, this, &AnaForm::kopyala);
    // Two entries open the settings on their first page, and the third opens them on the font
    // page.
    connect(m.AyarlarMenüsü1, &QAction::triggered, this, &AnaForm::Ayarlar);
    connect(m.AyarlarMenüsü2, &QAction::triggered, this, &AnaForm::Ayarlar);
    connect(m.AyarlarMenüsü3, &QAction::triggered, this, &AnaForm::YazıTipiAyarları);
    connect(m.GösterMenüsü, &QAction::triggered, this, &AnaForm::PencereyiGöster);
    connect(m.ÇıkışMenüsü1, &QAction::triggered, this, &AnaForm::Çıkış);
    connect(m.ÇıkışMenüsü2, &QAction::triggered, this, &AnaForm::Çıkış);
    // The dialogs open through callbacks that may be left unset; an unset one makes its menu entry
    // do nothing.
    connect(m.HataBildirmeMenüsü, &QAction::triggered, this, [this] {
        if (m_pencereler.hataBildirme)
            m_pencereler.hataBildirme();
    });
    connect(m.HakkındaMenüsü, &QAction::triggered, this, [this] {
        if (m_pencereler.hakkında)
            m_pencereler.hakkında();
    });
}

// ---------------------------------------------------------------- load step

void AnaForm::Yükle()
{
    // The guard clears the flag however Yükle returns, so closeEvent can tell whether the load is
    // still running.
    m_yükleniyor = true;
    const auto yüklendi = qScopeGuard([this] { m_yükleniyor = false; });
    Procedure adım(Procedure::OnError::Report);
    adım([&] { setWindowTitle(ProgramTitle()); });
    adım([&] { durumaYaz(aramaİsteği); });
    // SözlükSeç gets the number already stored as current, so it only marks that dictionary's
    // button. The box is still empty, so no search runs.
    adım([&] { m_currentDictionary = SonKullanılanSözlüğüOku(); });
    adım([&] { SözlükSeç(m_currentDictionary); });
    adım([&] { konumuYükle(); });
    adım([&] {
        // Only a command line of exactly one argument, "-simge", turns this on. Any other
        // argument, or more than one, leaves the setting as read.
        if (m_komutSatırı == QStringList{QStringLiteral("-simge")})
            ProgramAyarları.ArkaPlandaÇalışsın = 1; // for this run only, never stored
    });
    adım([&] {
        if (ProgramAyarları.ArkaPlandaÇalışsın == 1)
            BildirimAlanınaSimgeEkle();
    });
    adım([&] {
        if (ProgramAyarları.ArananlarıSakla == 1)
            ArananlarıYükle(*m_denetimler.ArananSözcükKutusu, bölümArananlar);
    });
    // The question runs its own modal loop, during which a close can arrive; closeEvent then sets
    // m_sonKapanış, which is checked next.
    adım([&] { ilkKullanımSorusunuSor(); });
    if (m_sonKapanış)
        return; // the session ended while the question was up
    // Hotkeys are registered after the first-use question, whose answer may have set or saved the
    // key.
    adım([&] { RegisterHotkeys(); });
    adım([&] { anlamKutusunuBiçimle(); });
    adım([&] {
        // Every stacked override cursor is removed, however many the earlier steps pushed.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
    adım([&] {
        // Started with any argument, the window stays hidden; with "-simge" the tray icon added
        // above is the way back to it.
        if (m_komutSatırı.isEmpty())
            show();
    });
    adım([&] {
        // The splash callback runs last, after the window is shown.
        if (m_pencereler.karşılamayıKapat)
            m_pencereler.karşılamayıKapat();
    });
}

void AnaForm::konumuYükle()
{
    // The designed size is the whole window's; the client area below the
    // menu bar is what the controls were placed in.
    resize(m_ölçü.toPixels(AnaFormControls::istemciGenişliği),
           menuBar()->sizeHint().height() + m_ölçü.toPixels(AnaFormControls::istemciYüksekliği)
               + m_ölçü.toPixels(AnaFormControls::durumÇubuğuYüksekliği));
    // Without a screen, a 1024×768 area is assumed for centring.
    const QRect ekran = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    // A missing saved position centres the window. At 96 dpi, a 768-pixel-high screen is 11520
    // twips, so the top is (11520 - 7200) / 2 = 2160 twips.
    const double üst = ÜstBoşluğuOku().value_or((m_ölçü.fromPixels(ekran.height()) - pencereYüksekliği) / 2.0);
    const double sol = SolBoşluğuOku().value_or((m_ölçü.fromPixels(ekran.width()) - pencereGenişliği) / 2.0);
    // The offsets are rounded to whole twips, then converted to pixels.
    move(m_ölçü.toPixels(qRound(sol)), m_ölçü.toPixels(qRound(üst)));
}

void AnaForm::ilkKullanımSorusunuSor()
{
    // Any stored hotkey value means the question was already answered; it is asked only while that
    // setting is empty.
    if (!GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu).isEmpty())
        return;
    if (m_pencereler.karşılamayıGizle)
        m_pencereler.karşılamayıGizle();
    const auto yanıt = QMessageBox::question(nullptr, QStringLiteral("Kısayol"), ilkKullanımSorusu,
                                             QMessageBox::Yes | QMessageBox::No);
    if (yanıt == QMessageBox::Yes) {
        if (m_pencereler.kısayolTuşuİlkKullanım)
            m_pencereler.kısayolTuşuİlkKullanım();
    } else {
        // Saving the current key on No stores a non-empty value, so the question is not asked on
        // the next start.
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu, QString::number(ProgramAyarları.KısayolTuşu));
    }
}

// -------------------------------------------------------------- word search

QString AnaForm::aranan() const
{
    return m_denetimler.ArananSözcükKutusu->currentText();
}

// Writing a different text raises the change event, so the search runs
// again, nested, before this one goes on; the text is then already in its
// final form and the nested run ends the same way.
void AnaForm::arananıYaz(const QString &metin)
{
    // Writing only a different text means an unchanged text raises no change event and starts no
    // nested search.
    if (metin != aranan())
        m_denetimler.ArananSözcükKutusu->setEditText(metin);
}

void AnaForm::durumaYaz(const QString &metin)
{
    m_denetimler.durumSatırı->setText(metin);
}

void AnaForm::sonunaGit()
{
    QLineEdit *satır = m_denetimler.ArananSözcükKutusu->lineEdit();
    // Places the cursor after the last character, so typing goes on at the end of the word.
    satır->setCursorPosition(satır->text().size());
}

void AnaForm::SözcükAra()
{
    const AnaFormControls &d = m_denetimler;
    Procedure adım(Procedure::OnError::Report);
    // Each rewrite goes through arananıYaz, so a text that changes re-enters this method before
    // the next step. For example, "  ev" is written as "ev" and searched by the nested run first.
    adım([&] { arananıYaz(AramaMetni::solBoşluklarıSil(aranan())); });
    adım([&] { arananıYaz(AramaMetni::enÇokElliKarakter(aranan())); });
    adım([&] { sonunaGit(); });
    // A box left empty, for example one that held only blanks, just takes the focus; the list and
    // the meaning stay as they were.
    if (aranan().isEmpty()) {
        d.ArananSözcükKutusu->setFocus();
        return;
    }
    adım([&] { arananıYaz(AramaMetni::kesmeİşaretleriniDeğiştir(aranan())); });
    // A call that arrives while a search runs only marks itself pending; aramayıBitir runs it once
    // the current one ends.
    if (m_aramaSürüyor) {
        m_aramaBekliyor = true;
        return;
    }

    adım([&] {
        d.sözcükler->boşalt();
        d.SözcüğünAnlamıKutusu->clear();
        durumaYaz(QString());
        // The flag is set right after the push, so aramayıBitir pops the cursor only if this step
        // pushed it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_meşgulİmleci = true;
        m_aramaSürüyor = true;
    });
    const QString metin = aranan();
    // Texts shorter than AramaMetni::enAzKarakter stop here, with the list and meaning already
    // emptied above.
    if (metin.size() < AramaMetni::enAzKarakter) {
        adım([&] { durumaYaz(enAzİkiKarakter); });
    } else {
        // The store reads every row in one call, so the stand-by line goes up
        // before it and is drawn at once; a full pass of the event loop would
        // cost a repaint of the whole window on every keystroke.
        adım([&] {
            d.GölgeListe->show();
            d.SözcükListesi->hide();
            d.GölgeListe->repaint();
        });
        std::vector<HeadwordRow> satırlar;
        adım([&] {
            // A missing database becomes an error the step reports, and the search goes on to
            // restore the list.
            if (!m_sözlükler)
                throw RuntimeError(91, QStringLiteral("Sözlük veritabanı açılamamıştı."));
            satırlar = m_sözlükler->searchHeadwords(
                m_currentDictionary, AramaMetni::desen(metin, d.SadeceTamSözcükBulOnayı->isChecked()));
        });
        if (!satırlar.empty()) {
            // The rows are moved into the model rather than copied.
            adım([&] { d.sözcükler->doldur(std::move(satırlar)); });
            adım([&] {
                const HeadwordLanguage dil = DictionaryCatalogue::at(m_currentDictionary).language;
                // The first row starting with the typed text becomes current, which shows its
                // meaning through currentChanged. A result of -1 means no row starts with it, and
                // nothing is selected.
                const int ilk = d.sözcükler->başlayanİlkSatır(aranan(), dil);
                if (ilk >= 0)
                    d.SözcükListesi->selectionModel()->setCurrentIndex(d.sözcükler->index(ilk),
                                                                       QItemSelectionModel::ClearAndSelect);
            });
        }
        adım([&] {
            // The real list comes back whether or not rows were found.
            d.SözcükListesi->show();
            d.GölgeListe->hide();
        });
        // The count is read from the model, which was emptied above, so a failed read ends in "not
        // found".
        if (d.sözcükler->rowCount() == 0) {
            adım([&] { durumaYaz(bulunamadı); });
        } else {
            adım([&] {
                if (ProgramAyarları.ArananlarıSakla == 1)
                    ArananlaraEkle(*d.ArananSözcükKutusu, bölümArananlar);
            });
            adım([&] { durumaYaz(QStringLiteral(" Toplam %1 sözcük bulundu!").arg(d.sözcükler->rowCount())); });
        }
    }
    // Runs outside any step, so the cursor, focus and running flag are reset even after a failing
    // step.
    aramayıBitir();
}

void AnaForm::aramayıBitir()
{
    if (m_meşgulİmleci) {
        QApplication::restoreOverrideCursor();
        m_meşgulİmleci = false;
    }
    m_denetimler.ArananSözcükKutusu->setFocus();
    sonunaGit();
    m_aramaSürüyor = false;
    // A change that arrived while the rows were read was turned away; the
    // list must still end up matching what the box shows.
    if (m_aramaBekliyor) {
        m_aramaBekliyor = false;
        SözcükAra();
    }
}

void AnaForm::Temizle()
{
    const AnaFormControls &d = m_denetimler;
    // Clearing the text raises the change event; SözcükAra then finds the box empty and only gives
    // it the focus.
    Procedure adım(Procedure::OnError::Ignore);
    adım([&] { d.ArananSözcükKutusu->setEditText(QString()); });
    adım([&] { d.SözcüğünAnlamıKutusu->clear(); });
    adım([&] { d.sözcükler->boşalt(); });
    adım([&] { durumaYaz(aramaİsteği); });
    adım([&] { d.ArananSözcükKutusu->setFocus(); });
}

bool AnaForm::eventFilter(QObject *watched, QEvent *event)
{
    // A typed "*" would act as the query's wildcard; one that arrives by
    // pasting is meant and stays.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String("*"))
        return true;
    // Returning true above drops that key for both the box and its line edit; every other event
    // goes on as usual.
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------- meaning display

void AnaForm::SözcükListesi_Click()
{
    const AnaFormControls &d = m_denetimler;
    Procedure adım(Procedure::OnError::Report);
    const DictionaryEntry *sözlük = nullptr;
    const HeadwordRow *satır = nullptr;
    QString anlam;
    adım([&] { sözlük = &DictionaryCatalogue::at(m_currentDictionary); });
    // If a step fails, the pointer it sets stays null, and the later steps then show no meaning.
    adım([&] { satır = &d.sözcükler->satır(d.SözcükListesi->currentIndex().row()); });
    adım([&] {
        if (!m_sözlükler)
            throw RuntimeError(91, QStringLiteral("Sözlük veritabanı açılamamıştı."));
        // Both pointers are checked because an earlier step may have failed and left one null.
        if (sözlük && satır)
            anlam = m_sözlükler->meaning(sözlük->index, satır->number);
    });
    adım([&] {
        // The box is cleared even when there is no row, so an old meaning does not stay.
        d.SözcüğünAnlamıKutusu->clear();
        if (satır)
            d.SözcüğünAnlamıKutusu->anlamıGöster(satır->headword, anlam);
    });
}

void AnaForm::anlamKutusuMenüsünüAç(const QPoint &yer)
{
    MeaningBox *kutu = m_denetimler.SözcüğünAnlamıKutusu;
    // An empty meaning box opens no menu.
    if (!kutu->document()->isEmpty())
        m_menüler.SözcüğünAnlamıKutusuPopupMenüsü->popup(kutu->viewport()->mapToGlobal(yer));
}

void AnaForm::kopyalaDurumunuGüncelle()
{
    MeaningBox *kutu = m_denetimler.SözcüğünAnlamıKutusu;
    // Selection changes made while the box lacks the focus leave Copy as it was.
    if (kutu->hasFocus())
        m_menüler.KopyalaMenüsü->setEnabled(kutu->textCursor().hasSelection());
}

void AnaForm::tümünüSeç()
{
    MeaningBox *kutu = m_denetimler.SözcüğünAnlamıKutusu;
    // The focus comes first, so kopyalaDurumunuGüncelle, reached through selectionChanged, sees
    // the focused box and enables Copy.
    kutu->setFocus();
    kutu->selectAll();
}

void AnaForm::kopyala()
{
    QGuiApplication::clipboard()->setText(m_denetimler.SözcüğünAnlamıKutusu->seçiliMetin());
}

void AnaForm::anlamKutusunuBiçimle()
{
    // YazıBoyutu indexes YazıBoyutları with at(), so an out-of-range stored size throws instead of
    // reading past the end.
    m_denetimler.SözcüğünAnlamıKutusu->biçimlendir(ProgramAyarları.YazıTipi,
                                                   YazıBoyutları.at(size_t(ProgramAyarları.YazıBoyutu)),
                                                   ZeminRengiAt(ProgramAyarları.ZeminRengi),
                                                   m_ölçü.toPixels(anlamKenarBoşluğu));
}

void AnaForm::AnlamKutusunuBiçimlendir()
{
    Procedure adım(Procedure::OnError::Ignore);
    adım([&] { anlamKutusunuBiçimle(); });
    // The current row's meaning is shown again after the box is restyled.
    adım([&] {
        if (m_denetimler.SözcükListesi->currentIndex().isValid())
            SözcükListesi_Click();
    });
}

// ---------------------------------------------------------- recent searches

void AnaForm::ArananlaraEkle(QComboBox &kutu, const QString &bölüm)
{
    // In Ignore mode, a failing save of recent searches does not stop the search that called it.
    Procedure(Procedure::OnError::Ignore)([&] { m_arananlar.ekle(kutu, bölüm); });
}

void AnaForm::ArananlarıYükle(QComboBox &kutu, const QString &bölüm)
{
    Procedure(Procedure::OnError::Ignore)([&] { m_arananlar.yükle(kutu, bölüm); });
}

void AnaForm::ArananlarListesiniBoşalt()
{
    m_arananlar.boşalt(*m_denetimler.ArananSözcükKutusu);
}

// ------------------------------------------------------- tray icon and keys

void AnaForm::BildirimAlanınaSimgeEkle()
{
    // The icon is created once and kept; later calls only refresh its tooltip and show it again.
    if (!m_bildirimSimgesi) {
        m_bildirimSimgesi = new QSystemTrayIcon(windowIcon(), this);
        // The right button opens the menu through the tray itself, with
        // "Göster" as its default entry.
        m_bildirimSimgesi->setContextMenu(m_menüler.BildirimAlanıMenüsü);
        connect(m_bildirimSimgesi, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason neden) {
            // Only a double click shows the window; other activations do nothing here.
            if (neden == QSystemTrayIcon::DoubleClick)
                PencereyiGöster();
        });
    }
    m_bildirimSimgesi->setToolTip(ProgramTitle());
    m_bildirimSimgesi->show();
}

void AnaForm::BildirimAlanındanSimgeyiSil()
{
    if (m_bildirimSimgesi)
        m_bildirimSimgesi->hide();
}

void AnaForm::RegisterHotkeys()
{
    if (!m_tuşlar)
        return;
    const QString sorun = m_tuşlar->registerKeys(ProgramAyarları.KısayolTuşu);
    // A non-empty result is a message for the status line; a leading blank is added if missing, to
    // match the other messages.
    if (!sorun.isEmpty())
        durumaYaz(sorun.startsWith(u' ') ? sorun : u' ' + sorun);
}

void AnaForm::UnregisterHotkeys()
{
    if (m_tuşlar)
        m_tuşlar->unregisterKeys();
}

// ------------------------------------------------------------------ commands

void AnaForm::SözlükSeç(int sözlük)
{
    const AnaFormControls &d = m_denetimler;
    Procedure adım(Procedure::OnError::Report);
    // The asked dictionary's button is marked even when that dictionary is already current.
    adım([&] { d.SözlükSeçmeDüğmesi.at(size_t(DictionaryCatalogue::at(sözlük).index))->seçiliOlsun(true); });
    adım([&] {
        // An invalid number or the current dictionary changes nothing more. Otherwise, the old
        // button is unmarked and the number becomes current.
        if (sözlük != m_currentDictionary && DictionaryCatalogue::isValidIndex(sözlük)) {
            d.SözlükSeçmeDüğmesi.at(size_t(DictionaryCatalogue::at(m_currentDictionary).index))->seçiliOlsun(false);
            m_currentDictionary = sözlük;
        }
    });
    adım([&] {
        // A non-empty box is searched again, now in the chosen dictionary.
        if (!aranan().isEmpty())
            SözcükAra();
    });
    adım([&] { m_menüler.KopyalaMenüsü->setEnabled(false); });
}

void AnaForm::Ayarlar()
{
    ayarlarıAç(false);
}

void AnaForm::YazıTipiAyarları()
{
    ayarlarıAç(true);
}

void AnaForm::ayarlarıAç(bool yazıTipiSayfası)
{
    Procedure adım(Procedure::OnError::Ignore);
    // The key is read before the dialog opens so that a change made in it can be detected.
    const int öncekiTuş = ProgramAyarları.KısayolTuşu;
    adım([&] {
        if (isMinimized() || isMaximized())
            showNormal();
    });
    adım([&] {
        if (m_pencereler.ayarlar)
            m_pencereler.ayarlar(yazıTipiSayfası);
    });
    adım([&] {
        if (ProgramAyarları.KısayolTuşu != öncekiTuş) {
            // The old keys are released before the new ones are registered.
            UnregisterHotkeys();
            RegisterHotkeys();
        }
    });
}

void AnaForm::PencereyiGöster()
{
    showNormal();
    PencereyiÖneGetir();
}

void AnaForm::PencereyiÖneGetir()
{
    raise();
    // Activation goes through the desktop session when one was given, and otherwise through Qt's
    // own activateWindow.
    if (m_masaüstü)
        m_masaüstü->activateWindow(this);
    else
        activateWindow();
}

void AnaForm::KısaYolTuşunaBasıldı(const QString &seçiliMetin)
{
    if (isMinimized())
        showNormal();
    if (!isVisible())
        show();
    PencereyiÖneGetir();
    // Pending events are handled so the window is shown and raised before the text is written.
    QCoreApplication::processEvents();
    // A selection often carries the line break or the blanks around the
    // word; the search box gets the word alone and searches it at once.
    if (const QString metin = seçiliMetin.trimmed(); !metin.isEmpty()) {
        // Writing the text raises the change event, which searches it. For example, a selection "
        // ev\n" is trimmed and searched as "ev". If the box already holds that text, nothing is
        // written and no new search runs.
        arananıYaz(metin);
        QCoreApplication::processEvents();
    }
    m_denetimler.ArananSözcükKutusu->setFocus();
}

void AnaForm::Çıkış()
{
    // The flag tells closeEvent this close comes from the Exit command, so it skips the tray and
    // the confirmation.
    m_programKapatıyor = true;
    close();
}

// ---------------------------------------------------------------- close step

bool AnaForm::normalDurumda() const
{
    // Only a window in its normal state has its corner saved as the next start position.
    return !(isMinimized() || isMaximized() || isFullScreen());
}

bool AnaForm::çıkışOnaylandı()
{
    if (isMinimized())
        return QMessageBox::question(nullptr, ApplicationTitle(), çıkışSorusu, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    return CentredMessageBox(çıkışSorusu, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                             ApplicationTitle())
           == QMessageBox::Yes;
}

void AnaForm::closeEvent(QCloseEvent *event)
{
    if (m_sonKapanış) { // ending the program closes every window again
        event->accept();
        return;
    }
    // The flag is read and reset at once, so it covers this close only; a later close from the
    // window frame counts as the user's again.
    const bool kullanıcıKapatıyor = !m_programKapatıyor;
    m_programKapatıyor = false;
    if (kullanıcıKapatıyor) {
        // With the background setting on, the user's close only hides the window, which stays
        // reachable from the tray.
        if (ProgramAyarları.ArkaPlandaÇalışsın == 1) {
            event->ignore();
            hide();
            return;
        }
        if (!çıkışOnaylandı()) {
            event->ignore();
            return;
        }
    }
    // Set before the saving steps, so any later close, or a Yükle still waiting on its question,
    // takes the short path.
    m_sonKapanış = true;
    Procedure adım(Procedure::OnError::Ignore);
    adım([&] {
        if (normalDurumda()) {
            const QPoint köşe = frameGeometry().topLeft();
            // Stored in twips, the same unit konumuYükle reads back.
            PencereKonumunuKaydet(m_ölçü.fromPixels(köşe.x()), m_ölçü.fromPixels(köşe.y()));
        }
    });
    adım([&] { SonKullanılanSözlüğüKaydet(m_currentDictionary); });
    adım([&] { BildirimAlanındanSimgeyiSil(); });
    adım([&] { UnregisterHotkeys(); });
    adım([&] { m_arananlar.bekle(); });
    event->accept();
    // Once loading is over, the main loop is running and quit() ends it.
    if (!m_yükleniyor) {
        QCoreApplication::quit();
        return;
    }
    // The session ended while the program still loads (the first-use
    // question is up): quit() would be lost, the main loop has not started.
    // exit() ends the question's loop; the queued quit ends the main loop
    // as soon as it runs.
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
