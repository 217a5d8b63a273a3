#pragma once
// The main window: the draw viewer, the choices and buttons of the program's own
// computations, the openers of every feature window and the menu bar. It is the main
// viewer that the panels of the feature windows mirror.
#include <QMainWindow>
#include <array>
#include <map>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_changes.h"
#include "archive/archive_watch.h"
#include "archive/dates.h"
#include "archive/main_archive.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/widgets.h"
#include "shared/draw_panel.h"
#include "shared/main_choices.h"

class QTabWidget;
class QFrame;
class QTimer;

// "Quadrivento"
class TForm1 : public QMainWindow, public qv::MainViewer, public qv::MainChoices, public qv::MainArchive {
  Q_OBJECT
 public:
  TForm1();
  ~TForm1() override;

  // Creation step: loads the draws file, the date list and the date of the last draw.
  void FormCreate();

  // --- Page "Estrazioni" -----------------------------------------------------------------
  // The shown draw: caselle[p-1] shows archive position p (Edit1..Edit5, e6..e10,
  // Edit13..Edit52); rn[i-1] the national extract i.
  std::array<qv::EditBox*, 50> caselle{};
  std::array<qv::EditBox*, 5> rn{};
  qv::Label *tot, *giornoo, *gg, *mm, *aa;
  std::array<qv::Label*, 11> nomiRuote{};  // Label3 .. Label35, Bari to "R. Naz."
  qv::Button *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;  // "Indietro", "Avanti", "1° Estrazione", "Ultima Estraz."
  qv::Button* SpeedButton1;  // the printer: prints the shown draw
  qv::Button* SpeedButton3;  // "Aggiorna" of the search box
  qv::Button *BitBtn27, *BitBtn28;  // the help buttons of the search panel and of "Aggiungi Estrazione"
  qv::Button *BitBtn6, *BitBtn7;    // "Indietro", "Avanti" by the count of "Spostati di"
  qv::EditBox *Edit7, *Edit8;       // "Cerca Estrazione N:", "Spostati di"
  qv::Label *Image2, *Image6, *Label19, *Label21;  // the maker's logo, the product's logo, the banner's labels
  QFrame* Panel5;                   // the banner
  // The line that tells when the archive could not be read whole, or holds no draw.
  qv::Label* archiveNotice;
  qv::Label* nationalNotice;  // under the national row: why it is empty, and what to do
  // The line that tells, while it is so, that another copy kept the archive from being read.
  qv::Label* archiveBusy;
  qv::Button* BitBtn35;  // "Modifica Data Estr."
  qv::Button* BitBtn12;  // "Aggiungi Estrazione"
  qv::Button* BitBtn26;  // "Modifica Estrazione"
  qv::Button* BitBtn73;  // "Aggiornamento Rapido"
  // The openers of the middle column, top to bottom.
  qv::Button *BitBtn74, *BitBtn38, *BitBtn40, *BitBtn44, *BitBtn45, *BitBtn46, *BitBtn68, *BitBtn75, *BitBtn50,
      *BitBtn59, *BitBtn60, *BitBtn66, *BitBtn64, *BitBtn65, *BitBtn70;
  // The openers of the right column, in pairs.
  qv::Button *BitBtn24, *BitBtn25, *BitBtn30, *BitBtn31, *BitBtn23, *BitBtn32, *BitBtn22, *BitBtn19, *BitBtn71,
      *BitBtn48, *BitBtn47, *BitBtn52, *BitBtn63, *BitBtn49;

  // --- Page "Analisi e Statistiche": its openers, top to bottom -------------------------
  qv::Button *BitBtn9, *BitBtn14, *BitBtn10, *BitBtn15, *BitBtn11, *BitBtn16, *BitBtn13, *BitBtn17, *BitBtn18, *e,
      *BitBtn34, *BitBtn69, *BitBtn51, *BitBtn61, *BitBtn62, *BitBtn67;

