/*
 * Builds the statistics sheet of a block of numbers: a cyan heading with the wheel, then one
 * coloured band for each of ambi, terni, quaterne and cinquine. Each band holds labels for
 * outings, span, mean, delay and ratio, plus five clover pictures that start hidden. The labels
 * are sized up front for their longest possible texts, so filling them never resizes the sheet.
 * compila writes a BlockFigures into the bands, takes the mean, ratio and clover count from
 * qv::sheetBand and shows the window. A user's block sheet also gets two bound labels in each band
 * and drops the fixed range words.
 */
#include "statistics/block_sheet_window.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "shared/look.h"
#include "shared/text.h"
#include "statistics/group_controls.h"
#include "statistics/ninety_numbers.h"

namespace {

// Stands in the mean and ratio labels when sheetBand gives no value for them.
const QString kNonDisponibile = "NON DISPONIBILE";

struct Band {
  const char* words;      // after the range: the class and its verb
  const char* suffix;     // the names' letter: s, t, q, c
  int firstImage;         // the first of its five clover pictures
};
// The bands run ambi, terni, quaterne, cinquine, the order compila expects in the figures' tables;
// ambi take Image16 to Image20 and terni Image1 to Image5.
const Band kBands[] = {{"gli Ambi sono usciti", "s", 16},
                       {"i Terni sono usciti", "t", 1},
                       {"le Quaterne sono uscite", "q", 6},
                       {"le Cinquine sono uscite", "c", 11}};
// The bound labels of the user's block, by band.
const char* kBounds[4][2] = {{"range7", "range8"}, {"range1", "range2"}, {"range3", "range4"}, {"range5", "range6"}};

// A four-leaf clover, 22 by 22 on a transparent ground: a dark stem first, then four filled leaves
// over it. It is drawn once and shared by every picture of the sheet.
QPixmap clover() {
  QPixmap picture(22, 22);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x00, 0x60, 0x00), 2));
  p.drawLine(11, 11, 17, 21);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x10, 0xA0, 0x10));
  for (const QPoint centre : {QPoint(7, 7), QPoint(15, 7), QPoint(7, 15), QPoint(15, 15)}) p.drawEllipse(centre, 5, 5);
  return picture;
}