  // --- Page "Ritardi e Frequenze" -------------------------------------------------------
  qv::Button *BitBtn39, *BitBtn41, *BitBtn36, *BitBtn42, *BitBtn43, *BitBtn37;  // openers, in pairs
  qv::Button *BitBtn5, *BitBtn8, *BitBtn20, *BitBtn21, *BitBtn29;  // the computations
  // Choices of the computations.
  qv::ComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7,
      *ComboBox8, *ComboBox9, *ComboBox10;

  QTabWidget* PageControl1;

  // --- Menu bar -------------------------------------------------------------------------
  QAction* Chiudi1;  // "File"
  QAction *SistemiRidotti1, *SistemiinSestine1, *CreailTuoSistemaRidotto1, *Cruciverba1, *Memorandum1;  // "Sistemi"
  QAction *Metododelledistanze1, *Imiglioridellasettimana1, *IlMetododelGenio1, *MetodoAstrale1,
      *N7MetodiCabalistici1, *IMetodidellaFortuna1, *MetododelleCifre1, *CreailTuoMetodo1;  // "Metodi"
  QAction *LaCabaladeiSogni1, *INumeridelBioritmo1, *ControllaseHaiVinto1, *CalcolaQuantoHaiVinto1,
      *TrovaRisultatiIncrociati1, *NumeriSpia1, *Ambologia1, *Piramidazioni1, *Ciclometria1, *ProgressionidiGioco1,
      *Memorandum2;  // "Utility"
  QAction *AggiornamentoRapido1, *AggiungiEstrazione1, *AggiornamentoRapidoRuotaNazionale1,
      *AggiungiEstrtazioniRuotaNazManualmente1;  // "Aggiornamento Estr."
  QAction* Aiuto1;                        // "Aiuto"
  QAction *VisitailSito1, *Regolamento1;  // "Info"

  // --- The viewer -------------------------------------------------------------------------
  // Shows draw `estrazionecorrente` in the viewer.
  void mostraestrazione();
  // Writes the weekday and date of the draw whose number `tot` holds; with no draw
  // shown, nothing; for a date the list lacks or that did not read, why.
  void data();
  // Each reading of the archive's files holds the archive's lock, once for the files it
  // reads together. While another copy keeps it past the wait nothing is read and nothing
  // shown changes: the line `archiveBusy` says so, and the files are read again once the
  // lock is free (tried every half second, and at the next notice of the watch).
  // Reloads the draws file and shows the last draw with its date.
  void carica() override;
  // Loads the date list into `dateestrazioni` and `quantedate`; the rows past the lines
  // that read are emptied.
  void caricaData();
  // caricaData, then the date labels of the shown draw.
  void ricaricaData() override;
  // Loads the national wheel and shows the national draw of the shown draw.
  void caricarn() override;
  void reloadArchive(bool national) override;
  // Writes the national cells of the draw whose number `tot` holds: its national
  // draw, "0" where there is none, empty while no national file is loaded or where its
  // load stopped at a line that does not read.
  void mostraNazionale();

  // The main viewer as the feature windows' panels mirror it.
  qv::ShownDraw estrazioneMostrata() const override;
  void muovi(qv::Move move) override;
  void cerca(const QString& text) override;
  void aggiorna() override;
  void mostra() override;
  const QWidget* finestra() const override { return this; }

  void BitBtn1Click();       // "Indietro"
  void BitBtn2Click();       // "Avanti"
  void BitBtn3Click();       // "1° Estrazione"
  void BitBtn4Click();       // "Ultima Estraz."
  void Edit7Change();        // "Cerca Estrazione N:"
  void SpeedButton3Click();  // "Aggiorna"
  void BitBtn6Click();       // "Indietro" by the count
  void BitBtn7Click();       // "Avanti" by the count
  void SpeedButton1Click();  // the printer: "Stampa l'estrazione visualizzata"