qv::Label* valore(const QString& name, QWidget* parent, const QString& text) {
  auto* label = new qv::Label(name, parent, text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The longest texts of the figures, so that the sheet keeps its size when it is filled.
// Outings count wheel-draws, up to every wheel of every draw; spans, means and delays count draws.
const QStringList kLongestOutings{QString::number(qv::kWheels * qv::kMaxDraws)};
const QStringList kLongestDraws{QString::number(qv::kMaxDraws)};
// A mean can also read "NON DISPONIBILE", so both texts count when the label is sized.
const QStringList kLongestMean{kLongestDraws[0], kNonDisponibile};
const QString kLongestBound = QString::number(qv::kNumbers);  // a bound of the user's block
// A ratio (delay * outings / span) is at least 1 / kMaxDraws: the longest are those below
// 0,001, with their 15 digits after "0,000", as one outing one draw late over 7000 draws.
const QStringList kLongestRatio{QString::fromStdString(qv::formatReal(1.0 / 7000)), kNonDisponibile};

}  // namespace

BlockSheetWindow::BlockSheetWindow(const QString& formName, const QString& heading, const QString& range,
                                   bool usersBlock)
    : qv::Window(formName, "Analisi Statistica") {
  auto* layout = new QVBoxLayout(this);
  auto* top = qv::look::panel("Panel5", this, QColor(0x00, 0xFF, 0xFF));
  auto* headingLines = new QVBoxLayout(top);
  auto* title = new QLabel(heading, top);
  title->setStyleSheet("font-weight:bold; color:#000080;");
  titolo_ = new QHBoxLayout;
  titolo_->addWidget(title);
  auto* done = new QHBoxLayout;
  done->addWidget(new QLabel("CALCOLO EFFETTUATO", top));
  cheruota = valore("cheruota", top, "xxxx");
  // The wheel label is widened to fit every item of the wheel combo before any is written.
  for (const QString& wheel : qv::wheelComboItems()) cheruota->fitText(wheel);
  done->addWidget(cheruota);
  done->addStretch();
  headingLines->addLayout(titolo_);
  headingLines->addLayout(done);
  layout->addWidget(top);

  const QPixmap picture = clover();
  // The quaterne band is navy on the Form11 sheet and plain blue on every other.
  const QColor quaterne = formName == "Form11" ? qv::look::kNavy : QColor(0x00, 0x00, 0xFF);
  // The ambi band is lime on the user's block sheet and white on the fixed ones.
  const QColor colours[] = {usersBlock ? qv::look::kLime : QColor(Qt::white), QColor(0xFF, 0xFF, 0x00), quaterne,
                            QColor(0x80, 0x00, 0x80)};
  for (int b = 0; b < 4; ++b) {
    const QString s = kBands[b].suffix;
    auto* band = qv::look::panel(QString("Panel%1").arg(b + 1), this, colours[b]);
    // The quaterne and cinquine bands are dark, so their text turns white.
    if (b >= 2) qv::look::setColour(band, QPalette::WindowText, Qt::white);
    auto* lines = new QVBoxLayout(band);
    auto* opener = new QHBoxLayout;
    // Fixed blocks write their range after the words; the user's block puts its two bound labels
    // there instead.
    opener->addWidget(new QLabel("Nel range di numeri che va da" + (usersBlock ? QString() : " " + range), band));
    if (usersBlock) {
      limiti_[b] = {valore(kBounds[b][0], band, "xx"), valore(kBounds[b][1], band, "xx")};
      opener->addWidget(limiti_[b][0]);
      opener->addWidget(new QLabel("a", band));
      opener->addWidget(limiti_[b][1]);
    }
    opener->addWidget(new QLabel(kBands[b].words, band));
    // Each band's label names take its letter: the terni labels are t1 to t5, the ambi labels s1
    // to s5.
    sortite[b] = valore(s + "1", band, "xxxx");
    opener->addWidget(sortite[b]);
    opener->addWidget(new QLabel("volte", band));
    opener->addStretch();
    auto* span = new QHBoxLayout;
    span->addWidget(new QLabel("su un totale di", band));
    estrazioni[b] = valore(s + "2", band, "xxxx");
    span->addWidget(estrazioni[b]);
    span->addWidget(new QLabel("estrazioni, con una frequenza di una sortita ogni", band));
    medie[b] = valore(s + "3", band, "xxxx");
    span->addWidget(medie[b]);
    span->addWidget(new QLabel("estrazioni.", band));
    span->addStretch();
    auto* delay = new QHBoxLayout;
    delay->addWidget(new QLabel("Il loro attuale ritardo e' di", band));
    ritardi[b] = valore(s + "4", band, "xxxx");
    delay->addWidget(ritardi[b]);
    delay->addWidget(new QLabel("e la percentuale statistica di sortita e' di", band));
    percentuali[b] = valore(s + "5", band, "xxxx");
    delay->addWidget(percentuali[b]);
    delay->addStretch();
    auto* rating = new QHBoxLayout;
    rating->addWidget(new QLabel("In base a questi dati il suo numero di", band));
    rating->addWidget(new QLabel("quadrifogli e':", band));
    for (int i = 0; i < 5; ++i) {
      auto* image = new QLabel(band);
      // The quaterne band starts at 6, so its pictures are Image6 to Image10.
      image->setObjectName(QString("Image%1").arg(kBands[b].firstImage + i));
      image->setPixmap(picture);
      qv::keepRoomWhenHidden(image);  // a rating that shows its clovers keeps the band's height
      image->hide();
      quadrifogli[b][i] = image;
      rating->addWidget(image);
    }
    rating->addStretch();
    for (auto* line : {opener, span, delay, rating}) lines->addLayout(line);
    std::vector<std::pair<QLabel*, QStringList>> longest{{sortite[b], kLongestOutings},
                                                         {estrazioni[b], kLongestDraws},
                                                         {medie[b], kLongestMean},
                                                         {ritardi[b], kLongestDraws},
                                                         {percentuali[b], kLongestRatio}};
    if (usersBlock)
      for (qv::Label* bound : limiti_[b]) longest.push_back({bound, {kLongestBound}});
    // Sizes each label for the longest of its candidate texts, bounds included on the user's block
    // sheet.
    qv::fitLongestTexts(band, longest);
    layout->addWidget(band);
  }
}

// The outings and delays of band b come from index b of the figures, and the same span is written
// in every band.
void BlockSheetWindow::compila(const qv::BlockFigures& figures, int span, const QString& wheel) {
  cheruota->setText(wheel);
  for (int b = 0; b < 4; ++b) {
    // The tables hold the classes ambo first, as the bands stand.
    const int count = figures.outings[b], delay = figures.delays[b];
    const qv::SheetBand band = qv::sheetBand(count, delay, span);
    sortite[b]->setText(QString::number(count));
    estrazioni[b]->setText(QString::number(span));
    medie[b]->setText(band.mean ? QString::number(*band.mean) : kNonDisponibile);
    ritardi[b]->setText(QString::number(delay));
    percentuali[b]->setText(band.ratio ? QString::fromStdString(qv::formatReal(*band.ratio)) : kNonDisponibile);
    // Shows the first clovers() pictures and hides the rest: a rating of 3 shows three clovers and
    // hides two, and the hidden ones keep their room.
    for (int i = 0; i < 5; ++i) quadrifogli[b][i]->setVisible(i < band.clovers());
  }
  showWindow();
}