  // --- The openers (main/openers.cpp): each hands its window what the window's entry
  // method asks for (the shown draw, its number) and shows it -----------------------------
  void BitBtn9Click();   // "Ritardi e Frequenze di 12 numeri"
  void BitBtn10Click();  // "Analisi Decine"
  void BitBtn11Click();  // "Analisi Cadenze"
  void BitBtn13Click();  // "Ritardi di Coppie"
  void BitBtn14Click();  // "Frequenze di Coppie"
  void BitBtn15Click();  // "Analisi Blocchi"
  void BitBtn16Click();  // "Pari e Dispari"
  void BitBtn17Click();  // "Frequenze su Piu' Numeri"
  void BitBtn18Click();  // "Gli Ambi Più Ritardatari e Più Frequenti in Assoluto"
  void eClick();         // "I Numeri Più Ritardatari e Più Frequenti in Assoluto"
  void BitBtn19Click();  // "I Metodi della Fortuna"
  void BitBtn22Click();  // "7 Metodi Cabalistici"
  void BitBtn23Click();  // "I Migliori della Settimana"
  void BitBtn24Click();  // "Controlla se Hai Vinto"
  void BitBtn25Click();  // "Calcola Quanto Hai Vinto"
  void BitBtn30Click();  // "Metodo delle Distanze"
  void BitBtn31Click();  // "Il metodo del Genio"
  void BitBtn32Click();  // "Il Metodo Astrale"
  void BitBtn34Click();  // "Ritardi e Frequenze su Vari Gruppi"
  void BitBtn38Click();  // "Estratto Determinato"
  void BitBtn40Click();  // "Progressioni di Gioco"
  void BitBtn47Click();  // "Sistemi Ridotti"
  void BitBtn48Click();  // "Crea il Tuo Metodo"
  void BitBtn49Click();  // "Crea il Tuo Sistema"
  void BitBtn50Click();  // "Trova Risultati Incrociati"
  void BitBtn51Click();  // "Ritardi e Frequenze su Terzine e Quartine"
  void BitBtn52Click();  // "Sistema Cruciverba"
  void BitBtn59Click();  // "Ambologia"
  void BitBtn60Click();  // "Piramidazioni"
  void BitBtn63Click();  // "Sistemi in Sestine"
  void BitBtn64Click();  // "La Cabala dei Sogni"
  void BitBtn65Click();  // "I Numeri del Bioritmo"
  void BitBtn66Click();  // "Numeri Spia"
  void BitBtn68Click();  // "Rit e Freq su Cinquine e Sestine"
  void BitBtn70Click();  // "Ciclometria"
  void BitBtn71Click();  // "Il Metodo delle Cifre"
  void BitBtn72Click();  // shows the slip printer; no control runs it
  void BitBtn74Click();  // "Ruota Nazionale"
  void BitBtn75Click();  // "Rit e Freq su Terzine e Quartine"
  // Steps the viewer back from the shown draw to the latest draw that has a national
  // draw; when there is none, says so and returns false.
  bool indietroFinoANazionale();

  // Help buttons, help window and web links.
  void BitBtn27Click();  // the help of the search panel
  void BitBtn28Click();  // the help of "Aggiungi Estrazione"
  void Aiuto1Click();        // menu "Aiuto"
  void Regolamento1Click();  // menu "Regolamento"
  void Memorandum1Click();   // menus "Memorandum"
  void AggiornamentoRapidoRuotaNazionale1Click();     // menu "Aggiornamento Rapido Ruota Nazionale"
  void AggiungiEstrtazioniRuotaNazManualmente1Click();  // menu "Aggiungi Estrtazioni Ruota Naz. Manualmente"
  void Chiudi1Click();       // menu "Chiudi"
  // Opens the product's web site (the logos of the feature windows call it too).
  void lanciabrowser();
  // Opens the maker's web site.
  void Image1Click();  // the maker's logo, banner and "Visita il Sito"

  // --- The archive's writers and the openers of their windows (archive/draw_writers.cpp) ---
  void scrivi() override;              // appends the draw typed in "Aggiungi Estrazione"
  void pulisciTabelloneInserimento();  // empties the 53 boxes of "Aggiungi Estrazione"
  void modificaData() override;        // checks, asks, then writes the date typed in "Modifica Data"
  void BitBtn26Click();                // "Modifica Estrazione": stores the shown boxes
  void BitBtn12Click();                // "Aggiungi Estrazione"
  void BitBtn35Click();                // "Modifica Data Estr."
  void BitBtn73Click();                // "Aggiornamento Rapido"
  void AggiornamentoRapido1Click();    // menu "Aggiornamento Rapido Lotto"
  void AggiungiEstrazione1Click();     // menu "Aggiungi Estrazioni Lotto Manualmente"
  // At start, before the load: a change a kill left unfinished is completed or undone,
  // the files that disagree are repaired (or the user is offered the repairs), telling
  // the user.
  qv::StartLeft allineaArchivio();
  // "n° 7000 del 02/01/2020", or "n° 7381 (data mancante)": draw n as the questions
  // and messages name it.
  QString numberAndDate(int n) const;
  // With no draw shown (the archive unread or empty) there is nothing to edit, or to hand
  // to a window that starts from the shown draw (`action`: "modificare", "mostrare"): says
  // so and, when the archive was not read whole, proposes the repairs again. True then.
  bool refuseWithoutDraw(const char* action = "modificare");

  // "Ritardi dei 90 numeri" and "Frequenze dei 90 numeri" on the wheel of ComboBox1
  // or ComboBox2 over the span of ComboBox3..ComboBox4; they fill the delay window
  // and the frequency window. Other windows borrow them by setting the combos and
  // pressing the buttons.
  void BitBtn5Click();  // "Ritardi dei 90 numeri"
  void BitBtn8Click();  // "Frequenze dei 90 numeri"
  // "Mostra i Ambi piu' Ritardatari" on the wheel of ComboBox5 and "Mostra i Ambi piu'
  // Frequenti" on the wheel of ComboBox8, as many pairs as ComboBox6 and ComboBox7 say,
  // over the span of ComboBox3..ComboBox4: they fill the pair window.
  void BitBtn20Click();  // "Mostra i Ambi piu' Ritardatari"
  void BitBtn21Click();  // "Mostra i Ambi piu' Frequenti"
  // "Calcola le Decine che Hanno Maggiore": the ten best decade-and-wheel pairs by the
  // order of ComboBox10 for the class of ComboBox9 over the span of ComboBox3..ComboBox4;
  // they fill the pairs' window.
  void BitBtn29Click();
  // What other windows borrow of the page's choices and computations.
  void scegliCalcolo(const qv::SceltaCalcolo& scelta) override;
  QString allaEstrazione() const override;
  void calcola(qv::MainCalc calcolo) override;
  void ricalcola(qv::MainCalc calcolo, const qv::SceltaCalcolo& scelta) override;
  void ricalcolaAmbi(bool frequenti, const QString& ruota, const QString& quanti) override;

 protected:
  void FormShow();
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The combos of the choices that `scelta` writes, with their texts.
  std::vector<std::pair<qv::ComboBox*, QString>> scelte(const qv::SceltaCalcolo& scelta) const;
  // The files a reading of the window reads together.
  enum ShownFile { kDrawsFile = 1, kDateList = 2, kNationalFile = 4 };
  // The files of `files` read under one shared lock of the archive (waiting for it unless
  // not `wait`), with the check whether the draws' files agree when they are no longer
  // those checked; nullopt while another copy keeps the lock (see carica).
  std::optional<qv::ShownFiles> readShown(int files, bool wait = true);
  // The loads of what was read: the draws file into the archive, the last draw's numbers
  // shown; the date list; the national wheel.
  void leggiArchivio(const qv::ShownFiles& files);
  void caricaData(const qv::ShownFiles& files);
  void caricarn(const qv::ShownFiles& files);
  // Reads the draws file (and the date list) and loads it (them).
  void leggiArchivio();
  void readDrawsAndDates();
  // The numbers and the number of draw d in the viewer; empty when there is no draw d.
  void showNumbers(int d);
  // The move by a count to draw `target` (a sum of typed numbers, taken whole): a target
  // outside the archive says so and shows its nearer end.
  void spostaA(long long target);
  // "data mancante" when draw n has no date to show (its line missing or unreadable); nullopt when
  // it has one.
  std::optional<QString> missingDate(int n) const;
  // The notice under the viewer, from the loads and from the last check of the files.
  void showArchiveState();
  // The press of BitBtn20 (delays) or BitBtn21 (outings).
  void mostraAmbi(bool frequenti);
  void buildViewerPage(QWidget* page);
  void buildAnalysisPage(QWidget* page);
  void buildDelaysPage(QWidget* page);
  void buildMenus();
  QFrame* buildDrawPanel();
  // The bindings of the viewer, of the openers and menus, of the archive's writers.
  void collegaVisore();
  void collegaAperture();
  void collegaScrittori();

  // The shown draw's numbers as the files held them when it was shown, which an edit of
  // the draw checks against the files: a change another copy made since is never undone.
  qv::DrawRecord numeriMostrati() const { return shownRecord_; }
  void ricordaMostrata();
  // Another copy changed the archive's files: they are read again and the shown draw shown
  // as they hold it, unless the user has written over its numbers, which stay; a copy on
  // the last draw moves to the new last draw. The retry of a reading another copy kept out
  // does not wait for the lock.
  void archivioCambiato(bool wait = true);
  // The files another copy kept from being read (ShownFile), and the retry of their reading.
  int unread_ = 0;
  QTimer* retry_;
  qv::DrawRecord shownRecord_{};

  std::array<QLabel*, 3> dateMarks_{};  // "Di" and the two "/" of the date line
  bool drawsRead_ = false, datesRead_ = false;  // the last loads of the two files went through
  // The numbers of the draws file that do not read, by draw and position: shown as "?",
  // taken as not drawn (0) by everything else.
  std::map<std::pair<int, int>, int> unreadNumbers_;
  // The numbers of unreadNumbers_, by draw and position.
  std::vector<qv::UnreadNumber> unreadList() const;
  // "l'estrazione n° 7384 ha numeri che non si leggono"; empty when all read.
  QString unreadDraws(bool why = true) const;
  // The text of position p (1..50) of draw d in the viewer.
  QString numberText(int p, int d) const;
  std::optional<int> nationalUnread_;  // the national draw the last load stopped at, when it did
  bool nationalBeyond_ = false;        // the shown draw is past the draws of the national file
  // The national row's line: why the national wheel is not shown whole, and what to do.
  void mostraAvvisoNazionale(const std::optional<QString>& why);
  // At start, what the loads cannot read is gathered until the national wheel is loaded at
  // the first show, then told once, unless the start told it already: after repairs the
  // user declined, one warning says what the main window shows instead.
  void loadAtStart(const std::function<void()>& load);
  void tellStartFaults();
  // Throws Damage naming the folder and `what` follows when the file `name` is missing.
  static void refuseMissing(const QString& name, const QString& what);
  QString shownArchive() const;
  qv::StartLeft startLeft_ = qv::StartLeft::Nothing;
  std::optional<std::vector<std::pair<QString, qv::BoxIcon>>> startFaults_;
  // The archive's files as last checked, and whether they agreed; a change of this copy
  // leaves them agreeing (fileConcordi), which spares checking them again. Checked under
  // the lock of a reading.
  using ArchiveIdentities = std::array<qv::FileIdentity, 4>;
  static ArchiveIdentities archiveIdentities();
  void fileConcordi();
  void checkAgreement();
  std::optional<std::pair<ArchiveIdentities, bool>> checked_;
  bool centred_ = false;  // centred on the screen at the first show
};

extern TForm1* Form1;
